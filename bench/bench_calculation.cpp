// The whole A 131 calculation of a seven-case record, as the dialog runs it on OK.
#include <benchmark/benchmark.h>

#include "data/calculation.h"
#include "data/test_plants.h"

namespace {

using namespace tolvar;

TData AllCasesActive(TData data) {
    for (TLoadCase& L : data.L) L.Flags |= lcflags::Active;
    return data;
}

void RunCalcAll(benchmark::State& state, const TData& plant) {
    for (auto _ : state) {
        TData data = plant;
        CalcAll(data);
        benchmark::DoNotOptimize(data);
    }
}

void BM_CalcAll(benchmark::State& state) { RunCalcAll(state, AllCasesActive(plants::DesignPlant())); }
BENCHMARK(BM_CalcAll)->Unit(benchmark::kMicrosecond);

// One case without inflow, which ends its calculation early on every run; funnel clarifiers.
void BM_CalcAllSmallPlant(benchmark::State& state) {
    RunCalcAll(state, AllCasesActive(plants::SmallPlant()));
}
BENCHMARK(BM_CalcAllSmallPlant)->Unit(benchmark::kMicrosecond);

}  // namespace
