#pragma once
// Two circular tanks that the clarifier calculation can size, for the clarifier pages' tests.
#include "data/record.h"

namespace tolvar::test {

inline TData CircularTanks()
{
    TData data{};
    data.F.Modus = modus::Clarifier;
    data.F.RZ = rz::CarbonRemoval | rz::Nitrification;
    data.L[0].Flags |= lcflags::Active;
    data.L[0].TSAB = 3.5;
    TNData& n = data.N;
    n.NT = nt::Circular;
    n.QNB = 600;
    n.a = 2;
    n.dNB = 30;
    n.dEB = 4;
    n.HEinl = 5;
    n.HNB = 4;
    n.ISV = 100;
    n.tE = 2;
    n.RV = 0.75;
    n.R2B = 0.7;
    n.lSEB = 50;
    data.R.RT = rt::Blade;
    data.E.TEB = 20;
    data.E.hsEB = 0.5;
    data.E.Azd = 0.5;
    data.E.taEB = 200;
    return data;
}

}  // namespace tolvar::test
