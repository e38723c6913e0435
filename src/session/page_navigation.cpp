/*
 * Works out, from a per-page enabled list, the first and last enabled page, the state of the
 * buttons, and the nearest enabled page in either direction.
 */
#include "session/page_navigation.h"

#include <algorithm>

namespace tolvar {
namespace {

std::optional<int> FirstEnabledFrom(const std::vector<bool>& enabled, int page, int step)
{
    // Starts one step from `page`, so the active page itself is never returned, and gives nothing
    // at either end.
    for (page += step; page >= 0 && page < static_cast<int>(enabled.size()); page += step)
        if (enabled[static_cast<std::size_t>(page)]) return page;
    return std::nullopt;
}

}  // namespace

TPageRange ActivePageRange(const std::vector<bool>& enabled)
{
    // Starting at the page count and at 0 lets min and max settle; with no enabled page they stay
    // so, leaving first above last.
    TPageRange range{static_cast<int>(enabled.size()), 0};
    for (int i = 0; i < static_cast<int>(enabled.size()); ++i) {
        if (!enabled[static_cast<std::size_t>(i)]) continue;
        range.FirstActivePage = std::min(range.FirstActivePage, i);
        range.LastActivePage = std::max(range.LastActivePage, i);
    }
    return range;
}

TNavigationState NavigationState(TPageRange range, int activePage, int mode)
{
    // With enabled pages 2 to 9, active page 2 and mode 0: Previous is off, Next is on, and OK is
    // hidden.
    return {range.FirstActivePage < activePage, activePage < range.LastActivePage,
            mode == 1 || activePage == range.LastActivePage};
}

std::optional<int> NextEnabledPage(const std::vector<bool>& enabled, int activePage)
{
    return FirstEnabledFrom(enabled, activePage, +1);
}

std::optional<int> PreviousEnabledPage(const std::vector<bool>& enabled, int activePage)
{
    return FirstEnabledFrom(enabled, activePage, -1);
}

}  // namespace tolvar
