/*
 * Converts between a TDataSet and the text of a table file. DataSetToCsv writes a header row of
 * field names, then every record through CsvValueText, which uses FormatCsvNumber for floats and a
 * fixed date pattern in place of the user's settings. AppendCsvRecords first checks that every row
 * is as wide as the header, then maps header names to fields and appends one record per row. Each
 * value goes through SetValue, which turns a conversion or range failure into false so the first
 * bad value can be reported.
 */
#include "platform/data_set_csv.h"

#include <stdexcept>

#include "platform/data_set.h"
#include "platform/date_time.h"
#include "platform/number_format.h"

namespace tolvar {
namespace {

const TFormatSettings& CsvDateFormat()
{
    // Fixed settings, so the dates in table files do not follow the user's FormatSettings.
    static const TFormatSettings settings{'.', "dd/MM/yyyy"};
    return settings;
}

}  // namespace

std::string CsvValueText(const TField& field, std::size_t row)
{
    // An empty value is written as empty text, which SetValue reads back as Clear.
    if (field.IsNullAt(row)) return {};
    switch (field.DataType()) {
    case TFieldType::String: return field.AsStringAt(row);
    case TFieldType::SmallInt:
    case TFieldType::Integer: return std::to_string(field.AsIntegerAt(row));
    case TFieldType::Float: return FormatCsvNumber(field.AsFloatAt(row));
    case TFieldType::Date: return DateToStr(field.AsDateTimeAt(row), CsvDateFormat());
    }
    return {};
}

namespace {

// File-side parsers are used here in place of SetAsString's user-format conversion; a failed parse
// gives false, and a text field always accepts its text, cut to the field's size.
bool SetConvertedValue(TField& field, const std::string& text)
{
    switch (field.DataType()) {
    case TFieldType::String: field.SetAsString(text); return true;
    case TFieldType::SmallInt:
    case TFieldType::Integer:
        if (const auto value = TryStrToInt(text)) {
            field.SetAsInteger(*value);
            return true;
        }
        return false;
    case TFieldType::Float:
        if (const auto value = ParseCsvNumber(text)) {
            field.SetAsFloat(*value);
            return true;
        }
        return false;
    case TFieldType::Date:
        if (const auto date = TryStrToDate(text, CsvDateFormat())) {
            field.SetAsDateTime(*date);
            return true;
        }
        return false;
    }
    return false;
}

// False when the text does not fit the field's type or range (an integer beyond the field,
// a date before the year 100).
bool SetValue(TField& field, const std::string& text)
{
    // Empty text clears even a text field, so an empty text value in a file reads back as a field
    // without a value.
    if (text.empty()) {
        field.Clear();
        return true;
    }
    try {
        return SetConvertedValue(field, text);
    } catch (const std::range_error&) {
        return false;
    }
}

std::optional<TCsvWidthError> FindRaggedRow(const TCsvText& text)
{
    // The header row is row 0 and sets the width; the caller makes sure there is at least one row.
    const std::size_t columns = text.Rows.front().size();
    for (std::size_t r = 1; r < text.Rows.size(); ++r)
        if (text.Rows[r].size() != columns)
            return TCsvWidthError{text.Lines[r], text.Rows[r].size(), columns};
    return std::nullopt;
}

}  // namespace

std::string DataSetToCsv(const TDataSet& table)
{
    // One row of values reused for every record: a table is written whole on every save.
    TCsvRow values(table.FieldCount());
    for (std::size_t f = 0; f < values.size(); ++f) values[f] = table.Fields(f).FieldName();
    std::string text = FormatCsvRow(values);
    for (std::size_t row = 0; row < table.RecordCount(); ++row) {
        for (std::size_t f = 0; f < values.size(); ++f)
            values[f] = CsvValueText(table.Fields(f), row);
        text += FormatCsvRow(values);
    }
    return text;
}

std::optional<TCsvTableError> AppendCsvRecords(TDataSet& table, const TCsvText& text)
{
    const std::vector<TCsvRow>& rows = text.Rows;
    if (rows.empty()) return std::nullopt;
    // The width is checked before any Append, so a width error leaves the table untouched.
    if (const auto error = FindRaggedRow(text)) return *error;
    std::vector<TField*> columns;
    columns.reserve(rows.front().size());
    for (const std::string& name : rows.front()) columns.push_back(table.FindField(name));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        table.Append();
        const TCsvRow& row = rows[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (columns[c] == nullptr || SetValue(*columns[c], row[c])) continue;
            // The failing record stays in the table with the values set before the bad one; r also
            // serves as the 1-based record number, because the header is row 0.
            table.Post();
            return TCsvValueError{r, columns[c]->FieldName(), row[c]};
        }
        table.Post();
    }
    return std::nullopt;
}

}  // namespace tolvar
