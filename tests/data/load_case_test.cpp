// Rules of a load case's calculation that the whole-plant references do not pin down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "data/calculation.h"
#include "test_plants.h"

namespace tolvar {
namespace {

using plants::DesignPlant;
using plants::SetDefaultParameters;
using plants::ZeroRecord;

TEST(ProcessFactor, WorksheetTable) {
    struct TRow {
        double SNH4uew, fN, B, expected;
    };
    // B is interpolated linearly between the table points 2400 and 12000 and held at the end
    // values outside them. For example, 6000 gives 2.1 − 0.6 · 3600 / 9600 = 1.875, while 1000
    // stays at 2.1 and 20000 at 1.5.
    const TRow rows[] = {
        {10, 1, 2400, 2.1},   {10, 1, 6000, 1.875}, {10, 1, 12000, 1.5}, {0, 3, 5000, 1.5},
        {5, 1, 5000, 2.8},    {5, 1.5, 5000, 1.55}, {5, 2.0, 5000, 2.2}, {10, 2.1, 5000, 1.75},
        {5, 3.0, 5000, 2.8},  {5, 1.2, 5000, 1.5},  {10, 1.4, 5000, 1.5}, {10, 2.4, 5000, 2.1},
        {10, 1, 1000, 2.1},   {10, 1, 20000, 1.5},
    };
    for (const TRow& row : rows) {
        EXPECT_NEAR(ProcessFactor(row.SNH4uew, row.fN, row.B), row.expected, 1e-12)
            << row.SNH4uew << " mg/l, fN " << row.fN << ", " << row.B << " kg/d";
    }
}

// A record whose load cases run no sludge-age pass (fVBB 0), so that results can be set up
// by hand where the iteration would otherwise write them; the design case among them holds
// the sludge of its design sludge age instead.
TData OneCase(std::uint8_t goal) {
    // Every load case gets the same flow, temperature, solids and factors of 1, so a test changes
    // only what it checks.
    TData data = ZeroRecord();
    SetDefaultParameters(data.P);
    data.F.RZ = goal;
    // VBB is the volume in operation. Later tests compare against it, for example VN equals it
    // when nothing is denitrified.
    data.F.VBB = 1000;
    for (TLoadCase& L : data.L) {
        L.QD = 1000;
        L.T = 15;
        L.TSAB = 3;
        L.fC = 1;
        L.fN = 1;
        L.fZ = 1;
    }
    return data;
}

TEST(DesignSludgeAge, FollowsTheTreatmentGoal) {
    struct TRow {
        std::uint8_t RZ;
        std::uint8_t VE;
        double T, BDCCSBZ, VdV, TTS, TTSa;
    };
    constexpr std::uint8_t N = rz::CarbonRemoval | rz::Nitrification;
    constexpr std::uint8_t S = rz::CarbonRemoval | rz::Stabilisation;
    constexpr std::uint8_t DN = rz::Denitrification;
    // The value -1 means the design age was left alone. With denitrification the total age is the
    // aerobic age over the aerobic share: 5.106383 / (1 − 0.3) = 7.294833.
    const TRow rows[] = {
        {rz::CarbonRemoval, 0, 15, 1000, 0, 5, 5},
        {rz::CarbonRemoval, 0, 15, 7200, 0, 4.5, 4.5},
        {rz::CarbonRemoval, 0, 15, 20000, 0, 4, 4},
        {N, 0, 15, 5000, 0, 5.106383, 5.106383},  // PF 1.5 (monitored by the mean)
        {N | DN, 0, 15, 5000, 0.3, 7.294833, 5.106383},
        {S | DN, 0, 10, 5000, 0, 25, -1},
        {S | DN, 0, 12, 5000, 0, 25, -1},
        {S | DN, 0, 13, 5000, 0, 23.320896, -1},
        {S | DN, 0, 15, 5000, 0, 20.293439, -1},
        {S | DN, 0, 20, 5000, 0, 20, -1},
        {S, 0, 10, 5000, 0, 20, -1},
        {S | DN, ve::PostStabilisation, 10, 5000, 0, 20, -1},
        // Codes outside the three goals leave the design sludge age alone.
        {0, 0, 15, 5000, 0, -1, -1},
        {8 | DN, 0, 10, 5000, 0, -1, -1},
        {15 | DN, 0, 10, 5000, 0, -1, -1},
    };
    for (const TRow& row : rows) {
        TData data = OneCase(row.RZ);
        data.F.VE = row.VE;
        data.F.BDCCSBZ = row.BDCCSBZ;
        // Both ages are preset to -1, so the rows for unknown goal codes can show that nothing was
        // written.
        data.F.TTS_ = -1;
        data.F.TTSa_ = -1;
        data.L[0].T = row.T;
        data.L[0].VdV = row.VdV;
        CalcLoadCase(data, 0);
        const std::string what = "RZ " + std::to_string(row.RZ) + " at " + std::to_string(row.T);
        EXPECT_NEAR(data.F.TTS_, row.TTS, 1e-6) << what;
        EXPECT_NEAR(data.F.TTSa_, row.TTSa, 1e-6) << what;
    }
}

TEST(DesignSludgeAge, DesignVolumeDoesNotDependOnThePreviousCalculation) {
    TData fresh = DesignPlant();
    // The case is prepared once and then copied. The copy gets stale phosphorus results, Beta and
    // fBP, yet the design masses MP_, MF_ and the volume VBB_ must match the fresh case exactly.
    PrepareLoadCase(fresh, 0);
    TData stale = fresh;
    stale.L[0].XPBIOP = 50;
    stale.L[0].XPF = 50;
    stale.L[0].Beta = 9;
    stale.P.fBP = 9;
    CalcLoadCase(fresh, 0);
    CalcLoadCase(stale, 0);
    EXPECT_GT(fresh.F.MP_, 0);
    EXPECT_GT(fresh.F.MF_, 0);
    EXPECT_DOUBLE_EQ(stale.F.MP_, fresh.F.MP_);
    EXPECT_DOUBLE_EQ(stale.F.MF_, fresh.F.MF_);
    EXPECT_DOUBLE_EQ(stale.F.VBB_, fresh.F.VBB_);
}

// The selector volume VAS is taken off the design volume only for pure carbon removal: exactly 50
// less there, and no change once nitrification is a goal.
TEST(DesignSludgeAge, SelectorVolumeIsPartOfTheDesignVolume) {
    TData plain = OneCase(rz::CarbonRemoval);
    plain.F.VAS = 50;
    plain.L[0].CCSBabb = 400;
    TData withSelector = plain;
    withSelector.F.VE = ve::AerobicSelector;
    CalcLoadCase(plain, 0);
    CalcLoadCase(withSelector, 0);
    EXPECT_GT(plain.F.VBB_, 50);
    EXPECT_NEAR(withSelector.F.VBB_, plain.F.VBB_ - 50, 1e-9);

    TData nitrifying = plain;  // the selector counts only for carbon removal
    nitrifying.F.RZ = rz::CarbonRemoval | rz::Nitrification;
    TData nitrifyingWithSelector = nitrifying;
    nitrifyingWithSelector.F.VE = ve::AerobicSelector;
    CalcLoadCase(nitrifying, 0);
    CalcLoadCase(nitrifyingWithSelector, 0);
    EXPECT_EQ(nitrifyingWithSelector.F.VBB_, nitrifying.F.VBB_);
}

TEST(Phosphorus, BiomassDemandAboveTheInflowMarksADeficiency) {
    TData data = OneCase(rz::CarbonRemoval | rz::Precipitation);
    data.F.VE = ve::MixingTank;
    data.F.VAB = 100;
    TLoadCase& L = data.L[2];
    // Only 2 mg/l of P arrive for the 3 the biomass would bind. XPBM takes all 2, nothing is left
    // for biological removal or the outflow, and the status becomes phosphorus deficiency in place
    // of the preset nitrogen deficiency.
    L.CCSBzb = 600;  // 3 mg/l P into the biomass
    L.CPzb = 2;
    L.Status = lcstatus::NitrogenDeficiency;
    CalcLoadCase(data, 2);
    EXPECT_EQ(L.Status, lcstatus::PhosphorusDeficiency);
    EXPECT_EQ(L.XPBM, 2);
    EXPECT_EQ(L.XPBIOP, 0);
    EXPECT_EQ(L.SPO4an, 0);

    L.CPzb = 5;  // 3 into the biomass, 4.2 biologically would be too much
    // After the 3 bound in the biomass, 2 mg/l remain. Biological removal is capped at these 2,
    // and the status is cleared to 0.
    CalcLoadCase(data, 2);
    EXPECT_EQ(L.Status, 0);
    EXPECT_DOUBLE_EQ(L.XPBIOP, 2);
}

TEST(Phosphorus, BiologicalRemovalFactor) {
    struct TRow {
        std::uint8_t RZ, VE, DV;
        double T, previousSNO3an, factor;
    };
    constexpr std::uint8_t DN = rz::CarbonRemoval | rz::Denitrification;
    // XPBIOP is the factor times CCSBzb 1000, and CPzb 100 keeps phosphorus from limiting it.
    // Upstream or cascade denitrification gives 0.002. A mixing tank with simultaneous
    // denitrification gives 0.007, or 0.005 at 10 °C when the previous outflow nitrate reached 15.
    // Recirculation (RM) lowers it to 0.002.
    const TRow rows[] = {
        {rz::CarbonRemoval, 0, dv::Upstream, 15, 0, 0},
        {DN, 0, dv::Upstream, 15, 0, 0.002},
        {DN, 0, dv::Cascade, 15, 0, 0.002},
        {DN, 0, dv::Simultaneous, 15, 0, 0},
        {DN, ve::MixingTank, dv::Simultaneous, 15, 0, 0.007},
        {DN, ve::MixingTank, dv::Simultaneous, 10, 15, 0.005},
        {DN, ve::MixingTank, dv::Simultaneous, 10, 14.9, 0.007},
        {DN, ve::MixingTank, dv::Simultaneous | dv::RM, 10, 15, 0.002},
        // Without the mixing tank neither the cold rule nor the recirculation applies.
        {rz::CarbonRemoval, 0, dv::Simultaneous | dv::RM, 10, 15, 0},
    };
    for (const TRow& row : rows) {
        TData data = OneCase(row.RZ);
        data.F.VE = row.VE;
        data.F.VAB = 100;
        TLoadCase& L = data.L[2];
        L.DV = row.DV;
        L.T = row.T;
        // This SNO3an stands for the outflow nitrate of the previous calculation, which the cold
        // rule reads before the case writes its own.
        L.SNO3an = row.previousSNO3an;
        L.CCSBzb = 1000;
        L.CPzb = 100;
        CalcLoadCase(data, 2);
        EXPECT_NEAR(L.XPBIOP, row.factor * 1000, 1e-9)
            << int(row.VE) << " " << int(row.DV) << " " << row.T;
    }
}

TEST(Phosphorus, PrecipitantConstants) {
    struct TRow {
        std::uint8_t FT;
        double aFM, fBP, fKS;
    };
    const TRow rows[] = {
        {ft::None, 0, 0, 0},
        {ft::TrivalentIron, 56, 2.5 * 56 / 31, 0.06 * 56 / 31},
        {ft::DivalentIron, 56, 2.5 * 56 / 31, 0.04 * 56 / 31},
        {ft::Aluminium, 27, 4.0 * 27 / 31, 0.11 * 27 / 31},
        {4, 1, 2, 3},  // an unknown precipitant keeps the constants it had
    };
    for (const TRow& row : rows) {
        TData data = OneCase(rz::CarbonRemoval | rz::Precipitation);
        data.F.FT = row.FT;
        data.F.aFM = 1;
        data.P.fBP = 2;
        data.P.fKS = 3;
        TLoadCase& L = data.L[2];
        L.CPzb = 4;
        L.SPO4an_ = 1;
        CalcLoadCase(data, 2);
        EXPECT_DOUBLE_EQ(data.F.aFM, row.aFM) << int(row.FT);
        EXPECT_DOUBLE_EQ(data.P.fBP, row.fBP) << int(row.FT);
        EXPECT_DOUBLE_EQ(data.P.fKS, row.fKS) << int(row.FT);
        EXPECT_DOUBLE_EQ(L.XPF, 3) << int(row.FT);
        EXPECT_DOUBLE_EQ(L.FM, 1.5 * 3 * row.aFM / 31) << int(row.FT);
    }
}

TEST(LoadCase, RejectsAnIndexOutsideTheRecord) {
    TData data = OneCase(rz::CarbonRemoval);
    // Both ends are checked: LoadCaseCount itself and -1 throw.
    EXPECT_THROW(CalcLoadCase(data, LoadCaseCount), std::out_of_range);
    EXPECT_THROW(CalcLoadCase(data, -1), std::out_of_range);
}

TEST(DosedCarbon, FollowsTheCarbonSource) {
    TData data = OneCase(rz::CarbonRemoval);
    // Without a carbon source CT, the dose and the yield YhXc are reset to 0. Ethanol keeps the
    // dose and sets 0.42, and methanol sets 0.45.
    data.L[3].SCSBdos = 30;
    CalcLoadCase(data, 3);
    EXPECT_EQ(data.L[3].SCSBdos, 0);  // no source, no dose
    EXPECT_EQ(data.P.YhXc, 0);
    data.L[3].SCSBdos = 30;
    data.F.CT = ct::Ethanol;
    CalcLoadCase(data, 3);
    EXPECT_EQ(data.L[3].SCSBdos, 30);
    EXPECT_EQ(data.P.YhXc, 0.42);
    data.F.CT = ct::Methanol;
    CalcLoadCase(data, 3);
    EXPECT_EQ(data.P.YhXc, 0.45);
}

// Without inert solids and decay residue the sludge kept at age t is 500 t / (1 + 0.5 t) kg,
// so the iteration is the linear map t -> M (1 + 0.5 t) / 500.
TData LinearIteration(double sludgeMass, double startAge) {
    TData data = ZeroRecord();
    data.P.aTh = 1;
    data.P.aTa = 1;
    data.P.Bh = 0.5;
    data.P.Yhc = 0.5;
    data.F.TTS_ = startAge;
    // TSAB is 2, so half the mass as volume holds exactly sludgeMass kg.
    data.F.VBB = sludgeMass / 2;
    TLoadCase& L = data.L[3];
    L.QD = 1000;
    L.T = 15;
    L.TSAB = 2;
    L.fVBB = 1;
    L.CCSBabb = 0.92 * 1.42 * 1000;
    return data;
}

TEST(SludgeAgeIteration, EndsAfterTwentyPassesWhenItDoesNotSettle) {
    TData data = LinearIteration(1500, 10);  // t -> 3 + 1.5 t runs away
    CalcLoadCase(data, 3);
    // From 10, each of the twenty passes applies t -> 3 + 1.5 t. The closed form of that sequence
    // is 1.5^20 · 10 + 3 · (1.5^20 − 1) / 0.5.
    const double grown = std::pow(1.5, 20);
    const double afterTwentyPasses = grown * 10 + 3 * (grown - 1) / 0.5;
    EXPECT_NEAR(data.L[3].TTS, afterTwentyPasses, 1e-9 * afterTwentyPasses);
    // The result-dependent Uesd must stay finite, even though the age grows past 30000.
    EXPECT_TRUE(std::isfinite(data.L[3].Uesd));
}

TEST(SludgeAgeIteration, EndsAfterTheFirstPassWhenTheStartFits) {
    TData data = LinearIteration(500, 2.01);  // t -> 1 + 0.5 t settles at 2
    CalcLoadCase(data, 3);
    // One pass from 2.01 gives 1 + 0.5 · 2.01 = 2.005. The iteration stops there rather than going
    // on to the fixed point 2.
    EXPECT_NEAR(data.L[3].TTS, 2.005, 1e-12);
}

TEST(SludgeAgeIteration, NoSludgeInOperationKeepsTheDesignAge) {
    TData data = OneCase(rz::CarbonRemoval);
    TLoadCase& L = data.L[3];
    // fVBB 0 skips the iteration. The case takes the design age TTS_ and keeps the preset XCSBBM
    // and Uesd.
    L.fVBB = 0;
    L.XCSBBM = 11;
    L.Uesd = 22;
    data.F.TTS_ = 9;
    CalcLoadCase(data, 3);
    EXPECT_EQ(L.TTS, 9);
    EXPECT_EQ(L.XCSBBM, 11);
    EXPECT_EQ(L.Uesd, 22);
}

// Before its volume is chosen the design case holds the sludge of the volume it asks for, so
// that the nitrogen balance does not change once that volume is entered; the other cases and
// a design case with a volume keep the rule of the tank in operation.
TEST(SludgeAgeIteration, DesignCaseWithoutVolumeHoldsTheSludgeOfTheDesignVolume) {
    TData withoutVolume = DesignPlant();
    withoutVolume.F.VBB = 0;
    for (int i = 0; i < LoadCaseCount; ++i) {
        withoutVolume.L[i].XCSBBM = 11;
        withoutVolume.L[i].Uesd = 22;
    }
    CalcAll(withoutVolume);
    TData designVolume = withoutVolume;
    // The design volume that CalcAll found is entered, and only the design case is recomputed.
    // Each held result must then agree within a relative 1e-9.
    designVolume.F.VBB = withoutVolume.F.VBB_;
    CalcLoadCase(designVolume, loadcase::Design);

    const TLoadCase& before = withoutVolume.L[0];
    const TLoadCase& after = designVolume.L[0];
    ASSERT_GT(before.XCSBBM, 0);
    EXPECT_EQ(before.TTS, withoutVolume.F.TTS_);
    EXPECT_NEAR(after.TTS, before.TTS, 1e-9 * before.TTS);
    const struct {
        const char* name;
        // Pointers to members let one loop compare each result field by name.
        double TLoadCase::*field;
    } held[] = {
        {"XCSBBM", &TLoadCase::XCSBBM}, {"XCSBIBM", &TLoadCase::XCSBIBM},
        {"MH", &TLoadCase::MH},         {"MI", &TLoadCase::MI},
        {"MX", &TLoadCase::MX},         {"MP", &TLoadCase::MP},
        {"MF", &TLoadCase::MF},         {"Uesd", &TLoadCase::Uesd},
        {"XNBM", &TLoadCase::XNBM},     {"XNI", &TLoadCase::XNI},
        {"SNH4n", &TLoadCase::SNH4n},   {"RF_", &TLoadCase::RF_},
        {"OVh", &TLoadCase::OVh},
    };
    for (const auto& f : held)
        EXPECT_NEAR(before.*f.field, after.*f.field, 1e-9 * std::fabs(after.*f.field)) << f.name;

    // With no volume, the other cases do not recompute these results and keep the presets 11 and
    // 22.
    for (int i = 1; i < LoadCaseCount; ++i) {
        EXPECT_EQ(withoutVolume.L[i].XCSBBM, 11) << i;
        EXPECT_EQ(withoutVolume.L[i].Uesd, 22) << i;
    }
}

// Carbon for denitrification OVC = 400 mg/l, readily degradable share 26.4 mg/l.
TData DenitrificationCase(std::uint8_t procedure, double VdV) {
    TData data = OneCase(rz::CarbonRemoval | rz::Nitrification | rz::Denitrification);
    TLoadCase& L = data.L[2];
    L.fVBB = 0;
    L.CCSBabb = 500;
    // CCSBabb 500, less XCSBBM 80 and XCSBIBM 20, leaves the 400 mg/l named above, which the fault
    // test later finds stored in OVc.
    L.XCSBBM = 80;
    L.XCSBIBM = 20;
    L.CCSBrab = 80;
    L.CTKNzb = 200;
    L.DV = procedure;
    L.VdV = VdV;
    return data;
}

TEST(Denitrification, CapacityByProcedure) {
    struct TRow {
        std::uint8_t procedure;
        double VdV, SNO3dmax;
    };
    // Upstream and cascade share one capacity, and simultaneous and intermittent share a lower
    // one; alternating lies between them. A smaller VdV lowers each. Codes without a rule give 0,
    // no nitrate denitrified, and an outflow equal to SNO3d0.
    const TRow rows[] = {
        {dv::Upstream, 0.3, 50.13},     {dv::Cascade, 0.3, 50.13},
        {dv::Simultaneous, 0.3, 31.47}, {dv::Intermittent, 0.3, 31.47},
        {dv::Alternating, 0.3, 43.22},  {dv::Upstream, 0.2, 39.72},
        {dv::Simultaneous, 0.2, 20.98}, {dv::Alternating, 0.2, 33.12},
        // Procedures without a rule have no capacity.
        {dv::None, 0.3, 0}, {7, 0.3, 0}, {15, 0.3, 0},
    };
    for (const TRow& row : rows) {
        TData data = DenitrificationCase(row.procedure, row.VdV);
        CalcLoadCase(data, 2);
        const TLoadCase& L = data.L[2];
        EXPECT_NEAR(L.SNO3dmax, row.SNO3dmax, 0.005) << int(row.procedure) << " at " << row.VdV;
        EXPECT_TRUE(std::isfinite(L.OVh));
        if (row.SNO3dmax == 0) {
            EXPECT_EQ(L.SNO3d, 0);
            EXPECT_EQ(L.SNO3an, L.SNO3d0);
        }
    }
}

TEST(Denitrification, FaultEndsTheCaseAtTheFailingStep) {
    TData data = DenitrificationCase(dv::Upstream, -0.3);  // a negative share has no power 0.68
    TLoadCase& L = data.L[2];
    // These presets show where the case stopped. SNO3dmax is cleared and OVc is written, while VD,
    // OVh and SKSan, which come later, keep 8, 9 and 10.
    L.SNO3dmax = 7;
    L.VD = 8;
    L.OVh = 9;
    L.SKSan = 10;
    CalcLoadCase(data, 2);
    EXPECT_EQ(L.SNO3dmax, 0);  // cleared before the failing step
    EXPECT_EQ(L.OVc, 400);     // the carbon term, stored as a concentration just before it
    EXPECT_EQ(L.VD, 8);
    EXPECT_EQ(L.OVh, 9);
    EXPECT_EQ(L.SKSan, 10);
}

TEST(Denitrification, RecirculationForTheOutflowTarget) {
    TData data = DenitrificationCase(dv::Upstream, 0.5);
    TLoadCase& L = data.L[0];
    // Case 2's inputs are copied into the design case. The first call fills SorgNan, XNBM and XNI,
    // and the TKN is then set so that exactly 40 mg/l nitrify.
    L = data.L[2];
    L.SNO3an_ = 10;
    // The design case holds its own biomass: 40 mg/l left to nitrify beside what it binds.
    CalcLoadCase(data, 0);
    L.CTKNzb = 40 + L.SorgNan + L.XNBM + L.XNI;
    CalcLoadCase(data, 0);
    EXPECT_NEAR(L.SNH4n, 40, 1e-9);
    // With the target 10, RF = 40 / 10 − 1 = 3, and 40 − 10 = 30 mg/l are denitrified.
    EXPECT_NEAR(L.RF_, 3, 1e-9);
    EXPECT_NEAR(L.SNO3an, 10, 1e-9);
    EXPECT_NEAR(L.SNO3d, 30, 1e-9);
}

TEST(Denitrification, LessNitrifiedThanTheTargetNeedsNoRecirculation) {
    TData data = DenitrificationCase(dv::Upstream, 0.5);
    TLoadCase& L = data.L[2];
    // The outcome SNH4n 5 shows that the two products are the nitrogen this case binds. Since 5 is
    // below the target, all 5 leave as nitrate.
    L.CTKNzb = 5 + 0.07 * 80 + 0.03 * 20;  // 5 mg/l to nitrify, target 10 mg/l
    L.SNO3an_ = 10;
    CalcLoadCase(data, 2);
    EXPECT_NEAR(L.SNH4n, 5, 1e-9);
    EXPECT_EQ(L.RF_, 0);
    EXPECT_NEAR(L.SNO3an, 5, 1e-9);
    EXPECT_NEAR(L.SNO3d, 0, 1e-9);
    EXPECT_LE(L.OVd, 0);  // a credit, never a demand
}

TEST(Denitrification, LowestTemperatureCaseRecirculatesForItsOwnOutflow) {
    TData data = DenitrificationCase(dv::Upstream, 0.5);
    TLoadCase& L = data.L[1];
    L = data.L[2];
    // The lowest-temperature case takes case 2's inputs. Its nitrate exceeds the capacity, so the
    // full SNO3dmax is denitrified, and RF follows SNH4n / SNO3an − 1.
    CalcLoadCase(data, 1);  // more nitrate than the capacity
    EXPECT_GT(L.SNO3an, 1);
    EXPECT_NEAR(L.RF_, L.SNH4n / L.SNO3an - 1, 1e-12);
    EXPECT_NEAR(L.SNO3d, L.SNO3dmax, 1e-12);

    // 20 mg/l to nitrify lie within the capacity, so both outflow nitrate and RF drop to 0.
    L.CTKNzb = 20 + 0.07 * 80 + 0.03 * 20;  // capacity covers all the nitrate: outflow 0
    CalcLoadCase(data, 1);
    EXPECT_EQ(L.SNO3an, 0);
    EXPECT_EQ(L.RF_, 0);
}

TEST(Denitrification, CascadeShareOfTheLastStage) {
    TData data = DenitrificationCase(dv::Cascade, 0.3);
    data.F.nKask = 3;
    // Three stages give QKask_ 28. The outflow keeps at least 0.14 of the nitrified nitrogen, and
    // TSBB is 1.2 times TSAB.
    CalcLoadCase(data, 2);
    const TLoadCase& L = data.L[2];
    EXPECT_DOUBLE_EQ(L.QKask_, 28);
    EXPECT_GE(L.SNO3an, L.SNH4n * 0.14 - 1e-12);
    EXPECT_DOUBLE_EQ(L.TSBB, 1.2 * L.TSAB);
}

TEST(Denitrification, NoNitrateLeavesNoDenitrificationVolume) {
    TData data = DenitrificationCase(dv::Upstream, 0.3);
    data.F.RZ = rz::CarbonRemoval | rz::Denitrification;  // nitrification off
    TLoadCase& L = data.L[2];
    L.CTKNzb = 0;
    // With neither nitrification nor TKN there is no nitrate. VdV is cleared to 0, VD is 0, the
    // whole VBB nitrifies as VN, and OVn is 0.
    CalcLoadCase(data, 2);
    EXPECT_EQ(L.VdV, 0);
    EXPECT_EQ(L.SNO3d, 0);
    EXPECT_EQ(L.VD, 0);
    EXPECT_EQ(L.VN, data.F.VBB);
    EXPECT_EQ(L.OVn, 0);
}

TEST(Denitrification, VolumeBasisOfTheDenitrificationVolume) {
    struct TRow {
        std::uint8_t RZ, VE, DV;
        double V;
    };
    constexpr std::uint8_t C = rz::CarbonRemoval | rz::Denitrification;
    constexpr std::uint8_t N = C | rz::Nitrification;
    // VD and VN split the basis V as 0.3 to 0.7. V is VBB 1000. Upstream denitrification with RM
    // adds the mixing tank's VAB 200, giving 1200, while simultaneous denitrification with RM does
    // not. The selector's VAS 50 is added only without nitrification, giving 1050.
    const TRow rows[] = {
        {N, 0, dv::Upstream, 1000},
        {N, 0, dv::Upstream | dv::RM, 1200},  // with the mixing tank
        {N, 0, dv::Simultaneous | dv::RM, 1000},
        {N, ve::AerobicSelector, dv::Upstream, 1000},
        {C, ve::AerobicSelector, dv::Upstream, 1050},  // with the selector
        {C, ve::AerobicSelector, dv::Upstream | dv::RM, 1050},
    };
    for (const TRow& row : rows) {
        TData data = DenitrificationCase(row.DV, 0.3);
        data.F.RZ = row.RZ;
        data.F.VE = row.VE;
        data.F.VAB = 200;
        data.F.VAS = 50;
        data.L[2].SNO3zb = 10;  // nitrate to denitrify also without nitrification
        CalcLoadCase(data, 2);
        const std::string what = std::to_string(row.RZ) + " " + std::to_string(row.VE) + " " +
                                 std::to_string(row.DV);
        EXPECT_NEAR(data.L[2].VD, 0.3 * row.V, 1e-9) << what;
        EXPECT_NEAR(data.L[2].VN, 0.7 * row.V, 1e-9) << what;
    }
}

TEST(Denitrification, LimitOfTheLowestTemperatureCase) {
    struct TRow {
        double TTS, VdVmax;
    };
    // At 10 °C the limit falls with the design age: 25 gives 0.5, 12 gives 0.444, 8 gives 0.166,
    // and 5 or 0 give 0. The preset 7 shows it is rewritten each time.
    const TRow rows[] = {{25, 0.5}, {12, 0.444}, {8, 0.166}, {5, 0}, {0, 0}};
    for (const TRow& row : rows) {
        TData data = OneCase(rz::CarbonRemoval | rz::Nitrification);
        data.F.TTS_ = row.TTS;
        TLoadCase& L = data.L[1];
        L.T = 10;
        L.fVBB = 0;
        L.VdVmax = 7;
        CalcLoadCase(data, 1);
        EXPECT_NEAR(L.VdVmax, row.VdVmax, 0.0005) << row.TTS;
    }
    // A fault in the limit leaves it 0 and the case goes on.
    TData data = OneCase(rz::CarbonRemoval | rz::Nitrification);
    data.F.TTS_ = 12;
    // MUEamax 0 makes the limit fail, so it is set to 0. SKSan taking SKSzb 5 shows that the later
    // acid-capacity step still ran.
    data.P.MUEamax = 0;
    data.L[1].fVBB = 0;
    data.L[1].VdVmax = 7;
    data.L[1].SKSzb = 5;
    CalcLoadCase(data, 1);
    EXPECT_EQ(data.L[1].VdVmax, 0);
    EXPECT_EQ(data.L[1].SKSan, 5);
}

TEST(OxygenDemand, MeanAndMinimumCasesIgnoreTheirPeakFactors) {
    TData data = OneCase(rz::CarbonRemoval | rz::Nitrification);
    // Cases 4 and 5 reset fC and fN to 1. The mean case's peak hour is OVges / 24, and the minimum
    // case scales that by its fZ of 0.5.
    for (int i : {loadcase::MeanOxygenDemand, loadcase::MinOxygenDemand}) {
        TLoadCase& L = data.L[i];
        L.CCSBabb = 400;
        L.CTKNzb = 40;
        L.fC = 1.5;
        L.fN = 2.5;
        L.fZ = 0.5;
        CalcLoadCase(data, i);
        EXPECT_EQ(L.fC, 1);
        EXPECT_EQ(L.fN, 1);
    }
    EXPECT_NEAR(data.L[4].OVh, data.L[4].OVges / 24, 1e-9);
    EXPECT_NEAR(data.L[5].OVh, 0.5 * data.L[5].OVges / 24, 1e-9);
}

TEST(OxygenDemand, MinimumCaseFromTheMeanCase) {
    TData data = OneCase(rz::CarbonRemoval);
    data.L[4].OVc = 100;
    data.L[4].TTS = 10;
    data.L[4].T = 12;
    // The minimum case reads OVc, TTS and T from the mean case 4, not from its own inputs.
    CalcLoadCase(data, 5);
    EXPECT_NEAR(data.L[5].OVh, 1.944, 0.0005);
}

TEST(OxygenDemand, IntermittentAerationConcentratesTheDemand) {
    TData data = DenitrificationCase(dv::Intermittent, 0.5);
    CalcLoadCase(data, 2);
    const TLoadCase& L = data.L[2];
    // With intermittent aeration, OVh is twice the larger of the two daily sums spread over 24
    // hours.
    const double peak = std::max(L.OVc + L.OVd + L.fN * L.OVn, L.fC * (L.OVc + L.OVd) + L.OVn) / 24;
    EXPECT_GT(peak, 0);
    EXPECT_NEAR(L.OVh, 2 * peak, 1e-9);
}

TEST(AcidCapacity, FollowsNitrogenTurnoverAndPrecipitation) {
    TData data = OneCase(rz::CarbonRemoval | rz::Nitrification | rz::Precipitation);
    data.F.FT = ft::TrivalentIron;
    TLoadCase& L = data.L[2];
    L.fVBB = 0;
    L.SKSzb = 8;
    L.SNH4zb = 40;
    L.SNH4an_ = 1;
    L.CTKNzb = 11;  // 10 mg/l nitrified, no denitrification: 10 mg/l nitrate leaves
    L.CPzb = 4;     // nothing into the biomass without COD: 2 mg/l to precipitate
    L.SPO4an_ = 2;
    // The 10 mg/l nitrified and the 2 mg/l of P precipitated with trivalent iron both use up acid
    // capacity, bringing SKSzb 8 down to about 4.305.
    CalcLoadCase(data, 2);
    EXPECT_DOUBLE_EQ(L.SNO3an, 10);
    EXPECT_DOUBLE_EQ(L.XPF, 2);
    EXPECT_NEAR(L.SKSan, 4.305, 0.0005);
}

}  // namespace
}  // namespace tolvar
