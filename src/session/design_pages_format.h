#pragma once
// Numbers in the result texts of the design pages and grids. Window-free.
#include <string>

namespace tolvar {

// "%W.Df" with the user's decimal separator. A value that rounds to zero shows without a
// sign: a balance term of nothing is "0,00", never "-0,00".
std::string FormatResult(double value, int width, int decimals);

}  // namespace tolvar
