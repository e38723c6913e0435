#pragma once
// The field-name list "KV_FNam.txt" in the template folder: under a heading per data set, the
// component names of its fields, one per line, for those who write templates and imports.
#include <initializer_list>
#include <string>

#include "platform/data_set.h"

namespace tolvar {

inline constexpr const char* FieldNameListFile = "KV_FNam.txt";

// Windows-1252 text with CR LF line ends; headings as "---------- dX ---------".
std::string FieldNameList(std::initializer_list<const TDataSet*> sets);

}  // namespace tolvar
