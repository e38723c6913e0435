// Sludge age, process factor and sludge production of one load case.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "data/calculation.h"
#include "data/load_case_run.h"
#include "data/physics.h"

namespace tolvar {

namespace {

constexpr int MaxSludgeAgePasses = 20;

// Process factor over the nitrogen peak factor, for monitoring at 10 and at 5 mg/l.
struct TProcessFactorRow {
    double fN;
    double monitored10;
    double monitored5;
};

constexpr TProcessFactorRow ProcessFactorTable[] = {
    {0.0, 1.5, 1.5}, {1.4, 1.5, 1.5}, {1.6, 1.5, 1.6}, {1.8, 1.5, 1.9},
    {2.0, 1.6, 2.2}, {2.2, 1.9, 2.5}, {2.4, 2.1, 2.8},
};

// Organic solids of a biomass COD: 1.42 g COD per g organic solids, 92 % organic.
Real SolidsOfBiomass(Real cod) { return cod / 0.92 / 1.42; }

// The sludge that the case's inflow keeps in the tank at sludge age t.
struct TSludgeHeld {
    Real biomass;        // mg/l: COD of the biomass formed, from the inflow and the dosed carbon
    Real inertBiomass;   // mg/l: COD of the inert residue of the decayed biomass
    Real heterotrophs;   // kg: biomass grown on the inflow COD with the inert residue
    Real inflowSolids;   // kg: inert particulate COD and inorganic solids of the inflow
    Real dosedCarbon;    // kg: biomass grown on the dosed carbon
    Real bioP;           // kg: from biological phosphorus removal
    Real precipitation;  // kg: from precipitation

