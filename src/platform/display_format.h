#pragma once
// Numbers shown through a display format such as "##0.00" or "#####0", as grids and data-set
// fields show them.
#include <string>
#include <string_view>

#include "platform/format_settings.h"

namespace tolvar {

// Format characters: "0" a digit that is always shown, "#" a digit shown when significant,
// "." the decimal separator, "," thousands grouping anywhere before the point, ";" separates
// the sections for positive, negative and zero values, text in quotes and any other character
// before the first or after the last digit is copied. Rounding is to the nearest, ties to even;
// a value that rounds to zero shows no minus sign. An empty format gives the general format.
std::string FormatFloat(std::string_view format, double value,
                        const TFormatSettings& fs = FormatSettings);

}  // namespace tolvar
