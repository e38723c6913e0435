#include "data/info_table.h"

#include <algorithm>

#include "platform/ascii_case.h"
#include "platform/csv.h"
#include "platform/data_set_csv.h"
#include "platform/error.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

constexpr TFieldDef Fields[] = {
    {"ID", TFieldType::Integer},
    {"Key", TFieldType::String, 40},
    {"Group", TFieldType::Integer},
    {"Label", TFieldType::String, 255},
    {"Chunk", TFieldType::String, 1 << 20},  // a memo
};

constexpr std::string_view ReturnLink = "return";
// Without these the window has nothing to show.
constexpr std::string_view RequiredFields[] = {"Key", "Chunk"};
// Short help texts of a few dialogs: the shipped ones are a few kilobytes.
constexpr std::size_t SizeLimit = 8 * 1024 * 1024;

std::string Current(const TDataSet& table, std::string_view field)
{
    return table.IsEmpty() ? std::string() : table.FieldByName(field).AsString();
}

// The info table separates its values with ","; files of earlier versions used ";". The first
// separator of the header row tells which.
char InfoSeparator(std::string_view text)
{
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') ++i;  // escapes the character after it
        else if (c == '"') quoted = !quoted;
        else if (!quoted && (c == ',' || c == ';')) return c;
        else if (!quoted && (c == '\r' || c == '\n')) break;
    }
    return ',';
}

// The message for a header row without a field that the window needs.
std::optional<std::string> MissingField(const TCsvRow& header, const std::string& fileName)
{
    for (const std::string_view name : RequiredFields)
        if (std::ranges::none_of(header, [name](const std::string& h) { return SameTextAscii(h, name); }))
            return FormatText(texts::info::NotAnInfoFile, {fileName, std::string(name)});
    return std::nullopt;
}

}  // namespace

std::span<const TFieldDef> InfoFields() { return Fields; }

void LoadInfoTable(TDataSet& table, const std::string& fileName)
{
    table.Open();
    table.EmptyDataSet();
    const std::optional<std::string> text = ReadTextFile(fileName, SizeLimit);
    const std::optional<TCsvText> csv = text ? ParseCsv(*text, InfoSeparator(*text)) : std::nullopt;
    std::optional<std::string> refusal;
    if (!csv || AppendCsvRecords(table, *csv))
        refusal = FormatText(texts::info::FileNotRead, {fileName});
    else if (!csv->Rows.empty())
        refusal = MissingField(csv->Rows.front(), fileName);
    if (!refusal && table.IsEmpty()) refusal = FormatText(texts::info::NoTexts, {fileName});
    if (refusal) {
        table.EmptyDataSet();
        throw EUserError(*refusal);
    }
    table.First();
}

bool TInfoNavigator::GoTo(std::string_view key) { return Table.Locate("Key", key, true); }

std::optional<std::string> TInfoNavigator::FollowLink(std::string_view href)
{
    if (!href.starts_with('#')) return std::string(href);
    std::string key(href.substr(1));
    if (key == ReturnLink) {
        key = FLastKey;
    } else {
        FLastKey = Key();
    }
    GoTo(key);
    return std::nullopt;
}

std::string TInfoNavigator::Key() const { return Current(Table, "Key"); }
std::string TInfoNavigator::Chunk() const { return Current(Table, "Chunk"); }

}  // namespace tolvar
