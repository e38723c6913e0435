#pragma once
// Settings files in the INI layout: "[Section]" lines open sections, "key=value" lines hold
// entries. Sections, entries, comments and blank lines keep their order; values are written
// exactly as given. Section and key names match without regard to ASCII case.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvar {

class TIniFile {
public:
    // Reads the file when it exists: UTF-8 when its bytes are valid UTF-8, else Windows-1252
    // (files from older versions), or UTF-16 with a byte order mark; otherwise starts empty.
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return Name; }
    // Why a file that exists could not be taken as settings (unreadable, no text, UTF-16
    // without a byte order mark, larger than any settings file), in German and naming it;
    // nothing when it was read or does not exist. A refused file reads as empty, and
    // UpdateFile leaves it as it is, so that what it holds is not lost.
    const std::optional<std::string>& Refusal() const { return FRefusal; }

    // The value of the first entry of that key, trimmed of blanks; `defaultValue` when the
    // section or the key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // The entries of a section as key and value, in file order.
    std::vector<std::pair<std::string, std::string>> ReadSection(std::string_view section) const;

    // Changes the text in memory only; UpdateFile writes it.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // Erases the section with all its entries, and every repeat of it.
    void EraseSection(std::string_view section);

    // Writes the whole file through a temporary file, UTF-8 with CR LF. False when the file
    // could not be written or was refused (Refusal).
    bool UpdateFile() const;

    // The file's lines as UpdateFile writes them (UTF-8).
    const std::vector<std::string>& Lines() const { return Text; }

private:
    std::size_t FindSection(std::string_view section) const;
    std::size_t SectionEnd(std::size_t header) const;
    std::size_t FindKey(std::size_t header, std::string_view key) const;
    std::optional<std::string> ReadFile();

    std::string Name;
    std::vector<std::string> Text;
    std::optional<std::string> FRefusal;
};

}  // namespace tolvar
