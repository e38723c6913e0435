#pragma once
// The A 131 calculation of the load cases. Arithmetic faults throw EArithmetic.
#include "data/record.h"

namespace tolvar {

// Brings the inflow of load case `caseIndex` into a consistent state, whether or not the case
// is active: the daily loads from the concentrations, or the concentrations from the daily
// loads when the case has lcflags::DailyLoads, then the COD and solids fractions.
void PrepareLoadCase(TData& data, int caseIndex);

}  // namespace tolvar
