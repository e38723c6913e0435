/*
 * Tests PrepareLoadCase, which derives one load case's loads, concentrations, COD fractions and
 * solids. Normally it takes them from the entered concentrations and the daily inflow QD; with the
 * DailyLoads flag it takes them from the entered daily loads instead. Inputs start from a data
 * module's default record, so the fractions follow its default parameters. The tests check the
 * derived values, the effect of a primary clarifier, zero inflow, a repeated call, that other
 * cases stay untouched, and the faults for a zero divisor and a bad index.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/calculation.h"
#include "data/checked_math.h"
#include "data/data_module.h"

using namespace tolvar;

namespace {

// Every test prepares and checks this one load case.
constexpr int Case = loadcase::SpecialProcess;

// The template of a fresh data module after InitData with an empty name; its parameters supply the
// fractions the expected values rest on.
TData RecordWithDefaultParameters()
{
    TDataModul m;
    m.InitData("");
    return m.DataTpl;
}

TData ConcentrationInput(double QD)
{
    TData d = RecordWithDefaultParameters();
    TLoadCase& lc = d.L[Case];
    lc.QD = QD;
    lc.CCSBzb = 600;
    lc.SCSBzb = 240;
    lc.CTKNzb = 50;
    lc.SNH4zb = 35;
    lc.SNO3zb = 2;
    lc.CPzb = 8;
    return d;
}

// The loads of 2000 m³/d with the concentrations above; the concentrations hold other values.
TData DailyLoadInput(double QD)
{
    // Starts from concentrations for 1000 m³/d, so the concentration fields hold values the load
    // mode has to overwrite.
    TData d = ConcentrationInput(1000);
    TLoadCase& lc = d.L[Case];
    lc.Flags |= lcflags::DailyLoads;
    lc.QD = QD;
    lc.BDCSBzb = 1200;
    lc.BDSCSBzb = 480;
    lc.BDTKNzb = 100;
    lc.BDNH4zb = 70;
    lc.BDNO3zb = 4;
    lc.BDPzb = 16;
    return d;
}

}  // namespace

TEST(PrepareLoadCase, ConcentrationInputGivesLoadsAndFractions)
{
    TData d = ConcentrationInput(1000);
    PrepareLoadCase(d, Case);
    const TLoadCase& lc = d.L[Case];
    // Load = concentration × QD / 1000, so 600 mg/l at 1000 m³/d gives 600.
    EXPECT_DOUBLE_EQ(lc.BDCSBzb, 600);
    EXPECT_DOUBLE_EQ(lc.BDSCSBzb, 240);
    EXPECT_DOUBLE_EQ(lc.BDTKNzb, 50);
    EXPECT_DOUBLE_EQ(lc.BDNH4zb, 35);
    EXPECT_DOUBLE_EQ(lc.BDNO3zb, 2);
    EXPECT_DOUBLE_EQ(lc.BDPzb, 8);
    // The particulate COD is total minus dissolved: 600 - 240 = 360, which then splits into 108
    // inert and 252 degradable.
    EXPECT_DOUBLE_EQ(lc.XCSBzb, 360);
    EXPECT_NEAR(lc.XCSBizb, 108, 1e-12);
    EXPECT_NEAR(lc.XCSBazb, 252, 1e-12);
    EXPECT_NEAR(lc.SCSBizb, 30, 1e-12);
    EXPECT_NEAR(lc.CCSBabb, 462, 1e-12);
    EXPECT_NEAR(lc.SCSBazb, 210, 1e-12);
    EXPECT_NEAR(lc.CCSBrab, 92.4, 1e-12);
    EXPECT_NEAR(lc.XTSzb, 321.43, 0.005);
    EXPECT_NEAR(lc.XTSizb, 96.43, 0.005);
    // The solids follow the particulate COD: 360 / (0.7 × 1.6) = 360 / 1.12 ≈ 321.43.
    EXPECT_NEAR(lc.XTSzb, 360 / (0.7 * 1.6), 1e-12);
}

TEST(PrepareLoadCase, PrimaryClarifierChangesOnlyTheSolids)
{
    TData plain = ConcentrationInput(1000);
    TData clarified = ConcentrationInput(1000);
    clarified.F.VE = ve::PrimaryClarifier;
    PrepareLoadCase(plain, Case);
    PrepareLoadCase(clarified, Case);
    const TLoadCase& lc = clarified.L[Case];
    // With a primary clarifier only the solids drop, to 281.25 and 56.25 from about 321.43 and
    // 96.43; the COD fields below must match the plain record exactly.
    EXPECT_NEAR(lc.XTSzb, 281.25, 1e-12);
    EXPECT_NEAR(lc.XTSizb, 56.25, 1e-12);
    for (double TLoadCase::*field : {&TLoadCase::XCSBzb, &TLoadCase::XCSBizb, &TLoadCase::XCSBazb,
                                     &TLoadCase::SCSBizb, &TLoadCase::CCSBabb, &TLoadCase::SCSBazb,
                                     &TLoadCase::CCSBrab})
        EXPECT_EQ(lc.*field, plain.L[Case].*field);
}

TEST(PrepareLoadCase, DailyLoadInputGivesConcentrations)
{
    TData d = DailyLoadInput(2000);
    TLoadCase& lc = d.L[Case];
    PrepareLoadCase(d, Case);
    // Concentration = load × 1000 / QD, so 1200 at 2000 m³/d gives 600 mg/l.
    EXPECT_DOUBLE_EQ(lc.CCSBzb, 600);
    EXPECT_DOUBLE_EQ(lc.SCSBzb, 240);
    EXPECT_DOUBLE_EQ(lc.CTKNzb, 50);
    EXPECT_DOUBLE_EQ(lc.SNH4zb, 35);
    EXPECT_DOUBLE_EQ(lc.SNO3zb, 2);
    EXPECT_DOUBLE_EQ(lc.CPzb, 8);
    EXPECT_DOUBLE_EQ(lc.XCSBzb, 360);
    EXPECT_DOUBLE_EQ(lc.BDCSBzb, 1200);  // the input side stays as entered
}

TEST(PrepareLoadCase, NoInflowGivesZerosInBothModes)
{
    // With QD 0 the load mode cannot divide by the inflow; every concentration and every value
    // derived from them comes out 0.
    TData loads = DailyLoadInput(0);
    PrepareLoadCase(loads, Case);
    for (double TLoadCase::*field : {&TLoadCase::CCSBzb, &TLoadCase::SCSBzb, &TLoadCase::CTKNzb,
                                     &TLoadCase::SNH4zb, &TLoadCase::SNO3zb, &TLoadCase::CPzb,
                                     &TLoadCase::XCSBzb, &TLoadCase::CCSBabb, &TLoadCase::CCSBrab,
                                     &TLoadCase::XTSzb, &TLoadCase::XTSizb})
        EXPECT_EQ(loads.L[Case].*field, 0);

    TData concentrations = ConcentrationInput(0);
    PrepareLoadCase(concentrations, Case);
    // In concentration mode zero inflow makes the loads 0, while the COD split still follows the
    // concentrations.
    EXPECT_EQ(concentrations.L[Case].BDCSBzb, 0);
    EXPECT_EQ(concentrations.L[Case].BDNH4zb, 0);
    EXPECT_DOUBLE_EQ(concentrations.L[Case].XCSBzb, 360);  // the split runs on the concentrations
}

TEST(PrepareLoadCase, SolidsFollowTheCurrentCod)
{
    TData d = ConcentrationInput(1000);
    PrepareLoadCase(d, Case);
    // A changed SCSBzb is taken up by a second call. XCSBzb becomes 600 - 488 = 112, the solids
    // follow it, and the load follows the new concentration.
    d.L[Case].SCSBzb = 488;
    PrepareLoadCase(d, Case);
    EXPECT_NEAR(d.L[Case].XTSzb, 112 / (0.7 * 1.6), 1e-12);
    EXPECT_NEAR(d.L[Case].BDSCSBzb, 488, 1e-12);
}

TEST(PrepareLoadCase, TouchesOnlyItsOwnCase)
{
    TData d = ConcentrationInput(1000);
    const TData before = d;
    PrepareLoadCase(d, Case);
    // Copying the case back from before and comparing the whole record shows that no other part
    // changed.
    d.L[Case] = before.L[Case];
    EXPECT_TRUE(SameRecord(d, before));
}

TEST(PrepareLoadCase, SolidsWithoutCodPerOrganicSolidsAreAFault)
{
    TData d = ConcentrationInput(1000);
    // A zero fCSB_oTS makes the solids a division by zero. The call must throw and leave XTSzb at
    // 0.
    d.P.fCSB_oTS = 0;
    EXPECT_THROW(PrepareLoadCase(d, Case), EArithmetic);
    EXPECT_EQ(d.L[Case].XTSzb, 0);  // nothing infinite reaches the record
}

TEST(PrepareLoadCase, RejectsAnIndexOutsideTheRecord)
{
    TData d = ConcentrationInput(1000);
    // LoadCaseCount and -1 both lie outside L; PrepareLoadCase must report them as out_of_range.
    EXPECT_THROW(PrepareLoadCase(d, LoadCaseCount), std::out_of_range);
    EXPECT_THROW(PrepareLoadCase(d, -1), std::out_of_range);
}
