/*
 * Applies the states of the general pages' boxes and lists to the TData working copy, and reads
 * them back for showing. Boxes become bits in F.RZ, F.VE, F.Modus or every load case's flags
 * through SetBit. List items become stored codes through ProcedureItems and MonitoringValues, or
 * by an offset of one for the precipitant. The goal setters keep the dependencies between goals,
 * and the read-back functions answer none for a stored value that matches no item.
 */
#include "session/general_pages.h"

#include <cmath>
#include <exception>

#include "platform/codec.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

template <typename T>
void SetBit(T& field, unsigned bit, bool on)
{
    // Only the bits in `bit` change. For example, field 0b0110 with bit 0b0010 cleared gives
    // 0b0100. The result is cast back to the field's own width.
    field = static_cast<T>(on ? (field | bit) : (field & ~bit));
}

struct TProcedureItem {
    std::uint8_t Code;
    // Items 1 and 2 share the cascade code and differ only in the stage count written to F.nKask.
    int Stages;  // 0: the number of stages stays
};
constexpr TProcedureItem ProcedureItems[] = {
    {dv::Upstream, 0},     {dv::Cascade, 2},     {dv::Cascade, 3},
    {dv::Simultaneous, 0}, {dv::Alternating, 0}, {dv::Intermittent, 0},
};

// Indexed by list item, so item 1 stores 10 and item 2 stores 5.
constexpr double MonitoringValues[] = {0, 10, 5};

bool ValidItem(int item, std::size_t count)
{
    // The setters ignore an item outside the table, so F keeps its old value.
    return item >= 0 && static_cast<std::size_t>(item) < count;
}

void SetGoal(TData& data, std::uint8_t bit, bool on) { SetBit(data.F.RZ, bit, on); }

}  // namespace

void SetProjectName(TData& data, std::string_view text) { data.F.Projekt.Set(KeptName(text)); }
void SetEngineer(TData& data, std::string_view text) { data.F.Bearbeiter.Set(KeptName(text)); }

std::string KeptName(std::string_view text) { return std::string(SubChars(text, 0, NameLength)); }

std::string_view NameHint(std::string_view text)
{
    // The text is sent through Windows-1252 and back. Any character the code page lacks does not
    // come back unchanged, so the round trip differs and the hint is given.
    const bool held = Win1252ToUtf8(Utf8ToWin1252(text)) == text;
    return held ? std::string_view() : texts::a131::NameCharactersReplaced;
}

void SetDate(TData& data, std::optional<TDateParts> date)
{
    data.F.Datum = date ? EncodeDate(date->Year, date->Month, date->Day) : Today();
}

