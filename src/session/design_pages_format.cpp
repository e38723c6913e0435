/*
 * Formats a result number at a given width and precision, so that a value which rounds to zero
 * never shows a minus sign.
 */
#include "session/design_pages_format.h"

#include <algorithm>

#include "platform/number_format.h"

namespace tolvar {

std::string FormatResult(double value, int width, int decimals)
{
    std::string text = FormatFixed(value, width, decimals);
    const bool zero = std::none_of(text.begin(), text.end(),
                                   [](char c) { return c >= '1' && c <= '9'; });
    // A text with no digit 1 to 9 is zero; if it also carries a minus, it is formatted again from
    // 0.0.
    return zero && text.find('-') != std::string::npos ? FormatFixed(0.0, width, decimals) : text;
}

}  // namespace tolvar
