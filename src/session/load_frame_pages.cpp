#include "session/load_frame_pages.h"

#include <algorithm>

#include "resources/texts.h"
#include "session/load_frame.h"

namespace tolvar {

namespace {

namespace tx = texts::frames;
constexpr auto Load = TFrameKind::Load;
constexpr auto Op = TFrameKind::Operating;
constexpr auto Peak = static_cast<std::uint8_t>(TFactorPanel::PeakFactors);
constexpr auto NoFactors = static_cast<std::uint8_t>(TFactorPanel::None);
constexpr auto Reduction = static_cast<std::uint8_t>(TFactorPanel::ReductionFactor);

// Load case 2, the largest oxygen demand, is titled by the highest temperature.
constexpr TFramePage Pages[] = {
    {6, Load, "FrameL0", tx::TitleLoadDesign, 0, Peak, "ZB;T", false},
    {10, Load, "FrameL1", tx::TitleLoadLowestTemperature, 1, Peak, "ZB;T1;T", false},
    {11, Op, "FrameB1", tx::TitleOperatingLowestTemperature, 1, NoFactors, "TTS", false},
    {12, Load, "FrameL3", tx::TitleLoadSpecial, 3, Peak, "ZB;T", false},
    {13, Op, "FrameB3", tx::TitleOperatingSpecial, 3, NoFactors, "TTS;NV;PV", false},
    {14, Load, "FrameL2", tx::TitleLoadHighestTemperature, 2, Peak, "ZB;T2;T", true},
    {15, Op, "FrameB2", tx::TitleOperatingHighestTemperature, 2, NoFactors, "TTS;NV", true},
    {16, Load, "FrameL4", tx::TitleMeanOxygenDemand, 4, NoFactors, "ZB;T", true},
    {17, Op, "FrameB4", tx::TitleMeanOxygenDemand, 4, NoFactors, "TTS;NV;PV", true},
    {18, Load, "FrameL5", tx::TitleMinOxygenDemand, 5, Reduction, "ZB;T", true},
    {19, Op, "FrameB5", tx::TitleMinOxygenDemand, 5, NoFactors, "TTS;NV;PV", true},
    {20, Load, "FrameL6", tx::TitleSpecialAeration, 6, Peak, "ZB;T", false},
    {21, Op, "FrameB6", tx::TitleSpecialAeration, 6, NoFactors, "TTS;NV;PV", false},
};

}  // namespace

std::span<const TFramePage> FramePages() { return Pages; }

const TFramePage* FindFramePage(int page)
{
    const auto it = std::ranges::find(Pages, page, &TFramePage::Page);
    return it == std::end(Pages) ? nullptr : &*it;
}

}  // namespace tolvar
