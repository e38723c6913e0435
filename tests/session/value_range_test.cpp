#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "session/value_range.h"

using namespace tolvar;

namespace {

using J = TValueJudgement;

}  // namespace

TEST(ValueRange, JudgementOfTheRanges)
{
    struct TCase {
        TValueLimits Limits;  // missing, min, lo, hi, max
        long double Value;
        J Expected;
    };
    const TValueLimits plain{-1, 0, 10, 50, 100};
    const TCase cases[] = {
        {plain, 30, J::Normal},
        {plain, 9.995L, J::Normal},         // a thousandth below the guide range is tolerated
        {plain, 9.98L, J::OutsideGuide},
        {plain, 50.05, J::Normal},          // as the record holds a value at the tolerance
        {plain, 50.06L, J::OutsideGuide},
        {plain, 100, J::OutsideGuide},      // the hard bound itself is inside
        {plain, 100.01L, J::OutsideHard},
        {plain, -0.01L, J::OutsideHard},
        {plain, -1, J::OutsideHard},        // the missing value is judged like any other
        // A bound equal to the missing value never judges; the other side still does.
        {{0, 0, 10, 50, 100}, -5, J::OutsideGuide},
        {{10, 0, 10, 50, 100}, 5, J::Normal},
        {{100, 0, 10, 50, 100}, 200, J::OutsideGuide},
        // A range judges only with its lower bound below its upper bound.
        {{-1, 0, 50, 50, 0}, -1e6L, J::Normal},
        {{-1, 10, 0, 0, 0}, 5, J::Normal},
        {{-1, 0, 0, 0, 10}, 11, J::OutsideHard},
        // Crossed ranges: the upper side is judged last and decides.
        {{-1, 60, 10, 50, 100}, 55, J::OutsideGuide},
    };
    for (const TCase& c : cases) {
        const TValueLimits& l = c.Limits;
        EXPECT_EQ(JudgeValue(l, c.Value), c.Expected)
            << double(l.Missing) << ' ' << double(l.Min) << ' ' << double(l.Lo) << ' '
            << double(l.Hi) << ' ' << double(l.Max) << " value " << double(c.Value);
    }
}

TEST(ValueRange, BoundsRoundHalfToEvenAndAsTheRecordHoldsThem)
{
    const struct {
        long double Bound;
        int Decimals;
        long double Expected;
    } cases[] = {
        {0.125L, 2, 0.12}, {0.375L, 2, 0.38}, {2.5L, 0, 2}, {3.5L, 0, 4},
        {3.6049L, 2, 3.6}, {0.3L, 1, 0.3},  // the nearest double, not the long double
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundedBound(c.Bound, c.Decimals), c.Expected)
            << double(c.Bound) << ' ' << c.Decimals;
}

// A number edit takes what the record can hold; a number beyond it is refused rather than
// turned into something else, and text that is no number gives the missing value.
TEST(ValueRange, NumbersTheRecordCanHold)
{
    using K = TEntryKind;
    const struct {
        std::string Text;
        K Kind;
        double Value;
    } cases[] = {
        {"12,5", K::Number, 12.5},
        {" -1,5E-6 ", K::Number, -1.5e-6},
        {"999999999999999", K::Number, 999999999999999},
        {"-0", K::Number, 0},
        {"9,9E20", K::Refused, 0},
        {"1E15", K::Refused, 0},
        {"-1E15", K::Refused, 0},
        {"1" + std::string(399, '0'), K::Refused, 0},  // beyond a double
        {"1E400", K::Refused, 0},
        {"1E-400", K::Refused, 0},
        {"abc", K::NoNumber, 0},
        {"", K::NoNumber, 0},
        {"5-", K::NoNumber, 0},
        {"#", K::NoNumber, 0},
        {"1.5", K::NoNumber, 0},  // not the German format
    };
    for (const auto& c : cases) {
        const TNumberEntry entry = ReadNumberEntry(c.Text);
        EXPECT_EQ(entry.Kind, c.Kind) << c.Text;
        EXPECT_EQ(entry.Value, c.Value) << c.Text;
        EXPECT_FALSE(std::signbit(entry.Value) && entry.Value == 0) << c.Text;
    }
    const std::string message = RefusedEntryMessage("9,9E20");
    EXPECT_NE(message.find("'9,9E20'"), std::string::npos) << message;
    EXPECT_NE(message.find("1E15"), std::string::npos) << message;
}
