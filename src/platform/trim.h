#pragma once
// Cutting blanks from both ends of a text.
#include <string_view>

namespace tolvar {

// Without blanks and control characters (every byte up to ' ') at either end.
std::string_view TrimBlanks(std::string_view text);

// Without any of `characters` at either end; everything else, control characters too, stays.
std::string_view TrimChars(std::string_view text, std::string_view characters);

}  // namespace tolvar
