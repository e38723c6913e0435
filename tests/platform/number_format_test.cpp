/*
 * Checks the number conversions that use a comma for decimals. FloatToStr writes up to 15
 * significant digits and uses an exponent form for large or tiny magnitudes. FormatFixed pads to a
 * width and rounds to a given number of decimals. TryStrToInt and TryStrToFloat accept only the
 * configured separator and refuse special values, and Round rounds halves to even. Passing a
 * TFormatSettings with '.' replaces the default comma.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>
#include <limits>

#include "platform/number_format.h"

using namespace tolvar;

TEST(NumberFormat, GeneralFormat)
{
    struct Case { double value; const char* text; };
    // These cases sit on the 15-digit boundary. 123456789012345 has 15 digits and prints plainly,
    // while one digit more forces the exponent. 0.1+0.2 prints as 0,3 because rounding to 15
    // digits hides the binary error, and the smallest denormal and the largest double still show
    // 15 significant digits.
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {-2.5, "-2,5"},
        {1e20, "1E20"},
        {1.5e-6, "1,5E-6"},
        {0.00001, "0,00001"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1,23456789012346E15"},
        {100, "100"},
        {0.1 + 0.2, "0,3"},
        {1013.25, "1013,25"},
        {-1.25e-10, "-1,25E-10"},
        // rounding to 15 digits may carry into a new digit and so into the exponent form
        {9.9999999999999995, "10"},
        {99999999999999.99, "100000000000000"},
        {999999999999999.5, "1E15"},
        {0.0000099999999999999995, "0,00001"},
        {-0.0, "0"},
        {5e-324, "4,94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1,79769313486232E308"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::nan(""), "NAN"},
    };
    // The value is streamed into the failure message, so a failing row can be told apart.
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
    EXPECT_EQ(FloatToStr(2.5, TFormatSettings{'.'}), "2.5");
}

TEST(NumberFormat, FixedFormat)
{
    struct Case { double value; int width; int decimals; const char* text; };
    // A positive width pads on the left and a negative one on the right. A width shorter than the
    // text is ignored, as 1234567,0 with width 3 shows. Ties go to even: 2.5 gives 2, 3.5 gives 4,
    // and 0.125, exact in binary, gives 0,12. A negative value that rounds to zero keeps its
    // minus.
    const Case cases[] = {
        {3.14159, 0, 2, "3,14"},
        {3.14159, 8, 3, "   3,142"},
        {3.14159, -8, 1, "3,1     "},
        {-0.004, 0, 2, "-0,00"},
        {2.5, 0, 0, "2"},
        {3.5, 0, 0, "4"},
        {0.125, 0, 2, "0,12"},
        {1234567.0, 3, 1, "1234567,0"},
        {12.0, 5, 0, "   12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << c.value;
    // Next, -DBL_MAX with 255 decimals must yield a sign, 309 integer digits, a separator and 255
    // decimals, 566 characters in all.
    EXPECT_EQ(FormatFixed(1.5, 0, 1, TFormatSettings{'.'}), "1.5");
    // the largest magnitudes with many decimals still fit
    EXPECT_EQ(FormatFixed(-1.7976931348623157e308, 0, 255).size(), 1u + 309 + 1 + 255);
}

// Everyday values take a shorter road than the general conversion; both must round the exact
// binary value alike, ties to even included, and agree on signs of values that round to zero.
TEST(NumberFormat, FixedFormatOfEverydayValuesRoundsLikeTheGeneralConversion)
{
    // std::to_chars in fixed form prints the exact binary value correctly rounded, ties to even,
    // so it serves as the reference. 400 bytes hold any double at up to 10 decimals, since the
    // widest integer part has 309 digits.
    const auto general = [](double value, int decimals) {
        char buffer[400];
        const auto res = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::fixed, decimals);
        return std::string(buffer, res.ptr);
    };
    // 2.675 and 1.005 are stored slightly below the written tie, so they must round down. The
    // values near a billion sit where rounding carries into a new digit, and 5e-324 and the
    // largest double below 1 are extremes.
    std::vector<double> values = {0.0, -0.0, 2.675, 1.005, 0.045, 999999999.99999994,
                                  -999999999.4999999, 1e9, 5e-324, 0x1.fffffffffffffp-1};
    for (int k = -4000; k <= 4000; ++k) {
        values.push_back(k / 8.0);      // exact ties for few decimals
        values.push_back(k / 1000.0);   // near ties
        // Multiples of 123456.789/7 reach about 7e7 with long fractions.
        values.push_back(k * 123456.789 / 7.0);
        // ldexp(k, -40) is exact but tiny, at most about 3.6e-9, so even ten decimals show few
        // digits and the bits beyond decide the rounding.
        values.push_back(std::ldexp(k, -40));
    }
    // ASSERT_EQ ends the test at the first mismatch, so only that value and decimal count are
    // reported.
    for (const double value : values)
        for (int decimals = 0; decimals <= 10; ++decimals)
            ASSERT_EQ(FormatFixed(value, 0, decimals, TFormatSettings{'.'}),
                      general(value, decimals))
                << value << " with " << decimals << " decimals";
}

TEST(NumberFormat, ParsingFollowsTheSeparator)
{
    struct Case { const char* text; std::optional<double> value; };
    // Only the comma separates decimals. A point, a second comma or an inner blank fails, while
    // outer blanks, a sign and a bare leading or trailing comma are accepted. Special names, hex
    // and exponents beyond the double range such as 1E999 fail. The smallest denormal, as
    // FloatToStr prints it, reads back.
    const Case cases[] = {
        {"1,5", 1.5},
        {" -2,25 ", -2.25},
        {"+3", 3.0},
        {"1,5E-6", 1.5e-6},
        {"2e3", 2000.0},
        {",5", 0.5},
        {"5,", 5.0},
        {"1.5", std::nullopt},
        {"1,5,0", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1E", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1 000", std::nullopt},
        {"1E999", std::nullopt},
        {"+", std::nullopt},
        {",", std::nullopt},
        {"-,", std::nullopt},
        {"+,5", 0.5},
        {"4,94065645841247E-324", 4.94065645841247e-324},
    };
    for (const auto& c : cases) EXPECT_EQ(TryStrToFloat(c.text), c.value) << c.text;
    EXPECT_EQ(TryStrToFloat("1.5", TFormatSettings{'.'}), 1.5);
    // StrToFloat raises std::invalid_argument where TryStrToFloat gives no value.
    EXPECT_THROW(StrToFloat("abc"), std::invalid_argument);
    EXPECT_EQ(TryStrToInt(" 42 "), 42);
    EXPECT_EQ(TryStrToInt("+7"), 7);
    // 9223372036854775808 is one above the largest int64 and gives no value, as do doubled signs,
    // inner blanks and a comma.
    for (const char* text : {"4,2", "+-5", "-+5", "+", "-", "", " ", "1 2", "9223372036854775808"})
        EXPECT_EQ(TryStrToInt(text), std::nullopt) << text;
}

TEST(NumberFormat, RoundIsHalfToEven)
{
    struct Case { long double value; std::int64_t rounded; };
    // Ties go to the even neighbour, so 0.5 gives 0 and 2.5 gives 2, while 2.51 is no tie and
    // gives 3.
    const Case cases[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-2.5L, -2}, {2.51L, 3}, {-0.4L, 0}};
    for (const auto& c : cases) EXPECT_EQ(Round(c.value), c.rounded) << double(c.value);
    // Results outside the int64 range, such as infinity or 1e30, raise std::range_error.
    EXPECT_THROW(Round(std::numeric_limits<long double>::infinity()), std::range_error);
    EXPECT_THROW(Round(1e30L), std::range_error);
}
