#pragma once
// The JSON copy ".gdj" of the data sets, for other programs: one line of UTF-8 JSON,
// {"Common":[...],"Loadcases":[...],"Params":[...],"Aeration":[...]}, each row an object of the
// fields' component names and their values as strings, numbers with "." as separator.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/data_set.h"

namespace tolvar {

// The JSON copy holds the record's 13 168 bytes spread over its fields: even an escaped text
// takes at most six characters a byte, and no field's name and quotes come near 64 characters
// a field. A record whose every text is full of escapes stays below 200 KB.
inline constexpr std::size_t JsonCopyLimit = std::size_t{1} << 20;

// One member: `"name":[rows]`. A data set without rows gives one row of empty values.
std::string DataSetToJSON(const TDataSet& set, std::string_view name);

std::string DataSetsToJSON(const TDataSet& d, const TDataSet& dL, const TDataSet& dP,
                           const TDataSet& dX);

// Appends `text` as the contents of a JSON string, escaped as RFC 8259 asks; text that is not
// valid UTF-8 is taken as Windows-1252.
void AppendJSONEscaped(std::string& out, std::string_view text);

}  // namespace tolvar
