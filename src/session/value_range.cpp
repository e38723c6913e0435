#include "session/value_range.h"

#include <cmath>
#include <initializer_list>

namespace tolvar {

TValueJudgement JudgeValue(const TValueLimits& limits, long double value)
{
    const bool guideRange = limits.Lo < limits.Hi;
    const bool hardRange = limits.Min < limits.Max;
    // The tolerated bounds as the record would hold them: a value typed or stored exactly at
    // the tolerance is within it.
    const long double guideLo = static_cast<double>(limits.Lo * 0.999L);
    const long double guideHi = static_cast<double>(limits.Hi * 1.001L);
    // Below before above, each side's hard range after its guide range: where bounds cross,
    // the last side that judges decides.
    TValueJudgement judgement = TValueJudgement::Normal;
    if (guideRange && value < guideLo && limits.Missing != limits.Lo)
        judgement = TValueJudgement::OutsideGuide;
    if (hardRange && value < limits.Min && limits.Missing != limits.Min)
        judgement = TValueJudgement::OutsideHard;
    if (guideRange && value > guideHi && limits.Missing != limits.Hi)
        judgement = TValueJudgement::OutsideGuide;
    if (hardRange && value > limits.Max && limits.Missing != limits.Max)
        judgement = TValueJudgement::OutsideHard;
    return judgement;
}

long double RoundedBound(long double bound, int decimals)
{
    const long double scale = std::pow(10.0L, decimals);
    return static_cast<double>(std::nearbyintl(bound * scale) / scale);
}

TValueLimits RoundedLimits(TValueLimits limits, int decimals)
{
    for (long double* bound : {&limits.Min, &limits.Lo, &limits.Hi, &limits.Max})
        *bound = RoundedBound(*bound, decimals);
    return limits;
}

}  // namespace tolvar
