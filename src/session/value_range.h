#pragma once
// Whether a number entered in a dialog lies in its range: a hard range the value must not
// leave and a guide range it should stay in. Window-free; the numeric edit paints the result.
namespace tolvar {

// A range judges only while its lower bound lies below its upper bound, and a bound equal to
// the missing value (the value of an empty input) never judges.
struct TValueLimits {
    long double Missing = 0;
    long double Min = 0;  // hard range
    long double Lo = 0;   // guide range
    long double Hi = 0;
    long double Max = 0;
};

enum class TValueJudgement { Normal, OutsideGuide, OutsideHard };

// The guide range tolerates a thousandth beyond each bound.
TValueJudgement JudgeValue(const TValueLimits& limits, long double value);

// A bound rounded to `decimals` decimals (halves to even) and kept as the record holds the
// same decimal number, so that a value equal to the limit, typed or read from the record,
// never counts as beyond it.
long double RoundedBound(long double bound, int decimals);
// The four bounds of `limits` rounded so; the missing value stays.
TValueLimits RoundedLimits(TValueLimits limits, int decimals);

}  // namespace tolvar
