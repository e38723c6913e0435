/*
 * Shows a number through a display format of up to three sections. FormatFloat picks the section
 * for the value's sign or zero, ParseMask reduces it to digit counts, grouping and the literal
 * text around the number, and Render rounds the magnitude, trims and pads its digits to the mask
 * and joins sign, prefix, integer, decimals and suffix. An empty format and non-finite values go
 * to FloatToStr.
 */
#include "platform/display_format.h"

#include <cmath>
#include <vector>

#include "platform/number_format.h"

namespace tolvar {
namespace {

// One section of a format, taken apart.
struct TMask {
    std::string Prefix;
    std::string Suffix;
    // Counts only the '0' before the point; '#' there sets no minimum.
    int MinIntegerDigits = 0;
    // The position of the last '0' after the point, so "0.0#0" gives MinDecimals 3 and MaxDecimals
    // 3.
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Grouping = false;
};

// A ';' inside quotes is text. There is always at least one section; "0;" gives a second, empty
// one, which FormatFloat passes over.
std::vector<std::string_view> SplitSections(std::string_view format)
{
    std::vector<std::string_view> sections;
    char quote = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

TMask ParseMask(std::string_view section)
{
    TMask mask;
    bool inNumber = false;
    bool afterPoint = false;
    bool numberEnded = false;
    char quote = 0;
    for (const char c : section) {
        const bool numberChar = !quote && (c == '0' || c == '#' || c == '.' || c == ',');
        if (numberChar && !numberEnded) {
            inNumber = true;
            if (c == '.') afterPoint = true;
            else if (c == ',') mask.Grouping = mask.Grouping || !afterPoint;
            else if (afterPoint) {
                ++mask.MaxDecimals;
                if (c == '0') mask.MinDecimals = mask.MaxDecimals;
            } else if (c == '0') {
                ++mask.MinIntegerDigits;
            }
            continue;
        }
        // Only the first run of number characters is the number; the first other character ends
        // it.
        if (inNumber && !numberChar) numberEnded = true;
        if (quote) {
            if (c == quote) quote = 0;
            else (numberEnded ? mask.Suffix : mask.Prefix) += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (!numberChar) {
            (numberEnded ? mask.Suffix : mask.Prefix) += c;
        }
    }
    return mask;
}

char ThousandSeparator(const TFormatSettings& fs)
{
    // The grouping separator is whichever of point and comma the decimal separator is not.
    return fs.DecimalSeparator == ',' ? '.' : ',';
}

std::string Group(const std::string& digits, char separator)
{
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Places the separator before each full group of three from the right: "1234567" gives
        // "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string Render(const TMask& mask, double magnitude, bool negative, const TFormatSettings& fs)
{
    static const TFormatSettings point{'.', {}};
    // Rounds with a point as separator so that find('.') below can split the digits; the settings'
    // separator is put back at the join.
    const std::string fixed = FormatFixed(magnitude, 0, mask.MaxDecimals, point);
    const std::size_t dot = fixed.find('.');
    std::string integer = fixed.substr(0, dot);
    std::string decimals = dot == std::string::npos ? std::string() : fixed.substr(dot + 1);
    // Tested after rounding and before trimming, so -0.004 under "0.00" shows "0.00" without a
    // minus.
    const bool zero = integer.find_first_not_of('0') == std::string::npos &&
                      decimals.find_first_not_of('0') == std::string::npos;
    // Drops the optional zeros: 1.50 under "0.0#" shows "1.5".
    while (static_cast<int>(decimals.size()) > mask.MinDecimals && decimals.back() == '0')
        decimals.pop_back();
    // A "#" integer part shows nothing for zero: 0.5 under "#.##" shows ".5".
    if (integer == "0" && mask.MinIntegerDigits == 0) integer.clear();
    if (static_cast<int>(integer.size()) < mask.MinIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(mask.MinIntegerDigits) - integer.size(), '0');
    if (mask.Grouping) integer = Group(integer, ThousandSeparator(fs));

    std::string out = negative && !zero ? "-" : "";
    out += mask.Prefix;
    out += integer;
    if (!decimals.empty()) out += fs.DecimalSeparator + decimals;
    out += mask.Suffix;
    return out;
}

}  // namespace

std::string FormatFloat(std::string_view format, double value, const TFormatSettings& fs)
{
    if (format.empty() || !std::isfinite(value)) return FloatToStr(value, fs);
    const std::vector<std::string_view> sections = SplitSections(format);
    const bool negative = value < 0;
    std::string_view section = sections[0];
    bool signInSection = false;
    // The zero section is taken only for a value exactly zero, not one that merely rounds to zero.
    if (value == 0 && sections.size() > 2 && !sections[2].empty()) {
        section = sections[2];
    } else if (negative && sections.size() > 1 && !sections[1].empty()) {
        section = sections[1];
        // The negative section's own text stands for the sign, so no minus is added.
        signInSection = true;
    }
    return Render(ParseMask(section), std::fabs(value), negative && !signInSection, fs);
}

}  // namespace tolvar
