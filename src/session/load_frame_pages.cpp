/*
 * Maps dialog page numbers to load-case and operating frames. Each page entry holds its page
 * number, frame kind, frame object name and factor-panel modifier. FindFramePage looks a page up,
 * and FramePages hands out the whole table.
 */
#include "session/load_frame_pages.h"

#include <algorithm>

#include "session/load_frame.h"

namespace tolvar {

namespace {

constexpr auto Load = TFrameKind::Load;
constexpr auto Op = TFrameKind::Operating;
// The modifiers are the TFactorPanel values as plain numbers, which TLoadFrameState::Setup maps
// back, taking 0 to 2 as valid.
constexpr auto Peak = static_cast<std::uint8_t>(TFactorPanel::PeakFactors);
constexpr auto NoFactors = static_cast<std::uint8_t>(TFactorPanel::None);
constexpr auto Reduction = static_cast<std::uint8_t>(TFactorPanel::ReductionFactor);

// The mean oxygen demand needs no factors, the minimum one only the reduction factor.
constexpr TFramePage Pages[] = {
    {6, Load, "FrameL0", Peak},     {10, Load, "FrameL1", Peak},    {11, Op, "FrameB1", NoFactors},
    {12, Load, "FrameL3", Peak},    {13, Op, "FrameB3", NoFactors}, {14, Load, "FrameL2", Peak},
    {15, Op, "FrameB2", NoFactors}, {16, Load, "FrameL4", NoFactors}, {17, Op, "FrameB4", NoFactors},
    {18, Load, "FrameL5", Reduction}, {19, Op, "FrameB5", NoFactors}, {20, Load, "FrameL6", Peak},
    {21, Op, "FrameB6", NoFactors},
};

}  // namespace

std::span<const TFramePage> FramePages() { return Pages; }

const TFramePage* FindFramePage(int page)
{
    // The first entry with that page number is returned; for example, 16 gives FrameL4 with no
    // factors, and a page without a frame gives nullptr.
    const auto it = std::ranges::find(Pages, page, &TFramePage::Page);
    return it == std::end(Pages) ? nullptr : &*it;
}

}  // namespace tolvar
