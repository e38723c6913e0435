#include "data/physics.h"

#include "data/checked_math.h"

namespace tolvar {

// The constants are the double values of their decimals, so that the domain limits fall
// exactly where the decimals put them (OxygenSaturation fails at T = -45.93 itself).
namespace {
constexpr double StandardAirDensity = 1.293;  // kg/m³ at 0 °C and StandardPressure
}  // namespace

double OxygenSaturation(double T) {
    return ToDouble(Div(2234.34, Pow(Real(T) + 45.93, 1.31403)));
}

double VapourPressure(double T) {
    const Real mmHg = Exp(18.882836 - Div(4144.548, Real(T) + 238.7255));
    return ToDouble(mmHg * 1.33322);
}

double AirPressure(double p0, double h) {
    const Real drop = (1 - Pow(Div(288 - 0.0065 * Real(h), 288), 5.255)) * StandardPressure;
    return ToDouble(p0 - drop);
}

double BlowerFlow(double Q0, double Qv100, double dp, double p, double T, double phi, double n) {
    const Real dryPressure = p - Real(phi) * VapourPressure(T);
    const Real rho = Div(Real(StandardAirDensity) * ZeroCelsius * dryPressure,
                         (ZeroCelsius + Real(T)) * StandardPressure);
    const Real leakage = Qv100 * Sqrt(Div(StandardAirDensity * Real(dp), 100 * rho));
    return ToDouble(Real(Q0) * n / 1000 - leakage);
}

double ClampLoad(double B) {
    if (!(B >= 2400)) return 2400;
    if (B > 12000) return 12000;
    return B;
}

}  // namespace tolvar
