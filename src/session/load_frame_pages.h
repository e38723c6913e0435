#pragma once
// The dialog pages that carry a load-case frame: the inflow pages and the operating-data
// pages of the load cases. Title, load case, topics and info text are the page table's.
#include <cstdint>
#include <span>
#include <string_view>

namespace tolvar {

enum class TFrameKind : std::uint8_t { Load, Operating };

struct TFramePage {
    int Page;
    TFrameKind Kind;
    std::string_view Frame;  // object name of the frame
    std::uint8_t Modifier;   // the factor panel of a load frame (TFactorPanel)
};

// Pages 6 and 10 to 21, in page order.
std::span<const TFramePage> FramePages();
const TFramePage* FindFramePage(int page);

}  // namespace tolvar
