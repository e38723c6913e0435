#include "report/template_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "platform/ascii_case.h"
#include "platform/codec.h"
#include "platform/delimited_text.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "platform/trim.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

constexpr char kDelimiter = ';';
constexpr char kQuote = '"';
constexpr std::string_view kLineEnd = "\r\n";
// ID, Flags, the five fields of an entry; what follows them is ignored.
constexpr std::size_t kFieldsRead = 7;
constexpr std::string_view kColumns[kFieldsRead] = {"ID",  "Flags",          "Title", "Language",
                                                    "URL", "URL_Dictionary", "Legend"};
// A catalogue lists a few templates in rows of a few hundred bytes; this is thousands of them.
constexpr std::size_t kSizeLimit = 1024 * 1024;
constexpr std::size_t kSpareFieldsWritten = 3;
constexpr char kLegendLineBreak = '|';

// `text` on one line: every line break (CR LF, LF or CR alone) becomes `replacement`.
std::string OneLine(std::string_view text, char replacement)
{
    std::string line;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t lineEnd = std::min(text.find_first_of("\r\n", pos), text.size());
        line.append(text, pos, lineEnd - pos);
        if (lineEnd == text.size()) break;
        line += replacement;
        pos = lineEnd + (text.substr(lineEnd, 2) == "\r\n" ? 2 : 1);
    }
    return line;
}

std::string LegendFromField(std::string field)
{
    for (char& c : field)
        if (c == kLegendLineBreak) c = '\n';
    return field;
}

// The fields of a row, each quoted, separated by the delimiter.
template <typename Fields>
void AppendFields(std::string& text, const Fields& fields)
{
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        if (i > 0) text += kDelimiter;
        AppendDelimitedField(text, fields[i], kQuote);
    }
}

// ID and Flags stay empty, as do the spare fields after the legend.
void AppendRow(std::string& text, const TTemplateInfo& entry)
{
    const std::string fields[kFieldsRead + kSpareFieldsWritten] = {
        {},
        {},
        OneLine(entry.Title, ' '),
        OneLine(entry.Language, ' '),
        OneLine(entry.URL_Content, ' '),
        OneLine(entry.URL_Dictionary, ' '),
        OneLine(entry.Legend, kLegendLineBreak)};
    AppendFields(text, fields);
}

// Whether the first line names the columns: otherwise the file is another one, whose rows
// would be taken for templates.
bool IsHeader(std::string_view line)
{
    const std::vector<std::string> names = SplitDelimitedText(line, kDelimiter, kQuote);
    if (names.size() < kFieldsRead) return false;
    for (std::size_t i = 0; i < kFieldsRead; ++i)
        if (!SameTextAscii(names[i], kColumns[i])) return false;
    return true;
}

}  // namespace

std::string LanguageCode(std::string_view text) { return std::string(SubChars(text, 0, 3)); }

TTemplateInfo NewTemplateEntry(const std::string& path)
{
    TTemplateInfo entry;
    entry.Title = std::filesystem::path(path).filename().string();
    entry.URL_Content = path;
    entry.URL_Dictionary = ShippedDictionaryName;
    return entry;
}

TTemplateList ParseTemplateList(std::string_view text, const std::string& fileName)
{
    namespace msg = texts::catalogue;
    const std::vector<std::string_view> lines = SplitLineViews(text);
    if (std::ranges::all_of(lines, [](std::string_view line) { return TrimBlanks(line).empty(); }))
        throw EUserError(FormatText(msg::Empty, {fileName}));
    if (!IsHeader(lines.front())) throw EUserError(FormatText(msg::NoHeader, {fileName}));
    TTemplateList entries;
    entries.reserve(lines.size());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        bool quoteLeftOpen = false;
        std::vector<std::string> f = SplitDelimitedText(lines[i], kDelimiter, kQuote, quoteLeftOpen);
        if (f.empty()) continue;
        if (f.size() < kFieldsRead)
            throw EUserError(FormatText(msg::ShortRow, {fileName, std::to_string(i + 1),
                                                        std::to_string(f.size())}));
        // A row cut short in its last fields has them all; only the open quote tells.
        if (quoteLeftOpen)
            throw EUserError(FormatText(msg::OpenQuote, {fileName, std::to_string(i + 1)}));
        entries.push_back({std::move(f[2]), LanguageCode(f[3]), std::move(f[4]), std::move(f[5]),
                           LegendFromField(std::move(f[6]))});
    }
    return entries;
}

std::string FormatTemplateList(const TTemplateList& entries)
{
    std::string text(Utf8Mark);
    AppendFields(text, kColumns);
    text += kLineEnd;
    for (const TTemplateInfo& entry : entries) {
        AppendRow(text, entry);
        text += kLineEnd;
    }
    return text;
}

TTemplateList ReadTemplateList(const std::string& fileName)
{
    if (!PathExists(fileName))
        throw EUserError(std::string(texts::catalogue::NotFound));
    // A folder, pipe or device in its place is refused, naming it, without being opened.
    const std::optional<std::string> text = ReadTextFile(fileName, kSizeLimit);
    if (!text) throw EUserError(FormatText(texts::catalogue::NotRead, {fileName}));
    return ParseTemplateList(*text, fileName);
}

void WriteTemplateList(const std::string& fileName, const TTemplateList& entries)
{
    if (const auto problem = WriteFileSafely(fileName, FormatTemplateList(entries)))
        throw EUserError(FormatText(texts::catalogue::NotWritten, {fileName, *problem}));
}

std::optional<std::string> LocateTemplateFile(const std::string& name, const std::string& templateFolder)
{
    if (name.empty()) return std::nullopt;
    if (FileExists(name)) return name;
    const std::filesystem::path path(name);
    if (path.is_absolute() || templateFolder.empty()) return std::nullopt;
    std::string inFolder = (std::filesystem::path(templateFolder) / path).string();
    if (FileExists(inFolder)) return inFolder;
    return std::nullopt;
}

}  // namespace tolvar
