// The whole A 131 calculation of a seven-case record, as the dialog runs it on OK.
#include <benchmark/benchmark.h>

#include <cstring>

#include "data/calculation.h"

namespace {

using namespace tolvar;

TData SevenCasePlant() {
    TData data;
    std::memset(&data, 0, sizeof data);
    data.Magic = 1;
    TParam& P = data.P;
    P.aTh = 1.072;
    P.aTa = 1.103;
    P.fOVd = 0.75;
    P.Yhc = 0.67;
    P.Bh = 0.17;
    P.MUEamax = 0.47;
    P.fI = 0.2;
    P.fXNBM = 0.07;
    P.fXNi = 0.03;
    P.fXPBM = 0.005;
    P.fXPBioP = 0.007;
    P.fXPBioP_D = 0.002;
    P.fXPBioP_T = 0.005;
    P.fCSB_A = 0.3;
    P.fCSB_B = 0.3;
    P.fCSB_B_VK = 0.2;
    P.fCSB_i = 0.05;
    P.fCSB_oTS = 1.6;
    P.fCSB = 0.2;
    data.F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Denitrification | rz::Precipitation;
    data.F.VE = ve::MixingTank;
    data.F.FT = ft::TrivalentIron;
    data.F.BDCCSBZ = 6000;
    data.F.VBB = 11000;
    data.F.VAB = 500;
    data.F.SNH4uew = 5;
    const double temperatures[LoadCaseCount] = {12, 10, 20, 15, 15, 14, 18};
    for (int i = 0; i < LoadCaseCount; ++i) {
        TLoadCase& L = data.L[i];
        L.Flags = lcflags::Active;
        L.DV = dv::Upstream;
        L.QD = 10000;
        L.QT = 700;
        L.CCSBzb = 600;
        L.SCSBzb = 240;
        L.CTKNzb = 55;
        L.SNH4zb = 35;
        L.CPzb = 9;
        L.SKSzb = 8;
        L.SNO3an_ = 8;
        L.SorgNan = 2;
        L.SPO4an_ = 0.6;
        L.TSAB = 3.5;
        L.T = temperatures[i];
        L.fVBB = 1;
        L.VdV = 0.4;
        L.fC = 1.1;
        L.fN = 1.8;
        L.fZ = 1;
    }
    TNData& N = data.N;
    N.NT = nt::Circular;
    N.QNB = 700;
    N.a = 2;
    N.dNB = 24;
    N.dEB = 4;
    N.HEinl = 4.5;
    N.HNB = 5;
    N.ISV = 110;
    N.tE = 2;
    N.RV = 0.75;
    N.R2B = 0.7;
    N.lSEB = 60;
    data.E.TEB = 12;
    data.E.hsEB = 0.6;
    data.E.Azd = 0.8;
    data.E.taEB = 200;
    return data;
}

void BM_CalcAll(benchmark::State& state) {
    const TData plant = SevenCasePlant();
    for (auto _ : state) {
        TData data = plant;
        CalcAll(data);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_CalcAll)->Unit(benchmark::kMicrosecond);

}  // namespace
