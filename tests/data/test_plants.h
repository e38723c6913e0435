#pragma once
// Records of whole plants that several calculation tests start from.
#include "data/record.h"

namespace tolvar::plants {

// All bytes zero except Magic.
TData ZeroRecord();

// The kinetic and fraction parameters of the built-in defaults.
void SetDefaultParameters(TParam& P);

// Carbon removal with nitrification, upstream denitrification and simultaneous precipitation
// with iron(III), primary clarification, an anaerobic mixing tank, methanol dosing in the
// special process case, daily-load input in the special aeration case; circular clarifiers.
// Load cases 4 to 6 are inactive.
TData DesignPlant();

// A small plant: aerobic sludge stabilisation with intermittent denitrification, a dose
// entered without a carbon source, no inflow at all in the special aeration case; funnel
// clarifiers.
TData SmallPlant();

}  // namespace tolvar::plants
