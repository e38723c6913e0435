// Numbers typed by the user, read from tables and from expressions. Input: one byte choosing
// the decimal separator, width and decimals, then the text. What parses is formatted again and
// reads back: exactly from a table, within the 15 digits of the general format otherwise.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "fuzz_support.h"
#include "platform/csv.h"
#include "platform/number_format.h"
#include "report/expression.h"

using namespace tolvar;

namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckTyped(std::string_view text, const TFormatSettings& fs)
{
    const auto value = TryStrToFloat(text, fs);
    bool thrown = false;
    try {
        StrToFloat(text, fs);
    } catch (const std::invalid_argument&) {
        thrown = true;
    }
    fuzz::Require(thrown == !value.has_value());
    // Fifteen digits of the top of the range round beyond it and read back as no number.
    if (!value || !(std::fabs(*value) < 1.7e308)) return;
    const auto back = TryStrToFloat(FloatToStr(*value, fs), fs);
    fuzz::Require(back.has_value());
    if (std::fabs(*value) >= std::numeric_limits<double>::min())
        fuzz::Require(std::fabs(*back - *value) <= 1e-14 * std::fabs(*value));
}

void CheckTable(std::string_view text)
{
    const auto value = ParseCsvNumber(text);
    if (!value) return;
    fuzz::Require(std::isfinite(*value));
    const auto back = ParseCsvNumber(FormatCsvNumber(*value));
    fuzz::Require(back && SameBits(*back, *value));
}

void CheckExpressionNumber(std::string_view text, int width, int decimals, const TFormatSettings& fs)
{
    const auto value = ParseNumber(text);
    if (!value) return;
    ExtendedToStr(*value, fs);
    FormatFixed(static_cast<double>(*value), width, decimals, fs);
    try {
        Round(*value);
    } catch (const std::range_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    const TFormatSettings fs{(choice & 1) ? '.' : ',', "dd.MM.yyyy"};
    const int width = (choice >> 1) % 32 - 16;
    const int decimals = (choice >> 1) % 24;
    // The fuzzer's buffer ends where the text does, so reading past it is caught.
    const std::string_view text = fuzz::AsText(data + 1, size - 1);

    CheckTyped(text, fs);
    CheckTable(text);
    CheckExpressionNumber(text, width, decimals, fs);
    TryStrToInt(text);
    return 0;
}
