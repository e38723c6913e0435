#pragma once
// The aeration design: the standard oxygen transfer the aeration load cases require, and the
// balance of that requirement against the chosen aerators and the selected compressors.
// Units: kg O2/h, m³/h of dry air at 0 °C and 1013.25 hPa, g O2/(m³·m), hPa, m, °C, kW.
// Arithmetic faults throw EArithmetic; nothing non-finite is stored.
#include <array>

#include "data/checked_math.h"
#include "data/record.h"

namespace tolvar {

class TDataSet;

// The load cases of the aeration design, in the order in which they are balanced.
inline constexpr std::array<int, 4> AerationLoadCases = {
    loadcase::MaxOxygenDemand, loadcase::MeanOxygenDemand, loadcase::MinOxygenDemand,
    loadcase::SpecialAeration};

// The active aeration load case with the highest requirement `_SOTR` (the first of equal
// ones), whose water temperature and air pressure the air balance takes; none where no active
// case requires anything.
const TLoadCase* HighestRequirementCase(const TData& data);

// Real power: an integral exponent by repeated multiplication, any exponent of 0 gives 1, a
// base of 0 with a positive or a non-integral exponent gives 0.
Real Power(Real base, Real exponent);

// Specific standard oxygen transfer of the aerators at the specific air flow `q`: A0·q^A1.
double AeratorSSOTR(const TAData& a, double q);
// Pressure loss of the aerators at the specific air flow `q`, hPa: B0·q^B1.
double AeratorPressureLoss(const TAData& a, double q);
// Pressure loss of the air pipes, hPa: DPL100·(q/qBelMax)², none without a largest air flow.
double PipePressureLoss(const TAData& a, double q);
// Coupling power, kW, of a delivery `Qth` m³/min against `dP` hPa, with 4 % added.
double CouplingPower(double Qth, double dP);

// Finds by fixed-point iteration the air volume `QL` at which aerators of total size `S` at
// depth `hE` transfer `SOTR`, and answers the specific transfer there. Without a positive
// SOTR, hE and S the answer is 1 and QL stays. The iteration also stops when the aerators
// transfer nothing (or nothing finite); QL then holds the last air volume it reached.
double SolveSSOTR(const TAData& a, double& QL, double SOTR, double hE, double S);

// Oxygen saturation `cs` and required standard oxygen transfer `_SOTR` of every active
// aeration load case.
void ComputeAerationSOTR(TData& data);

// The requirements' summary, the least number of aerators, the air volumes at the lowest,
// the mean and the highest requirement, and the operating point of every selected
// compressor (`QLV`, `PkV` written into its row of `selected`), found with `Q0` and `Qv100`
// of the catalogue row of the same `ID` (a compressor missing there delivers nothing).
// Without aerators the air volumes and the compressor balance are skipped; the count of the
// selected compressors is written all the same. Uses the `_SOTR` values as they stand;
// opens `selected` when it is closed.
void ComputeAirBalance(TData& data, TDataSet& selected, const TDataSet& catalogue);

}  // namespace tolvar
