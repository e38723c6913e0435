#pragma once
// Wizard navigation over dialog pages that can be disabled. Window-free.
#include <optional>
#include <vector>

namespace tolvar {

// Lowest and highest index of an enabled page; with none enabled, the page count and 0.
struct TPageRange {
    int FirstActivePage = 0;
    int LastActivePage = 0;
};
TPageRange ActivePageRange(const std::vector<bool>& enabled);

struct TNavigationState {
    bool PreviousEnabled = false;
    bool NextEnabled = false;
    bool OkVisible = false;
};
// Mode 1 edits an existing calculation (OK on every page); any other mode is the wizard for
// a new one (OK only on the last enabled page).
TNavigationState NavigationState(TPageRange range, int activePage, int mode);

// The nearest enabled page after (before) the active one, skipping disabled pages.
std::optional<int> NextEnabledPage(const std::vector<bool>& enabled, int activePage);
std::optional<int> PreviousEnabledPage(const std::vector<bool>& enabled, int activePage);

}  // namespace tolvar
