// Secondary clarifier: zone depths and surface, loads present, inlet structure.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "data/calculation.h"
#include "data/checked_math.h"

namespace tolvar {

namespace {

constexpr Real Pi = std::numbers::pi_v<Real>;

// Volumes of the separation and storage zones and of the thickening zone, m³.
struct TZoneVolumes {
    Real separation;
    Real thickening;
};

Real Cube(Real x) { return x * x * x; }

// Permitted loads and required surface of a tank with horizontal or mixed flow, from the
// share of vertical flow in N.kFlow.
void SetPermittedLoads(TNData& N) {
    const Real k = std::trunc(6 * Real(N.kFlow));
    Store(N.qA_, k / 15 + 1.6L);
    Store(N.qSV_, 25 * k + 500);
    const Real bySurfaceRate = Div(N.QNB, N.qA_);
    const Real bySludgeVolume = Div(Real(N.QNB) * N.TSZN * N.ISV, N.qSV_);
    Store(N.ANB_, bySurfaceRate > bySludgeVolume ? bySurfaceRate : bySludgeVolume);
    Store(N.RV_, k / 24 + 0.75L);
}

void SetClearWaterDepth(TNData& N) {
    const Real depth = N.HNB > 0 ? Real(N.HNB) : Real(N.HNB_);
    Store(N.H1, depth - N.H23 - N.H4);
}

// Zone depths over the surface N.ANB of a tank with vertical walls.
void SetPrismaticDepths(TNData& N, const TZoneVolumes& zones) {
    if (N.ANB > 0) {
        Store(N.H23, Div(zones.separation, N.ANB));
        Store(N.H4, Div(zones.thickening, N.ANB));
    }
    Store(N.HNB_, std::max(0.5L + N.H23 + N.H4, Real(3.0)));
    SetClearWaterDepth(N);
}

Real CircularArea(const TNData& N) {
    return Pi / 4 * N.dNB * N.dNB * N.a - Pi / 4 * N.dEB * N.dEB * N.a;
}

void CalcCircularTank(TNData& N, const TZoneVolumes& zones) {
    // The inlet depth over half the flow path from the inlet structure to the wall.
    const auto ratio = [&N] { return ToDouble(Div(2 * Real(N.HEinl), Real(N.dNB) - N.dEB)); };
    Store(N.kFlow, N.dNB > 0 ? FlowShare(ratio()) : 0);
    SetPermittedLoads(N);
    Store(N.dNB_, Sqrt(Div(4 * Real(N.ANB_), N.a * Pi) + Real(N.dEB) * N.dEB));
    Store(N.ANB, CircularArea(N));
    Store(N.ANBEFF, N.ANB);
    Store(N.VNB, Real(N.ANB) * N.HNB);
    SetPrismaticDepths(N, zones);
}

void CalcRectangularTank(TNData& N, const TZoneVolumes& zones) {
    Store(N.kFlow, N.lNB > 0 ? FlowShare(ToDouble(Div(N.HEinl, N.lNB))) : 0);
    SetPermittedLoads(N);
    if (N.bNB > 0) Store(N.lNB_, Div(Div(N.ANB_, N.a), N.bNB));
    Store(N.ANB, Real(N.bNB) * N.lNB * N.a);
    Store(N.ANBEFF, N.ANB);
    Store(N.VNB, Real(N.ANB) * N.HNB);
    SetPrismaticDepths(N, zones);
}

// A funnel tank with vertical flow: the zones fill the cone from its apex; a zone that
// reaches above the cone continues over the full circle.
void CalcFunnelTank(TNData& N, const TZoneVolumes& zones) {
    Store(N.kFlow, 1);
    Store(N.qA_, 2.0);
    Store(N.qSV_, 650);
    Store(N.RV_, 1.0);
    Store(N.ANB, CircularArea(N));
    Store(N.ANBEFF, N.ANB);
    const Real tipVolume = Pi * Cube(N.dSNB) * N.xNB / 24;
    const Real coneVolume = Pi * Cube(N.dNB) * N.xNB / 24;
    Store(N.VNB, (Real(N.dNB) / 2) * (Real(N.dNB) / 2) * Pi * N.hvNB + coneVolume - tipVolume);
    Store(N.HNB, (Real(N.dNB) - N.dSNB) / 2 * N.xNB + N.hvNB);
    const Real funnelHeight = Real(N.HNB) - N.hvNB;
    const Real tipHeight = Real(N.dSNB) * N.xNB / 2;
    const Real perArea = N.dNB > 0 ? Div(1, Pi / 4 * N.dNB * N.dNB) : 0;
    const auto heightOf = [&](Real volume) {
        // An empty zone's height is the difference of two equal numbers.
        Real height = ExactPow(Div(3 * volume * N.xNB * N.xNB, Pi), 1.0L / 3) - tipHeight;
        if (height > funnelHeight && perArea > 0) {
            height = (volume - coneVolume) * perArea + funnelHeight;
        }
        return height;
    };
    Real volume = Div(zones.thickening, N.a) + tipVolume;
    const Real thickening = heightOf(volume);
    volume += Div(zones.separation, N.a);
    const Real separationAndThickening = heightOf(volume);
    Store(N.HNB_, std::max(0.5L + separationAndThickening, Real(3.0)));
    Store(N.H4, thickening);
    Store(N.H23, separationAndThickening - thickening);
    SetClearWaterDepth(N);
    // The inlet sits at mid-height of the separation zone, to a tenth of a metre.
    Store(N.HEinl, std::nearbyint(10 * (Real(N.H23) / 2 + N.H1)) / 10);
    if (N.HEinl / 2 > N.hvNB) {
        const Real apexDepth = (Real(N.HNB) - N.hvNB) + Real(N.dSNB) / 2 * N.xNB;
        if (apexDepth > 0) {
            const Real side = apexDepth - Real(N.HEinl) / 2 + N.hvNB;
            Store(N.ANBEFF, Div(side * side * N.ANB, apexDepth * apexDepth));
        }
    }
}

void CalcZones(TNData& N) {
    const Real dsv = Real(N.TSZN) * N.ISV;  // comparison sludge volume, ml/l
    const Real flow = (1 + Real(N.RV)) * N.QNB;
    TZoneVolumes zones{};
    zones.separation = (Div(500, 1000 - dsv) + dsv / 1100) * flow;
    zones.thickening = N.TSBS > 0 ? Div(Real(N.TSZN) * flow * N.tE, N.TSBS) : 0;
    switch (N.NT) {
    case nt::Circular: CalcCircularTank(N, zones); break;
    case nt::Funnel: CalcFunnelTank(N, zones); break;
    case nt::Rectangular: CalcRectangularTank(N, zones); break;
    default: break;
    }
}

void CalcLoadsPresent(TNData& N) {
    if (!(N.ANBEFF > 0)) return;
    Store(N.qSV, Div(Real(N.QNB) * N.TSZN * N.ISV, N.ANBEFF));
    Store(N.qA, Div(N.QNB, N.ANBEFF));
}

// Inlet structure: volume, energy input, velocity gradient and the densimetric Froude
// number of the sludge-water mixture leaving it.
void CalcInletStructure(TData& D, double tankSludge) {
    TNData& N = D.N;
    TEData& E = D.E;
    const bool circular = N.NT == nt::Circular || N.NT == nt::Funnel;
    const Real perTank = Div(Real(N.QNB) / 3600 * (1 + Real(N.RV)), N.a);  // m³/s
    Store(E.VEB, E.taEB * perTank);
    if (N.HEinl > 0) {
        if (circular) {
            Store(E.dEB_, Sqrt(Div(Div(Real(E.VEB) * 4, Pi), N.HEinl)));
        } else if (N.bNB > 0) {
            Store(E.lEB_, Div(Div(E.VEB, N.HEinl), N.bNB));
        }
    }
    if (E.Azd > 0) Store(E.vzd, Div(perTank, E.Azd));
    const Real T = E.TEB;
    const Real water = (-5.828e-6L * T * T + 3.5092e-5L * T + 0.99988139L) * 1000;
    const Real mixture = Real(tankSludge) / 3 + water;
    Store(N.rho0, mixture);
    Store(E.PEB, 0.5L * N.rho0 * E.vzd * E.vzd * perTank);
    Store(N.mue, (0.6233L * T * T - 51.555L * T + 1774.7L) * 1e-6L);
    if (E.VEB > 0) Store(E.GEB, Sqrt(Div(Div(E.PEB, N.mue), E.VEB)));
    const Real reducedGravityHeight = Div(mixture - water, water) * 9.81L * E.hsEB;
    const Real width = (circular ? Pi * N.dEB : Real(N.bNB)) * N.lSEB / 100;
    if (width > 0 && E.hsEB > 0) {
        const Real velocity = Div(Div(perTank, width), E.hsEB);
        Store(E.FrD, Div(velocity, Sqrt(reducedGravityHeight)));
    }
}

}  // namespace

double FlowShare(double x) {
    // In double, so that the ends of the range give exactly 0 and 1.
    x = std::min(x, 0.5);
    x = std::max(x, 1.0 / 3);
    return 6 * x - 2;
}

void CalcClarifier(TData& data, std::uint8_t index) {
    if (index >= LoadCaseCount) throw std::out_of_range("CalcClarifier: load case index");
    TNData& N = data.N;
    const double tankSludge = data.L[index].TSAB;
    Store(N.TSZN, tankSludge);
    Store(N.TSBS, N.ISV > 0 && N.tE >= 0 ? Div(1000, N.ISV) * Pow(N.tE, 1.0L / 3) : 0);
    Store(N.TSRS, Real(N.R2B) * N.TSBS);
    // At a return sludge ratio of -1 the allowed inflow concentration is not defined.
    if (N.RV != -1) Store(N.TSZN_, Div(Real(N.TSRS) * N.RV, 1 + Real(N.RV)));
    Store(N.QRS, Real(N.RV) * N.QNB);
    if (N.a < 1) N.a = 1;
    Guarded([&] { CalcZones(N); });
    Guarded([&] { CalcLoadsPresent(N); });
    Guarded([&] { CalcInletStructure(data, tankSludge); });
}

}  // namespace tolvar
