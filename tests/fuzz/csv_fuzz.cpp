// Delimited text and the table files built on it: rows that parse are written back to the same
// rows, and a table read from the text is written and read back to the same table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/csv.h"
#include "platform/data_set.h"
#include "platform/data_set_csv.h"

using namespace tolvar;

namespace {

// One field of each type; the text field is short so that cutting counts.
constexpr TFieldDef kFields[] = {
    {"Text", TFieldType::String, 10}, {"Klein", TFieldType::SmallInt},
    {"Ganz", TFieldType::Integer},    {"Zahl", TFieldType::Float},
    {"Datum", TFieldType::Date},
};

std::string FormatRows(const std::vector<TCsvRow>& rows)
{
    std::string text;
    for (const TCsvRow& row : rows) text += FormatCsvRow(row);
    return text;
}

// The table that the rows make, as a table file.
std::string TableText(const TCsvText& text)
{
    TDataSet table{"t", kFields};
    AppendCsvRecords(table, text);
    return DataSetToCsv(table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto parsed = ParseCsv(fuzz::AsText(data, size));
    if (!parsed) return 0;
    const auto formatted = ParseCsv(FormatRows(parsed->Rows));
    fuzz::Require(formatted.has_value() && formatted->Rows == parsed->Rows);

    const std::string written = TableText(*parsed);
    const auto reread = ParseCsv(written);
    fuzz::Require(reread.has_value());
    fuzz::Require(TableText(*reread) == written);
    return 0;
}
