// The example calculations that come with the program, opened as the program opens them: their
// stored results against values computed independently from the inputs they hold
// (tests/reference/examples_reference.py, which also prints these tables; relative 1e-6), and
// the relations an engineer reads them by.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/file_bytes.h"
#include "data/checks.h"
#include "data/reference_expectations.h"
#include "data/temp_dir.h"
#include "platform/file_io.h"
#include "common/a131_session_access.h"
#include "session/a131_session.h"

namespace tolvar {
namespace {

using reference::ExpectClose;
using reference::TCaseExpectation;
using reference::TFieldExpectation;

// clang-format off
// ---- Large
const TCaseExpectation LargeCases[] = {
    {"TTS", &TLoadCase::TTS, {13.985989113861866, 13.621018992905599, 15.379793341736605, 13.737919937831416, 17.170059717061633, 53.35292514566831, 12.399501428814592}},
    {"TTSa", &TLoadCase::TTSa, {9.790192379703305, 10.89681519432448, 10.765855339215623, 9.61654395648199, 12.019041801943143, 37.347047601967816, 12.399501428814592}},
    {"PF", &TLoadCase::PF, {2.1431006293999024, 1.960649209340553, 5.163022021098354, 2.1050885014797793, 3.530593529320798, 8.175373692138923, 0.8370461662989243}},
    {"TSBB", &TLoadCase::TSBB, {3.5, 3.5, 3.5, 3.5, 3.5, 3.5, 0.0}},
    {"Uesd", &TLoadCase::Uesd, {5366.521990127882, 5513.103914087187, 4876.508849652747, 5465.024934813136, 4356.180221983894, 1408.3058215899066, 0.0}},
    {"SNH4n", &TLoadCase::SNH4n, {40.12998683806201, 39.37663614102941, 42.677994673133, 46.734793687173735, 39.154994735995544, 26.25689961847324, 0.0}},
    {"SNO3dmax", &TLoadCase::SNO3dmax, {40.948900144425394, 32.18160527119256, 44.63229651295398, 45.121787577689, 41.89594784404377, 29.901862796033377, 0.0}},
    {"SNO3d", &TLoadCase::SNO3d, {32.62998683806201, 32.18160527119256, 35.177994673133, 39.234793687173735, 31.654994735995544, 18.75689961847324, 0.0}},
    {"SNO3an", &TLoadCase::SNO3an, {8.0, 7.695030869836849, 8.0, 8.0, 8.0, 8.0, 0.0}},
    {"RF_", &TLoadCase::RF_, {4.016248354757751, 4.117151159897072, 4.334749334141625, 4.841849210896717, 3.894374341999443, 2.282112452309155, 0.0}},
    {"tT_", &TLoadCase::tT_, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"VdVmax", &TLoadCase::VdVmax, {0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"OVc", &TLoadCase::OVc, {6308.646709515501, 6120.309035257351, 6945.648668283252, 6681.723421793435, 5849.278815598998, 2341.3124523091547, 0.0}},
    {"OVn", &TLoadCase::OVn, {3451.1788680733325, 3386.390708128529, 3670.3075418894377, 4019.192257096941, 3030.596592566055, 1129.0466835943494, 0.0}},
    {"OVd", &TLoadCase::OVd, {-1892.5392366075966, -1866.5331057291683, -2040.3236910417138, -2275.6180338560766, -1652.3907252189674, -543.9500889357239, -0.0}},
    {"OVges", &TLoadCase::OVges, {7867.286340981237, 7640.166637656712, 8575.632519130975, 8425.297645034298, 7227.484682946086, 2926.4090469677803, 0.0}},
    {"OVh", &TLoadCase::OVh, {442.8428931433293, 431.2199668399806, 510.2475025425172, 485.0271437796605, 301.1451951227536, 129.06814813097117, 0.0}},
    {"SKSan", &TLoadCase::SKSan, {4.96241935483871, 4.98376719395013, 4.96241935483871, 4.47241935483871, 5.136890322580644, 5.98643870967742, 0.0}},
    {"SPO4an", &TLoadCase::SPO4an, {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.0}},
    {"FM", &TLoadCase::FM, {2.7096774193548376, 2.7096774193548376, 2.7096774193548376, 2.7096774193548376, 2.005161290322578, 0.37935483870967596, 0.0}},
    {"cs", &TLoadCase::cs, {0.0, 0.0, 11.23278820892176, 0.0, 12.459355897488564, 13.314019261884537, 0.0}},
    {"SOTR_", &TLoadCase::SOTR_, {0.0, 0.0, 981.801024112551, 0.0, 575.8988974020191, 245.00631853441152, 0.0}},
};
// Plant-wide results in TFData, one value per field. VBB_ 19423.53 is the required volume, and the
// engineer check requires the file's chosen VBB to lie between 19423.53 and 1.2 times that,
// 23308.24.
const TFieldExpectation<TFData> LargeGeneral[] = {
    {"TTS_", &TFData::TTS_, 12.399501428814592},
    {"TTSa_", &TFData::TTSa_, 8.679651000170214},
    {"PF_", &TFData::PF_, 1.9},
    {"VBB_", &TFData::VBB_, 19423.534163338703},
};
// Clarifier results in TNData. ANB 1610.07 against ANB_ 1540 meets the engineer checks that ANB_
// is positive and ANB is at least ANB_; HNB is not listed here, but it is checked against HNB_
// 4.43.
const TFieldExpectation<TNData> LargeClarifier[] = {
    {"ANB", &TNData::ANB, 1610.0662349647691},
    {"ANB_", &TNData::ANB_, 1540.0},
    {"qA", &TNData::qA, 1.3664034138621257},
    {"qA_", &TNData::qA_, 1.6},
    {"qSV", &TNData::qSV, 478.241194851744},
    {"qSV_", &TNData::qSV_, 500.0},
    {"TSBS", &TNData::TSBS, 12.599210498948732},
    {"TSRS", &TNData::TSRS, 8.819447349264111},
    {"TSZN_", &TNData::TSZN_, 3.7797631496846193},
    {"RV_", &TNData::RV_, 0.75},
    {"H1", &TNData::H1, 0.5712415168410605},
    {"H23", &TNData::H23, 2.600227475505112},
    {"H4", &TNData::H4, 1.3285310076538275},
    {"HNB_", &TNData::HNB_, 4.42875848315894},
    {"dNB_", &TNData::dNB_, 32.317092218299514},
};
// Inlet structure results in TEData, compared only through ExpectClose; the engineer checks do not
// read them.
const TFieldExpectation<TEData> LargeInlet[] = {
    {"dEB_", &TEData::dEB_, 7.001408606295148},
    {"VEB", &TEData::VEB, 96.25000000000001},
    {"vzd", &TEData::vzd, 0.48611111111111116},
    {"GEB", &TEData::GEB, 22.961365678665462},
    {"FrD", &TEData::FrD, 0.46310307162388437},
};
// Aeration results in TAData. SOTRmax_, SOTRmin_ and SOTRavg_ equal the SOTR_ of load cases 2, 5
// and 4 in LargeCases. QLmax 12515.23 is at least QLmax_ 10531.65, and SOTRmax 1131.48 is at least
// SOTRmax_ 981.80, as the engineer checks require.
const TFieldExpectation<TAData> LargeAeration[] = {
    {"A0", &TAData::A0, 25.65700692041521},
    {"A1", &TAData::A1, -0.19793937761190852},
    {"B0", &TAData::B0, 21.948799999999995},
    {"B1", &TAData::B1, 0.3959286763311393},
    {"SOTRmax_", &TAData::SOTRmax_, 981.801024112551},
    {"SOTRmin_", &TAData::SOTRmin_, 245.00631853441152},
    {"SOTRavg_", &TAData::SOTRavg_, 575.8988974020191},
    {"nBelMin", &TAData::nBelMin, 1313.0},
    {"QLmin", &TAData::QLmin, 1866.8229704280154},
    {"SOTRmin", &TAData::SOTRmin, 234.135},
    {"QLavg", &TAData::QLavg, 5416.661985842422},
    {"QLmax_", &TAData::QLmax_, 10531.651736382837},
    {"QLmax", &TAData::QLmax, 12515.22658980529},
    {"SOTRmax", &TAData::SOTRmax, 1131.4813243104672},
    {"dPmax", &TAData::dPmax, 641.1203441740256},
    {"Pk", &TAData::Pk, 257.36841512774},
};
// ---- Small
const TCaseExpectation SmallCases[] = {
    {"TTS", &TLoadCase::TTS, {25.935164218245095, 25.0, 27.702748948440558, 25.0, 31.067447886427438, 81.17144969264454, 25.0}},
    {"TTSa", &TLoadCase::TTSa, {15.042395246582156, 25.0, 16.067594390095525, 25.0, 18.019119774127915, 51.94972780329251, 25.0}},
    {"PF", &TLoadCase::PF, {3.2928225994277436, 4.498216163108239, 7.705597098259327, 1.6876609335955917, 5.2931164336500744, 11.371941432244235, 1.6876609335955917}},
    {"TSBB", &TLoadCase::TSBB, {4.0, 0.0, 4.0, 0.0, 4.0, 4.0, 0.0}},
    {"Uesd", &TLoadCase::Uesd, {130.56087583282718, 0.0, 121.68055626553198, 0.0, 109.20418918872399, 41.62434000172623, 0.0}},
    {"SNH4n", &TLoadCase::SNH4n, {47.61220715048392, 0.0, 49.36061780361155, 0.0, 47.06440545929928, 34.30227553580933, 0.0}},
    {"SNO3dmax", &TLoadCase::SNO3dmax, {38.337905386374274, 0.0, 40.74502669640575, 0.0, 38.5986591769199, 25.137230745928843, 0.0}},
    {"SNO3d", &TLoadCase::SNO3d, {38.337905386374274, 0.0, 40.74502669640575, 0.0, 38.5986591769199, 25.137230745928843, 0.0}},
    {"SNO3an", &TLoadCase::SNO3an, {10.274301764109644, 0.0, 9.615591107205795, 0.0, 9.465746282379378, 10.165044789880486, 0.0}},
    {"RF_", &TLoadCase::RF_, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"tT_", &TLoadCase::tT_, {4.076058558255888, 0.0, 3.6796101853431273, 0.0, 4.273869106335813, 10.951597026392124, 0.0}},
    {"VdVmax", &TLoadCase::VdVmax, {0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"OVc", &TLoadCase::OVc, {174.04191969052448, 0.0, 184.96948627257214, 0.0, 157.7030932085585, 66.56711104940416, 0.0}},
    {"OVn", &TLoadCase::OVn, {102.36624537354042, 0.0, 106.12532827776482, 0.0, 91.0696245637441, 36.874946200995026, 0.0}},
    {"OVd", &TLoadCase::OVd, {-55.589962810242696, -0.0, -59.08028870978834, -0.0, -50.37125022588047, -18.22449229079841, -0.0}},
    {"OVges", &TLoadCase::OVges, {220.81820225382222, 0.0, 232.01452584054866, 0.0, 198.4014675464221, 85.21756495960078, 0.0}},
    {"OVh", &TLoadCase::OVh, {26.158832311550196, 0.0, 27.341234585446788, 0.0, 14.252978990403886, 3.67878542038679, 0.0}},
    {"SKSan", &TLoadCase::SKSan, {3.6207988765123247, 0.0, 3.666908622495594, 0.0, 3.8173977602334435, 4.538446864708366, 0.0}},
    {"SPO4an", &TLoadCase::SPO4an, {7.0, 0.0, 7.0, 0.0, 6.6, 4.9, 0.0}},
    {"FM", &TLoadCase::FM, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"cs", &TLoadCase::cs, {0.0, 0.0, 10.448016346848112, 0.0, 11.58889063578762, 12.383843468172454, 0.0}},
    {"SOTR_", &TLoadCase::SOTR_, {0.0, 0.0, 55.019499007076206, 0.0, 28.450527215976734, 7.281137507647913, 0.0}},
};
// The small example stores zero for TTSa_ and PF_. Its VBB_ of 822.71 bounds the chosen VBB
// between 822.71 and 987.25 in the engineer check.
const TFieldExpectation<TFData> SmallGeneral[] = {
    {"TTS_", &TFData::TTS_, 25.0},
    {"TTSa_", &TFData::TTSa_, 0.0},
    {"PF_", &TFData::PF_, 0.0},
    {"VBB_", &TFData::VBB_, 822.7100303465922},
};
// ANB 73.63 against ANB_ 51.2 meets the same required-surface check as the large example.
const TFieldExpectation<TNData> SmallClarifier[] = {
    {"ANB", &TNData::ANB, 73.63107781851078},
    {"ANB_", &TNData::ANB_, 51.2},
    {"qA", &TNData::qA, 1.0864977448406723},
    {"qA_", &TNData::qA_, 1.9333333333333333},
    {"qSV", &TNData::qSV, 434.5990979362689},
    {"qSV_", &TNData::qSV_, 625.0},
    {"TSBS", &TNData::TSBS, 13.572088082974531},
    {"TSRS", &TNData::TSRS, 9.500461658082171},
    {"TSZN_", &TNData::TSZN_, 4.222427403592077},
    {"RV_", &TNData::RV_, 0.9583333333333334},
    {"H1", &TNData::H1, 0.5181221330095205},
    {"H23", &TNData::H23, 2.3409087775203576},
    {"H4", &TNData::H4, 1.4409690894701217},
    {"HNB_", &TNData::HNB_, 4.281877866990479},
    {"dNB_", &TNData::dNB_, 8.452210639261207},
};
const TFieldExpectation<TEData> SmallInlet[] = {
    {"dEB_", &TEData::dEB_, 2.3788321548703615},
    {"VEB", &TEData::VEB, 8.0},
    {"vzd", &TEData::vzd, 0.7999999999999999},
    {"GEB", &TEData::GEB, 35.85168519523672},
    {"FrD", &TEData::FrD, 0.3519570461574835},
};
// nBelMin 43 is the count the file's nBel must reach. As in the large example, the three SOTR_
// summaries equal SmallCases' SOTR_ of load cases 2, 5 and 4.
const TFieldExpectation<TAData> SmallAeration[] = {
    {"A0", &TAData::A0, 29.9657460044053},
    {"A1", &TAData::A1, -0.20945336562894976},
    {"B0", &TAData::B0, 14.81121330305297},
    {"B1", &TAData::B1, 0.3479233034203072},
    {"SOTRmax_", &TAData::SOTRmax_, 55.019499007076206},
    {"SOTRmin_", &TAData::SOTRmin_, 7.281137507647913},
    {"SOTRavg_", &TAData::SOTRavg_, 28.450527215976734},
    {"nBelMin", &TAData::nBelMin, 43.0},
    {"QLmin", &TAData::QLmin, 200.0},
    {"SOTRmin", &TAData::SOTRmin, 16.4},
    {"QLavg", &TAData::QLavg, 360.68003493860704},
    {"QLmax_", &TAData::QLmax_, 830.4056559506718},
    {"QLmax", &TAData::QLmax, 1239.3753087392697},
    {"SOTRmax", &TAData::SOTRmax, 75.8335112599585},
    {"dPmax", &TAData::dPmax, 488.37708194815184},
    {"Pk", &TAData::Pk, 20.07107077022734},
};
// clang-format on

struct TExample {
    // File is a name resolved against TOLVAR_EXAMPLES. The spans view the static tables above, so
    // a TExample holds no values of its own.
    const char* File;
    // Each row's values are indexed by load case, in the order of the record's L array.
    std::span<const TCaseExpectation> Cases;
    std::span<const TFieldExpectation<TFData>> General;
    std::span<const TFieldExpectation<TNData>> Clarifier;
    std::span<const TFieldExpectation<TEData>> Inlet;
    std::span<const TFieldExpectation<TAData>> Aeration;
};

// Each example file is paired with its own full set of tables; every test below loops over all of
// them.
const TExample Examples[] = {
    {"Beispiel_20000_Denitrifikation.gde", LargeCases, LargeGeneral, LargeClarifier, LargeInlet,
     LargeAeration},
    {"Beispiel_Schlammstabilisierung.gde", SmallCases, SmallGeneral, SmallClarifier, SmallInlet,
     SmallAeration},
};

// The pointer-to-member type ties a table to Rec, so a table compiles only against the record type
// it was written for. Each failure names the file and the field.
template <typename Rec>
void ExpectFields(const Rec& rec, std::span<const TFieldExpectation<Rec>> table,
                  const std::string& file)
{
    for (const auto& row : table) ExpectClose(rec.*row.field, row.value, file + ": " + row.name);
}

class ExampleCalculations : public ::testing::Test {
protected:
    // Runs before every test, so each test has a fresh TempDir. The compressor catalogue is copied
    // from TOLVAR_TEMPLATES into it, so the directory given to each session holds the catalogue.
    ExampleCalculations()
    {
        const std::string catalogue(CompressorCatalogueFileName);
        std::filesystem::copy_file(std::filesystem::path(TOLVAR_TEMPLATES) / catalogue,
                                   dir.File(catalogue));
    }

    // The record with its notes and selected compressors, as the program opens the file.
    TA131Session& Open(const TExample& e)
    {
        // Each call destroys the previous session, so a reference from an earlier Open is valid
        // only until the next one; each loop iteration therefore uses only its own. InitData must
        // come before ReadData.
        session = std::make_unique<TA131Session>(dir.File(""));
        session->InitData();
        session->ReadData(std::string(TOLVAR_EXAMPLES) + "/" + e.File);
        return *session;
    }

    // dir is declared before session, so destruction runs in reverse: the session goes first, then
    // the temporary directory.
    TempDir dir;
    std::unique_ptr<TA131Session> session;
};

TEST_F(ExampleCalculations, StoredResultsMatchTheIndependentReference)
{
    for (const TExample& e : Examples) {
        const TData& data = Open(e).Record();
        for (int i = 0; i < LoadCaseCount; ++i) {
            // Inactive load cases are skipped, so their reference values, mostly zeros, are never
            // compared.
            if (!IsActive(data.L[i])) continue;
            for (const TCaseExpectation& row : e.Cases)
                ExpectClose(data.L[i].*row.field, row.values[i],
                            std::string(e.File) + ": " + row.name + " of load case " +
                                std::to_string(i));
        }
        // The plant-wide records are compared once per file, after all load cases.
        ExpectFields(data.F, e.General, e.File);
        ExpectFields(data.N, e.Clarifier, e.File);
        ExpectFields(data.E, e.Inlet, e.File);
        ExpectFields(data.A, e.Aeration, e.File);
    }
}

// The files hold what the program computes today: recalculating one changes no byte.
TEST_F(ExampleCalculations, RecalculatingChangesNothing)
{
    for (const TExample& e : Examples) {
        TA131Session& s = Open(e);
        // The QLV of every selected compressor row is captured before recalculating, because
        // SameRecord covers only the record. The compressors are checked separately afterwards,
        // with exact equality.
        TDataSet& selected = test::SelectedOf(s);
        const TField& QLV = selected.FieldByName("QLV");
        std::vector<double> stored;
        for (std::size_t row = 0; row < selected.RecordCount(); ++row)
            stored.push_back(QLV.AsFloatAt(row));
        // BeginEdit must precede Calculate. The check then compares DlgData after the calculation
        // with the Record as opened.
        s.BeginEdit();
        s.Calculate();
        EXPECT_TRUE(SameRecord(s.DlgData(), s.Record()))
            << e.File << ": tools/make_examples writes them again";
        for (std::size_t row = 0; row < stored.size(); ++row)
            EXPECT_EQ(QLV.AsFloatAt(row), stored[row]) << e.File << " compressor " << row;
    }
}

// Opened and saved again, an example keeps every byte of its record, notes and compressors.
TEST_F(ExampleCalculations, SaveAgainUnchanged)
{
    namespace fs = std::filesystem;
    for (const TExample& e : Examples) {
        // The copy is saved into the temporary directory under the example's own name. Each of its
        // three files is then compared byte for byte with the shipped file of the same extension.
        const std::string copy = dir.File(e.File);
        Open(e).SaveData(copy);
        for (const char* ext : {".gde", ".gdx", ".vda"}) {
            // append changes the temporary path in place, and replace_extension swaps the .gde for
            // each extension in turn. An unreadable shipped file becomes "<missing>", so the
            // comparison fails instead of throwing.
            const fs::path shipped = fs::path(TOLVAR_EXAMPLES).append(e.File).replace_extension(ext);
            EXPECT_EQ(test::ReadFileBytes(fs::path(copy).replace_extension(ext).string()),
                      test::ReadFileBytes(shipped.string()).value_or("<missing>"))
                << shipped;
        }
    }
}

// What made the earlier examples unconvincing: a clarifier without a required surface, a
// lowest-temperature case without nitrate and recirculation, oxygen peaks below the daily mean,
// an aeration without aerators or compressors, red messages.
TEST_F(ExampleCalculations, ReadAsAnEngineerExpects)
{
    for (const TExample& e : Examples) {
        TA131Session& s = Open(e);
        const TData& data = s.Record();
        // Failure messages carry the file name, and inside the loop also the load case.
        SCOPED_TRACE(e.File);
        // The chosen aeration volume must reach the required VBB_ and exceed it by at most 20
        // percent.
        EXPECT_GE(data.F.VBB, data.F.VBB_);
        EXPECT_LE(data.F.VBB, 1.2 * data.F.VBB_);
        for (int i = 0; i < LoadCaseCount; ++i) {
            const TLoadCase& L = data.L[i];
            if (!IsActive(L)) continue;
            SCOPED_TRACE("load case " + std::to_string(i));
            EXPECT_GT(L.TSBB, 2.5);
            EXPECT_GE(L.T, 10);
            // Masking with dv::ProcedureMask lets an upstream design with extra flags, such as RM,
            // still count as upstream.
            if ((L.DV & dv::ProcedureMask) == dv::Upstream) {
                EXPECT_GT(L.SNO3an, 1);
                EXPECT_GT(L.RF_, 1);
            }
            // Only the maximum and minimum oxygen-demand cases are checked. The peak hourly demand
            // must reach the daily demand spread evenly over 24 hours; for example, an OVges of
            // 8575.63 needs an OVh of at least 357.32.
            if (i == loadcase::MaxOxygenDemand || i == loadcase::MinOxygenDemand) {
                EXPECT_GE(L.OVh, L.OVges / 24);
            }
            // The list is seeded with one "*" entry and passed to CheckTopicLines. Every line it
            // holds afterwards must lack the colour #FF0000.
            std::vector<std::string> lines{"*"};
            CheckTopicLines(data, static_cast<std::uint8_t>(i), lines);
            for (const std::string& line : lines)
                EXPECT_EQ(line.find("#FF0000"), std::string::npos) << line;
        }
        // The clarifier needs a positive chosen surface, a required surface at least that large,
        // and a depth HNB at least HNB_.
        EXPECT_GT(data.N.ANB_, 0);
        EXPECT_GE(data.N.ANB, data.N.ANB_);
        EXPECT_GE(data.N.HNB, data.N.HNB_);
        // The aeration needs a named aerator, at least nBelMin of them, at least one selected
        // compressor, and air flow and oxygen capacity at least their required values. Notes must
        // also be present.
        EXPECT_FALSE(data.A.BelName.Get().empty());
        EXPECT_GE(data.A.nBel, data.A.nBelMin);
        EXPECT_GT(s.SelectedCompressors().RecordCount(), 0u);
        EXPECT_GE(data.A.QLmax, data.A.QLmax_);
        EXPECT_GE(data.A.SOTRmax, data.A.SOTRmax_);
        EXPECT_FALSE(s.Notes().empty());
        // Other programs read the numbers through the data sets: all of them within reach.
        for (const TDataSet* set : s.DataSets())
            for (std::size_t f = 0; f < set->FieldCount(); ++f) {
                const TField& field = set->Fields(f);
                if (!field.IsNumeric()) continue;
                for (std::size_t row = 0; row < set->RecordCount(); ++row) {
                    if (!field.IsNullAt(row)) {
                        EXPECT_LT(std::fabs(field.AsFloatAt(row)), 1e15) << field.FieldName();
                    }
                }
            }
    }
}

}  // namespace
}  // namespace tolvar
