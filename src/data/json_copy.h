#pragma once
// The JSON copy ".gdj" of the data sets, for other programs: one line of UTF-8 JSON,
// {"Common":[...],"Loadcases":[...],"Params":[...],"Aeration":[...]}, each row an object of the
// fields' component names and their values as strings, numbers with "." as separator.
#include <string>
#include <string_view>

#include "platform/data_set.h"

namespace tolvar {

// One member: `"name":[rows]`. A data set without rows gives one row of empty values.
std::string DataSetToJSON(const TDataSet& set, std::string_view name);

std::string DataSetsToJSON(const TDataSet& d, const TDataSet& dL, const TDataSet& dP,
                           const TDataSet& dX);

// Appends `text` as the contents of a JSON string, escaped as RFC 8259 asks; text that is not
// valid UTF-8 is taken as Windows-1252.
void AppendJSONEscaped(std::string& out, std::string_view text);

}  // namespace tolvar
