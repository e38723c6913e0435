#pragma once
// The delimited text of the catalogue and table files: fields separated by ";", every value
// in double quotes, "%" escaping the character after it, "." as the decimal separator
// whatever the user's locale, UTF-8, rows written with CR LF.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

using TCsvRow = std::vector<std::string>;

// The rows of a text and, for each, the line of the text it starts on (1-based), so that a
// fault can be shown where the file holds it.
struct TCsvText {
    std::vector<TCsvRow> Rows;
    std::vector<std::size_t> Lines;
};

// Splits UTF-8 text into rows of values. CR LF, LF and a CR alone each end a line and a row;
// inside quotes a line break belongs to the value (and still counts as a line). Lines without
// any character are skipped; a leading byte order mark is dropped. Nothing when the text ends
// inside quotes: a quote left open (or escaped by a "%" at the end of a value) has run the
// rows after it together. A file of another dialect names its own separator.
std::optional<TCsvText> ParseCsv(std::string_view text, char separator = ';');

// One row: each value quoted, '"' and '%' escaped with '%', ended by CR LF.
std::string FormatCsvRow(const TCsvRow& values);

// The shortest text that reads back as exactly the same double ("0.1", "1e+300").
// Throws std::domain_error for infinities and NaN, which no table may hold.
std::string FormatCsvNumber(double value);

// Reads what FormatCsvNumber writes (and any plain decimal or exponent notation with "."),
// blanks around allowed. Nothing for other text and for infinities and NaN.
std::optional<double> ParseCsvNumber(std::string_view text);

}  // namespace tolvar
