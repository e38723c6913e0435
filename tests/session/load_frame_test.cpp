/*
 * Checks the load-case frame against a small test plant. A test binds the frame to one case,
 * stores a typed value in a named field, then reads either the record or what the frame shows. The
 * case's DailyLoads flag decides whether the concentrations or the daily loads are given. The
 * frame recomputes the other side, the split values and the solids on each store. Further tests
 * cover which factor fields a panel fills, copying the design case's inflow, the hint lines built
 * from a topic string, and the table that maps dialog pages to frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "data/calculation.h"
#include "data/checked_math.h"
#include "data/checks.h"
#include "session/a131_pages.h"
#include "session/frame_plant.h"
#include "session/load_frame.h"
#include "session/load_frame_hints.h"
#include "session/load_frame_pages.h"

using namespace tolvar;

namespace {

using Lines = std::vector<std::string>;

// Looks a field up by its edit name. An unknown name throws with that name, so a misspelt field
// fails the test instead of dereferencing null.
const TLoadField& Field(const char* name)
{
    const TLoadField* field = FindLoadField(name);
    if (!field) throw std::invalid_argument(name);
    return *field;
}

// Returns false at the first NaN or infinity. It checks the fields reached through the field
// table's member pointers first, then the nine split and solids values listed here.
bool AllFinite(const TLoadCase& lc)
{
    for (const TLoadField& f : LoadFields())
        if (!std::isfinite(lc.*f.Field)) return false;
    const double split[] = {lc.XCSBzb, lc.XCSBizb, lc.XCSBazb, lc.SCSBizb, lc.CCSBabb,
                            lc.SCSBazb, lc.CCSBrab, lc.XTSzb, lc.XTSizb};
    for (double v : split)
        if (!std::isfinite(v)) return false;
    return true;
}

// Each test gets a fresh copy of the test plant. hintList is declared before frame because members
// are built in that order and the frame is handed the list on construction.
class LoadFrame : public ::testing::Test {
protected:
    // Setup runs again on every call; the tests rely on this after changing flags in data
    // directly.
    void Bind(std::uint8_t index, TFactorPanel panel = TFactorPanel::PeakFactors,
              std::string topics = "ZB;T")
    {
        frame.Setup(&data, index, static_cast<std::uint8_t>(panel), std::move(topics));
    }
    void Enter(const char* name, long double value) { frame.Store(Field(name), value); }

    TData data = test::FramePlant();
    Lines hintList;
    TLoadFrameState frame{hintList};
};

TEST_F(LoadFrame, ConcentrationsGivenYieldLoadsAndTheSplit)
{
    struct Case {
        bool primaryClarifier;
        double XTSzb, XTSizb;
    };
    // Only the two solids values depend on the primary clarifier; the loads and the other split
    // values are expected alike in both cases.
    for (const Case c : {Case{false, 321.428571, 96.428571}, Case{true, 281.25, 56.25}}) {
        SCOPED_TRACE(c.primaryClarifier);
        data.F.VE = c.primaryClarifier ? ve::PrimaryClarifier : 0;
        Bind(0);
        // Concentrations are given here, so the inflow alone turns them into loads: a
        // concentration of 600 at an inflow of 1000 gives 600 × 1000 / 1000 = 600.
        Enter("edQD", 1000);
        const TLoadCase& lc = data.L[0];
        EXPECT_DOUBLE_EQ(lc.BDCSBzb, 600);
        EXPECT_DOUBLE_EQ(lc.BDSCSBzb, 240);
        EXPECT_DOUBLE_EQ(lc.BDTKNzb, 55);
        EXPECT_DOUBLE_EQ(lc.BDPzb, 9);
        EXPECT_NEAR(lc.XCSBzb, 360, 1e-9);
        EXPECT_NEAR(lc.XCSBizb, 108, 1e-9);
        EXPECT_NEAR(lc.XCSBazb, 252, 1e-9);
        EXPECT_NEAR(lc.SCSBizb, 30, 1e-9);
        EXPECT_NEAR(lc.CCSBabb, 462, 1e-9);
        EXPECT_NEAR(lc.SCSBazb, 210, 1e-9);
        EXPECT_NEAR(lc.CCSBrab, 92.4, 1e-9);
        EXPECT_NEAR(lc.XTSzb, c.XTSzb, 1e-5);
        EXPECT_NEAR(lc.XTSizb, c.XTSizb, 1e-5);
        // The concentration page is shown because the plant's case lacks the DailyLoads flag.
        EXPECT_TRUE(frame.Shown(TLoadGroup::Concentrations));
        EXPECT_FALSE(frame.Shown(TLoadGroup::DailyLoads));
        // Both pages stay filled, whichever is shown.
        EXPECT_TRUE(frame.Filled(Field("edBDCSBzb")));
        EXPECT_EQ(frame.ShownValue(Field("edBDCSBzb")), 600);
    }
}

TEST_F(LoadFrame, AnInputRecomputesTheSideThatWasNotGiven)
{
    // Concentrations given: a new inflow changes the loads and keeps the concentrations.
    Bind(0);
    Enter("edQD", 2000);
    EXPECT_DOUBLE_EQ(data.L[0].CCSBzb, 600);
    EXPECT_DOUBLE_EQ(data.L[0].BDCSBzb, 1200);
    // With the inflow at 2000, a concentration of 500 gives 500 × 2000 / 1000 = 1000.
    Enter("edCCSBzb", 500);
    EXPECT_DOUBLE_EQ(data.L[0].BDCSBzb, 1000);
    // The expected 260 is 100 below the 360 expected at a concentration of 600, just as the
    // concentration itself dropped by 100.
    EXPECT_NEAR(data.L[0].XCSBzb, 260, 1e-9) << "the split follows the same input";

    // Daily loads given: a new inflow changes the concentrations and keeps the loads.
    for (TLoadCase& lc : data.L) lc.Flags |= lcflags::DailyLoads;
    // Rebinding lets Setup see the flag just set, so the loads page becomes the shown one.
    Bind(0);
    EXPECT_TRUE(frame.Shown(TLoadGroup::DailyLoads));
    EXPECT_FALSE(frame.Shown(TLoadGroup::Concentrations));
    Enter("edBDCSBzb", 1200);
    EXPECT_DOUBLE_EQ(data.L[0].CCSBzb, 600);
    // The load stays at 1200, so doubling the inflow halves the concentration from 600 to 300.
    Enter("edQD", 4000);
    EXPECT_DOUBLE_EQ(data.L[0].BDCSBzb, 1200);
    EXPECT_DOUBLE_EQ(data.L[0].CCSBzb, 300);
    EXPECT_EQ(frame.ShownValue(Field("edCCSBzb")), 300);

    // The acid capacity has no load; entered on the loads page it shows on both.
    Enter("edKSzb", 6.5);
    EXPECT_EQ(data.L[0].SKSzb, 6.5);
    EXPECT_EQ(frame.ShownValue(Field("edSKSzb")), 6.5);
}

TEST_F(LoadFrame, WithoutInflowTheConcentrationsOfLoadsStayEmpty)
{
    for (TLoadCase& lc : data.L) lc.Flags |= lcflags::DailyLoads;
    Bind(2);
    Enter("edBDCSBzb", 1200);
    // Turning a load into a concentration would divide by this zero inflow. The case must stay
    // finite, and the concentrations stay 0.
    Enter("edQD", 0);
    const TLoadCase& lc = data.L[2];
    EXPECT_TRUE(AllFinite(lc));
    EXPECT_EQ(lc.CCSBzb, 0);
    EXPECT_EQ(lc.XTSzb, 0);
    // Every field shows a value except the converted concentrations, which show empty.
    for (const TLoadField& f : LoadFields()) {
        const bool empty = f.Group == TLoadGroup::Concentrations && f.Converted;
        EXPECT_EQ(frame.ShownValue(f).has_value(), !empty) << f.Name;
    }
    EXPECT_EQ(frame.ShownValue(Field("edBDCSBzb")), 1200);

    // A negative inflow also leaves the converted concentration empty and every value finite.
    Enter("edQD", -10);
    EXPECT_FALSE(frame.ShownValue(Field("edCCSBzb")));
    EXPECT_TRUE(AllFinite(lc));

    // Concentrations given: no division, the loads are simply 0.
    for (TLoadCase& c : data.L) c.Flags &= ~lcflags::DailyLoads;
    Enter("edQD", 0);
    // A concentration times a zero inflow gives a load of 0, with no division involved.
    EXPECT_EQ(frame.ShownValue(Field("edBDCSBzb")), 0);
    EXPECT_EQ(frame.ShownValue(Field("edCCSBzb")), data.L[2].CCSBzb);
}

TEST_F(LoadFrame, SolidsWithoutADivisorKeepTheirValuesAndTheFrameGoesOn)
{
    // The solids divisor is zeroed. A marker value in XTSzb then shows that the solids are left as
    // they were.
    data.P.fCSB_oTS = 0;
    data.L[0].XTSzb = 123;
    Bind(0);
    Enter("edCCSBzb", 700);
    EXPECT_EQ(data.L[0].CCSBzb, 700);
    EXPECT_NEAR(data.L[0].XCSBzb, 460, 1e-9) << "the steps before the division are stored";
    // 3500 = 700 × 5000 / 1000, so the plant's design inflow is 5000.
    EXPECT_DOUBLE_EQ(data.L[0].BDCSBzb, 3500);
    EXPECT_EQ(data.L[0].XTSzb, 123);
    EXPECT_TRUE(AllFinite(data.L[0]));
}

TEST_F(LoadFrame, FactorPanelFollowsTheModifier)
{
    struct Case {
        TFactorPanel panel;
        std::vector<const char*> filled;
    };
    // Each panel fills only its own factor fields; None fills none of them.
    const Case cases[] = {
        {TFactorPanel::None, {}},
        {TFactorPanel::PeakFactors, {"edFC", "edFN"}},
        {TFactorPanel::ReductionFactor, {"edFZ"}},
    };
    for (const Case& c : cases) {
        Bind(4, c.panel);
        std::vector<const char*> filled;
        // Names are checked in a fixed order, so the vector comparison also checks the order.
        for (const char* name : {"edFC", "edFN", "edFZ"})
            if (frame.Filled(Field(name))) filled.push_back(name);
        EXPECT_EQ(filled, c.filled) << static_cast<int>(c.panel);
    }

    // Confirming the reduction factor changes that and nothing else.
    Bind(5, TFactorPanel::ReductionFactor);
    // The whole record is compared, so any other field touched by the store fails the test.
    TData expected = data;
    expected.L[5].fZ = 0.85;
    Enter("edFZ", 0.85);
    EXPECT_TRUE(SameRecord(data, expected));
}

TEST_F(LoadFrame, CopyFromDesignCaseTakesTheInflowOnly)
{
    TLoadCase& design = data.L[0];
    design.QD = 8000;
    design.QT = 500;
    design.SNO3zb = 3;
    design.BDNH4zb = 99;  // a stale load: the target's own Process recomputes it
    design.SKSzb = 7;
    TLoadCase& low = data.L[1];
    low.T = 9.5;
    low.fC = 1.3;
    low.fN = 2.1;
    low.fZ = 0.7;
    low.Flags = lcflags::Active;
    // Snapshot of the fields the copy must leave alone.
    const TLoadCase before = low;

    Bind(1, TFactorPanel::PeakFactors, "ZB;T1;T");
    frame.CopyFromL0();
    EXPECT_EQ(low.QD, 8000);
    EXPECT_EQ(low.QT, 500);
    EXPECT_EQ(low.SNO3zb, 3);
    EXPECT_EQ(low.SKSzb, 7);
    // The stale 99 is not copied. 280 = 35 × 8000 / 1000, the design case's concentration of 35 at
    // the copied inflow.
    EXPECT_DOUBLE_EQ(low.BDNH4zb, 35 * 8.0) << "converted from the concentration copied";
    EXPECT_EQ(low.T, before.T);
    EXPECT_EQ(low.fC, before.fC);
    EXPECT_EQ(low.fN, before.fN);
    EXPECT_EQ(low.fZ, before.fZ);
    EXPECT_EQ(low.Flags, before.Flags);
    EXPECT_EQ(low.TSAB, before.TSAB);

    // On the design case's own frame the copy changes nothing.
    Bind(0);
    // On case 0 the source and the target are the same case.
    const TData start = data;
    frame.CopyFromL0();
    EXPECT_TRUE(SameRecord(data, start));
}

TEST_F(LoadFrame, MessagesAreTheTopicLinesOfTheFramesOwnCase)
{
    data.L[3].T = 30;        // outside the worksheet's range
    data.L[3].SCSBzb = 700;  // dissolved above total COD
    // Builds the expected list by running CheckTopic over each code, in order, into one list for
    // the given case.
    const auto expected = [&](std::uint8_t index, const Lines& codes) {
        Lines lines;
        for (const std::string& code : codes) CheckTopic(code, data, index, lines);
        return lines;
    };

    // The trailing spaces are dropped, as the expected lines come from the code "T".
    Bind(3, TFactorPanel::PeakFactors, "ZB;T  ");
    EXPECT_EQ(hintList, expected(3, {"ZB", "T"}));
    ASSERT_TRUE(frame.MessagesVisible());
    ASSERT_GE(hintList.size(), 2u);
    // The HTML starts with the first line, and the second line follows right after a newline.
    const std::string html = FrameHintHtml(hintList);
    EXPECT_EQ(html.find(hintList[0]), 0u);
    EXPECT_EQ(html.find("\n" + hintList[1]), hintList[0].size());

    // A frame without lines of its own hides its messages, whatever another frame left.
    Bind(0);
    EXPECT_EQ(hintList, expected(0, {"ZB", "T"}));
    EXPECT_FALSE(frame.MessagesVisible());

    // Every piece is checked, an empty one included, in order.
    FillFrameHints(";T;ZB", data, 3, hintList);
    EXPECT_EQ(hintList, expected(3, {"", "T", "ZB"}));
    // An empty topic string still yields one empty piece, not none.
    FillFrameHints("", data, 3, hintList);
    EXPECT_EQ(hintList, expected(3, {""}));
}

// Page 6 plus pages 10 to 21 give the 13 frames. Even pages hold load frames, odd pages operating
// frames.
TEST(FramePages, ThirteenPagesWithTheirFrames)
{
    const auto pages = FramePages();
    ASSERT_EQ(pages.size(), 13u);
    EXPECT_EQ(pages.front().Page, 6);
    EXPECT_EQ(pages.front().Frame, "FrameL0");
    for (int page = 10; page <= 21; ++page) {
        const TFramePage* p = FindFramePage(page);
        ASSERT_NE(p, nullptr) << page;
        EXPECT_EQ(p->Kind, page % 2 == 0 ? TFrameKind::Load : TFrameKind::Operating) << page;
        // The frame is named after the page's load case.
        EXPECT_EQ(p->Frame.back() - '0', PageLoadCase(page)) << page;
    }
    EXPECT_EQ(FindFramePage(7), nullptr);
    EXPECT_EQ(FindFramePage(16)->Modifier, static_cast<std::uint8_t>(TFactorPanel::None));
    EXPECT_EQ(FindFramePage(18)->Modifier, static_cast<std::uint8_t>(TFactorPanel::ReductionFactor));
    EXPECT_EQ(FindFramePage(20)->Modifier, static_cast<std::uint8_t>(TFactorPanel::PeakFactors));
}

}  // namespace
