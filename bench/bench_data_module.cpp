/*
 * Times three operations of TDataModul on one filled record: DataToSet, SaveData to a file and
 * ImportData from a text file of about 1 MiB. Each benchmark builds its own module with
 * FillRecord, and the save and import ones call DataToSet before their loop, the import one also
 * InitMapping. Their files lie in a temporary folder named with the process id, which is removed
 * after the loop.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "data/data_module.h"
#include "platform/file_io.h"

using namespace tolvar;

namespace {

// A calculation with every load case active and every number set.
void FillRecord(TDataModul& m)
{
    m.InitData("");
    m.Data.F.Projekt.Set("Kläranlage Nord, Erweiterung der biologischen Stufe");
    for (int i = 0; i < LoadCaseCount; ++i) {
        TLoadCase& lc = m.Data.L[i];
        lc.Flags |= lcflags::Active;
        // Every number of load case i is 1000/(i+3), so the cases differ: case 0 holds about 333.3
        // and case 6 about 111.1.
        for (double* value : {&lc.QD, &lc.QT, &lc.CCSBzb, &lc.SCSBzb, &lc.XTSzb, &lc.CTKNzb, &lc.CPzb,
                              &lc.TSBB, &lc.TTS, &lc.PF, &lc.OVc, &lc.OVn, &lc.OVh, &lc.Uesd})
            *value = 1000.0 / (i + 3);
    }
    m.Data.N.kFlow = 0.5;
    m.Data.N.TSBS = 9.5;
}

void BM_DataToSet(benchmark::State& state)
{
    TDataModul m;
    FillRecord(m);
    for (auto _ : state) {
        m.DataToSet();
        benchmark::DoNotOptimize(m.dL.RecordCount());
    }
}
BENCHMARK(BM_DataToSet);

void BM_SaveData(benchmark::State& state)
{
    TDataModul m;
    FillRecord(m);
    m.DataToSet();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tolvar_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "anlage.gde").string();
    // Every iteration saves to the same path, so each pass writes over the file of the pass
    // before.
    for (auto _ : state) benchmark::DoNotOptimize(m.SaveData(file));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveData);

// An import file as large as the import takes: one value per line, every line taken.
void BM_ImportData(benchmark::State& state)
{
    TDataModul m;
    FillRecord(m);
    m.DataToSet();
    m.InitMapping("");
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tolvar_bench_import_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "werte.txt").string();
    std::string lines;
    // A line such as "QD#3;1456\r\n" is 11 bytes: i%7 picks one of the seven cases and 1000+i%997
    // always has four digits, so the 20-byte margin ends the text just under 1 MiB.
    for (int i = 0; lines.size() + 20 < (std::size_t{1} << 20); ++i)
        lines += "QD#" + std::to_string(i % 7) + ";" + std::to_string(1000 + i % 997) + "\r\n";
    WriteFileAtomically(file, lines);
    for (auto _ : state) benchmark::DoNotOptimize(m.ImportData(file));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ImportData)->Unit(benchmark::kMillisecond);

}  // namespace
