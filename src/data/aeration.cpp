#include "data/aeration.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/compressor_tables.h"
#include "data/physics.h"
#include "platform/data_set.h"

namespace tolvar {
namespace {

constexpr Real WaterColumn = 10.35;         // m of water per atmosphere
constexpr Real HectopascalPerMetre = 98.1;  // water column over the aerators
constexpr int SolvePasses = 100;
constexpr int OperatingPointPasses = 10;
constexpr Real SolveTolerance = 0.1;        // g/(m³·m)
constexpr Real OperatingPointTolerance = 2; // hPa

// Repeated squaring rather than std::pow, whose last bits may differ.
Real IntPower(Real base, std::int64_t exponent)
{
    std::uint64_t y = exponent < 0 ? -static_cast<std::uint64_t>(exponent)
                                   : static_cast<std::uint64_t>(exponent);
    Real result = 1;
    while (y > 0) {
        while (y % 2 == 0) {
            y /= 2;
            base *= base;
        }
        --y;
        result *= base;
    }
    return exponent < 0 ? Div(1, result) : result;
}

// Specific transfer of an air volume `QL` that transfers `SOTR` at depth `hE`.
Real SpecificTransfer(double SOTR, double hE, double QL)
{
    return Div(Div(Real(SOTR), hE), QL) * 1000;
}

// The air volume for one requirement and the specific transfer it gives. Where the
// requirement cannot be solved for, the air volume stays and the transfer is taken from it;
// without a depth or an air volume to divide by, both stay.
void SolveRequirement(const TAData& a, double SOTR, double S, double& QL, double& SSOTR)
{
    SolveSSOTR(a, QL, SOTR, a.hE, S);
    if (a.hE == 0 || QL == 0) return;
    Store(SSOTR, SpecificTransfer(SOTR, a.hE, QL));
}

}  // namespace

const TLoadCase* HighestRequirementCase(const TData& data)
{
    const TLoadCase* highest = nullptr;
    for (const int i : AerationLoadCases) {
        const TLoadCase& lc = data.L[i];
        if (IsActive(lc) && lc.SOTR_ > (highest ? highest->SOTR_ : 0)) highest = &lc;
    }
    return highest;
}

namespace {

// Highest, lowest and mean requirement over the active aeration load cases; the water
// temperature and sea-level pressure of the highest. False when no case is active.
bool SummariseRequirements(TData& data)
{
    TAData& a = data.A;
    a.SOTRmax_ = 0;
    a.SOTRmin_ = std::numeric_limits<double>::max();
    a.SOTRavg_ = -1;
    bool anyActive = false;
    for (const int i : AerationLoadCases) {
        const TLoadCase& lc = data.L[i];
        if (!IsActive(lc)) continue;
        anyActive = true;
        // A damaged file's non-number is an arithmetic fault, never copied.
        const double SOTR = ToDouble(lc.SOTR_);
        a.SOTRmax_ = std::max(a.SOTRmax_, SOTR);
        if (SOTR < a.SOTRmin_) a.SOTRmin_ = SOTR;
        if (i == loadcase::MeanOxygenDemand) a.SOTRavg_ = SOTR;
    }
    if (const TLoadCase* highest = HighestRequirementCase(data)) {
        Store(a.Tw, highest->T);
        Store(a.Pa, highest->Pamb);
    }
    if (!anyActive) {
        a.SOTRmin_ = 0;
        a.SOTRavg_ = 0;
    }
    return anyActive;
}

struct TDelivery {
    double Q0 = 0;     // l per revolution
    double Qv100 = 0;  // m³/min
};

// A compressor missing from the catalogue delivers nothing. The catalogue's cursor stays
// where the compressor list has it.
TDelivery CatalogueDelivery(const TDataSet& catalogue, std::int32_t id)
{
    const TField* idField = catalogue.FindField(blowers::ID);
    const TField* q0 = catalogue.FindField(blowers::Q0);
    const TField* qv100 = catalogue.FindField(blowers::Qv100);
    if (idField == nullptr || q0 == nullptr || qv100 == nullptr) return {};
    for (std::size_t row = 0; row < catalogue.RecordCount(); ++row)
        if (idField->AsIntegerAt(row) == id) return {q0->AsFloatAt(row), qv100->AsFloatAt(row)};
    return {};
}

// Balances the compressor in the current row of `selected`, running together with the
// air volume `a.QL` of the rows before it; adds its air volume and coupling power.
void BalanceCompressor(TAData& a, TDataSet& selected, const TDataSet& catalogue, double S,
                       double pSite)
{
    const TDelivery delivery =
        CatalogueDelivery(catalogue, selected.FieldByName(blowers::ID).AsInteger());
    const std::int32_t n = selected.FieldByName(blowers::n).AsInteger();
    const std::int32_t nmax = selected.FieldByName(blowers::nmax).AsInteger();
    const Real speedRatio = nmax < 1 ? 1 : Div(n, nmax);
    const Real internalLoss = 20 * speedRatio * speedRatio;
    const Real waterColumn = HectopascalPerMetre * a.hE;
    Store(a.dP, waterColumn + 50);
    // Intake volume to dry air at 0 °C and 1013.25 hPa.
    const Real normalisation =
        Div((Real(a.Ta) + ZeroCelsius) / ZeroCelsius * StandardPressure,
            pSite - Real(VapourPressure(a.Ta)) * a.rF / 100);

    double QN = 0;
    for (int pass = 1; pass <= OperatingPointPasses; ++pass) {
        const Real intake =
            60 * Real(BlowerFlow(delivery.Q0, delivery.Qv100, a.dP, pSite, a.Ta, a.rF / 100, n));
        QN = ToDouble(Div(intake, normalisation));
        const double q = ToDouble(Div(Real(a.QL) + QN, S));
        const double previous = a.dP;
        Store(a.dP, Real(AeratorPressureLoss(a, q)) + waterColumn + PipePressureLoss(a, q) +
                        internalLoss);
        if (std::fabs(Real(a.dP) - previous) < OperatingPointTolerance) break;
    }
    Store(a.QL, Real(a.QL) + QN);
    const double PkV = CouplingPower(ToDouble(Real(n) * delivery.Q0 / 1000), a.dP);
    Store(a.Pk, Real(a.Pk) + PkV);

    selected.Edit();
    selected.FieldByName(blowers::QLV).SetAsFloat(QN);
    selected.FieldByName(blowers::PkV).SetAsFloat(PkV);
    selected.Post();
}

}  // namespace

Real Power(Real base, Real exponent)
{
    if (exponent == 0) return 1;
    const bool integral = std::trunc(exponent) == exponent;
    if (base == 0 && (exponent > 0 || !integral)) return 0;
    if (integral && std::fabs(exponent) <= std::numeric_limits<std::int32_t>::max())
        return IntPower(base, static_cast<std::int64_t>(exponent));
    return Exp(exponent * Log(base));
}

double AeratorSSOTR(const TAData& a, double q) { return ToDouble(a.A0 * Power(q, a.A1)); }

double AeratorPressureLoss(const TAData& a, double q) { return ToDouble(a.B0 * Power(q, a.B1)); }

double PipePressureLoss(const TAData& a, double q)
{
    if (a.qBelMax <= 0) return 0;
    const Real share = Div(q, a.qBelMax);
    return ToDouble(a.DPL100 * share * share);
}

double CouplingPower(double Qth, double dP) { return ToDouble(Real(Qth) * 1.04 * dP / 600); }

double SolveSSOTR(const TAData& a, double& QL, double SOTR, double hE, double S)
{
    if (SOTR <= 0 || hE <= 0 || S <= 0) return 1;
    double s = 1;
    for (int pass = 1; pass <= SolvePasses; ++pass) {
        const double previous = s;
        const Real airVolume = Real(SOTR) * 1000 / hE / previous;
        if (!std::isfinite(static_cast<double>(airVolume))) break;
        QL = static_cast<double>(airVolume);
        try {
            s = AeratorSSOTR(a, ToDouble(Real(QL) / S));
        } catch (const EArithmetic&) {
            break;  // a transfer beyond any double: keep the last finite one
        }
        if (s <= 0 || std::fabs(Real(s) - previous) < SolveTolerance) break;
    }
    return s;
}

void ComputeAerationSOTR(TData& data)
{
    const Real cs20 = OxygenSaturation(20.0);
    const Real depthFactor = 1 + Real(data.A.hE) * data.P.fhD / WaterColumn;
    for (const int i : AerationLoadCases) {
        TLoadCase& lc = data.L[i];
        if (!IsActive(lc)) continue;
        const Real transferSaltFactor = 1 + 0.08 * Real(lc.TDS) / 1000;
        const Real saturationSaltFactor = 1 - 0.01 * Real(lc.TDS) / 1000;
        const Real pressureFactor =
            lc.Pamb > 0 ? Real(AirPressure(lc.Pamb, data.F.hGeo)) / StandardPressure : Real(1);
        Store(lc.cs, OxygenSaturation(lc.T) * depthFactor * pressureFactor * saturationSaltFactor);
        if (lc.Alpha > 0) {
            const Real transfer = Power(data.P.fTheta, Real(lc.T) - 20) * lc.Alpha *
                                  transferSaltFactor * (Real(lc.cs) - lc.cx);
            Store(lc.SOTR_, Div(lc.OVh * depthFactor * cs20, transfer));
        }
    }
}

void ComputeAirBalance(TData& data, TDataSet& selected, const TDataSet& catalogue)
{
    TAData& a = data.A;
    // Counted also where the balance is skipped for want of aerators.
    CountSelectedCompressors(a, selected);
    const double S = ToDouble(Real(a.nBel) * a.lBel);
    const bool anyActive = SummariseRequirements(data);

    const Real x = Real(a.hE) * a.SSOTR100 * a.qBelMax * a.lBel;
    // The nearest whole number of aerators (halves to even), not the next higher one.
    if (x > 0) Store(a.nBelMin, std::nearbyint(Div(Real(a.SOTRmax_) * 1000, x)));

    Store(a.QLmin, Real(a.qBelMin) * S);
    Store(a.SOTRmin, Real(a.QLmin) * a.hE * a.SSOTR0 / 1000);
    Store(a.SSOTRmin, a.SSOTR0);
    if (S > 0 && anyActive) {
        if (a.SOTRmin < a.SOTRmin_) SolveRequirement(a, a.SOTRmin_, S, a.QLmin, a.SSOTRmin);
        if (a.SOTRavg_ > 0) SolveRequirement(a, a.SOTRavg_, S, a.QLavg, a.SSOTRavg);
        SolveSSOTR(a, a.QLmax_, a.SOTRmax_, a.hE, S);
    }

    if (a.Pa <= 0) a.Pa = StandardPressure;
    const double pSite = AirPressure(a.Pa, data.F.hGeo);
    if (S <= 0) return;

    if (!selected.Active()) selected.Open();
    a.QL = 0;
    a.Pk = 0;
    for (selected.First(); !selected.Eof(); selected.Next())
        BalanceCompressor(a, selected, catalogue, S, pSite);

    Store(a.QLmax, a.QL);
    Store(a.dPmax, a.dP);
    Store(a.SSOTRmax, AeratorSSOTR(a, ToDouble(Div(a.QLmax, S))));
    Store(a.SOTRmax, Real(a.QLmax) / 1000 * a.SSOTRmax * a.hE);
}

}  // namespace tolvar
