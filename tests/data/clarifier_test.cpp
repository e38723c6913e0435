// Secondary clarifier: flow share, tank types, guarded blocks and the inlet structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "data/calculation.h"
#include "data/checked_math.h"
#include "test_plants.h"

namespace tolvar {
namespace {

using plants::ZeroRecord;

// Ratios up to one third give 0, from one half on 1, and between them the share rises linearly:
// (0.4 - 1/3) / (1/2 - 1/3) = 0.4, so 0.4 maps onto itself.
TEST(FlowShare, MapsOneThirdToOneHalfOntoZeroToOne) {
    EXPECT_EQ(FlowShare(0.1), 0);
    EXPECT_EQ(FlowShare(1.0 / 3), 0);
    EXPECT_NEAR(FlowShare(0.4), 0.4, 1e-12);
    EXPECT_EQ(FlowShare(0.5), 1);
    EXPECT_EQ(FlowShare(2), 1);
}

// The flow path is (dNB - dEB) / 2 = (30 - 4) / 2 = 13 m, so callers pass ratio * 13 as the inlet
// depth to get that ratio.
TData CircularTanks(double inletDepth) {
    TData data = ZeroRecord();
    data.L[0].TSAB = 3;
    TNData& N = data.N;
    N.NT = nt::Circular;
    N.QNB = 600;
    N.a = 2;
    N.dNB = 30;
    N.dEB = 4;
    N.HEinl = inletDepth;  // over half the flow path of 13 m
    N.HNB = 4;
    N.ISV = 100;
    N.tE = 2;
    N.RV = 0.75;
    N.R2B = 0.7;
    N.lSEB = 50;
    data.E.TEB = 20;
    data.E.hsEB = 0.5;
    data.E.Azd = 0.5;
    data.E.taEB = 200;
    return data;
}

TEST(Clarifier, CircularTankLoadsFollowTheFlowShare) {
    struct TRow {
        double ratio, kFlow, qA, qSV, RV;
    };
    const TRow rows[] = {
        {0.2, 0, 1.6, 500, 0.75},
        {0.4, 0.4, 1.733333, 550, 0.833333},
        {0.5, 1, 2.0, 650, 1.0},
        {0.7, 1, 2.0, 650, 1.0},
    };
    for (const TRow& row : rows) {
        TData data = CircularTanks(row.ratio * 13);
        CalcClarifier(data, 0);
        const TNData& N = data.N;
        EXPECT_NEAR(N.kFlow, row.kFlow, 1e-12) << row.ratio;
        EXPECT_NEAR(N.qA_, row.qA, 1e-6) << row.ratio;
        EXPECT_NEAR(N.qSV_, row.qSV, 1e-9) << row.ratio;
        EXPECT_NEAR(N.RV_, row.RV, 1e-6) << row.ratio;
        // The surface ANB_ is the larger of the hydraulic need QNB / qA_ and the sludge volume
        // need QNB * TSZN * ISV / qSV_, and the three zone heights must fill the depth HNB.
        EXPECT_NEAR(N.ANB_, std::max(N.QNB / N.qA_, N.QNB * N.TSZN * N.ISV / N.qSV_), 1e-9);
        EXPECT_NEAR(N.H1 + N.H23 + N.H4, N.HNB, 1e-12);
    }
}

TEST(Clarifier, NoSludgeVolumeIndexMeansNoThickening) {
    // A zero ISV or a negative tE switches thickening off; TSZN_ is preset to 9 so that the reset
    // to 0 shows.
    for (const auto& [ISV, tE] : {std::pair{0.0, 2.0}, std::pair{100.0, -1.0}}) {
        TData data = CircularTanks(2);
        data.N.ISV = ISV;
        data.N.tE = tE;
        data.N.TSZN_ = 9;
        CalcClarifier(data, 0);
        EXPECT_EQ(data.N.TSBS, 0);
        EXPECT_EQ(data.N.TSRS, 0);
        EXPECT_EQ(data.N.TSZN_, 0);
        EXPECT_EQ(data.N.H4, 0);
    }
}

TEST(Clarifier, ShallowZonesAskForThreeMetres) {
    TData data = CircularTanks(2);
    // A load of 50 leaves the zones shallow, so the required depth HNB_ is raised to 3 m and H1
    // takes what H23 and H4 leave.
    data.N.QNB = 50;
    data.N.HNB = 0;
    CalcClarifier(data, 0);
    EXPECT_EQ(data.N.HNB_, 3.0);
    EXPECT_NEAR(data.N.H1, 3.0 - data.N.H23 - data.N.H4, 1e-12);
    EXPECT_GT(data.N.H1, 0.5);
}

TEST(Clarifier, WaterAtTwentyDegrees) {
    TData data = CircularTanks(2);
    CalcClarifier(data, 0);
    // rho0 includes a solids term of TSAB / 3, here 1, so subtracting it leaves the water density
    // at TEB = 20.
    EXPECT_NEAR(data.N.rho0 - data.L[0].TSAB / 3, 998.25203, 1e-9);
    EXPECT_NEAR(data.N.mue, 0.00099292, 1e-12);
}

TEST(Clarifier, FaultEndsOnlyItsBlock) {
    TData data = CircularTanks(2);
    data.N.dEB = data.N.dNB;  // the flow path has no length
    // The zero flow path stops the flow share block, so kFlow and qA_ keep their presets, while qA
    // is still QNB / ANBEFF = 600 / 100 = 6 and the inlet is still sized.
    data.N.kFlow = 0.25;
    data.N.qA_ = 7;
    data.N.ANBEFF = 100;
    CalcClarifier(data, 0);
    EXPECT_EQ(data.N.kFlow, 0.25);
    EXPECT_EQ(data.N.qA_, 7);
    EXPECT_DOUBLE_EQ(data.N.qA, 6);  // the loads present still run on the old surface
    EXPECT_GT(data.E.VEB, 0);
    EXPECT_GT(data.E.FrD, 0);

    data = CircularTanks(2);
    data.L[0].TSAB = 10;  // comparison sludge volume 1000 ml/l
    // That sludge volume makes the zone block fail, so the preset H23 of 5 stays, yet the inlet
    // block after it still yields GEB.
    data.N.H23 = 5;
    CalcClarifier(data, 0);
    EXPECT_EQ(data.N.H23, 5);
    EXPECT_EQ(data.N.kFlow, 0);
    EXPECT_GT(data.E.GEB, 0);
}

TEST(Clarifier, PureWaterHasNoDensimetricFroudeNumber) {
    TData data = CircularTanks(2);
    data.L[0].TSAB = 0;
    // Without solids there is no density difference, so FrD keeps its preset while GEB is still
    // computed.
    data.E.FrD = 3;
    CalcClarifier(data, 0);
    EXPECT_EQ(data.E.FrD, 3);
    EXPECT_GT(data.E.GEB, 0);
}

TEST(Clarifier, ReturnSludgeRatioOfMinusOneIsNotDividedBy) {
    TData data = CircularTanks(2);
    data.N.RV = -1;
    data.N.TSZN_ = 9;
    EXPECT_NO_THROW(CalcClarifier(data, 0));
    EXPECT_EQ(data.N.TSZN_, 9);
}

TData FunnelTank() {
    TData data = ZeroRecord();
    data.L[0].TSAB = 3;
    TNData& N = data.N;
    N.NT = nt::Funnel;
    N.QNB = 30;
    N.a = 1;
    N.dNB = 7;
    N.dEB = 1;
    N.dSNB = 1;
    N.xNB = 1.5;
    N.hvNB = 4;
    N.ISV = 100;
    N.tE = 1.5;
    N.RV = 1;
    N.R2B = 0.7;
    data.E.taEB = 200;
    return data;
}

TEST(Clarifier, FunnelTankKeepsItsSurfaceWhileTheInletStaysInTheWall) {
    TData data = FunnelTank();
    TNData& N = data.N;
    N.HNB = 99;
    N.HEinl = 99;
    CalcClarifier(data, 0);
    // The depth is 3 * xNB + hvNB = 8.5 m, replacing the preset 99, and the surface is the ring
    // between 7 m and 1 m, π / 4 * (49 - 1) ≈ 37.7 m².
    EXPECT_DOUBLE_EQ(N.HNB, 3 * 1.5 + 4);
    EXPECT_NEAR(N.H1 + N.H23 + N.H4, N.HNB, 1e-12);
    EXPECT_LE(N.HEinl / 2, N.hvNB);
    EXPECT_EQ(N.ANBEFF, N.ANB);
    EXPECT_NEAR(N.ANB, std::numbers::pi / 4 * (49 - 1), 1e-12);
}

TEST(Clarifier, FunnelInletDepthRoundsHalfToEven) {
    // Without a cone and without inflow every zone is empty, so the inlet sits at the wall height.
    const std::pair<double, double> rows[] = {{0.25, 0.2}, {0.75, 0.8}, {1.25, 1.2}};
    // Ties go to the even decimal: 0.25 gives 0.2, 0.75 gives 0.8 and 1.25 gives 1.2, where
    // rounding away from zero would give 0.3 and 1.3.
    for (const auto& [wall, inletDepth] : rows) {
        TData data = FunnelTank();
        TNData& N = data.N;
        N.QNB = 0;
        N.dSNB = 0;
        N.xNB = 0;
        N.hvNB = wall;
        CalcClarifier(data, 0);
        EXPECT_EQ(N.H1, wall);
        EXPECT_EQ(N.HEinl, inletDepth) << wall;
    }
}

TEST(Clarifier, FaultInsideABlockKeepsWhatItStoredAndNothingAfter) {
    TData data = FunnelTank();
    TNData& N = data.N;
    TEData& E = data.E;
    N.QNB = -30;  // negative zone volumes: the cube root of the thickening zone fails
    N.kFlow = 0.25;
    N.HNB = 99;
    N.HNB_ = 98;
    N.H4 = 97;
    N.H23 = 96;
    N.H1 = 95;
    N.HEinl = 94;
    E.dEB_ = 93;
    E.vzd = 92;
    E.Azd = 0.5;
    CalcClarifier(data, 0);
    // kFlow, HNB and VEB are computed before the failing steps and stay stored; the zone heights,
    // dEB_ and vzd keep their presets.
    EXPECT_EQ(N.kFlow, 1);
    EXPECT_DOUBLE_EQ(N.HNB, 3 * 1.5 + 4);
    for (const double kept : {N.HNB_, N.H4, N.H23, N.H1, N.HEinl}) EXPECT_GT(kept, 90);
    // The inlet structure's volume is negative, so its diameter is the failing step.
    EXPECT_LT(E.VEB, 0);
    EXPECT_EQ(E.dEB_, 93);
    EXPECT_EQ(E.vzd, 92);
}

TEST(Clarifier, FaultInTheCommonStartLeavesCalcAll) {
    TData data = plants::SmallPlant();
    data.N.ISV = 1e-310;  // the bottom sludge concentration overflows
    // CalcAll lets EArithmetic out of the common start, after TSZN has already been set to TSAB.
    EXPECT_THROW(CalcAll(data), EArithmetic);
    EXPECT_EQ(data.N.TSZN, data.L[0].TSAB);
}

TEST(Clarifier, WithoutTankTypeOnlyTheInletStructureIsSized) {
    TData data = CircularTanks(2);
    TNData& N = data.N;
    N.NT = nt::None;
    N.bNB = 10;
    N.HEinl = 2;
    CalcClarifier(data, 0);
    // With NT None the tank blocks leave share, surface and zones at 0; the inlet length is VEB /
    // 2 / bNB, and qA waits for an ANBEFF, after which it is 600 / 200 = 3.
    EXPECT_EQ(N.kFlow, 0);
    EXPECT_EQ(N.ANB_, 0);
    EXPECT_EQ(N.H23, 0);
    EXPECT_EQ(N.qA, 0);  // no surface yet
    EXPECT_NEAR(data.E.lEB_, data.E.VEB / 2 / 10, 1e-12);
    EXPECT_EQ(data.E.dEB_, 0);

    N.ANBEFF = 200;
    CalcClarifier(data, 0);
    EXPECT_DOUBLE_EQ(N.qA, 3);
}

TEST(Clarifier, RejectsALoadCaseOutsideTheRecord) {
    TData data = CircularTanks(2);
    EXPECT_THROW(CalcClarifier(data, LoadCaseCount), std::out_of_range);
}

}  // namespace
}  // namespace tolvar
