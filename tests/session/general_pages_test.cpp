/*
 * Exercises the general pages' free functions, which translate between record fields and the
 * items, boxes and texts of those pages. Each test starts from a zeroed TData and either calls a
 * setter and checks the fields it writes, or sets fields and checks the item a reader returns. A
 * field value that has no list entry reads back as std::nullopt. Load-case values are written to
 * all seven cases alike.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <tuple>

#include "platform/codec.h"
#include "session/general_pages.h"

using namespace tolvar;

TEST(GeneralPages, ProcedureCodeGoesToAllCasesKeepingTheOptions)
{
    TData data{};
    for (TLoadCase& lc : data.L) lc.DV = 0x41;
    data.F.nKask = 4;
    // The argument is a list item, not the code. Item 2 writes code 2 and three stages and keeps
    // the 0x40 bit, so 0x41 becomes 0x42. Item 4 leaves nKask at 3, and item 1 sets two stages.
    SetDenitrificationProcedure(data, 2);
    for (const TLoadCase& lc : data.L) EXPECT_EQ(lc.DV, 0x42);
    EXPECT_EQ(data.F.nKask, 3);

    SetDenitrificationProcedure(data, 4);
    for (const TLoadCase& lc : data.L) EXPECT_EQ(lc.DV, 0x44);
    EXPECT_EQ(data.F.nKask, 3) << "only the cascade items set the stages";

    SetDenitrificationProcedure(data, 1);
    EXPECT_EQ(data.F.nKask, 2);
}

TEST(GeneralPages, ProcedureItemFromTheRecord)
{
    struct TCase {
        std::uint8_t DV;
        double Stages;
        std::optional<int> Item;
    };
    // Code 2 gives item 1 below three stages and item 2 from three on, because the stage count is
    // cut to a whole number (2.9 gives 1). The 0x40 and 0x80 bits are ignored, and codes 0x00 and
    // 0x07 have no item.
    const TCase cases[] = {
        {0x01, 0, 0}, {0x02, 2, 1}, {0x02, 3, 2}, {0x82, 4, 2}, {0x02, 2.9, 1},
        {0x02, 1, 1}, {0x03, 0, 3}, {0x44, 0, 4}, {0x05, 0, 5}, {0x00, 0, {}}, {0x07, 0, {}},
    };
    for (const TCase& c : cases) {
        TData data{};
        data.L[0].DV = c.DV;
        data.F.nKask = c.Stages;
        EXPECT_EQ(DenitrificationItem(data), c.Item) << int(c.DV) << " " << c.Stages;
    }
}

TEST(GeneralPages, MonitoringByTheWholeNumber)
{
    // SNH4uew is cut to a whole number, so 10.9 reads as item 1. Only 0, 10 and 5 have items, and
    // SetMonitoring writes those same values back.
    const std::pair<double, std::optional<int>> cases[] = {
        {0, 0}, {10, 1}, {10.9, 1}, {5, 2}, {7.5, {}}, {-1, {}},
    };
    for (const auto& [value, item] : cases) {
        TData data{};
        data.F.SNH4uew = value;
        EXPECT_EQ(MonitoringItem(data), item) << value;
    }
    TData data{};
    for (const auto& [item, value] : {std::pair{0, 0.0}, {1, 10.0}, {2, 5.0}}) {
        SetMonitoring(data, item);
        EXPECT_EQ(data.F.SNH4uew, value);
    }
}

TEST(GeneralPages, UniformFlagsOverTheSevenCases)
{
    TData data{};
    // Case 3 starts active to show that both setters add their bit to all seven cases without
    // clearing the others. Precipitation also sets its goal in F.RZ, and switching it off clears
    // that goal again.
    data.L[3].Flags = lcflags::Active;
    SetDailyLoads(data, true);
    SetPrecipitation(data, true);
    for (const TLoadCase& lc : data.L) {
        EXPECT_TRUE(lc.Flags & lcflags::DailyLoads);
        EXPECT_EQ(lc.PFlag & pflag::Precipitation, pflag::Precipitation);
    }
    EXPECT_TRUE(IsActive(data.L[3]));
    EXPECT_EQ(data.F.RZ, rz::Precipitation);
    SetDailyLoads(data, false);
    SetPrecipitation(data, false);
    for (const TLoadCase& lc : data.L) EXPECT_EQ(lc.Flags & lcflags::DailyLoads, 0);
    EXPECT_EQ(data.F.RZ, 0);
    EXPECT_EQ(PrecipitantItem(data), std::nullopt);
    SetPrecipitant(data, 2);
    EXPECT_EQ(data.F.FT, ft::Aluminium);
    EXPECT_EQ(PrecipitantItem(data), 2);
}

TEST(GeneralPages, ScopeBoxesEnableOneAnother)
{
    struct TCase {
        TScopeBoxes Boxes;
        TScopeEnabling Expected;
    };
    using A = std::array<bool, 6>;
    // In these cases BB follows the first box and AS the second. With the second box off, all six
    // L entries are off.
    const TCase cases[] = {
        {{false, true, true, true, true}, {false, true, A{true, true, true, true, true, true}}},
        {{true, true, false, true, false}, {true, true, A{false, true, true, false, false, false}}},
        {{true, true, true, true, true}, {true, true, A{true, true, true, true, true, true}}},
        {{true, false, true, true, true}, {true, false, A{}}},
    };
    for (const TCase& c : cases) {
        const TScopeEnabling e = ScopeEnabling(c.Boxes);
        EXPECT_EQ(e.BB, c.Expected.BB);
        EXPECT_EQ(e.AS, c.Expected.AS);
        EXPECT_EQ(e.L, c.Expected.L);
    }
}

TEST(GeneralPages, AerationOnlyWithTheTank)
{
    constexpr std::uint8_t all = modus::Clarifier | modus::Tank | modus::Aeration;
    const struct {
        std::uint8_t Before;
        std::uint8_t Bit;
        bool On;
        std::uint8_t After;
    } cases[] = {
        {all, modus::Tank, false, modus::Clarifier},
        {modus::Clarifier, modus::Tank, true, modus::Clarifier | modus::Tank},
        {all, modus::Clarifier, false, modus::Tank | modus::Aeration},
        {all, modus::Aeration, false, modus::Clarifier | modus::Tank},
    };
    // Clearing Tank also drops Aeration, while setting Tank adds only Tank. Clearing Clarifier or
    // Aeration leaves the other bits as they are.
    for (const auto& c : cases) {
        TData data{};
        data.F.Modus = c.Before;
        SetScope(data, c.Bit, c.On);
        EXPECT_EQ(data.F.Modus, c.After) << int(c.Before) << ' ' << int(c.Bit) << ' ' << c.On;
        EXPECT_EQ(AerationBoxTicked(data), (c.After & modus::Aeration) != 0);
    }
}

TEST(GeneralPages, ActiveCasesFromTheBoxes)
{
    TData data{};
    for (TLoadCase& lc : data.L) lc.Flags = lcflags::Active | lcflags::DailyLoads;
    // Six boxes cover seven cases: boxes 1 and 4 turn on cases 2 and 5, case 0 ends inactive, and
    // DailyLoads survives everywhere.
    SetActiveLoadCases(data, false, {false, true, false, false, true, false});
    const bool expected[] = {false, false, true, false, false, true, false};
    for (int lc = 0; lc < LoadCaseCount; ++lc) {
        EXPECT_EQ(IsActive(data.L[lc]), expected[lc]) << lc;
        EXPECT_TRUE(data.L[lc].Flags & lcflags::DailyLoads);
    }
}

TEST(GeneralPages, GoalBoxesAndWhatTheyTick)
{
    struct TCase {
        std::uint8_t RZ;
        TGoal Goal;
        bool On;
        std::uint8_t Expected;
    };
    constexpr auto C = rz::CarbonRemoval, N = rz::Nitrification, D = rz::Denitrification,
                   S = rz::Stabilisation, P = rz::Precipitation;
    // Ticking Denitrification or Stabilisation also ticks Nitrification, and unticking clears only
    // the goal's own bit. Only the Precipitation box writes PFlag into the load cases.
    const TCase cases[] = {
        {C, TGoal::Denitrification, true, C | N | D},
        {C, TGoal::Stabilisation, true, C | N | S},
        {C | N | D, TGoal::Denitrification, false, C | N},
        {C | N | D | S, TGoal::Nitrification, false, C | D | S},  // goals built on it stay
        {C | N, TGoal::Nitrification, true, C | N},
        {C, TGoal::Precipitation, true, C | P},
        {C | P, TGoal::Precipitation, false, C},
    };
    for (const TCase& c : cases) {
        TData data{};
        data.F.RZ = c.RZ;
        SetGoalBox(data, c.Goal, c.On);
        EXPECT_EQ(data.F.RZ, c.Expected) << int(c.RZ) << " goal " << int(c.Goal) << ' ' << c.On;
        EXPECT_EQ(GoalBoxesOf(data).Faell, (c.Expected & P) != 0);
        for (const TLoadCase& lc : data.L)
            EXPECT_EQ(lc.PFlag & pflag::Precipitation, c.Goal == TGoal::Precipitation && c.On);
    }
}

// Showing the goals page writes only what its boxes add to the record.
TEST(GeneralPages, CompletedGoals)
{
    struct TCase {
        std::uint8_t RZ;
        std::uint8_t PFlag;
        std::uint8_t ExpectedRZ;
        std::uint8_t ExpectedPFlag;
    };
    // Traced: 0 becomes 1 and 3 stays 3, so bit 1 is added. 16 and 4 also gain bit 2, giving 19
    // and 7. 64 becomes 65 and writes PFlag 1 into every load case.
    const TCase cases[] = {
        {0, 0, 1, 0},
        {16, 0, 19, 0},
        {4, 0, 7, 0},
        {3, 0, 3, 0},
        {64, 0, 65, 1},
        {0, 1, 1, 1},  // a flag without the goal stays: nothing showed it
    };
    for (const TCase& c : cases) {
        TData data{};
        data.F.RZ = c.RZ;
        for (TLoadCase& lc : data.L) lc.PFlag = c.PFlag;
        CompleteGoals(data);
        EXPECT_EQ(data.F.RZ, c.ExpectedRZ) << int(c.RZ);
        for (const TLoadCase& lc : data.L) EXPECT_EQ(lc.PFlag, c.ExpectedPFlag) << int(c.RZ);
    }
}

TEST(GeneralPages, NamesKeepWholeCharactersAndTellWhatBecomesAQuestionMark)
{
    const std::string emoji = "\U0001F600";
    std::string many;
    for (int i = 0; i < 200; ++i) many += emoji;
    const struct {
        std::string Text;
        std::size_t Kept;  // characters
        bool Hint;
    } cases[] = {
        {many, 99, true},
        {std::string(120, 'a'), 99, false},
        {"Kläranlage Prüfstadt – Süd €", 28, false},  // all in Windows-1252
        {"Ниш", 3, true},
        {"", 0, false},
    };
    for (const auto& c : cases) {
        const std::string kept = KeptName(c.Text);
        EXPECT_EQ(Utf8Length(kept), c.Kept) << c.Text;
        EXPECT_TRUE(c.Text.starts_with(kept)) << c.Text;
        EXPECT_EQ(NameHint(c.Text).empty(), !c.Hint) << c.Text;
        TData data{};
        SetProjectName(data, c.Text);
        EXPECT_EQ(Utf8Length(data.F.Projekt.Get()), c.Kept) << c.Text;
    }
}

TEST(GeneralPages, DocumentationIntoTheRecord)
{
    TData data{};
    SetProjectName(data, "Kläranlage Süd");
    SetEngineer(data, "Ingrid Prüfer");
    EXPECT_EQ(data.F.Projekt.Get(), "Kläranlage Süd");
    EXPECT_EQ(data.F.Bearbeiter.Get(), "Ingrid Prüfer");

    SetDate(data, TDateParts{2024, 3, 5});
    EXPECT_EQ(data.F.Datum, EncodeDate(2024, 3, 5));
    const std::optional<TDateParts> shown = ShownDate(data);
    ASSERT_TRUE(shown);
    EXPECT_EQ(std::tuple(shown->Year, shown->Month, shown->Day), std::tuple(2024, 3, 5));

    // The clock stands 365 days and 12 hours after the epoch, noon on 1971-01-01 UTC, so an empty
    // date stores that day. SetClock({}) drops the injected clock.
    SetClock([] { return std::chrono::system_clock::from_time_t(86400 * 365 + 43200); });
    SetDate(data, std::nullopt);
    SetClock({});
    EXPECT_EQ(data.F.Datum, EncodeDate(1971, 1, 1)) << "no date stores today";
    data.F.Datum = 1e9;
    EXPECT_EQ(ShownDate(data), std::nullopt);
}

TEST(GeneralPages, ListItemsOnlyForCodesTheListHas)
{
    TData data{};
    SetCodLoad(data, 6000.5L);
    EXPECT_EQ(data.F.BDCCSBZ, 6000.5);
    // Codes 0 and 3 read back as items of the same number; code 4 has none.
    for (const auto& [code, item] : {std::pair<std::uint8_t, std::optional<int>>{0, 0}, {3, 3},
                                     {4, std::nullopt}}) {
        data.F.CT = code;
        EXPECT_EQ(CarbonSourceItem(data), item) << int(code);
    }
}
