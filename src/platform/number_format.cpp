/*
 * Converts floating-point values to and from text using the decimal separator of a
 * TFormatSettings. Fixed-point output takes an exact 128-bit integer rounding path for everyday
 * values and falls back to std::to_chars otherwise; either way the '.' is then replaced by the
 * separator and the text padded to a width. General output gives at most 15 significant digits and
 * switches to E notation for very large or small exponents. Parsing rewrites the separator to '.'
 * before std::from_chars, and Round converts to int64 or throws.
 */
#include "platform/number_format.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "platform/text_format.h"
#include "platform/trim.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

// Digits kept by FloatToStr and ExtendedToStr; a decimal exponent of 15 or more also switches them
// to E notation.
constexpr int kGeneralPrecision = 15;

std::string NonFinite(double value)
{
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// A positive width pads on the left (right-aligned) and a negative one on the right; text longer
// than the width is never cut. Example: "1,5" at width 5 gives "  1,5", at width -5 gives "1,5  ".
void AppendPadded(std::string& out, std::string_view text, int width)
{
    const std::size_t w = static_cast<std::size_t>(width < 0 ? -static_cast<long>(width) : width);
    const std::size_t blanks = text.size() >= w ? 0 : w - text.size();
    if (width >= 0) out.append(blanks, ' ');
    out += text;
    if (width < 0) out.append(blanks, ' ');
}

// Significant digits (without trailing zeros) and the decimal exponent of the first digit.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// to_chars in scientific form with precision-1 decimals yields `precision` significant digits,
// already rounded. Example: 1234.5 at 15 gives "1.23450000000000e+03", hence digits "12345" and
// exponent 3.
template <typename Real>
Decimal ToDecimal(Real magnitude, int precision)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude,
                                   std::chars_format::scientific, precision - 1);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    Decimal d;
    for (const char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    // from_chars accepts no '+', so a plus after the 'e' is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    d.exponent);
    return d;
}

// Three layouts by exponent. 1,5e20 has exponent 20 and gives "1,5E20". 0.00012 has digits "12"
// and exponent -4, giving "0," plus three zeros plus "12". 1200 has digits "12" and exponent 3, so
// whole is 4 and two zeros are appended.
template <typename Real>
std::string GeneralFormat(Real value, const TFormatSettings& fs)
{
    if (!std::isfinite(value)) return NonFinite(static_cast<double>(value));
    // Also catches -0.0, which prints as "0" with no sign.
    if (value == 0) return "0";
    const Decimal d = ToDecimal(std::fabs(value), kGeneralPrecision);
    std::string out = value < 0 ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent >= kGeneralPrecision || d.exponent < -5) {
        out += d.digits[0];
        if (n > 1) out += fs.DecimalSeparator + d.digits.substr(1);
        out += 'E' + std::to_string(d.exponent);
    } else if (d.exponent < 0) {
        out += '0';
        out += fs.DecimalSeparator;
        out += std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    } else {
        const int whole = d.exponent + 1;
        if (n <= whole) {
            out += d.digits + std::string(static_cast<std::size_t>(whole - n), '0');
        } else {
            out += d.digits.substr(0, static_cast<std::size_t>(whole));
            out += fs.DecimalSeparator;
            out += d.digits.substr(static_cast<std::size_t>(whole));
        }
    }
    return out;
}

// The decimals and magnitudes of everyday values, for which the exact rounding fits whole
// numbers of 64 and 128 bits.
constexpr int kQuickDecimals = 9;
// Both limits keep the arithmetic exact. The mantissa is below 2^53 and the scale at most 10^9
// (below 2^30), so the product fits 128 bits, and a result below 10^9 * 10^9 fits 64 bits.
constexpr double kQuickMagnitude = 1e9;
constexpr std::array<std::uint64_t, kQuickDecimals + 1> kPowersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
__extension__ using TUInt128 = unsigned __int128;

