/*
 * Tests the balance grids of oxygen demand and acid capacity: the fixed headings and units of both
 * grids, the formatted cells that a calculated load case yields, and which outflow cells are
 * marked yellow. The computed tests first build a plant with every load case active and
 * calculated, then read grid columns from it; a case made inactive must give an empty column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/calculation.h"
#include "platform/number_format.h"
#include "session/balance_grids.h"
#include "session/frame_plant.h"

using namespace tolvar;

namespace {

std::string_view TextAt(const std::vector<TGridText>& texts, int row, int column)
{
    const auto it = std::ranges::find_if(
        texts, [&](const TGridText& t) { return t.Row == row && t.Column == column; });
    return it == texts.end() ? "<none>" : it->Text;
}

// All cases active, calculated.
TData Plant()
{
    TData data = test::FramePlant();
    data.F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Denitrification;
    // Every case is made active before CalcAll, so each one has stored results that a grid column
    // can show.
    for (TLoadCase& lc : data.L) lc.Flags |= lcflags::Active;
    CalcAll(data);
    return data;
}

}  // namespace

TEST(BalanceGrids, FixedTextsOfBothGrids)
{
    const auto ov = OxygenGridTexts();
    EXPECT_EQ(TextAt(ov, 0, 0), "Lastfall");
    EXPECT_EQ(TextAt(ov, 5, 0), "Erf.Sauerstoffzufuhr (alpha*OCh)");
    EXPECT_EQ(TextAt(ov, 0, 1), "Bemes-<br>sung");
    EXPECT_EQ(TextAt(ov, 0, 4), "Max.<br>OV");
    EXPECT_EQ(TextAt(ov, 0, 7), "Sonder-<br>lastf. 2");
    EXPECT_EQ(TextAt(ov, 4, 8), "kg/d");
    EXPECT_EQ(TextAt(ov, 5, 8), "kg/h");
    EXPECT_EQ(TextAt(ov, 0, 8), "<none>");

    const auto ks = AcidGridTexts();
    EXPECT_EQ(TextAt(ks, 1, 0), "Säurekapazität im Zulauf");
    EXPECT_EQ(TextAt(ks, 7, 0), "Säurekapazität im Ablauf");
    EXPECT_EQ(TextAt(ks, 0, 3), "Sonder-<br>lastf. 1");
    for (int row = 1; row < AcidGridRows; ++row) EXPECT_EQ(TextAt(ks, row, 8), "mmol/l");
}

TEST(BalanceGrids, OxygenDemandAsStoredAndEmptyForAnInactiveCase)
{
    TData data = Plant();
    // Clearing the flags after the calculation keeps the stored results, yet the column for case 3
    // must still come out empty.
    data.L[3].Flags = 0;
    const TLoadCase& lc = data.L[2];
    const auto column = OxygenDemandColumn(data, 2);
    EXPECT_EQ(column[0], FormatFixed(lc.OVc, 6, 0));
    EXPECT_EQ(column[2], FormatFixed(lc.OVd, 6, 0));
    EXPECT_LT(lc.OVd, 0);
    EXPECT_NE(column[2].find('-'), std::string::npos) << "denitrification is a gain";
    EXPECT_EQ(column[4], FormatFixed(lc.OVh, 6, 1));
    for (const std::string& cell : OxygenDemandColumn(data, 3)) EXPECT_EQ(cell, "");
}

TEST(BalanceGrids, AcidCapacityTermsOfTheCalculatedCase)
{
    TData data = Plant();
    data.L[4].Flags = 0;
    data.L[4].SKSan = 77;
    // The copy calculated here is the reference: the grid must show the terms of case 0
    // recalculated by RecalculateActiveCases, not its altered stored value.
    data.L[0].SKSzb += 1;  // the stored outflow is out of date now
    TData calculated = data;
    CalcLoadCase(calculated, 0);

    RecalculateActiveCases(data);
    const auto columns = AcidCapacityColumns(data);
    const TLoadCase& lc = calculated.L[0];
    EXPECT_EQ(columns[0][0], FormatFixed(lc.SKSzb, 5, 2));
    EXPECT_EQ(columns[0][1], FormatFixed((lc.CTKNzb - lc.SNH4zb) * 0.07, 5, 2));
    EXPECT_EQ(columns[0][3], FormatFixed(-0.14 * lc.SNH4n, 5, 2));
    EXPECT_EQ(columns[0][6], FormatFixed(lc.SKSan, 5, 2));
    EXPECT_GT(lc.SNH4n, 0);
    EXPECT_EQ(data.L[0].SKSan, lc.SKSan) << "the page calculated the working copy";
    for (const std::string& cell : columns[4]) EXPECT_EQ(cell, "");
    EXPECT_EQ(data.L[4].SKSan, 77) << "an inactive case is not calculated";
}

TEST(BalanceGrids, NoPrecipitationLosesNoAcidCapacity)
{
    TData data = test::FramePlant();
    data.P.fKS = 3;
    data.L[0].Beta = 1.5;
    data.L[0].XPF = 0;
    data.L[0].XNBM = 0;
    data.L[0].SorgNan = 0;
    const auto terms = AcidCapacityTerms(data, 0);
    EXPECT_EQ(terms[5], 0);
    // Negative zero still formats as 0,00, so the sign bit is checked directly.
    EXPECT_TRUE(std::signbit(terms[2])) << "a negative zero, which the grid shows as 0,00";
}

TEST(BalanceGrids, OutflowCellIsYellowBelowOneAndAHalfAsShown)
{
    struct Case {
        int row;
        int column;
        const char* text;
        bool yellow;
    } cases[] = {
        {7, 1, " 1,49", true},   {7, 4, "1,50", false},   {7, 7, "-0,10", true},
        {7, 2, "", false},       {7, 8, "mmol/l", false}, {7, 0, "1,00", false},
        {6, 1, " 1,00", false},  {7, 3, " 0,00", true},
    };
    // Only outflow row 7, columns 1 to 7, with a value below 1,50 is yellow; the label column, the
    // unit column, empty text and row 6 are not.
    for (const Case& c : cases)
        EXPECT_EQ(AcidCellYellow(c.row, c.column, c.text), c.yellow)
            << c.row << "/" << c.column << " '" << c.text << "'";
}
