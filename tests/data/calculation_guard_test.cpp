// A fault ends only the load case (or clarifier block) it happens in, and leaves no inf or NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "data/calculation.h"
#include "data/checked_math.h"
#include "test_plants.h"

namespace tolvar {
namespace {

using plants::DesignPlant;
using plants::SmallPlant;

// Every 8-byte word from `from` to the end of `rec` read as a double; the few byte fields
// among them read as tiny numbers, so any non-finite word is a stored inf or NaN.
template <typename Rec>
void ExpectFiniteWords(const Rec& rec, std::size_t from, const char* what) {
    for (std::size_t offset = from; offset + sizeof(double) <= sizeof(Rec);
         offset += sizeof(double)) {
        double value;
        std::memcpy(&value, reinterpret_cast<const char*>(&rec) + offset, sizeof value);
        EXPECT_TRUE(std::isfinite(value)) << what << " at offset " << offset;
    }
}

TEST(CalculationGuard, CaseWithoutInflowKeepsItsEarlierResults) {
    TData data = DesignPlant();
    TLoadCase& dry = data.L[loadcase::SpecialProcess];
    dry.QD = 0;
    dry.XCSBBM = 16;
    dry.TTSa = 11;
    dry.PF = 12;
    dry.SNO3d = 13;
    dry.OVh = 14;
    dry.SKSan = 15;
    CalcAll(data);

    EXPECT_EQ(dry.TTS, data.F.TTS_);  // the division by the sludge ratio 0 failed
    EXPECT_NE(dry.XCSBBM, 16) << "stored before the failing step";
    EXPECT_EQ(dry.TTSa, 11);
    EXPECT_EQ(dry.PF, 12);
    EXPECT_EQ(dry.SNO3d, 13);
    EXPECT_EQ(dry.OVh, 14);
    EXPECT_EQ(dry.SKSan, 15);

    // The cases after it and the clarifier are still computed.
    EXPECT_GT(data.L[4].OVh, 0);
    EXPECT_GT(data.L[6].TTS, 0);
    EXPECT_EQ(data.N.TSZN, data.L[0].TSAB);
    EXPECT_GT(data.N.qSV, 0);
    for (const TLoadCase& L : data.L) ExpectFiniteWords(L, offsetof(TLoadCase, QD), "load case");
    ExpectFiniteWords(data.N, 0, "clarifier");
    ExpectFiniteWords(data.E, 0, "inlet structure");
}

TEST(CalculationGuard, FaultInTheDesignSludgeAgeEndsOnlyTheDesignCase) {
    TData data = DesignPlant();
    data.L[0].VdV = 1;  // the design sludge age divides by 1 - VdV
    data.F.VBB_ = 77;
    CalcAll(data);
    EXPECT_EQ(data.F.TTS_, data.F.TTSa_);  // stored before the failing division
    EXPECT_EQ(data.F.VBB_, 77);
    EXPECT_GT(data.L[1].TTS, 0);
    ExpectFiniteWords(data.F, offsetof(TFData, TSBB_), "general data");
}

// A preparation that fails ends the whole calculation, whatever the fault; a fault inside a
// case's own calculation before it (no inflow in case 3) does not.
TEST(CalculationGuard, PreparationFaultReachesTheCallerPastAGuardedCase) {
    constexpr int failing = loadcase::MinOxygenDemand;
    const struct {
        const char* Fault;
        void (*Plant)(TData&);
    } faults[] = {
        {"no organic share of the solids",
         [](TData& d) { d.P.fCSB_oTS = 0; }},  // every case divides by it: case 0 fails
        {"daily load overflows",
         [](TData& d) {
             d.L[failing].QD = 1e10;
             d.L[failing].CCSBzb = 1e305;
         }},
        {"inflow not a number",
         [](TData& d) { d.L[failing].SCSBzb = std::numeric_limits<double>::quiet_NaN(); }},
    };
    TData clean = DesignPlant();
    clean.L[loadcase::SpecialProcess].QD = 0;
    for (auto& L : clean.L) L.Flags |= lcflags::Active;
    TData calculated = clean;
    CalcAll(calculated);
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.Fault);
        TData data = clean;
        fault.Plant(data);
        const TData input = data;
        EXPECT_THROW(CalcAll(data), EArithmetic);

        const int first = data.P.fCSB_oTS == 0 ? 0 : failing;
        for (int i = 0; i < first; ++i)
            EXPECT_EQ(std::memcmp(&data.L[i], &calculated.L[i], sizeof(TLoadCase)), 0) << i;
        for (int i = first + 1; i < LoadCaseCount; ++i)
            EXPECT_EQ(std::memcmp(&data.L[i], &input.L[i], sizeof(TLoadCase)), 0) << i;
        EXPECT_EQ(data.L[first].TTS, input.L[first].TTS) << "its biology did not run";
        EXPECT_EQ(std::memcmp(&data.N, &input.N, sizeof data.N), 0) << "clarifier not computed";
    }
}

TEST(CalculationGuard, FaultInTheClarifiersCommonStartReachesTheCaller) {
    TData data = SmallPlant();
    data.L[loadcase::Design].TSAB = std::numeric_limits<double>::infinity();
    EXPECT_THROW(CalcAll(data), EArithmetic);
}

TEST(CalculationDriver, SecondRunStartsFromTheFirst) {
    TData once = SmallPlant();
    CalcAll(once);
    TData twice = once;
    CalcAll(twice);
    // The small plant has no phosphorus or nitrate carried between runs: a second run settles.
    EXPECT_TRUE(SameRecord(once, twice));
}

}  // namespace
}  // namespace tolvar
