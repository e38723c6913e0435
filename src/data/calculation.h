#pragma once
// The A 131 calculation of the load cases. Arithmetic faults throw EArithmetic.
#include <cstdint>

#include "data/record.h"

namespace tolvar {

// Brings the inflow of load case `caseIndex` into a consistent state, whether or not the case
// is active: the daily loads from the concentrations, or the concentrations from the daily
// loads when the case has lcflags::DailyLoads, then the COD and solids fractions. An arithmetic
// fault is raised; an index outside the record throws std::out_of_range.
void PrepareLoadCase(TData& data, int caseIndex);

// The biological calculation of load case `caseIndex` (0 to 6) after A 131: sludge age, process
// factor and sludge production, nitrogen balance and denitrification, volumes, oxygen demand
// and acid capacity. Case 0 also sizes the design; cases 1, 4 and 5 have rules of their own,
// and case 5 reads the results of case 4. An arithmetic fault ends the case's calculation at
// the failing step: what was stored before stays, nothing later is touched, nothing is raised.
// An index outside the record throws std::out_of_range.
void CalcLoadCase(TData& data, int caseIndex);

// The sludge concentration of the tank outflow (TSAB) from which the calculation of load case
// `caseIndex` derives the tank concentration (TSBB) `tank`: the same value, or for cascade
// denitrification the value that its stage factor turns into `tank`. A cascade whose stage
// count has no factor keeps TSBB as it stands; TSAB is then `tank` too.
double OutflowSludgeFor(const TData& data, int caseIndex, double tank);

// Process factor of the design sludge age for the ammonium value `SNH4uew` (mg/l) that the
// effluent is monitored against (0, 10 or 5), the nitrogen peak factor `fN` and the COD daily
// load `B` (kg/d).
double ProcessFactor(double SNH4uew, double fN, double B);

// Sizes and checks the secondary clarifiers and their inlet structure with the outflow sludge
// concentration of load case `index`. A fault in one of its three blocks (zones and surface,
// loads present, inlet structure) ends that block silently; one in the common start, which
// only inputs that are not numbers or lie far out of range can cause, is raised.
void CalcClarifier(TData& data, std::uint8_t index);

// Share of vertical flow for the ratio of inlet depth to flow length: 0 up to 1/3, 1 from
// 0.5, linear between.
double FlowShare(double x);

// Recalculates the whole record: every load case, active or not, in case order, then the
// clarifier of the design case. A fault while a case's inflow is prepared ends the
// calculation and is raised, as is one in the clarifier's common start; the cases before it
// keep their new results, that case and those after it their earlier ones.
void CalcAll(TData& data);

}  // namespace tolvar
