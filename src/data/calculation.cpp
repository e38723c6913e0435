#include "data/calculation.h"

#include "data/checked_math.h"
#include "data/load_case_run.h"

namespace tolvar {

namespace {

struct TInflowPair {
    double TLoadCase::*Concentration;  // mg/l
    double TLoadCase::*DailyLoad;      // kg/d
};

// In the order in which they are converted.
constexpr TInflowPair InflowPairs[] = {
    {&TLoadCase::CCSBzb, &TLoadCase::BDCSBzb},
    {&TLoadCase::SCSBzb, &TLoadCase::BDSCSBzb},
    {&TLoadCase::CTKNzb, &TLoadCase::BDTKNzb},
    {&TLoadCase::SNH4zb, &TLoadCase::BDNH4zb},
    {&TLoadCase::SNO3zb, &TLoadCase::BDNO3zb},
    {&TLoadCase::CPzb, &TLoadCase::BDPzb},
};

void ConvertInflow(TLoadCase& lc)
{
    // 1 mg/l at 1 m³/d is 0.001 kg/d.
    if (lc.Flags & lcflags::DailyLoads) {
        const Real k = lc.QD > 0 ? Real(1000) / lc.QD : Real(0);
        for (const auto& pair : InflowPairs) Store(lc.*pair.Concentration, lc.*pair.DailyLoad * k);
    } else {
        const Real k = Real(lc.QD) / 1000;
        for (const auto& pair : InflowPairs) Store(lc.*pair.DailyLoad, lc.*pair.Concentration * k);
    }
}

// Each step works on the values the steps before it stored.
void SplitInflow(TLoadCase& lc, const TData& data)
{
    const TParam& p = data.P;
    const Real fB = (data.F.VE & ve::PrimaryClarifier) ? p.fCSB_B_VK : p.fCSB_B;
    Store(lc.XCSBzb, Real(lc.CCSBzb) - lc.SCSBzb);
    Store(lc.XCSBizb, Real(p.fCSB_A) * lc.XCSBzb);
    Store(lc.XCSBazb, Real(lc.XCSBzb) - lc.XCSBizb);
    // The inert dissolved share applies to the total COD.
    Store(lc.SCSBizb, Real(p.fCSB_i) * lc.CCSBzb);
    Store(lc.CCSBabb, Real(lc.CCSBzb) - lc.SCSBizb - lc.XCSBizb);
    Store(lc.SCSBazb, Real(lc.CCSBabb) - lc.XCSBazb);
    Store(lc.CCSBrab, Real(p.fCSB) * lc.CCSBabb);
    Store(lc.XTSzb, Div(lc.XCSBzb, (1 - fB) * p.fCSB_oTS));
    Store(lc.XTSizb, fB * lc.XTSzb);
}

}  // namespace

void PrepareLoadCase(TData& data, int caseIndex)
{
    TLoadCase& lc = CheckedLoadCase(data, caseIndex);
    ConvertInflow(lc);
    SplitInflow(lc, data);
}

namespace {

void CalcBiology(TLoadCaseRun& run)
{
    if (CalcSludgeAge(run)) CalcNitrogenBalance(run);
}

}  // namespace

void CalcLoadCase(TData& data, int caseIndex)
{
    TLoadCaseRun run(data, caseIndex);
    Guarded([&run] { CalcBiology(run); });
}

void CalcAll(TData& data)
{
    for (int i = 0; i < LoadCaseCount; ++i) {
        // Outside the case's guard: a preparation that fails ends the whole calculation, so
        // that the caller reports it rather than the cases keeping results of other inputs.
        PrepareLoadCase(data, i);
        CalcLoadCase(data, i);
    }
    CalcClarifier(data, loadcase::Design);
}

}  // namespace tolvar
