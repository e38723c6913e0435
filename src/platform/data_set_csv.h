#pragma once
// Table files in the CSV dialect (csv.h): a header row of field names, then one row per
// record. Numbers are written so that they read back bit for bit, dates as "dd/mm/yyyy";
// an empty value is a field without a value.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/csv.h"

namespace tolvar {

class TDataSet;

class TField;

// A field's value in a row as a table file holds it: integers as integers, numbers so that
// they read back bit for bit, no value as empty text.
std::string CsvValueText(const TField& field, std::size_t row);

// Every field and every row of `table`, whatever its cursor.
std::string DataSetToCsv(const TDataSet& table);

// Where a table file holds a row with more or fewer values than its header row names: each
// value after the gap would land in another column's field.
struct TCsvWidthError {
    std::size_t Line = 0;  // 1-based line of the file where the row starts
    std::size_t Values = 0;
    std::size_t Columns = 0;  // the values of the header row
};

// Where a table file holds a value that its field cannot take.
struct TCsvValueError {
    std::size_t Record = 0;  // 1-based, the header not counted
    std::string FieldName;
    std::string Text;
};

using TCsvTableError = std::variant<TCsvWidthError, TCsvValueError>;

// Appends the records after the header row (the first row of `text`) to `table`, each value
// into the field that its column's header names (without regard to case); columns without a
// field are ignored, fields without a column stay without a value. A row as wide as the header
// is required of every record: otherwise nothing is appended. Stops at the first value that
// does not convert; the records appended up to then stay.
std::optional<TCsvTableError> AppendCsvRecords(TDataSet& table, const TCsvText& text);

}  // namespace tolvar
