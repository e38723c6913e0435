#pragma once
// A small plant for the load-case frames: the built-in defaults with an inflow and operating
// data in every load case.
#include "data/data_module.h"
#include "data/record.h"

namespace tolvar::test {

inline TData FramePlant()
{
    // Without a template folder and defaults file: the built-in defaults alone.
    TDataModul module;
    module.InitData("");
    TData data = module.Data;
    data.F.Modus = modus::Tank;
    data.F.RZ = rz::CarbonRemoval | rz::Nitrification;
    data.F.VBB = 6000;
    data.F.SNH4uew = 5;
    for (TLoadCase& lc : data.L) {
        lc.QD = 5000;
        lc.QT = 350;
        lc.CCSBzb = 600;
        lc.SCSBzb = 240;
        lc.CTKNzb = 55;
        lc.SNH4zb = 35;
        lc.CPzb = 9;
        lc.SKSzb = 8;
        lc.TSAB = 3.5;
        lc.TSBB = 3.5;
        lc.VdV = 0.35;
        lc.fC = 1.1;
        lc.fN = 1.8;
        lc.fZ = 1;
        lc.SNO3an_ = 8;
        lc.SPO4an_ = 0.6;
        lc.SorgNan = 2;
    }
    return data;
}

}  // namespace tolvar::test