std::optional<TDateParts> ShownDate(const TData& data)
{
    try {
        // DecodeDate throws for a stored value that is no valid date, and every std::exception
        // here becomes "no date".
        return DecodeDate(data.F.Datum);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void SetCodLoad(TData& data, long double load) { data.F.BDCCSBZ = static_cast<double>(load); }

void SetProcessUnit(TData& data, std::uint8_t bit, bool on) { SetBit(data.F.VE, bit, on); }
void SetScope(TData& data, std::uint8_t bit, bool on)
{
    SetBit(data.F.Modus, bit, on);
    // Setting aeration without the tank is stored as given, but AerationBoxTicked does not show it
    // as ticked.
    if (bit == modus::Tank && !on) SetBit(data.F.Modus, modus::Aeration, false);
}

bool AerationBoxTicked(const TData& data)
{
    return (data.F.Modus & modus::Tank) && (data.F.Modus & modus::Aeration);
}

void SetPrecipitation(TData& data, bool on)
{
    SetGoal(data, rz::Precipitation, on);
    for (TLoadCase& lc : data.L) SetBit(lc.PFlag, pflag::Precipitation, on);
}

void SetGoalBox(TData& data, TGoal goal, bool on)
{
    switch (goal) {
    case TGoal::Nitrification: return SetGoal(data, rz::Nitrification, on);
    case TGoal::Precipitation: return SetPrecipitation(data, on);
    case TGoal::Denitrification:
    case TGoal::Stabilisation:
        // Ticking denitrification or stabilisation also ticks nitrification. Clearing either
        // leaves nitrification as it is.
        if (on) SetGoal(data, rz::Nitrification, true);
        SetGoal(data, goal == TGoal::Denitrification ? rz::Denitrification : rz::Stabilisation, on);
        return;
    }
}

void CompleteGoals(TData& data)
{
    // Carbon removal is set every time, whatever the boxes say.
    SetGoal(data, rz::CarbonRemoval, true);
    const TGoalBoxes goals = GoalBoxesOf(data);
    if (goals.Deni || goals.Stab) SetGoal(data, rz::Nitrification, true);
    if (goals.Faell) SetPrecipitation(data, true);
}

void SetDailyLoads(TData& data, bool on)
{
    for (TLoadCase& lc : data.L) SetBit(lc.Flags, lcflags::DailyLoads, on);
}

void SetLoadCaseActive(TData& data, int loadCase, bool on)
{
    SetBit(data.L[loadCase].Flags, lcflags::Active, on);
}

void SetMonitoring(TData& data, int item)
{
    if (ValidItem(item, std::size(MonitoringValues))) data.F.SNH4uew = MonitoringValues[item];
}

std::optional<int> MonitoringItem(const TData& data)
{
    // Only the integer part is compared. 10.7 becomes 10, which is item 1; 7 matches no item and
    // gives none.
    const double whole = std::trunc(data.F.SNH4uew);
    for (std::size_t item = 0; item < std::size(MonitoringValues); ++item)
        if (whole == MonitoringValues[item]) return static_cast<int>(item);
    return std::nullopt;
}

void SetDenitrificationProcedure(TData& data, int item)
{
    if (!ValidItem(item, std::size(ProcedureItems))) return;
    const TProcedureItem& procedure = ProcedureItems[item];
    for (TLoadCase& lc : data.L)
        lc.DV = static_cast<std::uint8_t>((lc.DV & ~dv::ProcedureMask) | procedure.Code);
    if (procedure.Stages) data.F.nKask = procedure.Stages;
}

std::optional<int> DenitrificationItem(const TData& data)
{
    switch (data.L[0].DV & dv::ProcedureMask) {
    case dv::Upstream: return 0;
    // Any stage count below 3 shows as the two-stage item 1, and 3 or more shows as item 2.
    case dv::Cascade: return data.F.nKask >= 3 ? 2 : 1;
    case dv::Simultaneous: return 3;
    case dv::Alternating: return 4;
    case dv::Intermittent: return 5;
    default: return std::nullopt;
    }
}

void SetCarbonSource(TData& data, int item)
{
    // The item is stored as given. CarbonSourceItem is where a code beyond the text list turns
    // into none.
    data.F.CT = static_cast<std::uint8_t>(item);
}

std::optional<int> CarbonSourceItem(const TData& data)
{
    if (!ValidItem(data.F.CT, std::size(texts::a131::CarbonSourceItems))) return std::nullopt;
    return data.F.CT;
}

void SetPrecipitant(TData& data, int item)
{
    // Item 0 is stored as code 1. PrecipitantItem undoes this by subtracting one, unless the code
    // is ft::None.
    data.F.FT = static_cast<std::uint8_t>(item + 1);
}

std::optional<int> PrecipitantItem(const TData& data)
{
    if (data.F.FT == ft::None) return std::nullopt;
    return data.F.FT - 1;
}

TGoalLists GoalListsVisible(const TGoalBoxes& boxes)
{
    // The monitoring list shows for nitrification or stabilisation, the procedure and
    // carbon-source lists both show for denitrification, and the precipitant list shows for
    // precipitation.
    return {boxes.Nitri || boxes.Stab, boxes.Deni, boxes.Deni, boxes.Faell};
}

TGoalBoxes GoalBoxesOf(const TData& data)
{
    const auto goal = [&](std::uint8_t bit) { return (data.F.RZ & bit) != 0; };
    return {goal(rz::Nitrification), goal(rz::Denitrification), goal(rz::Stabilisation),
            goal(rz::Precipitation)};
}

TScopeEnabling ScopeEnabling(const TScopeBoxes& boxes)
{
    TScopeEnabling enabling;
    // The boxes form a chain: NK enables BB, and BB enables AS.
    enabling.BB = boxes.NK;
    enabling.AS = boxes.BB;
    const bool aeration = boxes.BB && boxes.AS;
    // Load case 1 needs BB plus the nitrification and denitrification goals. Load cases 2 and 3
    // need only BB, and 4 to 6 need BB and AS.
    enabling.L = {boxes.BB && boxes.Nitri && boxes.Deni, boxes.BB, boxes.BB,
                  aeration, aeration, aeration};
    return enabling;
}

void SetActiveLoadCases(TData& data, bool designCase, const std::array<bool, 6>& cases)
{
    SetLoadCaseActive(data, 0, designCase);
    // Box cases[lc - 1] belongs to load case lc, so cases[0] sets load case 1.
    for (int lc = 1; lc < LoadCaseCount; ++lc)
        SetLoadCaseActive(data, lc, cases[static_cast<std::size_t>(lc - 1)]);
}

}  // namespace tolvar