// "%.*f" of a finite value below kQuickMagnitude with at most kQuickDecimals decimals, "." as
// the point: the exact binary value times 10^decimals, rounded half to even, as the general
// conversion does, but without its arbitrary-precision machinery.
std::size_t QuickFixed(char* out, double value, int decimals)
{
    // IEEE 754 double fields. A subnormal (biased exponent 0) has no implicit leading bit and uses
    // exponent 1 - 1075; 1075 is the bias 1023 plus the 52 fraction bits. Example: 1.0 has biased
    // 1023, mantissa 2^52 and exponent -52.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // value = mantissa * 2^exponent
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int exponent = (biased == 0 ? 1 : biased) - 1075;
    const std::uint64_t scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
    const TUInt128 scaled = static_cast<TUInt128>(mantissa) * scale;
    // A shift of 128 bits or more leaves less than half a unit: zero.
    std::uint64_t rounded = 0;
    if (exponent >= 0) {
        rounded = static_cast<std::uint64_t>(scaled << exponent);
    } else if (exponent > -128) {
        // `rest` holds the bits shifted out and `half` is half a unit of the result. Example:
        // 0.125 at 2 decimals is 2^52*100 shifted by 55, which is 12.5; the rest equals half and
        // 12 is even, so the result stays 12 ("0.12").
        const int shift = -exponent;
        const TUInt128 half = static_cast<TUInt128>(1) << (shift - 1);
        const TUInt128 rest = scaled & ((half << 1) - 1);
        rounded = static_cast<std::uint64_t>(scaled >> shift);
        if (rest > half || (rest == half && (rounded & 1) != 0)) ++rounded;
    }
    char* p = out;
    // The sign comes from the sign bit, so -0.0 and negatives that round to zero keep their minus,
    // as printf does.
    if (bits >> 63) *p++ = '-';
    p = std::to_chars(p, p + 20, rounded / scale).ptr;
    if (decimals > 0) {
        *p++ = '.';
        std::uint64_t digits = rounded % scale;
        // Digits are written right to left, so leading zeros of the fraction remain. Example: 0.05
        // at 2 decimals rounds to 5 and prints "05".
        for (int i = decimals; i-- > 0; digits /= 10) p[i] = static_cast<char>('0' + digits % 10);
        p += decimals;
    }
    return static_cast<std::size_t>(p - out);
}

}  // namespace

std::string FormatFixed(double value, int width, int decimals, const TFormatSettings& fs)
{
    std::string text;
    AppendFixed(text, value, width, decimals, fs);
    return text;
}

void AppendFixed(std::string& out, double value, int width, int decimals, const TFormatSettings& fs)
{
    if (!std::isfinite(value)) return AppendPadded(out, NonFinite(value), width);
    // Negative decimals count as none.
    decimals = decimals < 0 ? 0 : decimals;
    // Room for the 309 digits of the largest double, sign, separator and the decimals; on the
    // stack for the decimals a format can ask for in practice.
    const std::size_t room = static_cast<std::size_t>(decimals) + 320;
    std::array<char, 640> local;
    std::string large;
    char* buffer = local.data();
    // The heap is used only when more than 320 decimals are asked for.
    if (room > local.size()) {
        large.resize(room);
        buffer = large.data();
    }
    std::size_t length = 0;
    if (decimals <= kQuickDecimals && std::fabs(value) < kQuickMagnitude) {
        length = QuickFixed(buffer, value, decimals);
    } else {
        const auto res =
            std::to_chars(buffer, buffer + room, value, std::chars_format::fixed, decimals);
        length = static_cast<std::size_t>(res.ptr - buffer);
    }
    const std::string_view text(buffer, length);
    // The fixed format writes exactly `decimals` digits after the point.
    if (decimals > 0)
        buffer[text.size() - static_cast<std::size_t>(decimals) - 1] = fs.DecimalSeparator;
    AppendPadded(out, text, width);
}

std::string FloatToStr(double value, const TFormatSettings& fs)
{
    return GeneralFormat(value, fs);
}

std::string ExtendedToStr(long double value, const TFormatSettings& fs)
{
    return GeneralFormat(value, fs);
}

// Accepts an optional sign, digits with at most one separator, and an optional exponent, with
// blanks (not tabs) trimmed. Any other character, a text without digits, or a value out of
// double's range gives nothing. Example: "-1,5e3" becomes "-1.5e3", which is -1500.
std::optional<double> TryStrToFloat(std::string_view text, const TFormatSettings& fs)
{
    text = TrimChars(text, " ");
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    bool digits = false;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') { plain += c; digits = true; }
        else if (c == fs.DecimalSeparator && !separator) { plain += '.'; separator = true; }
        else break;
    }
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') plain += text[i++];
        // An 'e' without digits is refused.
        if (i == start) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // A leading '+' is skipped because from_chars rejects it; plain is not empty here since digits
    // were found.
    const char* first = plain.data() + (plain[0] == '+');
    double value = 0;
    const auto res = std::from_chars(first, plain.data() + plain.size(), value);
    if (res.ec != std::errc() || res.ptr != plain.data() + plain.size()) return std::nullopt;
    return value;
}

double StrToFloat(std::string_view text, const TFormatSettings& fs)
{
    if (const auto value = TryStrToFloat(text, fs)) return *value;
    throw std::invalid_argument(FormatText(texts::data::InvalidFloat, {text}));
}

std::optional<std::int64_t> TryStrToInt(std::string_view text)
{
    text = TrimChars(text, " ");
    // from_chars takes a minus but no plus; a minus after the plus is one sign too many.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::int64_t Round(long double value)
{
    // Rounds in the current rounding mode, which defaults to ties-to-even: 2.5 gives 2. NaN,
    // infinities and results outside the range from -limit up to just below limit throw
    // range_error.
    const long double r = std::nearbyintl(value);
    constexpr auto limit = static_cast<long double>(std::numeric_limits<std::int64_t>::max());
    if (!std::isfinite(r) || r >= limit || r < -limit)
        throw std::range_error(std::string(texts::arithmetic::InvalidOperation));
    return static_cast<std::int64_t>(r);
}

}  // namespace tolvar
