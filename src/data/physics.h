#pragma once
// Physical functions shared by the A 131 calculation, the aeration design and the
// compressor list. Units: °C, hPa, m, m³/min, kg/d. Arithmetic faults throw EArithmetic.

namespace tolvar {

// Standard conditions of air volumes. The constants are the double values of their decimals.
inline constexpr double StandardPressure = 1013.25;  // hPa
inline constexpr double ZeroCelsius = 273.15;        // K

// Oxygen saturation concentration of clean water at `T` °C, mg/l.
double OxygenSaturation(double T);

// Saturation vapour pressure of water at `T` °C, hPa.
double VapourPressure(double T);

// Air pressure at height `h` m above the level where it is `p0` hPa (standard atmosphere).
double AirPressure(double p0, double h);

// Intake flow delivered by a positive-displacement blower, m³/min: the geometric delivery of
// `Q0` l per revolution at `n` 1/min less the leakage, which is `Qv100` m³/min at 100 hPa and
// standard density and grows with the root of the pressure difference `dp` (hPa) over the
// density of the intake air at pressure `p` (hPa), temperature `T` (°C) and relative
// humidity `phi` (a fraction, not percent).
double BlowerFlow(double Q0, double Qv100, double dp, double p, double T, double phi, double n);

// The COD daily load `B` limited to the range the sludge-age rules cover, 2400 to 12000 kg/d;
// a value that is not a number counts as too small.
double ClampLoad(double B);

}  // namespace tolvar
