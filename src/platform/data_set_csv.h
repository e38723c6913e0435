#pragma once
// Table files in the CSV dialect (csv.h): a header row of field names, then one row per
// record. Numbers are written so that they read back bit for bit, dates as "dd/mm/yyyy";
// an empty value is a field without a value.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/csv.h"

namespace tolvar {

class TDataSet;

// Every field and every row of `table`, whatever its cursor.
std::string DataSetToCsv(const TDataSet& table);

// Where a table file holds a value that its field cannot take.
struct TCsvValueError {
    std::size_t Record = 0;  // 1-based, the header not counted
    std::string FieldName;
    std::string Text;
};

// Appends the records after the header row `rows[0]` to `table`, each value into the field
// that its column's header names (without regard to case); columns without a field are
// ignored, fields without a column stay without a value. Stops at the first value that does
// not convert; the records appended up to then stay.
std::optional<TCsvValueError> AppendCsvRecords(TDataSet& table, const std::vector<TCsvRow>& rows);

}  // namespace tolvar
