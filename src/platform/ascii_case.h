#pragma once
// Case folding of the letters A to Z only, as names, codes and command words are compared;
// umlauts and other characters keep their case.
#include <string>
#include <string_view>

namespace tolvar {

std::string LowerAscii(std::string_view text);
std::string UpperAscii(std::string_view text);
bool SameTextAscii(std::string_view a, std::string_view b);

}  // namespace tolvar
