#pragma once
// What the two halves of a load case's calculation share: the case, the option bits of the
// record as the calculation reads them, and the working values of the first half.
#include "data/checked_math.h"
#include "data/record.h"

namespace tolvar {

struct TLoadCaseRun {
    TLoadCaseRun(TData& data, int caseIndex);

    TData& D;
    TLoadCase& L;
    int index;

    int goal;  // F.RZ & 15: 1 carbon removal, 2 or 3 nitrification, 4 to 7 stabilisation
    bool nitrification;
    bool denitrification;
    bool precipitation;
    bool mixingTank;
    bool selector;
    bool postStabilisation;
    int procedure;  // DV & 15
    bool recirculation;

    Real q = 0;   // QD / 1000: mg/l at the daily inflow to kg/d
    Real bT = 0;  // decay rate of the heterotrophs at the case's temperature
    Real V = 0;   // volume basis of the denitrification volume
};

// The load case `caseIndex` of `data`; throws std::out_of_range for an index outside 0 to 6.
TLoadCase& CheckedLoadCase(TData& data, int caseIndex);

// Whole-number part of the number of cascade stages when it is 2, 3 or 4, else 0.
int CascadeStages(double nKask);

// Sludge age, process factor and sludge production: the first half. False when the case
// ends in it without a fault being raised; the second half must not run then.
[[nodiscard]] bool CalcSludgeAge(TLoadCaseRun& run);

// Nitrogen balance, denitrification, volumes, oxygen demand and acid capacity: the second half.
void CalcNitrogenBalance(TLoadCaseRun& run);

}  // namespace tolvar
