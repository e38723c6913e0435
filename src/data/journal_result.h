#pragma once
// The result of an operating-journal evaluation (".gdd", one line of JSON): every object inside
// an array becomes a row of the daily values, its members name the fields.
#include <cstddef>
#include <string_view>

#include "platform/data_set.h"

namespace tolvar {

// The evaluation writes a handful of rows, a few kilobytes; a larger file is no result of it.
inline constexpr std::size_t JournalResultLimit = std::size_t{2} << 20;

// Opens `dD` and appends the rows after those already there. The text is UTF-8, or
// Windows-1252 when it is not valid UTF-8. False for a text that is not valid JSON; the data set
// is then as it was. A number that no plant reaches (record_check.h), which would reach the
// load cases through the journal's inputs, throws EUserError naming the row (from 1 within the
// text) and field; the data set is then as it was as well.
bool ParseDD(std::string_view text, TDataSet& dD);

// Sets a field of dD's current row from a value text in the user's locale, or from a number
// as it was read, bit for bit. A name without a field, or a value that does not convert or
// fit, changes nothing.
void SetDDField(TDataSet& dD, std::string_view name, std::string_view value);
void SetDDField(TDataSet& dD, std::string_view name, double value);

}  // namespace tolvar
