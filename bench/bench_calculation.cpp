// The whole A 131 calculation of a seven-case record, as the dialog runs it on OK.
#include <benchmark/benchmark.h>

#include "data/calculation.h"
#include "data/test_plants.h"

namespace {

using namespace tolvar;

TData SevenCasePlant() {
    TData data = plants::DesignPlant();
    for (TLoadCase& L : data.L) L.Flags |= lcflags::Active;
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
