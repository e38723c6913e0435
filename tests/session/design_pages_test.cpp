/*
 * Checks the session's design notebook pages against hand-set plants: number formatting,
 * recalculation of the design case, the nitrogen balance pages, the phosphorus pages and the
 * volume page. Each test starts from test::FramePlant and changes a few fields of the plant (F) or
 * of a load case (L, where index 0 is the design case). It then calls one page function and
 * compares the named texts that come back, which use a decimal comma and right-aligned fixed
 * widths. The helpers turn a text list into its names, or look up one text, one nitrogen input or
 * one phosphorus row by name. Pages are filled in two passes, Show on entering and Refresh after
 * recalculation, and several tests pin which pass writes which line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/calculation.h"
#include "platform/number_format.h"
#include "session/design_pages.h"
#include "session/design_pages_format.h"
#include "session/frame_plant.h"

using namespace tolvar;

namespace {

// Keeps the order in which the page function produced the texts, so comparing against an expected
// list checks that order, that no line appears twice and that none is missing.
std::vector<std::string> Names(const TShownTexts& texts)
{
    std::vector<std::string> names;
    for (const TShownText& text : texts) names.emplace_back(text.Name);
    return names;
}

std::string TextOf(const TShownTexts& texts, std::string_view name)
{
    const auto it = std::ranges::find(texts, name, &TShownText::Name);
    return it == texts.end() ? "<none>" : it->Text;
}

const TFieldSpec& Input(int page, std::string_view name)
{
    const auto specs = NitrogenInputs(page);
    return *std::ranges::find(specs, name, &TFieldSpec::Name);
}

// A row of the phosphorus input pages by name.
const TFieldSpec& PhosphorusRow(std::string_view name)
{
    // Searches input pages 0 to 3 in order and returns the first group whose row has the name.
    // Page 0 has no groups. An unknown name throws std::out_of_range carrying that name, so a
    // misspelt row fails the test loudly.
    for (int page = 0; page < 4; ++page)
        for (const TInputGroup& group : PhosphorusInputGroups(page))
            if (group.Row->Name == name) return *group.Row;
    throw std::out_of_range(std::string(name));
}

}  // namespace

TEST(DesignPagesFormat, ANumberThatRoundsToZeroHasNoSign)
{
    // Rounding happens before the sign is chosen. At two decimals -0.004 rounds to 0,00 and prints
    // unsigned in width 5, while -0.006 rounds to -0,01 and keeps its minus.
    EXPECT_EQ(FormatResult(-0.0, 5, 2), " 0,00");
    EXPECT_EQ(FormatResult(-0.004, 5, 2), " 0,00");
    EXPECT_EQ(FormatResult(-0.006, 5, 2), "-0,01");
    EXPECT_EQ(FormatResult(-0.4, 6, 0), "     0");
    // With no decimals, -120.5 rounds to its even neighbour -120 rather than -121, then is
    // right-aligned in six characters.
    EXPECT_EQ(FormatResult(-120.5, 6, 0), "  -120") << "halves to even";
}

// Entering the page writes the lines that do not depend on the page's inputs; the
// recalculation writes the rest, so no line is written twice or forgotten.
TEST(DesignCase, RecalculatingFollowsTheInputsOfTheDesignCaseOnly)
{
    TData data = test::FramePlant();
    data.F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Denitrification;
    for (TLoadCase& lc : data.L) lc.DV = dv::Upstream;
    // Copy of the second load case, taken before any recalculation so that its sludge age and
    // process factor can be compared exactly afterwards; only the design case may change.
    const TLoadCase otherCase = data.L[1];
    RecalculateDesignCase(data);
    const double sludgeAge = data.L[0].TTS;
    ASSERT_GT(sludgeAge, 0);
    // Doubling VBB alone changes nothing that is stored; the sludge age moves only when
    // RecalculateDesignCase runs again.
    data.F.VBB *= 2;
    EXPECT_EQ(data.L[0].TTS, sludgeAge) << "a new volume alone calculates nothing";
    RecalculateDesignCase(data);
    EXPECT_GT(data.L[0].TTS, sludgeAge) << "a larger tank holds its sludge longer";
    EXPECT_EQ(data.L[1].TTS, otherCase.TTS);
    EXPECT_EQ(data.L[1].PF, otherCase.PF);
}

TEST(NitrogenBalance, EnteringThePageShowsTheNotebookPageOfTheGoals)
{
    constexpr std::uint8_t nitrification = rz::CarbonRemoval | rz::Nitrification;
    // Each row gives the goals, the dosed carbon type, the expected notebook page, the first text
    // shown and whether dosed COD and a denitrification panel appear. Page 0 is carbon removal
    // alone, 1 adds nitrification and 2 adds denitrification. Dosed COD needs both denitrification
    // and methanol.
    const struct {
        std::uint8_t RZ;
        std::uint8_t CT;
        int Page;
        const char* FirstText;
        bool DosedCod;
        bool Deni;
    } cases[] = {
        {rz::CarbonRemoval, ct::Methanol, 0, "stKNZB0", false, false},
        {nitrification, ct::Methanol, 1, "stKNZB1", false, false},
        {nitrification | rz::Denitrification, ct::None, 2, "stKNZB2", false, true},
        {nitrification | rz::Denitrification, ct::Methanol, 2, "stKNZB2", true, true},
    };
    for (const auto& c : cases) {
        TData data = test::FramePlant();
        data.F.RZ = c.RZ;
        data.F.CT = c.CT;
        data.L[0].DV = dv::Cascade;
        const TNitrogenShown shown = NitrogenShown(data);
        EXPECT_EQ(shown.Page, c.Page) << int(c.RZ);
        ASSERT_FALSE(shown.Texts.empty());
        EXPECT_EQ(shown.Texts.front().Name, c.FirstText);
        EXPECT_EQ(shown.DosedCod, c.DosedCod) << int(c.RZ) << " " << int(c.CT);
        EXPECT_EQ(shown.Deni.has_value(), c.Deni) << int(c.RZ);
        if (shown.Deni) {
            EXPECT_EQ(shown.Deni->Line, 1) << "the cascade's line";
        }
    }
}

TEST(NitrogenBalance, OnlyTheDenitrificationPageRefreshesTheProcedureLine)
{
    TData data = test::FramePlant();
    data.L[0].DV = dv::Upstream;
    data.L[0].RF_ = 2.5;
    const TShownTexts deni = NitrogenRefreshTexts(data, 2);
    // RF_ 2.5 appears as " 250", scaled by 100 with no decimals in width 4. st_TT shows "-"
    // because the procedure is upstream.
    EXPECT_EQ(TextOf(deni, "st_RF"), " 250");
    EXPECT_EQ(TextOf(deni, "st_TT"), "-");
    EXPECT_EQ(TextOf(deni, "stDeniKap"), TextOf(BalanceTexts(NitrogenBalanceLines(), data, 2,
                                                             TFill::Refresh), "stDeniKap"));
    // Page 1's refresh omits st_RF entirely rather than showing "-".
    EXPECT_EQ(TextOf(NitrogenRefreshTexts(data, 1), "st_RF"), "<none>");
}

TEST(NitrogenBalance, EachNotebookPageFillsItsOwnLinesOnceAtTheRightTime)
{
    const TData data = test::FramePlant();
    struct Case {
        int page;
        std::vector<std::string> shown;
        std::vector<std::string> refreshed;
    } cases[] = {
        {0, {"stKNZB0", "stNHRx0"}, {"stNXi0", "stNBM0", "storgNAN0", "stNH4an0"}},
        {1, {"stKNZB1", "stNHRx1", "stSNO3zb1"},
         {"stNXi1", "stNBM1", "storgNan1", "stNH4AN1", "stNn1", "stSNO3an_1"}},
        {2, {"stKNZB2", "stNHRx2", "stSNO3ZB2"},
         {"stNXi2", "stNBM2", "storgNan2", "stNH4AN2", "stNN2", "st_SNO3an", "st_SNO3d",
          "stDeniKap", "stSNO3AN2"}},
    };
    // Show writes the lines that do not depend on the page's inputs and Refresh writes the rest.
    // The two lists must be disjoint and in exactly this order. Names change case between pages
    // (stNH4an0, stNH4AN1) and must be matched as written.
    for (const Case& c : cases) {
        const auto lines = NitrogenBalanceLines();
        EXPECT_EQ(Names(BalanceTexts(lines, data, c.page, TFill::Show)), c.shown) << c.page;
        EXPECT_EQ(Names(BalanceTexts(lines, data, c.page, TFill::Refresh)), c.refreshed) << c.page;
    }
}

TEST(NitrogenBalance, LinesShowTheDesignCaseInOneDecimal)
{
    TData data = test::FramePlant();
    TLoadCase& lc = data.L[0];
    lc.SNO3zb = 0;
    lc.SNH4n = 40;
    lc.SNO3an_ = 8;
    lc.SNH4an = 0.04;
    lc.SNH4an_ = 1;
    // A distinct SNH4n on the second load case would show up as 99,0 if the balance read anything
    // but the design case.
    data.L[1].SNH4n = 99;
    const TShownTexts deni = BalanceTexts(NitrogenBalanceLines(), data, 2, TFill::Refresh);
    // With nitrate inflow SNO3zb 0, SNH4n 40 and nitrate target SNO3an_ 8, the denitrified nitrate
    // line must read 32,0.
    EXPECT_EQ(TextOf(deni, "st_SNO3d"), "32,0");
    EXPECT_EQ(TextOf(deni, "stNN2"), "40,0") << "the design case, not another";
    // On page 2 the ammonium line shows the computed SNH4an 0.04, rounded to 0,0 in width 4; page
    // 1 shows the target SNH4an_ 1 instead.
    EXPECT_EQ(TextOf(deni, "stNH4AN2"), " 0,0") << "with denitrification the result";
    const TShownTexts nitri = BalanceTexts(NitrogenBalanceLines(), data, 1, TFill::Refresh);
    EXPECT_EQ(TextOf(nitri, "stNH4AN1"), " 1,0") << "with nitrification alone the target";
}

TEST(NitrogenBalance, TheProcedureLineFollowsTheDesignCase)
{
    struct Case {
        std::uint8_t dv;
        double vbb;
        std::optional<TDeniPanel> panel;
        const char* rf;
        const char* qkask;
        const char* tt;
    } cases[] = {
        {dv::Upstream, 3000, TDeniPanel{0, true}, " 250", "-", "-"},
        {dv::Upstream | dv::RM, 3000, TDeniPanel{0, true}, " 250", "-", "-"},
        {dv::Cascade, 3000, TDeniPanel{1, true}, "-", " 45", "-"},
        {dv::Alternating, 3000, TDeniPanel{2, true}, "-", "-", " 1,5"},
        {dv::Intermittent, 0, TDeniPanel{2, false}, "-", "-", " 1,5"},
        {dv::Simultaneous, 3000, TDeniPanel{0, false}, "-", "-", "-"},
        {7, 3000, std::nullopt, "-", "-", "-"},
    };
    for (const Case& c : cases) {
        TData data = test::FramePlant();
        data.F.VBB = c.vbb;
        TLoadCase& lc = data.L[0];
        lc.DV = c.dv;
        lc.RF_ = 2.5;
        lc.QKask_ = 45;
        lc.tT_ = 1.5;
        const auto panel = DeniPanelOf(data);
        ASSERT_EQ(panel.has_value(), c.panel.has_value()) << int(c.dv);
        if (panel) {
            EXPECT_EQ(panel->Line, c.panel->Line) << int(c.dv);
            EXPECT_EQ(panel->Visible, c.panel->Visible) << int(c.dv);
        }
        const TShownTexts texts = DeniTexts(data);
        EXPECT_EQ(TextOf(texts, "st_RF"), c.rf) << int(c.dv);
        EXPECT_EQ(TextOf(texts, "st_QKask"), c.qkask) << int(c.dv);
        EXPECT_EQ(TextOf(texts, "st_TT"), c.tt) << int(c.dv);
    }
    TData data = test::FramePlant();
    data.L[0].DV = dv::Upstream;
    // A zero recirculation factor shows "-" rather than a zero.
    data.L[0].RF_ = 0;
    EXPECT_EQ(TextOf(DeniTexts(data), "st_RF"), "-") << "no recirculation needed";
}

TEST(NitrogenBalance, InputsStoreIntoTheirScopeAndCarryTheirLimits)
{
    TData data = test::FramePlant();
    StoreShownValue(Input(0, "VarSorgNan_0"), data, 0, 2.5);
    StoreShownValue(Input(1, "VarSNH4an_1"), data, 0, 1.5);
    StoreShownValue(Input(2, "VarVDV"), data, 0, 35);
    StoreShownValue(Input(2, "VarExtC"), data, 0, 20);
    // The organic nitrogen and ammonium targets go into every load case. The share VdV, entered as
    // 35 percent, is stored as 0.35, and the dosed carbon SCSBdos goes into the design case only,
    // so L[2] keeps the frame plant's value.
    for (const TLoadCase& lc : data.L) {
        EXPECT_EQ(lc.SorgNan, 2.5);
        EXPECT_EQ(lc.SNH4an_, 1.5);
    }
    EXPECT_DOUBLE_EQ(data.L[0].VdV, 0.35);
    EXPECT_EQ(data.L[1].VdV, 0.35) << "from the plant; the share is the design case's own";
    EXPECT_EQ(data.L[0].SCSBdos, 20);
    EXPECT_EQ(data.L[2].SCSBdos, test::FramePlant().L[2].SCSBdos);

    // The share carries a hard maximum of 60, and its hint states that maximum.
    const TFieldLimits share = LimitsFor(Input(2, "VarVDV"), data, 0);
    EXPECT_EQ(share.Max, 60);
    EXPECT_EQ(share.Hint, "Höchstwert: 60 %");
    EXPECT_EQ(LimitsFor(Input(1, "VarSorgNan_1"), data, 0).Hint, "Richtwert: 1 - 2 mg/l");
    EXPECT_EQ(LimitsFor(Input(2, "VarSNH4an_2"), data, 0).Hint, "Richtwert: 0 mg/l");

    // The nitrate target's minimum follows the design case's procedure: 1.01 for upstream, 1 for
    // simultaneous.
    data.L[0].DV = dv::Upstream;
    EXPECT_EQ(LimitsFor(Input(2, "Var_SNO3an"), data, 0).Min, 1.01);
    data.L[0].DV = dv::Simultaneous;
    EXPECT_EQ(LimitsFor(Input(2, "Var_SNO3an"), data, 0).Min, 1);
}

TEST(NitrogenBalance, ANitrateTargetBelowTheFloorOfPlainUpstreamDenitrification)
{
    TData data = test::FramePlant();
    const TFieldSpec& target = Input(2, "Var_SNO3an");
    struct Case {
        std::uint8_t dv;
        double value;
        bool low;
    } cases[] = {
        {dv::Upstream, 1.0, true},       {dv::Upstream, 1.01, false},  {dv::Upstream, 1e6, false},
        {dv::Upstream | dv::RM, 1.0, false}, {dv::Upstream | dv::EC, 0.5, false},
        {dv::Cascade, 0.5, false},
    };
    // The same data is reused across cases and only DV changes. Plain upstream judges 1.0
    // OutsideHard and 1.01 Normal, matching its minimum of 1.01, and 1e6 is not flagged. With RM
    // or EC added, or with a cascade, even 1.0 or 0.5 is Normal.
    for (const Case& c : cases) {
        data.L[0].DV = c.dv;
        EXPECT_EQ(JudgeShownValue(target, data, 0, c.value),
                  c.low ? TValueJudgement::OutsideHard : TValueJudgement::Normal)
            << int(c.dv) << " " << c.value;
    }
}

TEST(PhosphorusRemoval, NotebookPagesFollowMixingTankAndPrecipitation)
{
    struct Case {
        std::uint8_t rz;
        std::uint8_t ve;
        int inputs;
        int balance;
    } cases[] = {
        {3, 0, 0, 0},
        {3, ve::MixingTank, 1, 0},
        {3 | rz::Precipitation, ve::AerobicSelector, 2, 1},
        {3 | rz::Precipitation, ve::MixingTank | ve::PrimaryClarifier, 3, 1},
    };
    // The input page is 0 with neither a mixing tank nor precipitation and 1 for a mixing tank
    // alone. It is 2 for precipitation without a mixing tank (an aerobic selector does not count)
    // and 3 for both. The balance page is 1 only with precipitation.
    for (const Case& c : cases) {
        TData data = test::FramePlant();
        data.F.RZ = c.rz;
        data.F.VE = c.ve;
        EXPECT_EQ(PhosphorusInputPage(data), c.inputs);
        EXPECT_EQ(PhosphorusBalancePage(data), c.balance);
    }
}

TEST(PhosphorusRemoval, EachInputPageHasTheGroupsOfItsMeasures)
{
    const struct {
        int page;
        std::vector<std::string_view> titles;
        std::vector<std::string_view> rows;
    } cases[] = {
        {0, {}, {}},
        {1, {" Anaerobes Mischbecken"}, {"VarVMB_0"}},
        {2, {" P-Simultanfällung"}, {"Var_SPO4an_1"}},
        {3, {" Anaerobes Mischbecken", " P-Simultanfällung"}, {"VarVMB_2", "Var_SPO4an_2"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> titles;
        std::vector<std::string_view> rows;
        // Row is a pointer into the page's specs. Page 0 yields no groups, and page 3 lists the
        // mixing tank before precipitation, each page with row names of its own.
        for (const TInputGroup& group : PhosphorusInputGroups(c.page)) {
            titles.push_back(group.Title);
            rows.push_back(group.Row->Name);
        }
        EXPECT_EQ(titles, c.titles) << c.page;
        EXPECT_EQ(rows, c.rows) << c.page;
    }
}

TEST(PhosphorusRemoval, MetalDoseForIronAndAluminium)
{
    TData data = test::FramePlant();
    data.L[0].QD = 10000;
    data.L[0].XPF = 2;
    struct Case {
        double aFM;
        const char* shown;
    } cases[] = {{56, " 54,2"}, {27, " 26,1"}};
    // Only aFM changes between the two cases. The expected doses 54,2 and 26,1 keep nearly the
    // ratio of 56 to 27, while the precipitation factor line stays 2,00.
    for (const Case& c : cases) {
        data.F.aFM = c.aFM;
        const TShownTexts texts =
            BalanceTexts(PhosphorusBalanceLines(), data, 1, TFill::Refresh);
        EXPECT_EQ(TextOf(texts, "stFM_1"), c.shown);
        EXPECT_EQ(TextOf(texts, "stPF_1"), " 2,00");
    }
}

TEST(PhosphorusRemoval, MixingTankGuideRangeIsHalfToThreeQuartersOfTwoPeakHours)
{
    TData data = test::FramePlant();
    data.L[0].QT = 500;
    // Only the design case's QT counts. Two peak hours of 500 are 1000, of which half gives Lo 500
    // and three quarters gives Hi 750; the 9999 in L[1] is ignored.
    data.L[1].QT = 9999;
    const TFieldLimits limits = LimitsFor(PhosphorusRow("VarVMB_2"), data, 0);
    EXPECT_EQ(limits.Lo, 500);
    EXPECT_EQ(limits.Hi, 750);
    // Min and Max of 0 make the guide range a hint only, with no hard limits.
    EXPECT_EQ(limits.Min, 0);
    EXPECT_EQ(limits.Max, 0);
    EXPECT_EQ(limits.Hint, "Richtwert:   500 -   750 m<font face=\"small fonts\" size=\"6\">"
                           "<sup>3</sup></font>");
    // VarVMB_0 stores into the plant-wide VAB, whereas the phosphate target goes into the design
    // case alone.
    StoreShownValue(PhosphorusRow("VarVMB_0"), data, 0, 600);
    EXPECT_EQ(data.F.VAB, 600);
    StoreShownValue(PhosphorusRow("Var_SPO4an_1"), data, 0, 0.4);
    EXPECT_EQ(data.L[0].SPO4an_, 0.4);
    EXPECT_EQ(data.L[1].SPO4an_, test::FramePlant().L[1].SPO4an_);
}

TEST(Volume, ResultsOfTheDesignCase)
{
    TData data = test::FramePlant();
    data.F.VBB = 3000;
    data.F.VAS = 300;
    data.F.VE = ve::AerobicSelector;
    data.F.RZ = 3;
    TLoadCase& lc = data.L[0];
    lc.VdV = 0.3;
    lc.TTS = 10;
    lc.MH = 10000;
    lc.MX = 1000;
    lc.MI = 2000;
    lc.MP = 500;
    lc.MF = 1500;
    lc.PF = 1.8;
    const TShownTexts texts = VolumeTexts(data, TFill::Refresh);
    // VBB 3000 with share 0.3 gives a denitrification volume of 900 and a nitrification volume of
    // 2100, each in width 6.
    EXPECT_EQ(TextOf(texts, "stVN0"), "  2100");
    EXPECT_EQ(TextOf(texts, "stVD0"), "   900");
    EXPECT_EQ(TextOf(texts, "stOCAS"), "1200,00");
    EXPECT_EQ(TextOf(texts, "stUesC"), "  1000");
    EXPECT_EQ(TextOf(texts, "stUes"), "  1500") << "the inert solids count in the total only";
    EXPECT_EQ(TextOf(texts, "stSF"), "1,80");
    // stTSBB belongs to the Show pass, so a Refresh never contains it.
    EXPECT_EQ(TextOf(texts, "stTSBB"), "<none>") << "as the page was entered";

    data.F.RZ = 7;
    data.F.VE = 0;
    const TShownTexts stabilisation = VolumeTexts(data, TFill::Refresh);
    EXPECT_EQ(TextOf(stabilisation, "stSF"), "<none>");
    EXPECT_EQ(TextOf(stabilisation, "stOCAS"), "<none>");

    // A zero sludge age turns every sludge production line into "-", while stTTS still shows 0,00.
    lc.TTS = 0;
    const TShownTexts noAge = VolumeTexts(data, TFill::Refresh);
    for (const char* name : {"stUesC", "stUesX", "stUesP", "stUesF", "stUes"})
        EXPECT_EQ(TextOf(noAge, name), "-") << name;
    EXPECT_EQ(TextOf(noAge, "stTTS"), "0,00");
}

TEST(Volume, PanelsAndHintsFollowGoalsAndSelector)
{
    struct Case {
        std::uint8_t rz;
        std::uint8_t ve;
        TVolumePanels panels;
    } cases[] = {
        {3, 0, {false, true, true}},
        {3 | rz::Denitrification, ve::AerobicSelector, {true, true, true}},
        {7, 0, {false, false, true}},
        {1, ve::AerobicSelector, {true, false, false}},
    };
    // The braces fill Selector, ProcessFactor and Volumes in that order. The selector panel
    // follows the aerobic selector flag alone, and the other two follow the goals as listed.
    for (const Case& c : cases) {
        TData data = test::FramePlant();
        data.F.RZ = c.rz;
        data.F.VE = c.ve;
        const TVolumePanels panels = VolumePanelsOf(data);
        EXPECT_EQ(panels.Selector, c.panels.Selector) << int(c.rz);
        EXPECT_EQ(panels.ProcessFactor, c.panels.ProcessFactor) << int(c.rz);
        EXPECT_EQ(panels.Volumes, c.panels.Volumes) << int(c.rz);
    }

    TData data = test::FramePlant();
    data.L[0].CCSBzb = 600;
    data.L[0].QD = 10000;
    data.F.VBB_ = 2345.6;
    const std::string m3 = "m<font face=\"small fonts\" size=\"6\"><sup>3</sup></font>";
    EXPECT_EQ(LimitsFor(SelectorVolumeInput(), data, 0).Hint, "Richtwert:   300 " + m3);
    const TFieldLimits tank = LimitsFor(TankVolumeInput(), data, 0);
    // The hint shows VBB_ 2345.6 rounded to 2346, while Min keeps the exact value; Max stays 0, so
    // the field is not coloured.
    EXPECT_EQ(tank.Hint, "Minimum:  2346 " + m3);
    EXPECT_EQ(tank.Min, 2345.6);
    EXPECT_EQ(tank.Max, 0) << "told, not coloured";
}
