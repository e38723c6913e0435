/*
 * Tests the check-line generator. CheckTopic takes a topic code, a record and a load-case index,
 * and appends formatted notice lines to a caller's list; CheckHints must give the same lines. Each
 * test starts from a zeroed TData and sets only the fields a rule reads. It then compares the
 * appended lines with lines built from the colour wrappers and the message texts, so the exact
 * bytes, the order of lines within a block and the order of blocks under "*" are all fixed. Most
 * rule tests are TopicCase tables that pair a setup function with the lines it must produce.
 * DecimalSeparator changes the global FormatSettings for one scope, and the formatting tests
 * depend on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/checks.h"
#include "platform/format_settings.h"
#include "resources/texts.h"

using namespace tolvar;
namespace msg = texts::checks;

namespace {

using Lines = std::vector<std::string>;

// Runs CheckTopic into a fresh list and returns it. CheckTopic appends and does not clear (see
// CodeMatching), so the empty local list is what limits the result to this one run. The index
// defaults to the design case 0.
Lines LinesOf(const std::string& code, const TData& data, std::uint8_t index = 0)
{
    Lines lines;
    CheckTopic(code, data, index, lines);
    return lines;
}

// A clarifier that passes every test of "ANB" and "HNB".
void SoundClarifier(TData& d)
{
    // Circular keeps the funnel rules out. qSV 400 stays under its limit of 420 and qA 0.55 under
    // 0.6, but not far enough under both for the "higher loading" notice, which the tests below
    // first give at qSV 370 with qA 0.5 against 0.56.
    d.N.NT = nt::Circular;
    d.N.ANB = 1000;
    d.N.QNB = 500;
    d.N.qA = 0.55;
    d.N.qA_ = 0.6;
    d.N.qSV = 400;
    d.N.qSV_ = 420;
    // The zones need 2 + 1 = 3 m. The "exactly fill" row below shows that a 4 m tank offers 3.5 m
    // once its freeboard is taken off, so these depths pass.
    d.N.HNB = 4;
    d.N.H23 = 2;
    d.N.H4 = 1;
    // The inlet diameter equals its required value, and the inlet rule fires only when the
    // required value is larger.
    d.N.dEB = 5;
    d.E.dEB_ = 5;
}

// A record that gives at least one line in every block but "PF", for index 0.
TData EveryBlockFires()
{
    TData d{};
    // All five goal bits are set, so the stabilisation rule fires on the load of 15000, which is
    // above 12000, and the primary clarifier set below fires the "VE" rule.
    d.F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Stabilisation | rz::Denitrification |
             rz::Precipitation;
    d.F.VE = ve::PrimaryClarifier;
    d.F.BDCCSBZ = 15000;
    d.F.TTS_ = 25;
    // Every case starts at 12 degrees with an acid capacity of 2. Case 0 is then changed so that
    // only it breaks the "T" and "PH" limits.
    for (TLoadCase& lc : d.L) {
        lc.T = 12;
        lc.SKSan = 2;
    }
    TLoadCase& lc = d.L[0];
    // Case 0 at 21 degrees is outside 8 to 20 and fires "T". Case 1 at 22 is warmer than case 0
    // and fires "T1". Case 2 stays at 12, colder than 21, and fires "T2".
    lc.T = 21;
    // The dissolved COD of 320 is above the COD of 300, which fires "ZB".
    lc.CCSBzb = 300;
    lc.SCSBzb = 320;
    // Nitrate 15 is 150 % of its target of 10, which fires "NV". The required recirculation of 6
    // is above 5 and fires "RF".
    lc.SNO3an = 15;
    lc.SNO3an_ = 10;
    lc.RF = 4;
    lc.RF_ = 6;
    // Phosphate 1.5 against a target of 1 fires "PV", because precipitation is among the goals.
    // The sludge age of 20 under the design value of 25 fires "TTS".
    lc.SPO4an = 1.5;
    lc.SPO4an_ = 1;
    lc.TTS = 20;
    // An acid capacity of 1 is under the 1.5 limit shown in the "PH" rows, and case 0 is always
    // judged.
    lc.SKSan = 1;
    d.L[1].T = 22;
    SoundClarifier(d);
    // "TE" gives its grey summary line even for a record of zeros, so these values only need to be
    // printable.
    d.N.TSBS = 9.876;
    d.N.TSRS = 6.5;
    // The required inlet of 5.5 above the 5 set by SoundClarifier fires the inlet line under
    // "HNB". A Froude number of 1.5 above 1 fires "ENB".
    d.E.dEB_ = 5.5;
    d.E.FrD = 1.5;
    // The least transfer of 12 above the lowest need of 10 fires "SOTR". "PF" is the one code that
    // this record does not fire, so NitrificationShort covers it.
    d.A.SOTRmin_ = 10;
    d.A.SOTRmin = 12;
    return d;
}

// Goal "with nitrification", low process factors everywhere: "PF" fires, "RZ" and "VE" do not.
TData NitrificationShort()
{
    TData d{};
    // Nitrification without stabilisation: "PF" judges PF 1.1 against the design factor 1.6 in
    // every case.
    d.F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Denitrification;
    d.F.VE = ve::MixingTank;
    d.F.PF_ = 1.6;
    for (TLoadCase& lc : d.L) {
        lc.PF = 1.1;
        lc.VdV = 0.4;
        lc.SNO3an = 5;
        lc.SNO3an_ = 8;
        // 7 degrees is outside 8 to 20 ("T"), and a required recirculation of 7 is above 5 ("RF").
        // These lines give the "*" order test lines from several blocks for this record as well.
        lc.T = 7;
        lc.RF_ = 7;
    }
    // A funnel tank with a slope of 1.5 fires the funnel-slope-low rule. A depth of 3 under the
    // required 4 fires the too-shallow rule.
    d.N.NT = nt::Funnel;
    d.N.HNB = 3;
    d.N.HNB_ = 4;
    d.N.xNB = 1.5;
    return d;
}

// Block codes in the order "*" is expected to run them. AllRunsEveryBlockInOrder concatenates
// per-code results in exactly this order, and CheckHints is compared across all of them.
const char* const kCodes[] = {"RZ", "VE", "ZB", "T", "T1", "T2", "NV", "RF", "PV",
                              "TTS", "PF", "PH", "TE", "ANB", "HNB", "ENB", "SOTR"};

// One table row: a label for failure messages, the code and load-case index to check, a setup run
// on a zeroed record (captureless lambdas convert to the function pointer), and the exact lines
// expected.
struct TopicCase {
    const char* what;
    const char* code;
    std::uint8_t index;
    void (*setup)(TData&);
    Lines expected;
};

}  // namespace

TEST(CheckLines, ColouredLineBytes)
{
    // Text goes into the font tag unescaped, "<BR>" and "&" included, and "<br>" is appended
    // before the closing tag. An empty text therefore still yields a full line.
    EXPECT_EQ(RedLineTopic("a<BR>b"), "<font color=\"#FF0000\">a<BR>b<br></font>");
    EXPECT_EQ(BlueLineTopic(""), "<font color=\"#0000FF\"><br></font>");
    EXPECT_EQ(GreenLineTopic("x & y"), "<font color=\"#008000\">x & y<br></font>");
    EXPECT_EQ(GreyLineTopic("ä"), "<font color=\"#808080\">ä<br></font>");
    // Each Hint wrapper must produce the same bytes as its Topic wrapper.
    EXPECT_EQ(RedLineHint("t"), RedLineTopic("t"));
    EXPECT_EQ(BlueLineHint("t"), BlueLineTopic("t"));
    EXPECT_EQ(GreenLineHint("t"), GreenLineTopic("t"));
    EXPECT_EQ(GreyLineHint("t"), GreyLineTopic("t"));
}

// Each case's record fires what `expected` lists; a record of zeros must not fire the
// rules under test, so the "quiet" rows set values just on the passing side of a limit.
TEST(CheckTopic, RulesPerTopic)
{
    // These lines recur in several rows, so they are built once from the wrappers and the message
    // texts.
    const std::string sludgeLow = RedLineTopic(msg::SludgeAgeTooLow);
    const std::string factorLow = RedLineTopic(msg::ProcessFactorTooLow);
    const std::string enlarge = GreyLineTopic(msg::MeasureEnlargeTank);
    const std::string raiseTs = GreyLineTopic(msg::MeasureRaiseSludgeConcentration);
    const std::string shrinkVd = GreyLineTopic(msg::MeasureReduceDenitrificationShare);

    const TopicCase cases[] = {
        {"stabilisation, large plant", "RZ", 0,
         [](TData& d) { d.F.RZ = rz::Stabilisation; d.F.BDCCSBZ = 12000.01; },
         {BlueLineTopic(msg::AerobicStabilisationNotAdvised)}},
        {"stabilisation, load 12000 passes", "RZ", 0,
         [](TData& d) { d.F.RZ = rz::Stabilisation; d.F.BDCCSBZ = 12000; }, {}},
        {"large plant without stabilisation", "RZ", 0,
         [](TData& d) { d.F.RZ = rz::Nitrification; d.F.BDCCSBZ = 50000; }, {}},

        {"primary clarification with stabilisation", "VE", 0,
         [](TData& d) { d.F.RZ = rz::Stabilisation; d.F.VE = ve::PrimaryClarifier; },
         {BlueLineTopic(msg::PrimaryClarificationPointless)}},
        {"mixing tank with stabilisation", "VE", 0,
         [](TData& d) { d.F.RZ = rz::Stabilisation; d.F.VE = ve::MixingTank; }, {}},

        {"all inflow faults, in order", "ZB", 4,
         [](TData& d) {
             // COD basis with a COD of 0 gives the input-required line. The dissolved COD of 10 is
             // above that 0, and the ammonium of 41 is above the TKN of 40. The expected order is
             // dissolved, input-required, ammonium.
             d.F.Modus = modus::CodBasis;
             d.L[4].SCSBzb = 10;
             d.L[4].SNH4zb = 41;
             d.L[4].CTKNzb = 40;
         },
         {RedLineTopic(msg::DissolvedCodAboveCod), RedLineTopic(msg::CodInputRequired),
          RedLineTopic(msg::AmmoniumAboveTkn)}},
        {"equal inflow values pass; COD basis with COD given", "ZB", 4,
         [](TData& d) {
             // Equal pairs raise nothing, so both comparisons are strict.
             d.F.Modus = modus::CodBasis;
             d.L[4].CCSBzb = d.L[4].SCSBzb = 300;
             d.L[4].SNH4zb = d.L[4].CTKNzb = 40;
         },
         {}},
        {"zero COD without COD basis", "ZB", 0, [](TData& d) { d.F.Modus = modus::Tank; }, {}},

        {"7.99 degrees", "T", 3, [](TData& d) { d.L[3].T = 7.99; },
         {RedLineTopic(msg::TemperatureOutOfRange)}},
        {"20.01 degrees", "T", 3, [](TData& d) { d.L[3].T = 20.01; },
         {RedLineTopic(msg::TemperatureOutOfRange)}},
        {"8 degrees", "T", 3, [](TData& d) { d.L[3].T = 8; d.L[0].T = 2; }, {}},
        {"20 degrees", "T", 3, [](TData& d) { d.L[3].T = 20; d.L[0].T = 30; }, {}},

        {"case 1 warmer, asked for case 5", "T1", 5,
         [](TData& d) { d.L[0].T = 12; d.L[1].T = 12.5; },
         {RedLineTopic(msg::TemperatureAboveDesign)}},
        {"case 1 as warm", "T1", 1, [](TData& d) { d.L[0].T = 12; d.L[1].T = 12; }, {}},
        {"case 2 colder, asked for case 6", "T2", 6,
         [](TData& d) { d.L[0].T = 12; d.L[2].T = 11.5; },
         {RedLineTopic(msg::TemperatureBelowDesign)}},
        {"case 2 as cold", "T2", 2, [](TData& d) { d.L[0].T = 12; d.L[2].T = 12; }, {}},

        {"nitrogen deficiency alone", "NV", 0,
         [](TData& d) {
             // Nitrate at 20 is twice its target of 10, yet only the deficiency line is expected.
             // The deficiency status takes the place of the above-target notice.
             d.F.RZ = rz::Denitrification;
             d.L[0].Status = lcstatus::NitrogenDeficiency;
             d.L[0].SNO3an = 20;
             d.L[0].SNO3an_ = 10;
         },
         {RedLineTopic(msg::NitrogenDeficiency)}},
        {"no denitrification chosen", "NV", 0,
         [](TData& d) { d.L[0].SNO3an = 20; d.L[0].SNO3an_ = 10; }, {}},
        {"upstream procedure, target 1", "NV", 0,
         [](TData& d) {
             // Upstream denitrification with a nitrate target of 1 gives the target-too-low line.
             d.F.RZ = rz::Denitrification;
             d.L[0].DV = dv::Upstream;
             d.L[0].SNO3an_ = 1;
         },
         {RedLineTopic(msg::NitrateTargetTooLow)}},
        {"upstream with RM, target 1: rules 4 and 5 instead", "NV", 0,
         [](TData& d) {
             // Adding RM to the same target of 1 drops the target-too-low line. Nitrate at 0.5,
             // under its target, then gives the two lines of rules 4 and 5.
             d.F.RZ = rz::Denitrification;
             d.L[0].DV = dv::Upstream | dv::RM;
             d.L[0].SNO3an_ = 1;
             d.L[0].SNO3an = 0.5;
         },
         {BlueLineTopic(msg::DenitrificationPotentialAboveNeed),
          GreyLineTopic(msg::DenitrificationShareMayShrink)}},
        {"nitrate within 90 to 110 percent of its target", "NV", 0,
         [](TData& d) {
             // 10.9 is 109 % of 10, inside the band. A nitrate to denitrify of 99 shows that
             // nothing else is judged there.
             d.F.RZ = rz::Denitrification;
             d.L[0].SNO3an = 10.9;
             d.L[0].SNO3an_ = 10;
             d.L[0].SNO3d0 = 99;
         },
         {}},

        {"required recirculation above 5", "RF", 3, [](TData& d) { d.L[3].RF_ = 5.01; },
         {BlueLineTopic(msg::RecirculationVeryHigh)}},
        {"required recirculation 5", "RF", 3, [](TData& d) { d.L[3].RF_ = 5; }, {}},

        {"phosphorus deficiency alone", "PV", 0,
         [](TData& d) {
             // Only the deficiency line is expected here, although the mixing-tank volume stays 0
             // below the peak flow of 100.
             d.F.VE = ve::MixingTank;
             d.L[0].QT = 100;
             d.L[0].Status = lcstatus::PhosphorusDeficiency;
         },
         {RedLineTopic(msg::PhosphorusDeficiency)}},
        {"mixing tank small, phosphate high", "PV", 1,
         [](TData& d) {
             // A volume of 99 below case 1's peak flow of 100 fires tank-too-small. Phosphate 1.1
             // above 1 adds the blue line, because precipitation is a goal. The row below shows
             // that equal values pass both rules.
             d.F.VE = ve::MixingTank;
             d.F.RZ = rz::Precipitation;
             d.F.VAB = 99;
             d.L[1].QT = 100;
             d.L[1].SPO4an = 1.1;
             d.L[1].SPO4an_ = 1;
         },
         {RedLineTopic(msg::MixingTankTooSmall), BlueLineTopic(msg::PhosphateAboveTarget)}},
        {"mixing tank as large as the peak flow, phosphate at target", "PV", 1,
         [](TData& d) {
             d.F.VE = ve::MixingTank;
             d.F.RZ = rz::Precipitation;
             d.F.VAB = d.L[1].QT = 100;
             d.L[1].SPO4an = d.L[1].SPO4an_ = 1;
         },
         {}},
        {"phosphate high without precipitation", "PV", 1,
         [](TData& d) { d.L[1].SPO4an = 3; d.L[1].SPO4an_ = 1; }, {}},

        {"carbon removal, design case, sludge age short", "TTS", 0,
         [](TData& d) {
             // 9.8 is 2 % short of 10. A design-case sludge concentration of 3, below the
             // clarifier's 4, adds the raise-concentration measure after the enlarge measure.
             d.F.RZ = rz::CarbonRemoval;
             d.F.TTS_ = 10;
             d.L[0].TTS = 9.8;
             d.L[0].TSBB = 3;
             d.N.TSZN_ = 4;
         },
         {sludgeLow, enlarge, raiseTs}},
        {"carbon removal judged only for the design case", "TTS", 2,
         [](TData& d) {
             // With carbon removal alone, case 2 gives nothing even though both sludge ages are
             // half the design value. The next row shows 9.95, which is 0.5 % short, passing for
             // case 0.
             d.F.RZ = rz::CarbonRemoval;
             d.F.TTS_ = 10;
             d.L[0].TTS = d.L[2].TTS = 5;
         },
         {}},
        {"carbon removal, sludge age within one percent", "TTS", 0,
         [](TData& d) { d.F.RZ = rz::CarbonRemoval; d.F.TTS_ = 10; d.L[0].TTS = 9.95; }, {}},
        {"nitrification, case 1 below 1.195, every measure", "TTS", 1,
         [](TData& d) {
             // Case 1 is held to a fixed 1.195 whatever the design factor. A share of 0.3 adds the
             // shrink measure. A sludge concentration of 3, below case 0's 3.5, adds the raise
             // measure. A mixing tank without RM adds the recirculation measure, which comes last.
             d.F.RZ = rz::CarbonRemoval | rz::Nitrification;
             d.F.VE = ve::MixingTank;
             d.F.PF_ = 1.1;
             d.L[1].PF = 1.19;
             d.L[1].VdV = 0.3;
             d.L[1].TSBB = 3;
             d.L[0].TSBB = 3.5;
         },
         {factorLow, enlarge, shrinkVd, raiseTs,
          GreyLineTopic(msg::MeasureRecirculateOverMixingTank)}},
        {"nitrification, case 1 at 1.2 passes whatever the design factor", "TTS", 1,
         [](TData& d) {
             d.F.RZ = rz::CarbonRemoval | rz::Nitrification;
             d.F.PF_ = 2;
             d.L[1].PF = 1.2;
         },
         {}},
        {"nitrification, case 1 with recirculation over the mixing tank", "TTS", 1,
         [](TData& d) {
             // With RM already in use, the recirculation measure is left out. The zero share and
             // the zero sludge concentration, equal to case 0's, leave out the shrink and raise
             // measures.
             d.F.RZ = rz::CarbonRemoval | rz::Nitrification;
             d.F.VE = ve::MixingTank;
             d.L[1].DV = dv::Upstream | dv::RM;
             d.L[1].PF = 1;
         },
         {factorLow, enlarge}},
        {"nitrification, case 2 against the design factor", "TTS", 2,
         [](TData& d) {
             // 1.3 is short of the design factor 1.5. Case 2's sludge concentration of 4 is above
             // case 0's 3.5, so no raise line, even though the clarifier's 9 is higher. Cases
             // other than 0 are compared with case 0.
             d.F.RZ = rz::CarbonRemoval | rz::Nitrification;
             d.F.PF_ = 1.5;
             d.L[2].PF = 1.3;
             d.L[2].TSBB = 4;
             d.L[0].TSBB = 3.5;
             d.N.TSZN_ = 9;
         },
         {factorLow, enlarge}},
        {"nitrification, case 2 with a mixing tank: no recirculation measure", "TTS", 2,
         [](TData& d) {
             // This is the case-1 recirculation setup moved to case 2, and it gives no
             // recirculation measure there.
             d.F.RZ = rz::CarbonRemoval | rz::Nitrification;
             d.F.VE = ve::MixingTank;
             d.F.PF_ = 1.5;
             d.L[2].PF = 1;
             d.L[2].DV = dv::Upstream;
         },
         {factorLow, enlarge}},
        {"nitrification, design case, sludge below the clarifier's limit", "TTS", 0,
         [](TData& d) {
             // For the design case the sludge concentration is compared with the clarifier's
             // value: 3 below 4 gives the raise measure.
             d.F.RZ = rz::CarbonRemoval | rz::Nitrification;
             d.F.PF_ = 1.5;
             d.L[0].PF = 1.3;
             d.L[0].TSBB = 3;
             d.N.TSZN_ = 4;
         },
         {factorLow, enlarge, raiseTs}},
        {"nitrification, case 2 within the tolerance", "TTS", 2,
         [](TData& d) {
             // Under "TTS" a shortfall of 0.05 on 1.5 passes. The same numbers under "PF" (rows
             // below) do fire.
             d.F.RZ = rz::CarbonRemoval | rz::Nitrification;
             d.F.PF_ = 1.5;
             d.L[2].PF = 1.45;
         },
         {}},
        {"stabilisation, case 3 sludge age short", "TTS", 3,
         [](TData& d) {
             // 19 is 5 % short of 20. Case 3's sludge concentration of 3, below case 0's 4, adds
             // the raise measure.
             d.F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Stabilisation;
             d.F.TTS_ = 20;
             d.L[3].TTS = 19;
             d.L[3].TSBB = 3;
             d.L[0].TSBB = 4;
         },
         {sludgeLow, enlarge, raiseTs}},
        {"goal combination 5 gives no line", "TTS", 0,
         [](TData& d) {
             // Carbon removal with stabilisation gives no line even though the sludge age and the
             // process factor are 0 against targets of 20 and 2.
             d.F.RZ = rz::CarbonRemoval | rz::Stabilisation;
             d.F.TTS_ = 20;
             d.F.PF_ = 2;
         },
         {}},

        {"process factor short, sludge below the clarifier's limit", "PF", 4,
         [](TData& d) {
             // Under "PF" the enlarge measure is missing while the sludge concentration is below
             // the clarifier's value. The share of 0.2 and the raise measure take its place.
             d.F.RZ = rz::CarbonRemoval | rz::Nitrification;
             d.F.PF_ = 1.5;
             d.L[4].PF = 1.45;
             d.L[4].VdV = 0.2;
             d.L[4].TSBB = 3;
             d.N.TSZN_ = 4;
         },
         {factorLow, shrinkVd, raiseTs}},
        {"process factor short, sludge at the clarifier's limit", "PF", 4,
         [](TData& d) {
             // With the sludge concentration equal to the clarifier's value, the enlarge measure
             // comes back and the other two measures go.
             d.F.RZ = rz::CarbonRemoval | rz::Nitrification;
             d.F.PF_ = 1.5;
             d.L[4].PF = 1.45;
             d.L[4].TSBB = d.N.TSZN_ = 4;
         },
         {factorLow, enlarge}},
        {"process factor within one hundredth", "PF", 4,
         [](TData& d) {
             // 1.495 is 0.005 short of 1.5, within one hundredth, so no line.
             d.F.RZ = rz::CarbonRemoval | rz::Nitrification;
             d.F.PF_ = 1.5;
             d.L[4].PF = 1.495;
         },
         {}},
        {"process factor of goal 5 is not judged", "PF", 0,
         [](TData& d) { d.F.RZ = rz::CarbonRemoval | rz::Stabilisation; d.F.PF_ = 2; }, {}},

        {"design case acid capacity low, even when inactive", "PH", 6,
         [](TData& d) {
             // Case 0's 1.49 fires although case 6 is asked for and no case is flagged active. The
             // design case is always judged.
             for (TLoadCase& lc : d.L) lc.SKSan = 2;
             d.L[0].SKSan = 1.49;
         },
         {RedLineTopic(msg::AcidCapacityTooLow)}},
        {"inactive case 2 does not count, nor cases past 3", "PH", 0,
         [](TData& d) {
             // 1.5 passes, so the limit itself is allowed. Case 2 at 0 is skipped as inactive, and
             // case 5 at 0 is never looked at.
             for (TLoadCase& lc : d.L) {
                 lc.SKSan = 1.5;
                 lc.Flags = lcflags::Active;
             }
             d.L[2].Flags = 0;
             d.L[2].SKSan = 0;
             d.L[5].SKSan = 0;
         },
         {}},
        {"active cases 1 and 2 low: one line", "PH", 0,
         [](TData& d) {
             // Two low active cases still give a single line.
             for (TLoadCase& lc : d.L) lc.SKSan = 1.5;
             d.L[1].Flags = d.L[2].Flags = lcflags::Active;
             d.L[1].SKSan = d.L[2].SKSan = 0;
         },
         {RedLineTopic(msg::AcidCapacityTooLow)}},

        {"inlet Froude number above 1", "ENB", 0, [](TData& d) { d.E.FrD = 1.01; },
         {RedLineTopic(msg::FroudeNumberTooHigh)}},
        {"inlet Froude number 1", "ENB", 0, [](TData& d) { d.E.FrD = 1; }, {}},

        {"least transfer above the lowest need", "SOTR", 0,
         [](TData& d) { d.A.SOTRmin_ = 10; d.A.SOTRmin = 10.5; },
         {BlueLineTopic(msg::AerationIntermittent)}},
        {"least transfer equal to the lowest need", "SOTR", 0,
         [](TData& d) { d.A.SOTRmin_ = d.A.SOTRmin = 10; }, {}},
    };
    // Every row starts from its own zeroed record, so no row leaks into the next.
    for (const TopicCase& c : cases) {
        TData d{};
        c.setup(d);
        EXPECT_EQ(LinesOf(c.code, d, c.index), c.expected) << c.code << ": " << c.what;
    }
}

namespace {

// A message with its one number placeholder replaced by the given text.
std::string WithNumber(std::string_view text, std::string_view number)
{
    // Replaces five characters from the first '%', so each placeholder must be five characters
    // wide. A text without '%' makes find return npos, and replace then throws std::out_of_range.
    std::string s(text);
    s.replace(s.find('%'), 5, number);
    return s;
}

// Saves the whole FormatSettings at construction and restores it on destruction, so a test can
// change the separator without affecting later tests. Copying is deleted so that the restore
// happens only once.
class DecimalSeparator {
public:
    explicit DecimalSeparator(char separator) : saved_(FormatSettings)
    {
        FormatSettings.DecimalSeparator = separator;
    }
    ~DecimalSeparator() { FormatSettings = saved_; }
    DecimalSeparator(const DecimalSeparator&) = delete;
    DecimalSeparator& operator=(const DecimalSeparator&) = delete;

private:
    TFormatSettings saved_;
};

}  // namespace

// Nitrate above 110 % of its target: the notice, then the measure the balance points to.
TEST(CheckTopic, NitrateAboveTargetMeasures)
{
    struct Case {
        const char* what;
        double toDenitrify, share, shareMax;
        std::uint8_t dv;
        double rf, rfRequired;
        Lines measures;
    };
    const std::string enlargeVd = GreyLineTopic(msg::EnlargeDenitrificationShare);
    const std::string raiseRf = GreyLineTopic(msg::RaiseInternalRecirculation);
    const std::string dosing = GreyLineTopic(msg::ProvideCarbonDosing);
    // Expected measures per row: a share below its maximum gives enlarge. A share at its maximum
    // gives raise-recirculation only with EC and recirculation below its requirement, and nothing
    // otherwise. When the potential is enough, short recirculation gives raise and enough
    // recirculation gives dosing.
    const Case cases[] = {
        {"potential short, share below its maximum", 20, 0.3, 0.5, dv::Upstream, 2, 3,
         {enlargeVd}},
        {"potential short, share at its maximum, EC", 20, 0.5, 0.5, dv::Cascade | dv::EC, 2, 3,
         {raiseRf}},
        {"potential short, share at its maximum, EC, recirculation enough", 20, 0.6, 0.5,
         dv::EC, 3, 3, {}},
        {"potential short, share at its maximum, no EC", 20, 0.5, 0.5, dv::Upstream, 2, 3, {}},
        {"potential enough, recirculation short", 15, 0, 0, dv::Upstream, 2, 3, {raiseRf}},
        {"potential enough, recirculation enough", 15, 0, 0, dv::Upstream, 3, 3, {dosing}},
    };
    for (const Case& c : cases) {
        TData d{};
        d.F.RZ = rz::Denitrification;
        TLoadCase& lc = d.L[2];
        // Nitrate 12 is 120 % of its target of 10, above the 110 % band, so the blue notice is
        // expected in every row.
        lc.SNO3an = 12;
        lc.SNO3an_ = 10;
        lc.SNO3dmax = 5;
        lc.SNO3d0 = c.toDenitrify;
        lc.VdV = c.share;
        lc.VdVmax = c.shareMax;
        lc.DV = c.dv;
        lc.RF = c.rf;
        lc.RF_ = c.rfRequired;
        // The notice always comes first, followed by at most one measure.
        Lines expected{BlueLineTopic(msg::NitrateAboveTarget)};
        expected.insert(expected.end(), c.measures.begin(), c.measures.end());
        EXPECT_EQ(LinesOf("NV", d, 2), expected) << c.what;
    }
}

TEST(CheckTopic, ClarifierSludgeLines)
{
    TData d{};
    // A zeroed record still gives the grey summary line. The expected comma shows that the default
    // FormatSettings uses ',' as decimal separator.
    EXPECT_EQ(LinesOf("TE", d),
              Lines{"<font color=\"#808080\">Schlammtrockensubstanz an der Beckensohle: "
                    "TS<SUB>BS</SUB>= 0,00 kg/m³<br>Schlammtrockensubstanz im Rücklaufschlamm: "
                    "TS<SUB>RS</SUB>= 0,00 kg/m³<br></font>"});

    d.N.TSBS = 9.876;
    d.N.TSRS = 12.5;
    d.N.TSZN = 3;
    d.N.TSZN_ = 4;
    // Lower-case codes are accepted. 9.876 prints as " 9,88" and 12.5 as "12,50": two decimals
    // right-aligned in five characters. An inflow concentration of 3 against 4 adds the blue
    // thickening line.
    EXPECT_EQ(LinesOf("te", d),
              (Lines{"<font color=\"#808080\">Schlammtrockensubstanz an der Beckensohle: "
                     "TS<SUB>BS</SUB>= 9,88 kg/m³<br>Schlammtrockensubstanz im Rücklaufschlamm: "
                     "TS<SUB>RS</SUB>=12,50 kg/m³<br></font>",
                     "<font color=\"#0000FF\">Die Eindickzeit sollte verringert oder TSAB "
                     "erhöht werden.<BR><br></font>"}));

    // Non-finite values are printed as five blanks in place of the number, without failing the
    // check.
    d.N.TSBS = std::numeric_limits<double>::quiet_NaN();
    d.N.TSRS = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(LinesOf("TE", d).front(),
              "<font color=\"#808080\">Schlammtrockensubstanz an der Beckensohle: "
              "TS<SUB>BS</SUB>=      kg/m³<br>Schlammtrockensubstanz im Rücklaufschlamm: "
              "TS<SUB>RS</SUB>=      kg/m³<br></font>")
        << "a damaged file's non-numbers are never shown";

    // At 3.61 against 4 the blue line disappears, while at 3 it fires. A value of 0 is not judged.
    d.N.TSZN = 3.61;
    EXPECT_EQ(LinesOf("TE", d).size(), 1u);
    d.N.TSZN = 0;
    EXPECT_EQ(LinesOf("TE", d).size(), 1u) << "an inflow concentration of 0 is not judged";
}

TEST(CheckTopic, ClarifierLoadingLineBytes)
{
    TData d{};
    d.N.QNB = 500;
    // 1234.5 prints as "1234", qA 0.625 as "0,62" and qSV 87.5 as "88", all rounded half to even.
    // Within a limit, the sludge volume line comes before the surface overflow line.
    d.N.ANB = 1234.5;  // whole-number ties go to even in the text as well
    d.N.qA = 0.625;
    d.N.qSV = 87.5;
    d.N.qA_ = 0.7;
    d.N.qSV_ = 100;
    const Lines expected{
        "<font color=\"#808080\">Mit der gewählten Beckenoberfläche A<SUB>NB</SUB>= 1234 m² "
        "ergibt sich eine<BR>Oberflächenbeschickung q<SUB>A</SUB>= 0,62 m/h und eine<BR>"
        "Schlammvolumenbeschickung q<SUB>SV</SUB>=   88 l/(m²*h)<br></font>",
        "<font color=\"#008000\">Die zulässige Schlammvolumenbeschickung von "
        "q<SUB>SV</SUB>=  100 l/(m²*h) wird eingehalten.<br></font>",
        "<font color=\"#008000\">Die zulässige Oberflächenbeschickung von q<SUB>A</SUB>= 0,70 m/h "
        "wird eingehalten.<br></font>"};
    EXPECT_EQ(LinesOf("ANB", d), expected);

    // The guard lasts to the end of the test, and the dot appears in the qA value. 123456.7 prints
    // as six digits, so a number wider than the field is not cut.
    const DecimalSeparator dot('.');
    d.N.ANB = 123456.7;  // wider than five: nothing cut
    EXPECT_EQ(LinesOf("ANB", d).front(),
              "<font color=\"#808080\">Mit der gewählten Beckenoberfläche A<SUB>NB</SUB>=123457 m² "
              "ergibt sich eine<BR>Oberflächenbeschickung q<SUB>A</SUB>= 0.62 m/h und eine<BR>"
              "Schlammvolumenbeschickung q<SUB>SV</SUB>=   88 l/(m²*h)<br></font>");
}

// The sludge volume loading is judged on whole numbers rounded half to even, the surface
// overflow rate on its exact value; one percent above the limit gives no line at all.
TEST(CheckTopic, ClarifierLoadingLimits)
{
    struct Case {
        double qSV, qSVLimit, qA, qALimit;
        Lines afterSummary;
    };
    // The messages print the limit in a five-character field, and a limit of 500.5 in the rows
    // still prints as "  500".
    const std::string svMet = GreenLineTopic(WithNumber(msg::SludgeVolumeLoadingMet, "  500"));
    const std::string svOver =
        RedLineTopic(WithNumber(msg::SludgeVolumeLoadingExceeded, "  500"));
    const std::string aMet = GreenLineTopic(WithNumber(msg::SurfaceOverflowRateMet, " 1,60"));
    const std::string aOver =
        RedLineTopic(WithNumber(msg::SurfaceOverflowRateExceeded, " 1,60"));
    // 504 and 505.4 round to at most 505, which is 1.01 × 500, and give no line. 505.6 rounds to
    // 506 and exceeds. For qA, 1.61 is within 1.616 and 1.62 exceeds. Negative loadings give
    // nothing.
    const Case cases[] = {
        {500, 500, 0, 1.6, {svMet}},
        {504, 500, 0, 1.6, {}},
        {505.4, 500, 0, 1.6, {}},
        {505.6, 500, 0, 1.6, {svOver}},
        // 500.5 rounds to 500, so 506 exceeds 505; rounding half up would give 501 and 506.01.
        {505.6, 500.5, 0, 1.6, {svOver}},
        // 506.5 rounds to 506, below 506.01; rounding half up would give 507 and a line.
        {506.5, 501, 0, 1.6, {}},
        {0, 500, 1.6, 1.6, {aMet}},
        {0, 500, 1.61, 1.6, {}},
        {0, 500, 1.62, 1.6, {aOver}},
        {600, 500, 2, 1.6, {svOver, aOver}},
        {-1, 500, -1, 1.6, {}},
        // Past the range of whole 64-bit numbers the loading is still judged, and a limit
        // that is no number (a damaged file) judges nothing; neither stops the checks.
        {1e20, 500, 0, 1.6, {svOver}},
        {std::numeric_limits<double>::infinity(), 500, 0, 1.6, {svOver}},
        {400, std::numeric_limits<double>::quiet_NaN(), 0, 1.6, {}},
    };
    for (const Case& c : cases) {
        TData d{};
        d.N.ANB = 100;
        d.N.QNB = 50;
        d.N.qSV = c.qSV;
        d.N.qSV_ = c.qSVLimit;
        d.N.qA = c.qA;
        d.N.qA_ = c.qALimit;
        Lines lines = LinesOf("ANB", d);
        ASSERT_FALSE(lines.empty());
        // Drops the grey summary line, which comes first, so that each row compares only the
        // judging lines.
        lines.erase(lines.begin());
        EXPECT_EQ(lines, c.afterSummary) << "qSV " << c.qSV << "/" << c.qSVLimit << ", qA "
                                         << c.qA << "/" << c.qALimit;
    }

    // With no clarifier inflow, or no surface, "ANB" gives no line at all, not even the summary.
    TData d{};
    d.N.qSV = 600;
    d.N.qSV_ = 500;
    d.N.ANB = 100;
    EXPECT_TRUE(LinesOf("ANB", d).empty()) << "no clarifier inflow";
    d.N.ANB = 0;
    d.N.QNB = 50;
    EXPECT_TRUE(LinesOf("ANB", d).empty()) << "no clarifier surface";
}

TEST(CheckTopic, ClarifierDepthAndInlet)
{
    const std::string slopeLow = RedLineTopic(msg::FunnelSlopeLow);
    const std::string slopeTooLow = RedLineTopic(msg::FunnelSlopeTooLow);
    const std::string shallow = RedLineTopic(msg::FunnelTankTooShallow);
    const std::string depthLimiting = RedLineTopic(msg::TankDepthLimiting);
    const std::string lowerLimits = RedLineTopic(msg::GeometryLowersLimits);
    const std::string higherLoading = BlueLineTopic(msg::GeometryAllowsHigherLoading);
    const std::string inlet = RedLineTopic(msg::InletStructureTooSmall);

    // Funnel slopes from 1.4 up to 1.59 give the low line, 1.39 gives the too-low line, and 1.6
    // passes.
    const TopicCase cases[] = {
        {"sound circular tank", "HNB", 0, SoundClarifier, {}},
        {"funnel slope 1.4", "HNB", 0,
         [](TData& d) { SoundClarifier(d); d.N.NT = nt::Funnel; d.N.xNB = 1.4; }, {slopeLow}},
        {"funnel slope 1.59", "HNB", 0,
         [](TData& d) { SoundClarifier(d); d.N.NT = nt::Funnel; d.N.xNB = 1.59; }, {slopeLow}},
        {"funnel slope 1.6", "HNB", 0,
         [](TData& d) { SoundClarifier(d); d.N.NT = nt::Funnel; d.N.xNB = 1.6; }, {}},
        {"funnel slope 1.39", "HNB", 0,
         [](TData& d) { SoundClarifier(d); d.N.NT = nt::Funnel; d.N.xNB = 1.39; },
         {slopeTooLow}},
        {"funnel too shallow, inlet too small", "HNB", 0,
         [](TData& d) {
             // Depth 3.99 is short of 4 by more than the thousandth allowed in the next row. The
             // inlet of 5 against 5.1 fires. The expected order is slope, depth, inlet.
             SoundClarifier(d);
             d.N.NT = nt::Funnel;
             d.N.xNB = 1.5;
             d.N.HNB_ = 4;
             d.N.HNB = 3.99;
             d.E.dEB_ = 5.1;
         },
         {slopeLow, shallow, inlet}},
        {"funnel depth within a thousandth", "HNB", 0,
         [](TData& d) {
             SoundClarifier(d);
             d.N.NT = nt::Funnel;
             d.N.xNB = 2;
             d.N.HNB_ = 4;
             d.N.HNB = 3.997;
         },
         {}},
        {"zones deeper than the tank less its freeboard", "HNB", 0,
         [](TData& d) { SoundClarifier(d); d.N.H23 = 3; d.N.H4 = 0.6; }, {depthLimiting}},
        {"zones exactly fill the tank less its freeboard", "HNB", 0,
         [](TData& d) { SoundClarifier(d); d.N.H23 = 3; d.N.H4 = 0.5; }, {}},
        // 262.5 cm rounds to 262, below 263; rounding half up would give 263 and no line.
        {"whole centimetres rounded half to even", "HNB", 0,
         [](TData& d) { SoundClarifier(d); d.N.HNB = 3.125; d.N.H23 = 2; d.N.H4 = 0.63; },
         {depthLimiting}},
        // Unlike "ANB", the exact loading counts here: 424.3 is above 1.01 x 420.
        {"tank deeper than whole centimetres can count", "HNB", 0,
         [](TData& d) { SoundClarifier(d); d.N.HNB = 1e17; }, {}},
        {"zones deeper than whole centimetres can count", "HNB", 0,
         [](TData& d) { SoundClarifier(d); d.N.H23 = 1e300; }, {depthLimiting}},
        {"zone depth no number", "HNB", 0,
         [](TData& d) { SoundClarifier(d); d.N.H4 = std::numeric_limits<double>::quiet_NaN(); },
         {}},
        {"sludge volume loading above its limit", "HNB", 0,
         [](TData& d) { SoundClarifier(d); d.N.qSV = 424.3; }, {lowerLimits}},
        {"surface overflow rate above its limit, rectangular tank", "HNB", 0,
         [](TData& d) {
             // A rectangular tank with qA 0.61 is above 1.01 × 0.6 = 0.606. An inlet diameter of 0
             // gives no inlet line.
             SoundClarifier(d);
             d.N.NT = nt::Rectangular;
             d.N.qA = 0.61;
             d.N.dEB = 0;
         },
         {lowerLimits}},
        {"both loadings well below their limits", "HNB", 0,
         [](TData& d) { SoundClarifier(d); d.N.qSV = 370; d.N.qA = 0.5; d.N.qA_ = 0.56; },
         {higherLoading}},
        {"only one loading well below its limit", "HNB", 0,
         [](TData& d) { SoundClarifier(d); d.N.qSV = 370; }, {}},
        {"no depth: only the inlet is judged", "HNB", 0,
         [](TData& d) {
             // A depth of 0 skips the depth and geometry rules even with qSV 1000. An inlet of 4.9
             // against 5 fires, while 4.96 in the next row passes.
             SoundClarifier(d);
             d.N.HNB = 0;
             d.N.qSV = 1000;
             d.N.dEB = 4.9;
         },
         {inlet}},
        {"inlet within 5 cm", "HNB", 0,
         [](TData& d) { SoundClarifier(d); d.N.dEB = 4.96; }, {}},
    };
    for (const TopicCase& c : cases) {
        TData d{};
        c.setup(d);
        EXPECT_EQ(LinesOf(c.code, d, c.index), c.expected) << c.what;
    }
}

TEST(CheckTopic, AllRunsEveryBlockInOrder)
{
    // For each record, "*" must equal the per-code results for index 0 joined in kCodes order.
    for (const TData& d : {EveryBlockFires(), NitrificationShort()}) {
        Lines inOrder;
        for (const char* code : kCodes) {
            const Lines lines = LinesOf(code, d);
            inOrder.insert(inOrder.end(), lines.begin(), lines.end());
        }
        EXPECT_EQ(LinesOf("*", d), inOrder);
    }
    // Every code gives at least one line for one of the two records, so a block that "*" skipped
    // or misplaced would show.
    for (const char* code : kCodes)
        EXPECT_FALSE(LinesOf(code, std::string_view(code) == "PF" ? NitrificationShort()
                                                                  : EveryBlockFires())
                         .empty())
            << code;

    // Spelled out for one seam: acid capacity, then the clarifier's sludge, then its surface.
    const Lines all = LinesOf("*", EveryBlockFires());
    const auto ph = std::find(all.begin(), all.end(), RedLineTopic(msg::AcidCapacityTooLow));
    // Checks that two lines follow the acid-capacity line before indexing them. If the line is
    // absent, find returns end and this assertion fails first.
    ASSERT_LT(ph + 2, all.end());
    // rfind at position 0 is a prefix test: the clarifier's sludge summary must come right after
    // the acid-capacity line, followed by its surface summary.
    EXPECT_EQ(ph[1].rfind("<font color=\"#808080\">Schlammtrockensubstanz an der Beckensohle", 0), 0u);
    EXPECT_EQ(ph[2].rfind("<font color=\"#808080\">Mit der gewählten Beckenoberfläche", 0), 0u);
}

TEST(CheckTopic, CodeMatching)
{
    const TData d = EveryBlockFires();
    // Codes match whole and without regard to case. Surrounding or inner spaces, combined codes,
    // "**", the empty code and unknown codes give nothing.
    EXPECT_EQ(LinesOf("rz", d), LinesOf("RZ", d));
    EXPECT_EQ(LinesOf("sOtR", d), LinesOf("SOTR", d));
    EXPECT_FALSE(LinesOf("rz", d).empty());
    for (const char* code : {" RZ", "RZ ", "R Z", "", "OV", "ov", "SF", "QSR", "LF", "RZ;VE", "**"})
        EXPECT_TRUE(LinesOf(code, d).empty()) << '"' << code << '"';

    // Lines already in the list stay in place, and each call appends its own lines again.
    Lines lines{"earlier"};
    CheckTopic("VE", d, 0, lines);
    CheckTopic("VE", d, 0, lines);
    EXPECT_EQ(lines, (Lines{"earlier", BlueLineTopic(msg::PrimaryClarificationPointless),
                            BlueLineTopic(msg::PrimaryClarificationPointless)}));
}

TEST(CheckTopic, IndexPastTheLastCaseIsRefused)
{
    const TData d{};
    Lines lines;
    // An index equal to LoadCaseCount throws before anything is appended, so the list stays empty.
    EXPECT_THROW(CheckTopic("RZ", d, LoadCaseCount, lines), std::out_of_range);
    EXPECT_TRUE(lines.empty());
}

TEST(CheckHints, SameLinesAsCheckTopic)
{
    std::vector<std::string> codes(std::begin(kCodes), std::end(kCodes));
    // Besides the block codes, covers "*", a lower-case code, unknown codes and the empty code,
    // which must all agree across every load-case index.
    codes.insert(codes.end(), {"*", "tts", "OV", "SF", ""});
    Lines hints;
    for (const TData& d : {EveryBlockFires(), NitrificationShort()}) {
        for (const std::string& code : codes) {
            for (std::uint8_t index = 0; index < LoadCaseCount; ++index) {
                // CheckHints appends like CheckTopic, so the list is cleared before every
                // comparison.
                hints.clear();
                CheckHints(code, d, index, hints);
                EXPECT_EQ(hints, LinesOf(code, d, index)) << code << " case " << int{index};
            }
        }
    }

    // Appends like CheckTopic: a frame clears the list itself.
    hints.assign({"earlier"});
    CheckHints("ENB", EveryBlockFires(), 0, hints);
    EXPECT_EQ(hints, (Lines{"earlier", RedLineTopic(msg::FroudeNumberTooHigh)}));
}
