/*
 * Builds whole plant records for calculation tests. ZeroRecord clears everything,
 * SetDefaultParameters fills the kinetic and fraction parameters, and DesignPlant and SmallPlant
 * lay one inflow, operation and target set over every load case before overriding single cases.
 * The per-case overrides must come after the loop, since the helpers overwrite each field they
 * set.
 */
#include "test_plants.h"

#include <cstring>

namespace tolvar::plants {

namespace {

// Arguments are positional and unnamed at the call sites, so their order must match the field
// order here exactly.
void SetInflow(TLoadCase& L, double QD, double QT, double CCSB, double SCSB, double CTKN, double SNH4,
               double SNO3, double CP, double SKS) {
    L.QD = QD;
    L.QT = QT;
    L.CCSBzb = CCSB;
    L.SCSBzb = SCSB;
    L.CTKNzb = CTKN;
    L.SNH4zb = SNH4;
    L.SNO3zb = SNO3;
    L.CPzb = CP;
    L.SKSzb = SKS;
}

// fVBB is set to 1 in every case; there is no argument for it.
void SetOperation(TLoadCase& L, double T, double TSAB, double VdV, double fC, double fN, double fZ) {
    L.T = T;
    L.TSAB = TSAB;
    L.VdV = VdV;
    L.fC = fC;
    L.fN = fN;
    L.fZ = fZ;
    L.fVBB = 1;
}

void SetTargets(TLoadCase& L, double SNH4an, double SNO3an, double SorgNan, double SPO4an) {
    L.SNH4an_ = SNH4an;
    L.SNO3an_ = SNO3an;
    L.SorgNan = SorgNan;
    L.SPO4an_ = SPO4an;
}

}  // namespace

TData ZeroRecord() {
    TData data;
    // Clearing every byte, padding included, lets two records built here compare equal with memcmp
    // over TData.
    std::memset(&data, 0, sizeof data);
    data.Magic = 1;
    return data;
}

void SetDefaultParameters(TParam& P) {
    P.aTh = 1.072;
    P.aTa = 1.103;
    P.fOVd = 0.75;
    P.Yhc = 0.67;
    P.Bh = 0.17;
    P.MUEamax = 0.47;
    P.fI = 0.2;
    P.fXNBM = 0.07;
    P.fXNi = 0.03;
    P.fXPBM = 0.005;
    P.fXPBioP = 0.007;
    P.fXPBioP_D = 0.002;
    P.fXPBioP_T = 0.005;
    P.fCSB_A = 0.3;
    P.fCSB_B = 0.3;
    P.fCSB_B_VK = 0.2;
    P.fCSB_i = 0.05;
    P.fCSB_oTS = 1.6;
    P.fCSB = 0.2;
}

TData DesignPlant() {
    TData data = ZeroRecord();
    SetDefaultParameters(data.P);
    TFData& F = data.F;
    F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Denitrification | rz::Precipitation;
    F.VE = ve::PrimaryClarifier | ve::MixingTank;
    F.FT = ft::TrivalentIron;
    F.CT = ct::Methanol;
    F.BDCCSBZ = 6000;
    F.VBB = 11000;
    F.VAB = 500;
    F.SNH4uew = 5;
    for (TLoadCase& L : data.L) {
        SetInflow(L, 10000, 700, 600, 240, 55, 35, 0, 9, 8);
        SetOperation(L, 12, 3.5, 0.4, 1.1, 1.8, 1);
        SetTargets(L, 0, 8, 2, 0.6);
        L.DV = dv::Upstream;
    }
    // Only cases 0 to loadcase::SpecialProcess become Active; the others keep the zero Flags from
    // ZeroRecord, as the helpers never touch Flags.
    for (int i = 0; i <= loadcase::SpecialProcess; ++i) data.L[i].Flags = lcflags::Active;
    data.L[1].T = 10;
    data.L[1].VdV = 0.35;
    data.L[2].T = 20;
    data.L[2].QD = 12000;
    data.L[2].QT = 850;
    data.L[2].fC = 1.2;
    data.L[2].fN = 2.0;
    data.L[3].T = 15;
    data.L[3].SCSBdos = 20;
    data.L[3].SNO3an_ = 5;
    data.L[4].T = 15;
    data.L[4].QD = 9000;
    data.L[4].fZ = 0.9;
    data.L[5].T = 14;
    data.L[5].QD = 8000;
    // Case 6 ends with DailyLoads as its only flag, replacing the Active the loop gave it, and its
    // inflow comes as daily loads beside QD.
    TLoadCase& special = data.L[6];
    special.T = 18;
    special.Flags = lcflags::DailyLoads;
    special.QD = 9500;
    special.BDCSBzb = 5500;
    special.BDSCSBzb = 2200;
    special.BDTKNzb = 500;
    special.BDNH4zb = 320;
    special.BDNO3zb = 10;
    special.BDPzb = 80;

    TNData& N = data.N;
    N.NT = nt::Circular;
    N.QNB = 700;
    N.a = 2;
    N.dNB = 24;
    N.dEB = 4;
    N.HEinl = 4.5;
    N.HNB = 5;
    N.ISV = 110;
    N.tE = 2;
    N.RV = 0.75;
    N.R2B = 0.7;
    N.lSEB = 60;
    data.E.TEB = 12;
    data.E.hsEB = 0.6;
    data.E.Azd = 0.8;
    data.E.taEB = 200;
    return data;
}

TData SmallPlant() {
    TData data = ZeroRecord();
    SetDefaultParameters(data.P);
    TFData& F = data.F;
    F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Stabilisation | rz::Denitrification;
    F.BDCCSBZ = 300;
    F.VBB = 850;
    F.SNH4uew = 10;
    // Unlike DesignPlant, every case here is Active, intermittent, and carries a dose SCSBdos of
    // 15 with no carbon source type set.
    for (TLoadCase& L : data.L) {
        SetInflow(L, 500, 45, 600, 250, 60, 40, 1, 10, 7);
        SetOperation(L, 12, 4, 0.5, 1, 1, 1);
        SetTargets(L, 1, 10, 2, 2);
        L.SCSBdos = 15;
        L.DV = dv::Intermittent;
        L.Flags = lcflags::Active;
    }
    data.L[1].T = 8;
    data.L[2].T = 20;
    data.L[2].fC = 1.3;
    data.L[2].fN = 2.2;
    data.L[3].T = 16;
    data.L[3].VdV = 0.3;
    data.L[4].T = 15;
    data.L[5].T = 15;
    data.L[5].QD = 350;
    data.L[6].T = 22;
    // A zero QD gives the tests a case with no inflow at all.
    data.L[6].QD = 0;

    TNData& N = data.N;
    N.NT = nt::Funnel;
    N.QNB = 40;
    N.a = 2;
    N.dNB = 8;
    N.dEB = 1.5;
    N.dSNB = 1;
    N.xNB = 1.7;
    N.hvNB = 1.5;
    N.ISV = 100;
    N.tE = 2;
    N.RV = 1;
    N.R2B = 0.7;
    N.lSEB = 50;
    data.E.TEB = 12;
    data.E.hsEB = 0.4;
    data.E.Azd = 0.03;
    data.E.taEB = 300;
    return data;
}

}  // namespace tolvar::plants
