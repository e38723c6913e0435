#pragma once
// The rules of the dialog's general pages (goals, process options, scope, load cases) on the
// working copy. Window-free; the pages hand the states of their boxes in.
#include <array>
#include <cstdint>
#include <optional>

#include "data/record.h"

namespace tolvar {

// A bit of F.RZ, F.VE or F.Modus set or cleared.
void SetGoal(TData& data, std::uint8_t bit, bool on);
void SetProcessUnit(TData& data, std::uint8_t bit, bool on);
void SetScope(TData& data, std::uint8_t bit, bool on);
// Carbon removal is always a goal.
void SetCarbonRemoval(TData& data);

// Simultaneous precipitation: the goal bit and the flag of all seven load cases.
void SetPrecipitation(TData& data, bool on);
// Inflow as daily loads (true) or concentrations, in all seven load cases.
void SetDailyLoads(TData& data, bool on);
void SetLoadCaseActive(TData& data, int loadCase, bool on);

// Nitrification monitoring: list item <-> F.SNH4uew (0, 10 or 5 mg/l).
void SetMonitoring(TData& data, int item);
// The item of the integer part of F.SNH4uew; none for any other value.
std::optional<int> MonitoringItem(const TData& data);

// Denitrification procedure: the item's code into the low four bits of DV of all seven load
// cases (the options above kept), the cascade items also set the number of stages.
void SetDenitrificationProcedure(TData& data, int item);
// The item for load case 0's procedure; none for a code the list lacks. A cascade of fewer
// than two stages shows as two stages, more than three as three.
std::optional<int> DenitrificationItem(const TData& data);

// Carbon source and precipitant: list item <-> F.CT, F.FT.
void SetCarbonSource(TData& data, int item);
void SetPrecipitant(TData& data, int item);
// None for "no precipitant".
std::optional<int> PrecipitantItem(const TData& data);

// Which lists of the goals group are shown, for the states of the goal boxes.
struct TGoalBoxes {
    bool Nitri = false;
    bool Deni = false;
    bool Stab = false;
    bool Faell = false;
};
struct TGoalLists {
    bool NUew = false;
    bool DV = false;
    bool CT = false;
    bool FM = false;
};
TGoalLists GoalListsVisible(const TGoalBoxes& boxes);
// The goal boxes as the record has them.
TGoalBoxes GoalBoxesOf(const TData& data);

// Which boxes of the scope page may be changed, for the states of the boxes.
struct TScopeBoxes {
    bool NK = false;
    bool BB = false;
    bool AS = false;
    bool Nitri = false;  // goals page
    bool Deni = false;   // goals page
};
struct TScopeEnabling {
    bool BB = false;
    bool AS = false;
    std::array<bool, 6> L{};  // boxes of load cases 1 to 6
};
TScopeEnabling ScopeEnabling(const TScopeBoxes& boxes);

// The active flags from the page's boxes: the design case when the tank box counts, each of
// load cases 1 to 6 when its box counts (enabled and ticked); every other case inactive.
void SetActiveLoadCases(TData& data, bool designCase, const std::array<bool, 6>& cases);

}  // namespace tolvar
