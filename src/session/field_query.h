#pragma once
// Field values by name across a module's data sets, as templates and the shell ask for them.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

class TDataSet;

// The longest answer of a field query, in characters.
inline constexpr std::size_t FieldValueMaxChars = 255;

// The value, as text, of the field `name` in the first of `sets` that has it (ASCII case
// ignored); empty when none has it or that data set is closed or empty. "name#r", r a digit,
// first moves the data set's cursor r rows on from where it stands, when it holds more than
// r rows, so that repeated queries walk the rows. A name whose "#" is not followed by a digit
// answers empty.
std::string FieldValue(std::span<TDataSet* const> sets, std::string_view name);

// The field names of all `sets`, in their order, each data set's fields in field order.
std::vector<std::string> FieldNames(std::span<TDataSet* const> sets);

}  // namespace tolvar
