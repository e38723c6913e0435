#pragma once
// The template catalogue "Templates.csv" in the template folder: one row per template the
// result pages can be built from, with its title, language, file and dictionary.
//
// The file is text with CR LF, read as DecodeText reads it (catalogues of earlier versions are
// Windows-1252), and written as UTF-8 with its byte order mark: Windows-1252 bytes of a title
// such as "Maß²" happen to be valid UTF-8, and only the mark tells which of the two it is. A
// header row naming the columns comes first; each further row holds the fields ID, Flags,
// Title, Language, URL, URL_Dictionary, Legend (and three spare ones when we write it), split
// by the delimited-text rule with ";" and '"'. ID and Flags are written empty and ignored when
// read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

struct TTemplateInfo {
    std::string Title;
    // At most three characters (LanguageCode).
    std::string Language;
    // The template: a file name, with or without folder, or an address.
    std::string URL_Content;
    // The template's dictionary file; may be empty.
    std::string URL_Dictionary;
    // Lines separated by LF.
    std::string Legend;

    bool operator==(const TTemplateInfo&) const = default;
};

using TTemplateList = std::vector<TTemplateInfo>;

inline constexpr std::string_view TemplateCatalogueName = "Templates.csv";

// The dictionary of the shipped templates, in the template folder. Field names compare without
// case, and the daily values of a journal evaluation are looked up before the load cases: their
// inflow "Qd" would answer to "QD" unless this dictionary gives it another name.
inline constexpr std::string_view ShippedDictionaryName = "Ergebnis.dic";

// The first three characters of `text`: a language code is no longer.
std::string LanguageCode(std::string_view text);

// The entry for a template file added to the catalogue: titled with the file's name without its
// folder, with the shipped dictionary, so that its fields answer to the names they have in the
// shipped templates; language and legend empty.
TTemplateInfo NewTemplateEntry(const std::string& path);

// The entries of the text (UTF-8) of the catalogue file `fileName`; empty lines are skipped.
// Throws EUserError naming the file when the text is empty, its first line does not name the
// columns, or a row has fewer than seven fields or ends in an open quote (naming its line):
// such a file is another one or was cut short, and its rows would be taken for templates.
TTemplateList ParseTemplateList(std::string_view text, const std::string& fileName);

// The catalogue file's bytes: UTF-8 with its byte order mark, CR LF. Line breaks cannot stand
// in a row: those of a legend become "|" (read back as line breaks), those of another field a
// blank.
std::string FormatTemplateList(const TTemplateList& entries);

// The catalogue in file `fileName`. Throws EUserError when the file is missing, no file,
// unreadable, larger than any catalogue or not one (ParseTemplateList).
TTemplateList ReadTemplateList(const std::string& fileName);

// Writes the catalogue to `fileName` through a temporary file, so a failed save keeps the old
// one. Throws EUserError naming the file and why when it cannot be written (WriteFileSafely).
void WriteTemplateList(const std::string& fileName, const TTemplateList& entries);

// The file a catalogue entry names: `name` as it stands (absolute, or relative to the current
// folder) when that file exists, else `name` in `templateFolder`; nothing when neither exists.
std::optional<std::string> LocateTemplateFile(const std::string& name, const std::string& templateFolder);

}  // namespace tolvar
