#pragma once
// The dialog pages that carry a load-case frame: the inflow pages and the operating-data
// pages of the load cases, with what each hands its frame.
#include <cstdint>
#include <span>
#include <string_view>

namespace tolvar {

enum class TFrameKind : std::uint8_t { Load, Operating };

struct TFramePage {
    int Page;
    TFrameKind Kind;
    std::string_view Frame;  // object name of the frame
    std::string_view Title;  // German
    std::uint8_t LoadCase;
    std::uint8_t Modifier;   // the factor panel of a load frame (TFactorPanel)
    std::string_view Topics; // ";"-separated topic codes of the messages
    bool AerationInfo;       // the page's info text is the aeration load cases'
};

// Pages 6 and 10 to 21, in page order.
std::span<const TFramePage> FramePages();
const TFramePage* FindFramePage(int page);

}  // namespace tolvar
