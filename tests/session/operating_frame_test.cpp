/*
 * Checks the operating frame of a load case. Setup binds it to the record, a case index and a
 * topic string, and calculates that case in place. The result lines then depend on the treatment
 * goals and the procedure. Stores turn shown percentages back into fractions, the visible panels
 * follow the plant's process flags, and a typed sludge concentration becomes what the case
 * calculates with. The fixture's Shown reads the value a row displays for the frame's current
 * case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/calculation.h"
#include "session/frame_plant.h"
#include "session/operating_frame.h"

using namespace tolvar;

namespace {

using Lines = std::vector<std::string>;

// Same lookup as for load fields: an unknown row name throws with that name.
const TFieldSpec& Row(const char* name)
{
    const TFieldSpec* field = FindOperatingField(name);
    if (!field) throw std::invalid_argument(name);
    return *field;
}

// hintList precedes frame so the list exists before the frame is given it.
class OperatingFrame : public ::testing::Test {
protected:
    double Shown(const TFieldSpec& row) const { return ShownValue(row, data, frame.Index()); }

    TData data = test::FramePlant();
    Lines hintList;
    TOperatingFrameState frame{hintList};
};

TEST_F(OperatingFrame, ResultLinesFollowTheTreatmentGoals)
{
    using LC = TLoadCase;
    // One expected line: its label, the member it reads, the factor from stored to shown value,
    // its decimals and its unit.
    struct Expect {
        std::string_view label;
        double LC::*field;
        double scale;
        int decimals;
        std::string_view unit;
    };
    // These four sludge lines come first in every case.
    const Expect sludge[] = {
        {"Ammoniumstickstoff im Ablauf", &LC::SNH4an, 1, 1, "mg/l"},
        {"Nitratstickstoff im Ablauf", &LC::SNO3an, 1, 1, "mg/l"},
        {"Phosphat-P im Ablauf", &LC::SPO4an, 1, 1, "mg/l"},
        {"Vorhandenes Schlammalter", &LC::TTS, 1, 1, "d"},
    };
    const Expect nitrification[] = {
        {"Vorhandener Prozessfaktor", &LC::PF, 1, 2, ""},
        {"Nitrifikationsvolumen", &LC::VN, 1, 0, "m<sup>3</sup>"},
    };
    const Expect denitrification = {"Denitrifikationsvolumen", &LC::VD, 1, 0, "m<sup>3</sup>"};
    struct Case {
        const char* name;
        std::uint8_t goals;
        std::uint8_t procedure;
        std::vector<Expect> last;  // after the sludge lines
    };
    // Carbon removal shows only the sludge lines, and nitrification adds the process factor and
    // volume. Denitrification adds its volume and, except for simultaneous, one line for its
    // procedure. The recirculation is scaled by 100 to show as a percentage.
    const Case cases[] = {
        {"carbon removal", rz::CarbonRemoval, dv::Upstream, {}},
        {"nitrification", rz::CarbonRemoval | rz::Nitrification, dv::Upstream,
         {nitrification[0], nitrification[1]}},
        {"upstream", rz::CarbonRemoval | rz::Nitrification | rz::Denitrification, dv::Upstream,
         {nitrification[0], nitrification[1], denitrification,
          {"Minimal erf. Rezirkulation", &LC::RF_, 100, 0, "%"}}},
        {"simultaneous", rz::CarbonRemoval | rz::Nitrification | rz::Denitrification,
         dv::Simultaneous, {nitrification[0], nitrification[1], denitrification}},
        {"cascade", rz::CarbonRemoval | rz::Nitrification | rz::Denitrification, dv::Cascade,
         {nitrification[0], nitrification[1], denitrification,
          {"Max. Zulaufanteil in letzte Stufe", &LC::QKask_, 1, 0, "%"}}},
        {"intermittent", rz::CarbonRemoval | rz::Nitrification | rz::Denitrification,
         dv::Intermittent, {nitrification[0], nitrification[1], denitrification,
                            {"Maximale Taktzeit", &LC::tT_, 1, 1, "h"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh plant per case keeps one case's calculation out of the next.
        data = test::FramePlant();
        data.F.RZ = c.goals;
        for (TLoadCase& lc : data.L) lc.DV = c.procedure;
        // Case 1 reads the design case's results, as after any calculation.
        PrepareLoadCase(data, 0);
        CalcLoadCase(data, 0);
        PrepareLoadCase(data, 1);
        // Case 1 is calculated on a copy so that Setup's in-place calculation can be compared with
        // it.
        TData calculated = data;
        CalcLoadCase(calculated, 1);

        frame.Setup(&data, 1, "TTS");
        EXPECT_TRUE(SameRecord(data, calculated)) << "the frame calculates its case in place";
        std::vector<Expect> expected(std::begin(sludge), std::end(sludge));
        expected.insert(expected.end(), c.last.begin(), c.last.end());
        const std::vector<TResultLine>& lines = frame.ResultLines();
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Expect& e = expected[i];
            EXPECT_EQ(lines[i].Label, e.label);
            // Exact equality holds because both values come from the same calculation of the same
            // prepared record.
            EXPECT_EQ(lines[i].Value, calculated.L[1].*e.field * e.scale) << e.label;
            EXPECT_EQ(lines[i].Decimals, e.decimals) << e.label;
            EXPECT_EQ(lines[i].Unit, e.unit) << e.label;
        }
        // Without a plant that calculates, zero values could make the comparisons above pass
        // without a real calculation.
        EXPECT_GT(calculated.L[1].TTS, 0) << "a plant that calculates";
    }
}

TEST(ResultLine, ValueTextHasFixedDecimalsAndUnit)
{
    // A comma separates decimals, the value is rounded to the given decimals, and a space precedes
    // a non-empty unit: 12.345 at one decimal gives "12,3 mg/l".
    EXPECT_EQ((TResultLine{"", 12.345, 1, "mg/l"}.ValueText()), "12,3 mg/l");
    // 1.005 is held as a double slightly below 1.005, so two decimals give "1,00". An empty unit
    // adds no space.
    EXPECT_EQ((TResultLine{"", 1.005, 2, ""}.ValueText()), "1,00");
    // 87.5 is exact in binary and rounds to 88.
    EXPECT_EQ((TResultLine{"", 87.5, 0, "%"}.ValueText()), "88 %");
}

TEST_F(OperatingFrame, PercentagesShowTimesHundredAndStoreAsFractions)
{
    data.F.RZ |= rz::Denitrification;
    frame.Setup(&data, 6, "TTS;NV;PV");
    // The case holds the fractions 0.35 and 1; the frame shows them times 100.
    EXPECT_EQ(Shown(Row("VarVDV")), 35);
    EXPECT_EQ(Shown(Row("VarVBBakt")), 100);
    frame.Store(Row("VarVDV"), 40);
    EXPECT_EQ(data.L[6].VdV, 0.4);
    frame.Store(Row("VarVBBakt"), 80);
    EXPECT_EQ(data.L[6].fVBB, 0.8);
    // The nitrate target is no percentage and is stored as typed.
    frame.Store(Row("Var_SNO3an"), 6.5);
    EXPECT_EQ(data.L[6].SNO3an_, 6.5);
    EXPECT_EQ(Shown(Row("Var_SNO3an")), 6.5);
}

TEST_F(OperatingFrame, PanelsFollowTheProcess)
{
    using P = TOperatingPanel;
    struct Case {
        const char* name;
        std::uint8_t goals, upstream, ctype;
        double mixingTank;
        int index;
        std::vector<P> shown;
    };
    constexpr std::uint8_t deni = rz::CarbonRemoval | rz::Nitrification | rz::Denitrification;
    // The recirculation panel needs an upstream mixing tank with a volume above 0. With only
    // nitrification, just the sludge panel shows, even with a mixing tank and methanol.
    const Case cases[] = {
        {"nitrification", rz::CarbonRemoval | rz::Nitrification, ve::MixingTank, ct::Methanol, 300, 1,
         {P::SludgeConcentration}},
        {"upstream with mixing tank", deni, ve::MixingTank, ct::None, 300, 1,
         {P::SludgeConcentration, P::DenitrificationShare, P::MixingTankRecirculation, P::NitrateTarget}},
        {"mixing tank without volume", deni, ve::MixingTank, ct::None, 0, 1,
         {P::SludgeConcentration, P::DenitrificationShare, P::NitrateTarget}},
        {"carbon dosed, precipitation", deni | rz::Precipitation, 0, ct::Methanol, 300, 6,
         {P::SludgeConcentration, P::DenitrificationShare, P::NitrateTarget, P::DosedCod,
          P::Precipitation, P::ActiveVolume}},
    };
    for (const Case& c : cases) {
        data.F.RZ = c.goals;
        data.F.VE = c.upstream;
        data.F.CT = c.ctype;
        data.F.VAB = c.mixingTank;
        frame.Setup(&data, static_cast<std::uint8_t>(c.index), "TTS");
        std::vector<P> shown;
        // Panels are collected in enum order up to ActiveVolume, so each expected list must follow
        // that order.
        for (int p = 0; p <= static_cast<int>(P::ActiveVolume); ++p)
            if (frame.Shown(static_cast<P>(p))) shown.push_back(static_cast<P>(p));
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST_F(OperatingFrame, MixingTankRecirculationChangesOnlyItsBit)
{
    data.F.RZ |= rz::Denitrification;
    for (TLoadCase& lc : data.L) lc.DV = dv::Upstream | dv::EC;
    frame.Setup(&data, 1, "TTS");
    const std::vector<TResultLine> results = frame.ResultLines();
    TData expected = data;
    // Only the RM bit of case 1 may change.
    expected.L[1].DV |= dv::RM;
    frame.SetMixingTankRecirculation(true);
    EXPECT_TRUE(SameRecord(data, expected)) << "no recalculation";
    EXPECT_TRUE(frame.MixingTankRecirculation());
    // Setting the bit neither recalculates nor changes the number of result lines.
    EXPECT_EQ(frame.ResultLines().size(), results.size());
    frame.SetMixingTankRecirculation(false);
    // Clearing the bit restores exactly the earlier bits, EC included.
    EXPECT_EQ(data.L[1].DV, dv::Upstream | dv::EC);
}

TEST_F(OperatingFrame, TheTypedSludgeConcentrationIsWhatTheCaseCalculatesWith)
{
    struct Case {
        const char* name;
        std::uint8_t procedure;
        double stages;
        double factor;  // TSBB over TSAB; 0: the calculation keeps TSBB as it stands
    };
    const Case cases[] = {
        {"simultaneous", dv::Simultaneous, 3, 1},
        {"cascade, 2 stages", dv::Cascade, 2, 1.14},
        {"cascade, 3 stages", dv::Cascade, 3.7, 1.2},
        {"cascade, 4 stages", dv::Cascade, 4, 1.23},
        {"cascade, 5 stages", dv::Cascade, 5, 0},
    };
    for (const Case& c : cases) {
        for (const double typed : {3.3, 4.0, 2.87, 0.1, 5.55}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << typed);
            data = test::FramePlant();
            data.F.RZ |= rz::Denitrification;
            data.F.nKask = c.stages;
            for (TLoadCase& lc : data.L) lc.DV = c.procedure;
            for (int i = 1; i < LoadCaseCount; ++i) data.L[i].TSAB = 0;  // as in a new calculation
            // The design sludge age is where every case's iteration starts.
            PrepareLoadCase(data, 0);
            CalcLoadCase(data, 0);
            PrepareLoadCase(data, 3);
            frame.Setup(&data, 3, "TTS;NV;PV");
            // Storing the typed value recalculates case 3 from its prepared state.
            frame.Store(Row("VarTSBB"), typed);
            // Exact where a double of TSAB gives it; a stage factor above 1 skips a few.
            EXPECT_DOUBLE_EQ(data.L[3].TSBB, typed) << "after the calculation";
            EXPECT_EQ(Shown(Row("VarTSBB")), data.L[3].TSBB);
            // With a stage factor, TSAB is the typed value over the factor. For example, 3.3 at
            // 1.14 gives TSAB ≈ 2.8947, and times 1.14 that comes back to 3.3 within 1e-12.
            if (c.factor > 0)
                EXPECT_NEAR(data.L[3].TSAB * c.factor, typed, 1e-12);
            else
                EXPECT_EQ(data.L[3].TSAB, typed);
            // A positive Uesd shows that the case was calculated.
            EXPECT_GT(data.L[3].Uesd, 0);
            EXPECT_EQ(data.L[0].TSAB, 3.5) << "the design case keeps the clarifier page's";
        }
    }
}

TEST_F(OperatingFrame, LimitsOfSludgeAndDenitrificationShare)
{
    frame.Setup(&data, 2, "TTS;NV");
    // This is set after Setup, which works because LimitsFor reads the record each time it is
    // called.
    data.L[0].TSBB = 3.5;
    const TFieldLimits sludge = LimitsFor(Row("VarTSBB"), data, 2);
    // The maximum is the design case's TSBB, written with two decimals and a comma.
    EXPECT_EQ(sludge.Hint, "Maximum:  3,50 kg/m³");
    EXPECT_EQ(sludge.Max, 3.5);
    EXPECT_EQ(sludge.Min, 0);
    EXPECT_EQ(sludge.Lo, sludge.Hi) << "never a guide range";
    EXPECT_EQ(Row("VarTSBB").Decimals, 2);
    data.L[0].TSBB = 4.25;
    EXPECT_EQ(LimitsFor(Row("VarTSBB"), data, 2).Max, 4.25) << "the design case's, as it stands";

    // The share's limit is given in the shown percent, not as the stored fraction.
    const TFieldLimits share = LimitsFor(Row("VarVDV"), data, 2);
    EXPECT_EQ(share.Hint, "Maximum 60 %");
    EXPECT_EQ(share.Max, 60);
    EXPECT_EQ(Row("VarVDV").Decimals, 0);
    // All operating rows share one prompt, and only these two carry a limits hint.
    for (const TFieldSpec& row : OperatingFields()) {
        EXPECT_EQ(row.Prompt, "Gewählt:") << row.Name;
        EXPECT_EQ(row.WithHint, row.Name == "VarTSBB" || row.Name == "VarVDV") << row.Name;
    }
}

}  // namespace
