// Nitrogen balance, denitrification, volumes, oxygen demand and acid capacity of one load case.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "data/load_case_run.h"

namespace tolvar {

namespace {

constexpr Real OxygenPerNitrate = 2.86L;  // g O2 that the denitrification of 1 g NO3-N replaces

// Every calculation of a load case clears the double at offset 1432, inside this reserve.
constexpr std::size_t ClearedReserveOffset = 16;
static_assert(offsetof(TLoadCase, Reserved1416) + ClearedReserveOffset == 1432);

// Oxygen that the carbon removal consumes, mg/l: the degradable and the dosed COD less what
// the biomass keeps.
Real OxygenForCarbon(const TLoadCase& L) {
    return Real(L.CCSBabb) + L.SCSBdos - L.XCSBBM - L.XCSBIBM;
}

void BalanceNitrogen(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    const TParam& P = run.D.P;
    Store(L.XNBM, Real(P.fXNBM) * L.XCSBBM);
    Store(L.XNI, (Real(L.XCSBIBM) + L.XCSBizb) * P.fXNi);
    const Real available = Real(L.CTKNzb) - L.SorgNan - L.XNBM - L.XNI;
    Store(L.SNH4n0, available > 0 ? available : 0);
    Store(L.SNH4an, L.SNH4n0);
    Store(L.SNH4n, 0);
    if (run.nitrification) {
        const Real toNitrify = Real(L.SNH4n0) - L.SNH4an_;
        Store(L.SNH4n, toNitrify > 0 ? toNitrify : 0);
        // The target counts as the outflow value even when less ammonium is there.
        Store(L.SNH4an, L.SNH4an_);
    }
}

void StartNitrate(TLoadCase& L) {
    Store(L.SNO3dmax, 0);
    Store(L.SNO3d, 0);
    Store(L.SNO3d0, Real(L.SNO3zb) + L.SNH4n);
    Store(L.SNO3an, L.SNO3d0);
    std::memset(L.Reserved1416 + ClearedReserveOffset, 0, sizeof(double));
    Store(L.RF_, 0);
    Store(L.tT_, 0);
    Store(L.QKask_, 0);
}

// Oxygen consumption (mg/l) that the procedure can use for denitrification at the
// denitrification share x, before the factor P.fOVd. A procedure without a rule of its own
// has no denitrification capacity.
Real OxygenForDenitrification(int procedure, Real x, Real carbon, Real readily, Real dosed) {
    switch (procedure) {
    case dv::Upstream:
    case dv::Cascade:
        return readily + Pow(x, 0.68L) * (carbon - readily);
    case dv::Simultaneous:
        return carbon * x;
    case dv::Alternating:
        return readily + (Pow(x, 0.68L) + x) * (carbon - readily) / 2;
    case dv::Intermittent:
        return dosed + x * (carbon - dosed);
    default:
        return 0;
    }
}

// Recirculation needed to bring `nitrified` down to `outflow` nitrate; never negative, so
// that less nitrification than the outflow target asks for no negative denitrification.
Real RequiredRecirculation(Real nitrified, Real outflow) {
    return std::max(Div(nitrified, outflow) - 1, Real(0));
}

void ApplyUpstreamRules(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    if (run.index == loadcase::LowestTemperature) {
        if (L.SNO3an > 1) Store(L.RF_, RequiredRecirculation(L.SNH4n, L.SNO3an));
        return;
    }
    if (L.SNO3an_ > 1) Store(L.RF_, RequiredRecirculation(L.SNH4n, L.SNO3an_));
    Store(L.SNO3an, std::max(Real(L.SNO3an), Div(L.SNH4n, 1 + Real(L.RF_))));
    Store(L.SNO3d, Real(L.SNO3d0) - L.SNO3an);
}

// The last stage gets the largest share of the inflow; its nitrate leaves undenitrified.
void ApplyCascadeRules(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    switch (CascadeStages(run.D.F.nKask)) {
    case 2: Store(L.QKask_, 0.44); break;
    case 3: Store(L.QKask_, 0.28); break;
    case 4: Store(L.QKask_, 0.2); break;
    default: break;
    }
    if (run.D.F.nKask > 0) {
        Store(L.SNO3an, std::max(Real(L.SNO3an), Real(L.SNH4n) * L.QKask_ / 2));
    }
    Store(L.SNO3d, Real(L.SNO3d0) - L.SNO3an);
    Store(L.QKask_, Real(L.QKask_) * 100);
}

void ApplyCycleRules(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    if (L.SNH4n > 0 && L.QT > 0) {
        Store(L.tT_, Real(L.SNO3an) / L.SNH4n * run.D.F.VBB / L.QT);
    }
    Store(L.SNO3d, Real(L.SNO3d0) - L.SNO3an);
}

void Denitrify(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    const TParam& P = run.D.P;
    const Real carbon = OxygenForCarbon(L);
    Store(L.OVc, carbon);  // a concentration until the oxygen demand replaces it
    const Real dosed = (1 - Real(P.YhXc)) * L.SCSBdos;
    const Real readily = (1 - Real(P.Yhc)) * L.CCSBrab + dosed;
    const Real usable =
        P.fOVd * OxygenForDenitrification(run.procedure, L.VdV, carbon, readily, dosed);
    Store(L.SNO3dmax, usable / OxygenPerNitrate);
    Store(L.SNO3d, L.SNO3dmax < L.SNO3d0 ? L.SNO3dmax : L.SNO3d0);
    Store(L.SNO3an, Real(L.SNO3d0) - L.SNO3d);
    switch (run.procedure) {
    case dv::Upstream: ApplyUpstreamRules(run); break;
    case dv::Cascade: ApplyCascadeRules(run); break;
    case dv::Alternating:
    case dv::Intermittent: ApplyCycleRules(run); break;
    default: break;
    }
}

void SetVolumes(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    Store(L.XCSBges, Real(L.XCSBizb) + L.XCSBBM + L.XCSBIBM);
    Store(L.VD, run.V * L.VdV);
    Store(L.VN, run.V - L.VD);
}

// Largest unaerated share at which the process factor of the coldest case is still 1.2
// (1.92 = 1.6 x 1.2); a fault leaves it 0 and the calculation goes on.
void SetDenitrificationLimit(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    Store(L.VdVmax, 0);
    Guarded([&] {
        const Real t = L.TTS;
        if (!(t > 0)) return;
        Real share = 1 - Div(Div(Div(1.92L, run.D.P.MUEamax), L.fTempA), t);
        if (share < 0.1L) {
            share = 0;
        } else if (share > 0.5L) {
            share = 0.5L;
        }
        Store(L.VdVmax, share);
    });
}

void SetOxygenDemand(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    Store(L.OVc, OxygenForCarbon(L) * run.q);
    Store(L.OVn, 4.3L * L.SNH4n * run.q);
    Store(L.OVd, -2.9L * L.SNO3d * run.q);
    Store(L.OVges, Real(L.OVc) + L.OVn + L.OVd);
    const Real nitrogenPeak = (Real(L.OVc) + L.OVd + Real(L.fN) * L.OVn) / 24;
    const Real carbonPeak = (L.fC * (Real(L.OVc) + L.OVd) + L.OVn) / 24;
    Store(L.OVh, std::max(nitrogenPeak, carbonPeak));
    // Only the aerated time of intermittent operation takes up the hourly demand.
    if (run.denitrification && run.procedure >= dv::Intermittent && L.VdV < 1) {
        Store(L.OVh, Div(L.OVh, 1 - Real(L.VdV)));
    }
}

void SetMinimumOxygenDemand(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    const TParam& P = run.D.P;
    if (L.fZ != 1) {
        Store(L.OVh, Real(L.fZ) * L.OVges / 24);
        return;
    }
    const TLoadCase& mean = run.D.L[loadcase::MeanOxygenDemand];
    const Real carbonPerHour = Real(mean.OVc) / 24;
    if (carbonPerHour > 0 && mean.TTS > 0) {
        const Real decay = Div(3.92L, mean.TTS * Pow(P.aTh, Real(mean.T) - 15));
        Store(L.OVh, Div(carbonPerHour, 1.66L + decay));
    }
}

void SetOutflowAcidCapacity(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    const Real nitrogenTurnover = Real(L.SNH4zb) - L.SNH4an + L.SNO3an - L.SNO3zb;
    Store(L.SKSan, L.SKSzb - 0.07L * nitrogenTurnover + 0.03L * L.XPF -
                       Real(run.D.P.fKS) * L.Beta * L.XPF);
}

}  // namespace

void CalcNitrogenBalance(TLoadCaseRun& run) {
    TLoadCase& L = run.L;
    BalanceNitrogen(run);
    StartNitrate(L);
    if (run.denitrification && L.SNO3d0 > 0) {
        Denitrify(run);
    } else {
        Store(L.VdV, 0);
    }
    SetVolumes(run);
    if (run.index == loadcase::LowestTemperature) SetDenitrificationLimit(run);
    if (run.index == loadcase::MeanOxygenDemand || run.index == loadcase::MinOxygenDemand) {
        Store(L.fC, 1);
        Store(L.fN, 1);
    }
    SetOxygenDemand(run);
    if (run.index == loadcase::MinOxygenDemand) SetMinimumOxygenDemand(run);
    SetOutflowAcidCapacity(run);
}

}  // namespace tolvar
