#include <gtest/gtest.h>

#include "session/general_pages.h"

using namespace tolvar;

TEST(GeneralPages, ProcedureCodeGoesToAllCasesKeepingTheOptions)
{
    TData data{};
    for (TLoadCase& lc : data.L) lc.DV = 0x41;
    data.F.nKask = 4;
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

TEST(GeneralPages, ActiveCasesFromTheBoxes)
{
    TData data{};
    for (TLoadCase& lc : data.L) lc.Flags = lcflags::Active | lcflags::DailyLoads;
    SetActiveLoadCases(data, false, {false, true, false, false, true, false});
    const bool expected[] = {false, false, true, false, false, true, false};
    for (int lc = 0; lc < LoadCaseCount; ++lc) {
        EXPECT_EQ(IsActive(data.L[lc]), expected[lc]) << lc;
        EXPECT_TRUE(data.L[lc].Flags & lcflags::DailyLoads);
    }
}
