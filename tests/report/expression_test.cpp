#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <memory>
#include <string>

#include "platform/error.h"
#include "report/expression.h"

using namespace tolvar;

namespace {

// Names as the engine resolves them: fields with an optional record index, variables.
std::optional<double> Lookup(std::string_view name)
{
    if (name == "QD") return 1234.56;
    if (name == "QD#1") return 10.0;
    if (name == "TITEL") return 0.0;  // a text field counts as 0
    if (name == "INF") return 3.0;
    if (name == "NAN") return 4.0;
    return std::nullopt;
}

std::optional<double> Value(std::string_view text)
{
    const TExprTree tree = ParseExpr(text, Lookup);
    if (!tree) return std::nullopt;
    return EvalExpr(tree.get());
}

}  // namespace

TEST(Expression, Values)
{
    struct Case { const char* text; double value; };
    const Case cases[] = {
        // precedence and splitting from the right
        {"(1+2)*3", 9}, {"1+2*3", 7}, {"8-3-2", 3}, {"8/4/2", 1}, {"2^3^2", 64},
        {"7_3", 3}, {"-7_3", -3}, {"12_10+1", 9}, {"2*3^2", 18}, {"1-2+3", 2}, {"2/4*3", 1.5},
        {"8/(4/2)", 4}, {"-3-2", -5}, {"7/2_3", 3.5}, {"6_3*2", 4}, {"2^3_1", 2}, {"5.9_7", 5},
        {"(-5)_7", 3}, {"(1)*(2)", 2}, {"INT(-2^0.5)", -1},
        // a leading sign binds looser than "^", an exponent may carry its own sign
        {"-2^2", -4}, {"2^-1", 0.5}, {"+4", 4}, {"-(1+2)", -3}, {"3-(-2)", 5},
        {"2^3^-1", 0.125}, {"-2^-2", -0.25}, {"2^-1^2", 0.25}, {"2^+1", 2}, {"1^-1E2", 1},
        // blanks: before a number they count as white space, after it they spoil it
        {"2* 3", 6}, {"- 2", -2}, {"ABS( 2)", 2},
        // numbers
        {"1E5", 100000}, {"1.5e2", 150}, {".5", 0.5}, {"2.", 2}, {" 5", 5}, {"0012.50", 12.5},
        // functions and parentheses
        {"INT(-2.7)", -2}, {"INT(2.7)", 2}, {"ABS(-2)", 2}, {"SQR(-3)", 9}, {"SQRT(16)", 4},
        {"EXP(0)", 1}, {"LN(1)", 0}, {"(2)", 2}, {"((2+1))*2", 6}, {"abs(-2)", 2},
        // each node rounds to double: the integer part of 2^3 is 8, not 7, and 0.1+0.2 keeps its
        // rounding error
        {"INT(2^3)", 8}, {"INT(10^2)", 100}, {"0.1+0.2-0.3", 5.551115123125783e-17},
        // names
        // a value that rounds to the largest double is no overflow
        {"1.7976931348623158E308", DBL_MAX}, {"-1.7976931348623158E308*1", -DBL_MAX},
        {"QD*2", 2469.12}, {"qd", 1234.56}, {"QD#1+1", 11}, {"TITEL+1", 1},
        // names that the C library would read as numbers
        {"INF", 3}, {"-INF+1", -2}, {"NAN*2", 8}, {"inf*nan", 12},
        // failures give the error value
        {"1/0", 1e30}, {"1/(0.1^31)", 1e30}, {"0^2", 1e30}, {"(-8)^2", 1e30}, {"LN(0)", 1e30},
        {"LN(-1)", 1e30}, {"SQRT(-4)", 1e30}, {"SQRT(0)", 1e30}, {"SQRT3(-8)", 1e30},
        {"1/0*2+3", 1e30}, {"1/2/0", 1e30}, {"EXP(-1000)", 0},
        // after a failure the rest is not evaluated, so no overflow is raised
        {"1/0+EXP(1E5)", 1e30}, {"EXP(1E5)/0", 1e30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = Value(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
    EXPECT_NEAR(*Value("SQRT3(27)"), 3.0, 4.5e-16);
    EXPECT_NEAR(*Value("LN(EXP(2))"), 2.0, 4.5e-16);
}

TEST(Expression, TextsThatDoNotParse)
{
    const char* texts[] = {
        "", "2*-3", "3--2", "1E-5", "1E+5", "1/1E-31", "ABS(", "ABS (2)", "ABS()", "FOO(2)", "()",
        "(1", "1)", "1+", "*2", "QD +1", "Unbekannt", "QD#", "QD#X", "1,5", "0x", "0xG",
        "INFIN", "1E", "E5", "1.5 ", ".", "1..2", "2^", "1E5000", "--2", "+-2", "1E-31^2",
        "ABS(2)(3)", "ABS-2", "2 *3", "1_-1", "1.5E+3", "0x10", "0X1.8P1*2", "INFINITY",
        "NAN(1)",
    };
    for (const char* text : texts) EXPECT_FALSE(Value(text)) << text;
}

TEST(Expression, LengthIsLimited)
{
    std::string sum = "1";
    while (sum.size() + 2 <= kMaxExprLength) sum += "+1";
    EXPECT_EQ(Value(sum), 128.0);
    EXPECT_FALSE(Value(sum + "+1"));
    EXPECT_FALSE(Value(std::string(100000, '(') + "1" + std::string(100000, ')')));
}

TEST(Expression, OverflowIsRaised)
{
    for (const char* text : {"EXP(1000)", "1E200*1E200", "1E308+1E308", "1E999", "10^400",
                             "SQR(1E200)", "-1E308-1E308", "EXP(710)", "2^1024",
                             "1.7976931348623159E308"})
        EXPECT_THROW(Value(text), EUserError) << text;
    // "_" works on 64-bit integers; a value beyond their range cannot be cut
    EXPECT_THROW(Value("1E19_1"), EUserError);
    EXPECT_THROW(Value("1_(-1E19)"), EUserError);
    EXPECT_EQ(Value("9E18_1"), 0.0);
    EXPECT_EQ(Value("1/1E300/1E300"), 0.0);  // underflow is no fault
}

TEST(Expression, NoTreeGivesTheErrorValue)
{
    EXPECT_EQ(EvalExpr(nullptr), 1e30);
}

TEST(Expression, ParseNumberIsDecimalOnly)
{
    EXPECT_EQ(ParseNumber("  12.5"), 12.5L);
    EXPECT_EQ(ParseNumber("-2e3"), -2000.0L);
    EXPECT_EQ(ParseNumber("0.1"), 0.1L);
    EXPECT_EQ(ParseNumber("\t\n+7"), 7.0L);
    EXPECT_EQ(ParseNumber("1e-2"), 0.01L);
    EXPECT_EQ(ParseNumber("+.5E+1"), 5.0L);
    for (const char* text : {"", " ", "+", "-", "1 ", "1,5", "1e", "1e+", "--1", "+-1", "0x10",
                             "0x1p3", "-0XaB", "inf", "-Infinity", "INF", "nan", "NAN(x_1)", ".",
                             "-.", ".e1", "1.2.3", "1e5000", "$10", "1e2.5", "1d", "e5"})
        EXPECT_FALSE(ParseNumber(text)) << text;
}

// The text stands in a heap block of exactly its length with no NUL after it; the sanitizer
// build catches any read beyond.
TEST(Expression, ParseNumberReadsOnlyItsText)
{
    struct Case { const char* text; std::optional<long double> value; };
    const Case cases[] = {
        {"INF", std::nullopt}, {"nan", std::nullopt}, {"infinity", std::nullopt},
        {"0x1F", std::nullopt}, {"1", 1.0L}, {" -12.5e3", -12500.0L}, {"7.", 7.0L},
        {"1e", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::size_t length = std::strlen(c.text);
        const auto block = std::make_unique<char[]>(length);
        std::memcpy(block.get(), c.text, length);
        EXPECT_EQ(ParseNumber(std::string_view(block.get(), length)), c.value) << c.text;
    }
}
