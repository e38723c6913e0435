/*
 * Tests FirstUnsoundField, which returns the name and section of the first field in a record that
 * no calculation can hold, or nullopt for a sound record. Records the program writes itself must
 * all pass: defaults, a saved defaults file, calculated plants and the example files. Each listed
 * kind of damage to a calculated plant must be named with the expected field, and records of
 * random bytes must be refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "common/file_bytes.h"
#include "data/calculation.h"
#include "data/data_module.h"
#include "data/record_check.h"
#include "data/temp_dir.h"
#include "platform/file_io.h"
#include "test_plants.h"

using namespace tolvar;

namespace {

// Reads a file whose size must equal sizeof(TData) and copies its bytes into a record. On a failed
// read or a wrong size the check fails and a zero record is returned.
TData RecordOf(const std::string& file)
{
    const auto bytes = test::ReadFileBytes(file);
    TData data{};
    EXPECT_TRUE(bytes && bytes->size() == sizeof data) << file;
    if (bytes && bytes->size() == sizeof data) std::memcpy(&data, bytes->data(), sizeof data);
    return data;
}

}  // namespace

// Every record the program makes must open again: defaults, the defaults file, calculated
// plants and the shipped examples.
TEST(RecordCheck, RecordsTheProgramWritesAreSound)
{
    TempDir dir;
    TDataModul module(dir.Folder().string());
    // InitData followed by SaveDataTpl and another InitData on the same file makes the checked
    // Data come from the saved file.
    module.InitData(dir.File("Tolvar4.gdv"));
    module.DataTpl.P.aTh = 1.1;
    ASSERT_TRUE(module.SaveDataTpl(dir.File("Tolvar4.gdv")));
    module.InitData(dir.File("Tolvar4.gdv"));
    EXPECT_EQ(FirstUnsoundField(module.Data), std::nullopt);
    EXPECT_EQ(FirstUnsoundField(RecordOf(dir.File("Tolvar4.gdv"))), std::nullopt);

    for (const auto& make : {plants::DesignPlant, plants::SmallPlant}) {
        TData plant = make();
        CalcAll(plant);
        EXPECT_EQ(FirstUnsoundField(plant), std::nullopt);
    }
    // TOLVAR_EXAMPLES names the folder of shipped examples; only files ending in .gde are taken as
    // records.
    for (const auto& entry : std::filesystem::directory_iterator(TOLVAR_EXAMPLES)) {
        if (entry.path().extension() != ".gde") continue;
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(FirstUnsoundField(RecordOf(entry.path().string())), std::nullopt);
    }
}

TEST(RecordCheck, NamesTheFirstFieldNoCalculationCanHold)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(TData&)> damage;
        std::optional<std::string> field;
    };
    // Each case damages a calculated plant in one way and gives the expected field and section, or
    // nullopt where the damage leaves the record sound. The magnitude limit lies at 1e15: HNB at
    // 1e15 and SNH4e at -1e300 are named, while VCount at -9.99e14 passes. With two damaged
    // fields, the load case's QD is named before N.a. Reserved bytes, bit sets and text lengths
    // are not judged.
    const Case cases[] = {
        {"not a number", [&](TData& d) { d.F.VBB = nan; }, "'VBB' (Allgemeine Daten)"},
        {"a result's name", [&](TData& d) { d.F.VBB_ = -inf; }, "'_VBB' (Allgemeine Daten)"},
        {"last load case", [&](TData& d) { d.L[6].Uesd = inf; }, "'Uesd' (Lastfall 7)"},
        {"at the limit", [](TData& d) { d.N.HNB = 1e15; }, "'HNB' (Nachklärung)"},
        {"below minus the limit", [](TData& d) { d.P.SNH4e = -1e300; }, "'SNH4e' (Parameter)"},
        {"just below the limit", [](TData& d) { d.A.VCount = -9.99e14; }, std::nullopt},
        {"inlet", [](TData& d) { d.E.taEB = 1e100; }, "'taEB' (Einlaufbauwerk)"},
        {"scraper", [](TData& d) { d.R.vF = 1e100; }, "'vF' (Räumer)"},
        {"aeration", [](TData& d) { d.A.Pk = 1e100; }, "'Pk' (Belüftung)"},
        {"first of two", [](TData& d) { d.L[1].QD = 1e20; d.N.a = 1e20; }, "'QD' (Lastfall 2)"},
        {"precipitant", [](TData& d) { d.F.FT = 4; }, "'FT' (Allgemeine Daten)"},
        {"carbon source", [](TData& d) { d.F.CT = 255; }, "'CT' (Allgemeine Daten)"},
        {"clarifier tank", [](TData& d) { d.N.NT = 4; }, "'NT' (Nachklärung)"},
        {"scraper type", [](TData& d) { d.R.RT = 9; }, "'RT' (Räumer)"},
        {"procedure", [](TData& d) { d.L[3].DV = dv::EC | 6; }, "'DV' (Lastfall 4)"},
        {"options above the procedure", [](TData& d) { d.L[3].DV = dv::EC | dv::RM | 5; }, std::nullopt},
        {"reserved bytes and spares", [](TData& d) {
             std::memset(d.F.Reserved720, 0xFF, sizeof d.F.Reserved720);
             std::memset(d.A.A, 0xFF, sizeof d.A.A);
             std::memset(d.P.Reserved312, 0xFF, sizeof d.P.Reserved312);
         }, std::nullopt},
        {"bit sets and texts", [](TData& d) {
             d.F.Modus = d.F.RZ = d.F.GE = d.F.VE = 0xFF;
             d.L[0].Flags = d.L[0].Status = 0xFFFF;
             d.A.BelForm = 200;
             d.F.Projekt.Length = 255;
         }, std::nullopt},
    };
    // SCOPED_TRACE attaches the case text to any failure inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a freshly calculated plant, so only its own damage differs from a
        // sound record.
        TData data = plants::DesignPlant();
        CalcAll(data);
        c.damage(data);
        EXPECT_EQ(FirstUnsoundField(data), c.field);
    }
}

// Random bytes behind a valid first byte are no calculation.
TEST(RecordCheck, RandomBytesAreRefused)
{
    // The fixed seed makes the 50 rounds the same on every run.
    std::mt19937 random(22);
    for (int round = 0; round < 50; ++round) {
        std::string bytes(RecordSize, '\0');
        for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
        // Byte 0 is set to 1 so the record cannot be refused on its first byte alone; the damage
        // elsewhere must be found.
        bytes[0] = 1;
        TData data;
        std::memcpy(&data, bytes.data(), sizeof data);
        EXPECT_NE(FirstUnsoundField(data), std::nullopt) << round;
    }
}
