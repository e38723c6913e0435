#pragma once
// Whether a number entered in a dialog lies in its range: a hard range the value must not
// leave and a guide range it should stay in; and whether the text confirmed is a number the
// record can hold at all. Window-free; the numeric edit paints the result.
#include <string>
#include <string_view>

namespace tolvar {

// What a number edit makes of the text confirmed in it.
enum class TEntryKind {
    Number,    // a number the record can hold, taken as the value
    NoNumber,  // no number (empty, or not in the number format): the edit's missing value
    Refused,   // a number the record cannot hold: not taken, the value stays
};
struct TNumberEntry {
    TEntryKind Kind = TEntryKind::NoNumber;
    double Value = 0;  // of a Number; never -0
};
// A number beyond the range of a double, or of a magnitude no plant reaches
// (record_check.h), is refused like a number the record cannot store.
TNumberEntry ReadNumberEntry(std::string_view text);
// The German message for a refused entry, naming the text.
std::string RefusedEntryMessage(std::string_view text);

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
