#include "session/value_range.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/record_check.h"
#include "platform/number_format.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

// Written as a number, whatever its size: the same text with every digit 0 reads as one.
bool NumberShaped(std::string_view text)
{
    std::string zeros(text);
    std::ranges::replace_if(zeros, [](char c) { return c >= '1' && c <= '9'; }, '0');
    return TryStrToFloat(zeros).has_value();
}

}  // namespace

TNumberEntry ReadNumberEntry(std::string_view text)
{
    if (const auto number = TryStrToFloat(text)) {
        if (!IsPlantQuantity(*number)) return {TEntryKind::Refused};
        return {TEntryKind::Number, *number + 0.0};  // -0 + 0 is +0
    }
    return {NumberShaped(text) ? TEntryKind::Refused : TEntryKind::NoNumber};
}

std::string RefusedEntryMessage(std::string_view text)
{
    std::string shown(text.substr(0, 40));
    if (text.size() > shown.size()) shown += "...";
    return FormatText(texts::module::NumberNotHeld,
                      {shown, ExtendedToStr(PlantQuantityLimit)});
}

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
