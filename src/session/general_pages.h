#pragma once
// The rules of the dialog's general pages (documentation, goals, process options, scope, load
// cases) on the working copy. Window-free; the pages hand the states of their boxes in.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/record.h"
#include "platform/date_time.h"

namespace tolvar {

// Documentation: project name and person in charge as their fields keep them, and the date
// of the calculation; no date (the edit had none) stores today.
void SetProjectName(TData& data, std::string_view text);
void SetEngineer(TData& data, std::string_view text);
// The names hold this many characters.
inline constexpr std::size_t NameLength = 99;
// What a name field keeps of a text: its first NameLength characters, whatever their width
// in bytes or UTF-16 units.
std::string KeptName(std::string_view text);
// The hint of a name field for its text: that characters the record's code page lacks are
// stored as "?"; empty when it has them all.
std::string_view NameHint(std::string_view text);
void SetDate(TData& data, std::optional<TDateParts> date);
// The date as the page shows it; none where the record holds no valid date.
std::optional<TDateParts> ShownDate(const TData& data);

// The COD load of the design inflow that sets the size class, kg/d.
void SetCodLoad(TData& data, long double load);

// A bit of F.VE or F.Modus set or cleared. The aeration is in scope only with the tank:
// clearing the tank clears it too.
void SetProcessUnit(TData& data, std::uint8_t bit, bool on);
void SetScope(TData& data, std::uint8_t bit, bool on);
// The aeration box is ticked only where the tank is in scope as well.
bool AerationBoxTicked(const TData& data);

// The goals the page's boxes stand for.
enum class TGoal : std::uint8_t { Nitrification, Denitrification, Stabilisation, Precipitation };
// A goal box ticked or cleared. Denitrification and stabilisation build on nitrification:
// ticking either ticks it too, while clearing nitrification leaves them as they are.
// Precipitation goes with the flag of all seven load cases (SetPrecipitation).
void SetGoalBox(TData& data, TGoal goal, bool on);
// What showing the goals page writes back: carbon removal, nitrification under
// denitrification or stabilisation, and a precipitation goal into every case's flag.
void CompleteGoals(TData& data);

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
// None for a code the list lacks.
std::optional<int> CarbonSourceItem(const TData& data);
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
    bool Nitri = false;  // goals, as the record has them
    bool Deni = false;   // goals, as the record has them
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
