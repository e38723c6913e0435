#pragma once
// Number formatting and parsing that never depends on the C locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/format_settings.h"

namespace tolvar {

// "%*.*f": at least `width` characters, right-aligned with blanks (a negative width aligns
// left), `decimals` digits after the separator, correctly rounded (exact ties to even).
std::string FormatFixed(double value, int width, int decimals,
                        const TFormatSettings& fs = FormatSettings);
// The same, appended to `out`.
void AppendFixed(std::string& out, double value, int width, int decimals,
                 const TFormatSettings& fs = FormatSettings);

// The general number format with 15 significant digits: "0,333333333333333", "0,00001",
// "1,5E-6", "1E20", "-INF", "NAN".
std::string FloatToStr(double value, const TFormatSettings& fs = FormatSettings);
// The same for a value computed in extended precision, rounded once from all its digits.
std::string ExtendedToStr(long double value, const TFormatSettings& fs = FormatSettings);

// Parses a number typed with the settings' separator: optional blanks, sign, digits, one
// separator, exponent "E"/"e" with an optional sign. Anything else gives nothing.
std::optional<double> TryStrToFloat(std::string_view text,
                                    const TFormatSettings& fs = FormatSettings);

// Throws std::invalid_argument with the German message "'<text>' ist kein gültiger Gleitkommawert".
double StrToFloat(std::string_view text, const TFormatSettings& fs = FormatSettings);

// Whole-number parsing of an optional sign and decimal digits, blanks around allowed.
std::optional<std::int64_t> TryStrToInt(std::string_view text);

// Rounding to the nearest whole number, halves to even; throws std::range_error when the
// value is not finite or does not fit.
std::int64_t Round(long double value);

}  // namespace tolvar
