#pragma once
// Which files the main window hands to a module to open: the name's extension and the
// file's first byte decide.
#include <string>

namespace tolvar {

// Where the lower-cased extension (from the last "." of the name on) stands in ".gde",
// counted from 1: ".gde", ".gd", ".g" and "." are candidates. 0 for any other or none.
int CalcFileExtensionPosition(const std::string& fileName);

// The first byte of a calculation file: 1, 2 or 241.
bool IsCalcFileMagic(unsigned char firstByte);

}  // namespace tolvar