    Real Carbon() const { return heterotrophs + inflowSolids; }
    Real Total() const { return Carbon() + dosedCarbon + bioP + precipitation; }
};

// `t` is always a stored sludge age; taken as double, it passes in a register.
TSludgeHeld SludgeHeld(const TLoadCaseRun& run, double t) {
    const TLoadCase& L = run.L;
    const TParam& P = run.D.P;
    const Real growth = 1 + run.bT * Real(t);
    const Real grown = Div(Real(L.CCSBabb) * P.Yhc, growth);
    const Real dosed = Div(Real(L.SCSBdos) * P.YhXc, growth);
    TSludgeHeld held{};
    held.biomass = grown + dosed;
    held.inertBiomass = P.fI * held.biomass * run.bT * t;
    const Real tq = Real(t) * run.q;
    held.heterotrophs = tq * SolidsOfBiomass(grown + held.inertBiomass);
    held.inflowSolids = tq * (L.XCSBizb / 1.33L + L.XTSizb);
    held.dosedCarbon = tq * SolidsOfBiomass(dosed);
    held.bioP = tq * L.XPBIOP * 3;
    held.precipitation = tq * L.XPF * L.Beta * P.fBP;
    return held;
}

void SetVolumeBasis(TLoadCaseRun& run) {
    const TFData& F = run.D.F;
    run.V = F.VBB;
    if (run.procedure == dv::Upstream && run.recirculation) run.V = Real(F.VBB) + F.VAB;
    if (run.goal == rz::CarbonRemoval && run.selector) run.V = Real(F.VBB) + F.VAS;
}

void SetDosedCarbonYield(TLoadCaseRun& run) {
    switch (run.D.F.CT) {
    case ct::None:
        Store(run.D.P.YhXc, 0);
        Store(run.L.SCSBdos, 0);
        break;
    case ct::Methanol:
        Store(run.D.P.YhXc, 0.45);
        break;
    case ct::Ethanol:
    case ct::AceticAcid:
        Store(run.D.P.YhXc, 0.42);
        break;
    default:
        break;
    }
}

void SetTemperatureFactors(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    Store(L.fTempA, Pow(run.D.P.aTa, Real(L.T) - 15));
    Store(L.fTempH, Pow(run.D.P.aTh, Real(L.T) - 15));
    run.bT = Real(run.D.P.Bh) * L.fTempH;
    run.q = Real(L.QD) / 1000;
}

// Cascade denitrification keeps more sludge in the tank than leaves it: the tank's sludge
// concentration over the outflow's; 0 for a cascade whose stage count has no factor.
Real TankSludgeFactor(int procedure, double nKask) {
    if (procedure != dv::Cascade) return 1;
    switch (CascadeStages(nKask)) {
    case 2: return 1.14L;
    case 3: return 1.2L;
    case 4: return 1.23L;
    default: return 0;
    }
}

Real TankSludgeFactor(const TData& data, const TLoadCase& lc) {
    return TankSludgeFactor(lc.DV & dv::ProcedureMask, data.F.nKask);
}

void SetTankSludgeConcentration(TLoadCaseRun& run) {
    const Real factor = TankSludgeFactor(run.D, run.L);
    if (factor > 0) Store(run.L.TSBB, factor * run.L.TSAB);
}

void SetDesignSludgeAge(TLoadCaseRun& run) {
    TFData& F = run.D.F;
    const TParam& P = run.D.P;
    const TLoadCase& L = run.L;
    switch (run.goal) {
    case 1:
        // 5 d up to 2400 kg/d, falling linearly to 4 d at 12000 kg/d.
        Store(F.TTSa_, (12000 - Real(ClampLoad(F.BDCCSBZ))) / 9600 + 4);
        Store(F.TTS_, F.TTSa_);
        break;
    case 2:
    case 3:
        Store(F.PF_, ProcessFactor(F.SNH4uew, L.fN, F.BDCCSBZ));
        Store(F.TTSa_, Div(Div(1.6L * F.PF_, P.MUEamax), L.fTempA));
        Store(F.TTS_, F.TTSa_);
        if (run.denitrification) Store(F.TTS_, Div(F.TTSa_, 1 - Real(L.VdV)));
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        if (run.postStabilisation || !run.denitrification) {
            Store(F.TTS_, 20);
        } else if (L.T <= 12) {
            Store(F.TTS_, 25);
        } else {
            Store(F.TTS_, std::max(25 * Pow(P.aTh, 12 - Real(L.T)), Real(20)));
        }
        break;
    default:
        break;
    }
}

void SetPhosphorusIncorporation(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    const TParam& P = run.D.P;
    Store(L.XPBM, Real(P.fXPBM) * L.CCSBzb);
    Store(L.XPBIOP, 0);
    double factor = 0;
    if (run.denitrification &&
        (run.procedure == dv::Upstream || run.procedure == dv::Cascade)) {
        factor = P.fXPBioP_D;
    }
    if (run.mixingTank && run.D.F.VAB > 0) {
        factor = P.fXPBioP;
        // SNO3an is still the outflow nitrate of the previous calculation here.
        if (L.T <= 10 && L.SNO3an >= 15) factor = P.fXPBioP_T;
        if (run.recirculation) factor = P.fXPBioP_D;
    }
    Store(L.XPBIOP, Real(factor) * L.CCSBzb);
    if (L.XPBM > L.CPzb) {
        L.Status |= lcstatus::PhosphorusDeficiency;
        Store(L.XPBM, L.CPzb);
        Store(L.XPBIOP, 0);
    } else if (Real(L.XPBM) + L.XPBIOP > L.CPzb) {
        Store(L.XPBIOP, Real(L.CPzb) - L.XPBM);
    }
}

// Molar mass of the metal and, per mol P and Beta, the sludge and the acid capacity it costs.
void SetPrecipitantConstants(TData& D) {
    constexpr Real Phosphorus = 31;  // g/mol
    auto set = [&D](double metal, Real sludgeFactor, Real acidFactor) {
        Store(D.F.aFM, metal);
        Store(D.P.fBP, sludgeFactor * D.F.aFM / Phosphorus);
        Store(D.P.fKS, acidFactor * D.F.aFM / Phosphorus);
    };
    switch (D.F.FT) {
    case ft::None: set(0, 0, 0); break;
    case ft::TrivalentIron: set(56, 2.5L, 0.06L); break;
    case ft::DivalentIron: set(56, 2.5L, 0.04L); break;
    case ft::Aluminium: set(27, 4, 0.11L); break;
    default: break;
    }
}

void SetPrecipitation(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    Store(L.Beta, 1.5);
    SetPrecipitantConstants(run.D);
    Store(L.XPF, 0);
    Store(L.FM, 0);
    Store(L.SPO4an, Real(L.CPzb) - L.XPBM - L.XPBIOP);
    if (run.precipitation && L.SPO4an > L.SPO4an_) {
        Store(L.XPF, Real(L.SPO4an) - L.SPO4an_);
        Store(L.SPO4an, L.SPO4an_);
        Store(L.FM, Real(L.Beta) * L.XPF * run.D.F.aFM / 31);
    }
}

void SetDesignVolume(TLoadCaseRun& run) {
    TFData& F = run.D.F;
    const TSludgeHeld held = SludgeHeld(run, F.TTS_);
    Store(F.MX_, held.dosedCarbon);
    Store(F.MP_, held.bioP);
    Store(F.MF_, held.precipitation);
    if (run.L.TSBB > 0) {
        Store(F.VBB_, Div(held.Carbon() + F.MX_ + F.MP_ + F.MF_, run.L.TSBB));
        if (run.goal == rz::CarbonRemoval && run.selector) Store(F.VBB_, Real(F.VBB_) - F.VAS);
    }
}

void StoreSludgeHeld(TLoadCase& L, const TSludgeHeld& held) {
    Store(L.XCSBBM, held.biomass);
    Store(L.XCSBIBM, held.inertBiomass);
    Store(L.MI, held.inflowSolids);
    Store(L.MH, held.heterotrophs);
    Store(L.MX, held.dosedCarbon);
    Store(L.MP, held.bioP);
    Store(L.MF, held.precipitation);
}

// The design case before its volume is chosen: the sludge that the design volume will hold,
// so that the nitrogen balance shown before the volume is the one shown after it.
void HoldDesignSludge(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    if (!(L.TTS > 0)) return;
    const TSludgeHeld held = SludgeHeld(run, L.TTS);
    StoreSludgeHeld(L, held);
    Store(L.Uesd, Div(held.Total(), L.TTS));
}

// Fixed point of the sludge age that the tank in operation holds, starting from the design
// sludge age; an unsettled iteration keeps its last value. False when the case's inflow
// keeps no sludge in the tank: the case ends there, at the division by a sludge ratio of 0.
bool IterateSludgeAge(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    const Real sludgeMass = Real(L.fVBB) * run.D.F.VBB * L.TSBB;
    Store(L.TTS, run.D.F.TTS_);
    if (!(sludgeMass > 0)) {
        if (run.index == loadcase::Design) HoldDesignSludge(run);
        return true;
    }
    TSludgeHeld held{};
    for (int pass = 1;; ++pass) {
        const double t = L.TTS;
        held = SludgeHeld(run, t);
        StoreSludgeHeld(L, held);
        const Real ratio = Div(held.Total(), sludgeMass);
        // A case without inflow ends here on every run; checked, not thrown, as that is slow.
        if (ratio == 0) return false;
        Store(L.TTS, Div(t, ratio));
        if (std::fabs(ratio - 1) < 0.01L || pass == MaxSludgeAgePasses) break;
    }
    Store(L.Uesd, Div(held.Total(), L.TTS));
    return true;
}

void SetProcessFactorPresent(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    Store(L.TTSa, (1 - Real(L.VdV)) * L.TTS);
    Store(L.PF, Real(L.TTSa) * run.D.P.MUEamax * L.fTempA / 1.6L);
}

}  // namespace

TLoadCase& CheckedLoadCase(TData& data, int caseIndex) {
    if (caseIndex < 0 || caseIndex >= LoadCaseCount) {
        throw std::out_of_range("load case index outside the record");
    }
    return data.L[caseIndex];
}

TLoadCaseRun::TLoadCaseRun(TData& data, int caseIndex)
    : D(data),
      L(CheckedLoadCase(data, caseIndex)),
      index(caseIndex),
      goal(data.F.RZ & rz::GoalMask),
      nitrification(data.F.RZ & rz::Nitrification),
      denitrification(data.F.RZ & rz::Denitrification),
      precipitation(data.F.RZ & rz::Precipitation),
      mixingTank(data.F.VE & ve::MixingTank),
      selector(data.F.VE & ve::AerobicSelector),
      postStabilisation(data.F.VE & ve::PostStabilisation),
      procedure(L.DV & dv::ProcedureMask),
      recirculation(L.DV & dv::RM) {}

double OutflowSludgeFor(const TData& data, int caseIndex, double tank) {
    const Real factor = TankSludgeFactor(data, data.L[caseIndex]);
    if (factor == 1 || factor == 0) return tank;
    // The quotient rounded to a double may miss `tank` by a unit in the last place once
    // multiplied again; one of its neighbours then hits it.
    const double quotient = static_cast<double>(tank / factor);
    const auto gives = [&](double outflow) { return static_cast<double>(factor * outflow); };
    for (const double candidate : {quotient, std::nextafter(quotient, HUGE_VAL),
                                   std::nextafter(quotient, -HUGE_VAL)})
        if (gives(candidate) == tank) return candidate;
    return quotient;
}

int CascadeStages(double nKask) {
    const double stages = std::trunc(nKask);
    return stages >= 2 && stages <= 4 ? static_cast<int>(stages) : 0;
}

double ProcessFactor(double SNH4uew, double fN, double B) {
    const Real load = ClampLoad(B);
    if (fN <= 1 && SNH4uew == 10) return ToDouble((12000 - load) * 0.6L / 9600 + 1.5L);
    if (SNH4uew == 0) return 1.5;
    if (fN <= 1) return 2.8;
    const bool monitored5 = SNH4uew == 5;
    const double x = std::clamp(fN, 1.4, 2.4);
    std::size_t k = 1;
    while (k + 1 < std::size(ProcessFactorTable) && ProcessFactorTable[k].fN < x) ++k;
    const TProcessFactorRow& lower = ProcessFactorTable[k - 1];
    const TProcessFactorRow& upper = ProcessFactorTable[k];
    const Real y0 = monitored5 ? lower.monitored5 : lower.monitored10;
    const Real y1 = monitored5 ? upper.monitored5 : upper.monitored10;
    return ToDouble(y0 + Div((Real(x) - lower.fN) * (y1 - y0), Real(upper.fN) - lower.fN));
}

bool CalcSludgeAge(TLoadCaseRun& run) {
    run.L.Status = 0;
    SetVolumeBasis(run);
    SetDosedCarbonYield(run);
    SetTemperatureFactors(run);
    SetTankSludgeConcentration(run);
    const bool design = run.index == loadcase::Design;
    if (design) SetDesignSludgeAge(run);
    // The design volume takes this calculation's phosphorus, so the phosphorus comes first.
    SetPhosphorusIncorporation(run);
    SetPrecipitation(run);
    if (design) SetDesignVolume(run);
    if (!IterateSludgeAge(run)) return false;
    SetProcessFactorPresent(run);
    return true;
}

}  // namespace tolvar
