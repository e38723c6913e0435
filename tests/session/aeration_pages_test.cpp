/*
 * Tests the functions behind the aeration pages without a session or files: the oxygen-transfer
 * grid (text, colour, editability, storing and refresh), the field descriptors of the system,
 * transfer and air-volume pages, the aerator-count limits, the chart curves, staging areas and
 * axes, and the balance rows. Each test builds its TData or TAData by hand, so every expected
 * value can be traced to the numbers set here. Numbers are shown with a comma as the decimal mark.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data_set.h"
#include "data/aeration.h"
#include "session/aeration_pages.h"
#include "data/compressor_tables.h"

using namespace tolvar;

namespace {

// Marks every aeration load case active with values inside the guide bounds (Alpha 0.6, cx 2, Pamb
// 1013) and a fixed requirement SOTR_ of 123.45, which the grid shows as " 123,5".
TData ActiveCases()
{
    TData data{};
    for (const int lc : AerationLoadCases) {
        data.L[lc].Flags |= lcflags::Active;
        data.L[lc].Alpha = 0.6;
        data.L[lc].cx = 2;
        data.L[lc].Pamb = 1013;
        data.L[lc].SOTR_ = 123.45;
    }
    return data;
}

// Rows 1 to 3 hold Alpha, cx and Pamb, and column 2 is the mean-demand case. The bounds are
// inclusive: Alpha 0.1 and 1 are white while 0.09 and 1.01 are yellow, and Pamb 900 and 1100 are
// white while 899 is yellow.
TEST(TransferGrid, ColoursAtTheGuideBounds)
{
    struct Case {
        int row;
        double value;
        TCellColor expected;
    };
    const Case cases[] = {
        {1, 0.1, TCellColor::White},   {1, 1, TCellColor::White},    {1, 1.01, TCellColor::Yellow},
        {1, 0.09, TCellColor::Yellow}, {2, 0.5, TCellColor::White},  {2, 5.1, TCellColor::Yellow},
        {3, 900, TCellColor::White},   {3, 1100, TCellColor::White}, {3, 899, TCellColor::Yellow},
    };
    for (const Case& c : cases) {
        TData data = ActiveCases();
        ASSERT_TRUE(StoreOCCell(data, c.row, 2, c.value));
        EXPECT_EQ(OCCellColor(data, c.row, 2), c.expected) << c.row << " " << c.value;
        // The pointer to member selects the field that the row maps to, which checks that
        // StoreOCCell wrote the value into that case.
        EXPECT_EQ(data.L[loadcase::MeanOxygenDemand].*(c.row == 1   ? &TLoadCase::Alpha
                                                       : c.row == 2 ? &TLoadCase::cx
                                                                    : &TLoadCase::Pamb),
                  c.value);
    }
    TData data = ActiveCases();
    // Row 4 (the requirement) and column 0 are never input cells, so they are coloured Grid.
    EXPECT_EQ(OCCellColor(data, 4, 1), TCellColor::Grid);
    EXPECT_EQ(OCCellColor(data, 1, 0), TCellColor::Grid);
    // An inactive case is coloured Grid even when its Alpha of 5 lies outside the bounds, so
    // bounds are checked only for active cases.
    data.L[loadcase::SpecialAeration].Flags = 0;
    data.L[loadcase::SpecialAeration].Alpha = 5;
    EXPECT_EQ(OCCellColor(data, 1, 4), TCellColor::Grid);
}

TEST(TransferGrid, TextsAndWhatCanBeStored)
{
    TData data = ActiveCases();
    data.L[loadcase::MinOxygenDemand].Flags = 0;
    // Texts are right-aligned in six characters. Alpha has two decimals, cx has one, Pamb has
    // none, and the requirement is rounded to one decimal.
    EXPECT_EQ(OCCellText(data, 1, 1), "  0,60");
    EXPECT_EQ(OCCellText(data, 2, 1), "   2,0");
    EXPECT_EQ(OCCellText(data, 3, 1), "  1013");
    EXPECT_EQ(OCCellText(data, 4, 1), " 123,5");
    // Column 3 belongs to the case made inactive above, so every row of that column shows "-".
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(OCCellText(data, row, 3), "-");
    for (int row = 0; row < OCRows; ++row) {
        for (int column = 0; column < OCColumns; ++column) {
            // Editability depends only on the position: rows 1 to 3 in columns 1 to 4, whether or
            // not the case is active.
            const bool input = row >= 1 && row <= 3 && column >= 1 && column <= 4;
            EXPECT_EQ(OCCellEditable(row, column), input) << row << " " << column;
        }
    }
    // StoreOCCell refuses the requirement row, a column past the last case, and the header row,
    // and reports this by returning false.
    EXPECT_FALSE(StoreOCCell(data, 4, 1, 1));  // the requirement is a result
    EXPECT_FALSE(StoreOCCell(data, 1, 5, 1));
    EXPECT_FALSE(StoreOCCell(data, 0, 1, 1));

    // Typed text: a number in the user's format, or refused naming the text.
    EXPECT_TRUE(EnterOCCell(data, 1, 2, "1,2"));
    EXPECT_EQ(data.L[loadcase::MeanOxygenDemand].Alpha, 1.2);
    // A cell that cannot be edited is refused with false and no exception, even when its text is a
    // valid number.
    EXPECT_FALSE(EnterOCCell(data, 4, 2, "99"));
    // Text that is not a number throws invalid_argument quoting the text and leaves cx unchanged.
    try {
        EnterOCCell(data, 2, 2, "zwei");
        ADD_FAILURE() << "no number accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'zwei'"), std::string::npos);
    }
    EXPECT_EQ(data.L[loadcase::MeanOxygenDemand].cx, 2);
}

// With Enter, every value cell (row 1 or more, columns 1 to 4) gets its text, including "-" for
// the inactive column 3. With Recalculate, only the requirement row of active columns is
// refreshed, because only that row is a result.
TEST(TransferGrid, EnteringWritesEveryValueARecalculationOnlyActiveRequirements)
{
    TData data = ActiveCases();
    data.L[loadcase::MinOxygenDemand].Flags = 0;
    for (int column = 0; column < OCColumns; ++column) {
        for (int row = 0; row < OCRows; ++row) {
            const bool value = row >= 1 && column >= 1 && column <= 4;
            const bool active = column != 3;
            const auto entered = OCCellUpdate(data, row, column, TGridFill::Enter);
            const auto recalculated = OCCellUpdate(data, row, column, TGridFill::Recalculate);
            EXPECT_EQ(entered.has_value(), value) << row << " " << column;
            if (entered) {
                EXPECT_EQ(*entered, OCCellText(data, row, column));
            }
            EXPECT_EQ(recalculated.has_value(), value && row == 4 && active)
                << row << " " << column;
            if (recalculated) {
                EXPECT_EQ(*recalculated, " 123,5");
            }
        }
    }
}

// ShownValue rounds for display only: 600.5 becomes 600 by rounding half to even, and 19.6 becomes
// 20. StoreShownValue keeps the exact 612.25.
TEST(AerationFields, CountAndPipeLossShowWholeNumbersAndStoreWhatIsEntered)
{
    const auto fields = AerationSystemFields();
    ASSERT_EQ(fields.size(), 2U);
    TData data{};
    data.A.nBel = 600.5;  // halves to even
    data.A.DPL100 = 19.6;
    data.A.nBelMin = 420;
    EXPECT_EQ(ShownValue(fields[0], data, 0), 600);
    EXPECT_EQ(ShownValue(fields[1], data, 0), 20);
    StoreShownValue(fields[0], data, 0, 612.25);
    EXPECT_EQ(data.A.nBel, 612.25);
    // The count field takes its limits from AeratorCountLimits, so its lower guide Lo is nBelMin
    // (420).
    EXPECT_EQ(LimitsFor(fields[0], data, 0).Hint, AeratorCountLimits(data.A).Hint);
    EXPECT_EQ(LimitsFor(fields[0], data, 0).Lo, 420);
    EXPECT_EQ(LimitsFor(fields[1], data, 0).Hint, "Richtwert: 20 mbar");

    // The salt row of the transfer page writes every case.
    const auto transfer = OxygenTransferFields();
    ASSERT_EQ(transfer.size(), 3U);
    StoreShownValue(transfer[2], data, 3, 2500);
    for (const TLoadCase& lc : data.L) EXPECT_EQ(lc.TDS, 2500);
    // The second air-volume field stores rF.
    StoreShownValue(AirVolumeFields()[1], data, 0, 65);
    EXPECT_EQ(data.A.rF, 65);
}

// SaltOfAllCases writes one value into every case. Reading ignores the case it is given, as the
// later change to case 5 shows.
TEST(SaltContent, EnteredOnAnyCaseReachesEveryCaseAndReadsFromTheFirst)
{
    const TFieldAccess salt = SaltOfAllCases();
    TData data{};
    data.L[3].TDS = 999;
    salt.Set(data, 5, 1200);
    for (const TLoadCase& lc : data.L) EXPECT_EQ(lc.TDS, 1200);

    data.L[5].TDS = 50;
    EXPECT_EQ(salt.Get(data, 5), 1200) << "the shown case does not decide what is read";
}

// The hint rounds nBelMin half to even into a five-character field: 12.5 gives 12 and 13.5 gives
// 14. Lo carries the unrounded least count, and Min and Max stay 0.
TEST(AeratorCount, HintAndGuideOfTheLeastCount)
{
    TAData a{};
    a.nBelMin = 12;
    const TFieldLimits limits = AeratorCountLimits(a);
    EXPECT_EQ(limits.Hint, "Minimum:" "   12");
    EXPECT_EQ(limits.Lo, 12);
    EXPECT_EQ(limits.Min, 0);
    EXPECT_EQ(limits.Max, 0);
    a.nBelMin = 12.5;  // halves to even
    EXPECT_EQ(AeratorCountLimits(a).Hint, "Minimum:" "   12");
    a.nBelMin = 13.5;
    EXPECT_EQ(AeratorCountLimits(a).Hint, "Minimum:" "   14");
}

// An aerator record whose requirement runs from SOTRmin 40 to SOTRmax_ 140. QL of 777 serves as a
// marker that shows whether a function wrote into the record.
TAData Aerators()
{
    TAData a{};
    a.hE = 5.5;
    a.nBel = 600;
    a.nBelMin = 400;
    a.lBel = 0.5;
    a.qBelMax = 10;
    a.A0 = 24;
    a.A1 = -0.18;
    a.B0 = 30;
    a.B1 = 0.25;
    a.DPL100 = 20;
    a.SOTRmin = 40;
    a.SOTRmax_ = 140;
    a.QL = 777;
    return a;
}

TEST(AeratorCurves, TwentyOnePointsFromTheLowestToTheHighestRequirement)
{
    const TAData a = Aerators();
    // 21 points from 40 to 140 make steps of 5.
    const TAeratorCurves curves = AeratorCurves(a);
    ASSERT_EQ(curves.PressureMin.size(), 21U);
    ASSERT_EQ(curves.PressureChosen.size(), 21U);
    ASSERT_EQ(curves.TransferChosen.size(), 21U);
    EXPECT_EQ(curves.PressureChosen.front().x, 40);
    EXPECT_EQ(curves.PressureChosen.back().x, 140);
    // The last point against the record's own functions.
    TAData copy = a;
    double QL = 0;
    // The last chosen point is recomputed with the record's own solver on a copy: s is the
    // transfer, and QL comes back as the air flow from which q is derived.
    const double s = SolveSSOTR(copy, QL, 140, a.hE, 300);
    EXPECT_DOUBLE_EQ(curves.TransferChosen.back().y, s);
    const double q = QL / 300;
    // The pressure point is the sum of the aerator loss, a term in the immersion depth hE, and the
    // pipe loss, all at the same air flow q.
    EXPECT_NEAR(curves.PressureChosen.back().y,
                AeratorPressureLoss(a, q) + 98.1 * a.hE + PipePressureLoss(a, q), 1e-9);
    EXPECT_EQ(a.QL, 777) << "the record is not scratch";

    // With SOTRmin 0 no chosen curve is drawn, and when SOTRmax_ equals SOTRmin the range has no
    // span. With nBelMin 0, ShowMin is false and the minimum curves stay empty, while the chosen
    // curves keep all 21 points.
    TAData none = a;
    none.SOTRmin = 0;
    EXPECT_TRUE(AeratorCurves(none).PressureChosen.empty());
    none = a;
    none.SOTRmax_ = 40;
    EXPECT_TRUE(AeratorCurves(none).TransferMin.empty());
    none = a;
    none.nBelMin = 0;
    const TAeratorCurves noMin = AeratorCurves(none);
    EXPECT_FALSE(noMin.ShowMin);
    EXPECT_TRUE(noMin.PressureMin.empty());
    EXPECT_EQ(noMin.PressureChosen.size(), 21U);
}

// With 6000 aerators each one gets little air, and with A0 49 and A1 -0.5 the specific transfer
// reaches 50 or more there. Those points are left out of the transfer curve only, so the pressure
// curve keeps all 21.
TEST(AeratorCurves, SpecificTransfersOfFiftyOrMoreAreLeftOut)
{
    TAData a = Aerators();
    a.A0 = 49;
    a.A1 = -0.5;  // the transfer rises above 50 at small air flows
    a.nBel = 6000;
    const TAeratorCurves curves = AeratorCurves(a);
    EXPECT_EQ(curves.PressureChosen.size(), 21U);
    EXPECT_LT(curves.TransferChosen.size(), 21U);
    for (const TCurvePoint& p : curves.TransferChosen) EXPECT_LT(p.y, 50);
}

TEST(Staging, AreasStackAndStartWhereTheCompressorsBeforeEnd)
{
    TAData a = Aerators();
    TDataSet selected("dG", SelectedBlowersFields());
    // An empty selection gives no areas.
    EXPECT_TRUE(StagingAreas(a, selected).empty());
    for (const double qlv : {1000.0, 1500.0}) {
        selected.Append();
        selected.FieldByName("QLV").SetAsFloat(qlv);
        selected.Post();
    }
    // Areas stack by cumulative air volume: 1000 covers 0 to 1000, and 1500 covers 1000 to 2500.
    const auto areas = StagingAreas(a, selected);
    ASSERT_EQ(areas.size(), 2U);
    EXPECT_EQ(areas[0].Lower, 0);
    EXPECT_EQ(areas[0].Upper, 1000);
    EXPECT_EQ(areas[1].Lower, 1000);
    EXPECT_EQ(areas[1].Upper, 2500);
    ASSERT_EQ(areas[1].Points.size(), 2U);
    EXPECT_EQ(areas[0].Points[0].x, 40);
    // The second area starts at the requirement reached with the first compressor's 1000, but
    // never below SOTRmin 40. It ends at SOTRmax_ 140.
    const double t = AeratorSSOTR(a, 1000.0 / 300) * 1000 * a.hE / 1000;
    EXPECT_NEAR(areas[1].Points[0].x, std::max(40.0, t), 1e-9);
    EXPECT_EQ(areas[1].Points[1].x, 140);

    // With no aerators, the upper area gets no points, and AirVolumeLine disappears only when the
    // requirement range has no span.
    a.nBel = 0;
    EXPECT_TRUE(StagingAreas(a, selected)[1].Points.empty());
    EXPECT_TRUE(AirVolumeLine(a).size() == 21U);
    a.SOTRmax_ = a.SOTRmin;
    EXPECT_TRUE(AirVolumeLine(a).empty());
}

// Required and available transfer are both 120, so the difference shows "0" and zero counts as
// green. For air volume, 3000 is required and 2899.6 is available, shown as "2900", with a
// difference of "-100" that is red.
TEST(Balance, DifferencesGreenFromZeroOnRedBelow)
{
    TAData a{};
    a.SOTRmax_ = 120;
    a.SOTRmax = 120;
    a.QLmax_ = 3000;
    a.QL = 2899.6;
    const TBalanceRow transfer = TransferBalance(a);
    EXPECT_EQ(transfer.Difference, "0");
    EXPECT_EQ(transfer.DifferenceColor, TCellColor::Green);
    const TBalanceRow air = AirVolumeBalance(a);
    EXPECT_EQ(air.Required, "3000");
    EXPECT_EQ(air.Available, "2900");
    EXPECT_EQ(air.Difference, "-100");
    EXPECT_EQ(air.DifferenceColor, TCellColor::Red);
}

// The marker is SOTRavg_ (90), and the X axis spans SOTRmin to SOTRmax_. When SOTRmax_ is lowered
// to SOTRmin, no X range is given. AeratorCurves carries the same marker.
TEST(Staging, ChartSpansTheRequirementWhereItVaries)
{
    TAData a = Aerators();
    a.SOTRavg_ = 90;
    TDataSet selected("dG", SelectedBlowersFields());
    const TStagingChart chart = StagingChart(a, selected);
    EXPECT_EQ(chart.Marker, 90);
    ASSERT_TRUE(chart.X.has_value());
    EXPECT_EQ(chart.X->Min, 40);
    EXPECT_EQ(chart.X->Max, 140);
    EXPECT_EQ(chart.AirVolume.size(), 21U);
    EXPECT_EQ(AeratorCurves(a).Marker, 90);
    a.SOTRmax_ = 40;
    EXPECT_FALSE(StagingChart(a, selected).X.has_value());
}

// X runs from the least to the largest x. Y runs from the least y, or from yFrom when yFrom is
// lower, up to the largest y plus 5 % of the span: 10 to 30 gives 31, and 0 to 30 gives 31.5. A
// single point without yFrom has no span and falls back to 0 to 1, which becomes 1.05. With yFrom
// 0 the single point's Y spans 0 to 7, which becomes 7.35. No points give HasPoints false, with Y
// from yFrom (or 0) plus one, plus 5 %.
TEST(ChartAxes, AroundThePointsWithHeadroomAbove)
{
    struct Case {
        TCurve points;
        std::optional<double> yFrom;
        TAxisRange x, y;
        bool hasPoints;
    };
    const Case cases[] = {
        {{{40, 10}, {140, 30}, {90, 20}}, std::nullopt, {40, 140}, {10, 31}, true},
        {{{40, 10}, {140, 30}}, 0, {40, 140}, {0, 31.5}, true},
        {{{40, 10}, {140, 30}}, 15, {40, 140}, {10, 31}, true},  // yFrom only lowers
        {{{50, 7}}, std::nullopt, {0, 1}, {0, 1.05}, true},      // a single point: no span
        {{{50, 7}}, 0, {0, 1}, {0, 7.35}, true},
        {{}, std::nullopt, {0, 1}, {0, 1.05}, false},
        {{}, 2, {0, 1}, {2, 3.05}, false},
    };
    for (const Case& c : cases) {
        const TChartAxes axes = FitAxes(c.points, c.yFrom);
        const std::string label = std::to_string(c.points.size()) + " " +
                                  std::to_string(c.yFrom.value_or(-1));
        EXPECT_DOUBLE_EQ(axes.X.Min, c.x.Min) << label;
        EXPECT_DOUBLE_EQ(axes.X.Max, c.x.Max) << label;
        EXPECT_DOUBLE_EQ(axes.Y.Min, c.y.Min) << label;
        EXPECT_DOUBLE_EQ(axes.Y.Max, c.y.Max) << label;
        EXPECT_EQ(axes.HasPoints, c.hasPoints) << label;
    }
}

// With five ticks, a range of 100 or 4 needs no decimals, 0.04 needs two, and even 1e-9 gets no
// more than six.
TEST(ChartAxes, LabelDecimalsFollowTheTickSpacing)
{
    struct Case {
        TAxisRange range;
        int ticks;
        int decimals;
    };
    const Case cases[] = {
        {{0, 100}, 5, 0}, {{0, 4}, 5, 0}, {{0, 1}, 5, 1},  {{0, 1.05}, 5, 1},
        {{0, 0.5}, 5, 1}, {{0, 0.04}, 5, 2}, {{0, 1e-9}, 5, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AxisDecimals(c.range, c.ticks), c.decimals) << c.range.Min << " " << c.range.Max;
}

// Required is SOTRmax_ 150.4, shown as "150", and the difference 160 − 150.4 = 9.6 is shown as
// "10". Among the results, pressure and air volume are shown whole, while SOTRmin 40.26 and Pk
// 55.56 get one decimal.
TEST(Balance, LinesAndResultsInTheirFormats)
{
    TAData a{};
    a.SOTRmax_ = 150.4;
    a.SOTRmax = 160;
    a.QLmax_ = 3000.5;
    a.dPmax = 612.4;
    a.SOTRmin = 40.26;
    a.QLmin = 812.49;
    a.Pk = 55.56;
    const auto lines = AirBalanceLines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].Names[0], "stOCerf");
    EXPECT_EQ(lines[0].Of(a).Required, "150");
    EXPECT_EQ(lines[0].Of(a).Difference, "10");
    EXPECT_EQ(lines[1].Names[2], "stQLDiff");
    EXPECT_EQ(lines[1].Of(a).Required, "3000");
    std::vector<std::string> texts;
    for (const TAirResultLine& line : AirResultLines()) texts.push_back(AirResultText(line, a));
    EXPECT_EQ(texts, (std::vector<std::string>{"612", "40,3", "812", "55,6"}));
}

}  // namespace
