// Five more plants, checked against a second re-implementation of the calculation written
// independently of this code and of the first reference script, in plain double precision.
// Each plant takes paths that the plants of calculation_reference_test leave out. Every double
// that the calculation changes is listed (relative tolerance 1e-6); every other byte of the
// record must come out as it went in.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "data/calculation.h"
#include "reference_expectations.h"
#include "test_plants.h"

namespace tolvar {
namespace {

using plants::DesignPlant;
using plants::SmallPlant;

using reference::ExpectClose;
using reference::TCaseExpectation;
using reference::TFieldExpectation;

// Checks the listed fields of `actual` and copies them into `expected`, so that a byte
// comparison afterwards finds every write the lists do not name.
void TakeCases(TData& expected, const TData& actual, std::span<const TCaseExpectation> rows) {
    // Each row names one load case member and gives its seven expected values, one per case.
    for (const TCaseExpectation& row : rows) {
        for (int i = 0; i < LoadCaseCount; ++i) {
            // The message names the member and the case, so a failure points to a single value.
            ExpectClose(actual.L[i].*row.field, row.values[i], std::string(row.name) + " of load case " + std::to_string(i));
            // The actual value is copied even when it lies outside the tolerance. A listed value
            // is therefore reported once by ExpectClose and not again by the byte scan.
            expected.L[i].*row.field = actual.L[i].*row.field;
        }
    }
}

// Works like TakeCases for one section of the record (F, N, E or P, given as Rec), where each row
// points at a member of that section.
template <typename Rec>
void TakeFields(Rec& expected, const Rec& actual, std::span<const TFieldExpectation<Rec>> rows) {
    for (const TFieldExpectation<Rec>& row : rows) {
        ExpectClose(actual.*row.field, row.value, row.name);
        expected.*row.field = actual.*row.field;
    }
}

// Runs CalcAll on a copy of input and requires three things: the listed values come out within the
// tolerance of ExpectClose, each Status matches exactly, and every other byte of the record is
// unchanged. expected starts as the input and takes over each listed value from actual, so the
// byte comparison sees only the writes the lists leave out.
void ExpectPlant(const TData& input, std::span<const TCaseExpectation> cases,
                 std::span<const TFieldExpectation<TFData>> general,
                 std::span<const TFieldExpectation<TNData>> clarifier,
                 std::span<const TFieldExpectation<TEData>> inlet,
                 std::span<const TFieldExpectation<TParam>> params,
                 const std::array<std::uint16_t, LoadCaseCount>& status) {
    // CalcAll works in place, so the input is copied first.
    TData actual = input;
    CalcAll(actual);
    TData expected = input;
    TakeCases(expected, actual, cases);
    TakeFields(expected.F, actual.F, general);
    TakeFields(expected.N, actual.N, clarifier);
    TakeFields(expected.E, actual.E, inlet);
    TakeFields(expected.P, actual.P, params);
    // Status is compared exactly rather than within a tolerance, and then copied.
    for (int i = 0; i < LoadCaseCount; ++i) {
        EXPECT_EQ(actual.L[i].Status, status[i]) << "load case " << i;
        expected.L[i].Status = status[i];
    }
    const auto* want = reinterpret_cast<const unsigned char*>(&expected);
    const auto* got = reinterpret_cast<const unsigned char*>(&actual);
    // RecordSize bytes are compared, and only the first differing offset is reported so that one
    // unlisted write gives one failure.
    for (std::size_t offset = 0; offset < RecordSize; ++offset) {
        if (want[offset] != got[offset]) {
            ADD_FAILURE() << "unexpected write at record offset " << offset;
            break;
        }
    }
}

// Cascade denitrification with three stages (entered as 3.7), iron(II), ethanol, a mixing tank
// whose low-temperature factor takes hold in the coldest case, daily loads throughout and none in
// the special aeration case; rectangular clarifiers with a blade scraper, no depth given, partly
// vertical flow.
TData CascadePlant() {
    TData data = DesignPlant();
    // Every case gets the same procedure, flags, flow and daily loads; the lines after the loop
    // then change single cases.
    for (TLoadCase& L : data.L) {
        L.DV = dv::Cascade;
        L.Flags = lcflags::Active | lcflags::DailyLoads;
        L.QD = 8000;
        // With daily loads, each concentration is load over flow: 4800 / 8000 × 1000 = 600 for
        // CCSBzb, and 1900 gives 237.5 for SCSBzb. The expected table follows the same rule for
        // SNH4zb 37.5, CTKNzb 55 and CPzb 8.
        L.BDCSBzb = 4800;
        L.BDSCSBzb = 1900;
        L.BDTKNzb = 440;
        L.BDNH4zb = 300;
        L.BDNO3zb = 8;
        L.BDPzb = 64;
        L.SCSBdos = 12;
        // The calculation lands near this target, with SNO3an between about 5.8 and 6.2 in cases 0
        // to 5.
        L.SNO3an_ = 6;
    }
    data.F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Denitrification | rz::Precipitation;
    data.F.VE = ve::MixingTank;
    data.F.FT = ft::DivalentIron;
    data.F.CT = ct::Ethanol;
    // The expected _QKask is 28 in each active case and 0 in case 6.
    data.F.nKask = 3.7;
    data.F.VAB = 400;
    data.F.SNH4uew = 10;
    data.F.BDCCSBZ = 15000;
    // Case 0 takes fN 1.0 where the other cases expect 1.8 or 2.0, and the table keeps the entered
    // value.
    data.L[0].fN = 1.0;
    // The lower temperature of case 1 gives fTempH 0.659 and fTempA 0.555, against 0.812 and 0.745
    // in case 0.
    data.L[1].T = 9;
    // The calculation replaces this entry: the table expects SNO3an 5.787 in case 1.
    data.L[1].SNO3an = 20;
    // VD and VN share 11000 in every active case, so 0.45 × 11000 = 4950 for VD in case 1, against
    // 4400 in the others.
    data.L[1].VdV = 0.45;
    data.L[5].fZ = 1.0;
    // Case 6 keeps daily loads but loses Active, and with QD 0 its loads, masses and oxygen values
    // are expected as 0. TSBB, TTS, Beta, fTempH, fTempA, fC, fN, XCSBBM and XCSBIBM still get
    // values, and F._TTS equals case 6's TTS of 11.42.
    data.L[6].Flags = lcflags::DailyLoads;
    data.L[6].QD = 0;
    data.N.NT = nt::Rectangular;
    data.N.bNB = 8;
    // The expected N.ANB of 960 equals a × bNB × lNB, that is 3 × 8 × 40.
    data.N.lNB = 40;
    data.N.HEinl = 16;
    // With HNB 0 the calculation writes _HNB 3.0, while HNB itself is not listed and must stay 0.
    data.N.HNB = 0;
    data.N.a = 3;
    // The expected N.kFlow of 0.4 is a value the data module tests show as the transition between
    // horizontal and vertical flow.
    data.R.RT = rt::Blade;
    return data;
}

// Carbon removal only with an aerobic selector, simultaneous denitrification of inflow nitrate,
// aluminium, acetic acid, all seven cases active with the minimum case derived from the mean case;
// circular clarifiers with a shallow, purely horizontal-flow inlet.
TData SelectorPlant() {
    TData data = DesignPlant();
    // Every case gets the same SCSBdos and SNO3zb. SNO3zb 12 is kept in cases 0 to 5, while case 6
    // gets 1.05 from its daily load.
    for (TLoadCase& L : data.L) {
        L.DV = dv::Simultaneous;
        L.SCSBdos = 25;
        // OVd comes out as −2.9 times BDNO3zb in every case: −348 for 120, −417.6 for 144 and −29
        // for 10.
        L.SNO3zb = 12;
    }
    // Without rz::Nitrification the table has no OVn or SNH4n row, so the byte scan requires both
    // to stay as input.
    data.F.RZ = rz::CarbonRemoval | rz::Denitrification | rz::Precipitation;
    data.F.VE = ve::AerobicSelector | ve::PrimaryClarifier;
    data.F.FT = ft::Aluminium;
    data.F.CT = ct::AceticAcid;
    data.F.VAS = 600;
    data.F.BDCCSBZ = 1800;
    data.F.SNH4uew = 0;
    // Flags is replaced, so cases 4 and 5 carry only Active.
    data.L[4].Flags = lcflags::Active;
    data.L[5].Flags = lcflags::Active;
    data.L[5].fZ = 1.0;
    // T 11 in case 4 gives fTempH 0.757, where the Recirculation plant's case 4 has 1.0.
    data.L[4].T = 11;
    // VD and VN share 11600 in every case, so VD in case 2 is 0.25 × 11600 = 2900.
    data.L[2].VdV = 0.25;
    data.N.HEinl = 2.0;
    // The expected N.ANB of 1374.45 equals 2 × π/4 × (30² − 5²), with dNB 30 and dEB 5.
    data.N.dNB = 30;
    data.N.dEB = 5;
    // HNB 4.2 is entered, but _HNB still comes out as 3.0.
    data.N.HNB = 4.2;
    // The expected qSV of 249.55 equals qA 0.5093 × 3.5 × ISV 140, where 3.5 is the TSBB of every
    // case.
    data.N.ISV = 140;
    // _RV comes out as 0.75 against the entered RV of 0.9.
    data.N.RV = 0.9;
    return data;
}

// Upstream denitrification with recirculation over the mixing tank, simultaneous precipitation
// chosen without a precipitant, methanol, outflow nitrate targets above the available nitrogen, a
// case without volume in operation; funnel clarifiers whose inlet reaches below the vertical wall.
TData RecirculationPlant() {
    TData data = SmallPlant();
    // Upstream procedure with dv::RM in every case; only case 1 gets a nonzero _RF, 1.19.
    for (TLoadCase& L : data.L) {
        L.DV = dv::Upstream | dv::RM;
        L.SNO3an_ = 60;
        L.SCSBdos = 10;
    }
    data.F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Denitrification | rz::Precipitation;
    data.F.VE = ve::MixingTank;
    data.F.FT = ft::None;
    data.F.CT = ct::Methanol;
    data.F.VAB = 120;
    data.F.SNH4uew = 5;
    data.F.BDCCSBZ = 300;
    // Case 2 aims at 0.5, yet its expected SNO3an of 49.26 is close to the others.
    data.L[2].SNO3an_ = 0.5;
    // VD and VN share 970, so in case 1 VD is 0.1 × 970 = 97 and VN is 873.
    data.L[1].VdV = 0.1;
    // T 7 gives the plant's lowest factors, fTempH 0.573 and fTempA 0.456.
    data.L[1].T = 7;
    // fN has no row for this plant, so the 1.7 must stay as entered.
    data.L[0].fN = 1.7;
    data.L[5].fZ = 0.8;
    // With fVBB 0, case 3 expects MH, MX, MI, MP, XCSBBM, XNBM and Uesd as 0, while VD and VN
    // still split 970 as 291 and 679.
    data.L[3].fVBB = 0;
    data.L[6].QD = 300;
    data.N.hvNB = 0.6;
    data.N.dSNB = 0.8;
    // The calculation writes HNB 4.92 and HEinl 1.4 back into the record, as the N list shows.
    data.N.xNB = 1.2;
    data.E.Azd = 0.05;
    // The expected VEB of 3.33 and vzd of 0.222 in the E list follow from the inlet values.
    data.E.TEB = 18;
    return data;
}

// Aerobic stabilisation at 14 degrees with denitrification chosen but no procedure, iron(III)
// without precipitation, so little phosphorus that the biomass runs short of it; no clarifier
// type, inlet structure sized as a rectangular one.
TData StabilisationPlant() {
    TData data = SmallPlant();
    for (TLoadCase& L : data.L) {
        // With no procedure, the table has no SNO3d or SNO3dmax row, OVd is −0.0 in every case,
        // and Status is 16 throughout.
        L.DV = dv::None;
        // CPzb 1.5 in every case leaves XPBM at 1.5, half the 3.0 the other plants expect.
        L.CPzb = 1.5;
    }
    data.F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Stabilisation | rz::Denitrification;
    data.F.VE = ve::PrimaryClarifier;
    data.F.CT = ct::None;
    data.F.FT = ft::TrivalentIron;
    // T 14 in case 0 gives fTempH 0.933, the value that case 5 has in the design-based plants.
    data.L[0].T = 14;
    data.L[6].QD = 400;
    data.L[5].fZ = 1.0;
    // Without a clarifier type, the N list holds only TSZN, _TSZN, TSRS, TSBS, QRS, rho0 and mue,
    // so every surface and depth member must keep its input.
    data.N.NT = nt::None;
    data.N.bNB = 5;
    data.N.HEinl = 1.5;
    // hsEB 0.3 goes with the expected _lEB of 0.444.
    data.E.hsEB = 0.3;
    return data;
}

// Goal code with the unused bit 3, so the design sludge age is the one stored; alternating
// denitrification with its cycle time, and procedure codes without a rule of their own in the
// design case and the special process case; precipitant and carbon source codes outside their
// lists; circular clarifiers with a deep, vertical-flow inlet.
TData UnusedCodesPlant() {
    TData data = DesignPlant();
    for (TLoadCase& L : data.L) {
        // Alternating procedure with QT 500 in every case; _tT comes out nonzero only in cases 1
        // and 4.
        L.DV = dv::Alternating;
        L.QT = 500;
        L.SCSBdos = 30;
    }
    data.F.RZ = rz::CarbonRemoval | rz::Nitrification | 8 | rz::Denitrification;
    // F._TTS is not in the F list, so the stored 12 must remain in the record.
    data.F.TTS_ = 12;
    // FT 4 is the code that the data module tests show with an empty FTYP.
    data.F.FT = 4;
    data.F.CT = 4;
    data.F.VE = 0;
    // Cases 0 and 3 take DV 7 and 12, and the table expects SNO3dmax 0, SNO3d 0 and OVd −0.0 in
    // exactly those two cases.
    data.L[0].DV = 7;
    data.L[3].DV = 12;
    // VD and VN share 11000: 0.5 gives 5500 in case 2, 0.2 gives 2200 in case 1 and 0.15 gives
    // 1650 in case 4.
    data.L[2].VdV = 0.5;
    data.L[1].VdV = 0.2;
    data.L[4].VdV = 0.15;
    data.N.HEinl = 8;
    // The calculation writes _dNB 16.56 and _dEB 2.33 for these inputs.
    data.N.dNB = 20;
    data.N.dEB = 3.2;
    return data;
}

// clang-format off
const TCaseExpectation CascadePlantCases[] = {
    {"CCSBzb", &TLoadCase::CCSBzb, {600.0, 600.0, 600.0, 600.0, 600.0, 600.0, 0.0}},
    {"SCSBzb", &TLoadCase::SCSBzb, {237.5, 237.5, 237.5, 237.5, 237.5, 237.5, 0.0}},
    {"XCSBzb", &TLoadCase::XCSBzb, {362.5, 362.5, 362.5, 362.5, 362.5, 362.5, 0.0}},
    {"SCSBizb", &TLoadCase::SCSBizb, {30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 0.0}},
    {"XCSBizb", &TLoadCase::XCSBizb, {108.75, 108.75, 108.75, 108.75, 108.75, 108.75, 0.0}},
    {"SCSBazb", &TLoadCase::SCSBazb, {207.5, 207.5, 207.5, 207.5, 207.5, 207.5, 0.0}},
    {"XCSBazb", &TLoadCase::XCSBazb, {253.75, 253.75, 253.75, 253.75, 253.75, 253.75, 0.0}},
    {"CCSBabb", &TLoadCase::CCSBabb, {461.25, 461.25, 461.25, 461.25, 461.25, 461.25, 0.0}},
    {"CCSBrab", &TLoadCase::CCSBrab, {92.25, 92.25, 92.25, 92.25, 92.25, 92.25, 0.0}},
    {"XTSzb", &TLoadCase::XTSzb, {323.66071428571433, 323.66071428571433, 323.66071428571433, 323.66071428571433, 323.66071428571433, 323.66071428571433, 0.0}},
    {"XTSizb", &TLoadCase::XTSizb, {97.09821428571429, 97.09821428571429, 97.09821428571429, 97.09821428571429, 97.09821428571429, 97.09821428571429, 0.0}},
    {"SNH4zb", &TLoadCase::SNH4zb, {37.5, 37.5, 37.5, 37.5, 37.5, 37.5, 0.0}},
    {"SNO3zb", &TLoadCase::SNO3zb, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0}},
    {"CTKNzb", &TLoadCase::CTKNzb, {55.0, 55.0, 55.0, 55.0, 55.0, 55.0, 0.0}},
    {"CPzb", &TLoadCase::CPzb, {8.0, 8.0, 8.0, 8.0, 8.0, 8.0, 0.0}},
    {"SNO3an", &TLoadCase::SNO3an, {5.938279575305769, 5.786991000969168, 6.235559773588034, 6.0634693243350695, 6.0634693243350695, 6.023572912360441, 0.0}},
    {"SPO4an", &TLoadCase::SPO4an, {0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.0}},
    {"SKSan", &TLoadCase::SKSan, {5.013643010373758, 4.9301686944482865, 4.992833396493999, 5.004879727941707, 5.004879727941707, 5.0076724767799305, 0.0}},
    {"SNH4n0", &TLoadCase::SNH4n0, {42.41628268075549, 41.33565000692263, 44.539712668485954, 43.31049517382192, 43.31049517382192, 43.025520802574576, 0.0}},
    {"SNH4n", &TLoadCase::SNH4n, {42.41628268075549, 41.33565000692263, 44.539712668485954, 43.31049517382192, 43.31049517382192, 43.025520802574576, 0.0}},
    {"SNO3d0", &TLoadCase::SNO3d0, {43.41628268075549, 42.33565000692263, 45.539712668485954, 44.31049517382192, 44.31049517382192, 44.025520802574576, 0.0}},
    {"SNO3dmax", &TLoadCase::SNO3dmax, {52.71248997248144, 54.23204134818698, 56.445369583015214, 54.28446908276042, 54.28446908276042, 53.78349894195024, 0.0}},
    {"SNO3d", &TLoadCase::SNO3d, {37.478003105449716, 36.54865900595346, 39.30415289489792, 38.24702584948685, 38.24702584948685, 38.00194789021413, 0.0}},
    {"XPF", &TLoadCase::XPF, {0.19999999999999984, 1.4, 0.19999999999999984, 0.19999999999999984, 0.19999999999999984, 0.19999999999999984, 0.0}},
    {"TSBB", &TLoadCase::TSBB, {4.2, 4.2, 4.2, 4.2, 4.2, 4.2, 4.2}},
    {"TTS", &TLoadCase::TTS, {19.715062943093223, 18.76266713647078, 21.184446182936888, 20.308252234956615, 20.308252234956615, 20.115371759016703, 11.4205934212766}},
    {"TTSa", &TLoadCase::TTSa, {11.829037765855933, 10.319466925058931, 12.710667709762133, 12.184951340973969, 12.184951340973969, 12.069223055410022, 0.0}},
    {"PF", &TLoadCase::PF, {2.589409615050826, 1.6833796162089198, 6.095703055689303, 3.579329456411103, 3.579329456411103, 3.214264979625289, 0.0}},
    {"MH", &TLoadCase::MH, {15489.661466936503, 16253.319542945243, 13330.38587461136, 14614.940742665369, 14614.940742665369, 14898.803961084124, 0.0}},
    {"MX", &TLoadCase::MX, {163.1629653722421, 186.19217636290585, 107.10118878186807, 140.52193678012264, 140.52193678012264, 147.88034139289334, 0.0}},
    {"MI", &TLoadCase::MI, {27968.56358037914, 26624.17584792497, 30124.42213286097, 28829.260623955666, 28829.260623955666, 28547.95515071367, 0.0}},
    {"MP", &TLoadCase::MP, {1970.2213505891357, 1339.6550826652453, 2122.088947819966, 2030.852411843674, 2030.852411843674, 2011.0360902858602, 0.0}},
    {"MF", &TLoadCase::MF, {211.85175812786392, 1411.679549475205, 228.18160729246932, 218.3712270799648, 218.3712270799648, 216.24043981568374, 0.0}},
    {"XCSBBM", &TLoadCase::XCSBBM, {84.9492549881955, 101.83414051683397, 51.77066142990697, 70.97718478403253, 70.97718478403253, 75.42990933477222, 1.4859437000561246}},
    {"XCSBIBM", &TLoadCase::XCSBIBM, {45.82564900236091, 42.448671896633215, 52.4613677140186, 48.6200630431935, 48.6200630431935, 47.72951813304557, 0.7108112599887749}},
    {"XCSBges", &TLoadCase::XCSBges, {239.5249039905564, 253.03281241346718, 212.98202914392556, 228.34724782722606, 228.34724782722606, 231.9094274678178, 0.0}},
    {"XNBM", &TLoadCase::XNBM, {5.946447849173686, 7.128389836178378, 3.6239463000934884, 4.968402934882278, 4.968402934882278, 5.280093653434056, 0.0}},
    {"XPBM", &TLoadCase::XPBM, {3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 0.0}},
    {"XPBIOP", &TLoadCase::XPBIOP, {4.2, 3.0, 4.2, 4.2, 4.2, 4.2, 0.0}},
    {"XNI", &TLoadCase::XNI, {4.637269470070827, 4.535960156898996, 4.836341031420558, 4.721101891295805, 4.721101891295805, 4.694385543991367, 0.0}},
    {"Beta", &TLoadCase::Beta, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}},
    {"FM", &TLoadCase::FM, {0.5419354838709673, 3.7935483870967737, 0.5419354838709673, 0.5419354838709673, 0.5419354838709673, 0.5419354838709673, 0.0}},
    {"VdVmax", &TLoadCase::VdVmax, {0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"VD", &TLoadCase::VD, {4400.0, 4950.0, 4400.0, 4400.0, 4400.0, 4400.0, 0.0}},
    {"VN", &TLoadCase::VN, {6600.0, 6050.0, 6600.0, 6600.0, 6600.0, 6600.0, 0.0}},
    {"_QKask", &TLoadCase::QKask_, {28.000000000000004, 28.000000000000004, 28.000000000000004, 28.000000000000004, 28.000000000000004, 28.000000000000004, 0.0}},
    {"fTempH", &TLoadCase::fTempH, {0.8117375641285662, 0.6589178730173781, 1.4157087841976324, 1.0, 1.0, 0.9328358208955223, 1.2319252480000003}},
    {"fTempA", &TLoadCase::fTempA, {0.7452010577678914, 0.5553246164983842, 1.6325916171457429, 1.0, 1.0, 0.9066183136899365, 1.3419197269999998}},
    {"fC", &TLoadCase::fC, {1.1, 1.1, 1.2, 1.1, 1.0, 1.0, 1.1}},
    {"fN", &TLoadCase::fN, {1.0, 1.8, 2.0, 1.8, 1.0, 1.0, 1.8}},
    {"OVc", &TLoadCase::OVc, {2739.8007680755486, 2631.737500692263, 2952.1437668485955, 2829.2220173821916, 2829.2220173821916, 2800.7245802574575, 0.0}},
    {"OVn", &TLoadCase::OVn, {1459.1201242179886, 1421.9463602381384, 1532.1661157959168, 1489.881033979474, 1489.881033979474, 1480.0779156085653, 0.0}},
    {"OVd", &TLoadCase::OVd, {-869.4896720464334, -847.9288889381203, -911.8563471616317, -887.330999708095, -887.330999708095, -881.6451910529679, 0.0}},
    {"OVges", &TLoadCase::OVges, {3329.431220247104, 3205.754971992281, 3572.4535354828804, 3431.772051653571, 3431.772051653571, 3399.157304813055, 0.0}},
    {"OVh", &TLoadCase::OVh, {146.51926374375066, 180.97133584094968, 212.6924854699499, 192.65320328488124, 142.9905021522321, 63.617194554099314, 0.0}},
    {"Uesd", &TLoadCase::Uesd, {2323.272375726866, 2441.818205596077, 2167.258910376747, 2256.9124320521673, 2256.9124320521673, 2277.955214163645, 0.0}},
};
// F members the calculation writes for the cascade plant; any F member not listed must keep its
// input bytes.
const TFieldExpectation<TFData> CascadePlantF[] = {
    {"F._TTS", &TFData::TTS_, 11.4205934212766},
    {"F._TTSa", &TFData::TTSa_, 6.852356052765959},
    {"F._PF", &TFData::PF_, 1.5},
    {"F._MX", &TFData::MX_, 136.83241282965457},
    {"F._MP", &TFData::MP_, 1151.195816864681},
    {"F._MF", &TFData::MF_, 123.7844964370624},
    {"F._VBB", &TFData::VBB_, 6864.670074348093},
    {"F.aFM", &TFData::aFM, 56.0},
};
// ANB and ANBEFF are both 960 here; the Recirculation plant is the one where the two differ.
const TFieldExpectation<TNData> CascadePlantN[] = {
    {"N.ANB", &TNData::ANB, 960.0},
    {"N.ANBEFF", &TNData::ANBEFF, 960.0},
    {"N._ANB", &TNData::ANB_, 490.0},
    {"N.qA", &TNData::qA, 0.7291666666666666},
    {"N._qA", &TNData::qA_, 1.7333333333333334},
    {"N.qSV", &TNData::qSV, 280.7291666666667},
    {"N._qSV", &TNData::qSV_, 550.0},
    {"N._RV", &TNData::RV_, 0.8333333333333334},
    {"N.TSZN", &TNData::TSZN, 3.5},
    {"N._TSZN", &TNData::TSZN_, 3.4361483178951095},
    {"N.TSRS", &TNData::TSRS, 8.017679408421921},
    {"N.TSBS", &TNData::TSBS, 11.45382772631703},
    {"N.kFlow", &TNData::kFlow, 0.40000000000000036},
    {"N.QRS", &TNData::QRS, 525.0},
    {"N.H1", &TNData::H1, 0.736101061995734},
    {"N.H23", &TNData::H23, 1.4840468326558265},
    {"N.H4", &TNData::H4, 0.7798521053484395},
    {"N._HNB", &TNData::HNB_, 3.0},
    {"N._lNB", &TNData::lNB_, 20.416666666666668},
    {"N.rho0", &TNData::rho0, 1000.6299286666666},
    {"N.mue", &TNData::mue, 0.0012457952},
};
// The plant sets no E member itself, yet the calculation writes these six.
const TFieldExpectation<TEData> CascadePlantE[] = {
    {"E._lEB", &TEData::lEB_, 0.17722800925925927},
    {"E.VEB", &TEData::VEB, 22.685185185185187},
    {"E.PEB", &TEData::PEB, 1.1407763746384438},
    {"E.GEB", &TEData::GEB, 6.353393701602565},
    {"E.FrD", &TEData::FrD, 0.4751379715720569},
    {"E.vzd", &TEData::vzd, 0.1417824074074074},
};
// Only three P members change; fBP 4.516 appears again for the Stabilisation plant.
const TFieldExpectation<TParam> CascadePlantP[] = {
    {"P.fBP", &TParam::fBP, 4.516129032258065},
    {"P.fKS", &TParam::fKS, 0.07225806451612904},
    {"P.YhXc", &TParam::YhXc, 0.42},
};
// Status stays 0 in every case of this plant.
const std::array<std::uint16_t, LoadCaseCount> CascadePlantStatus = {0, 0, 0, 0, 0, 0, 0};

// Case 6 takes its concentrations from daily loads: BDCSBzb 5500 over CCSBzb 578.95 and BDNO3zb 10
// over SNO3zb 1.05 both give a ratio of 9.5.
const TCaseExpectation SelectorPlantCases[] = {
    {"CCSBzb", &TLoadCase::CCSBzb, {600.0, 600.0, 600.0, 600.0, 600.0, 600.0, 578.9473684210526}},
    {"SCSBzb", &TLoadCase::SCSBzb, {240.0, 240.0, 240.0, 240.0, 240.0, 240.0, 231.57894736842104}},
    {"XCSBzb", &TLoadCase::XCSBzb, {360.0, 360.0, 360.0, 360.0, 360.0, 360.0, 347.36842105263156}},
    {"SCSBizb", &TLoadCase::SCSBizb, {30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 28.94736842105263}},
    {"XCSBizb", &TLoadCase::XCSBizb, {108.0, 108.0, 108.0, 108.0, 108.0, 108.0, 104.21052631578947}},
    {"SCSBazb", &TLoadCase::SCSBazb, {210.0, 210.0, 210.0, 210.0, 210.0, 210.0, 202.63157894736844}},
    {"XCSBazb", &TLoadCase::XCSBazb, {252.0, 252.0, 252.0, 252.0, 252.0, 252.0, 243.15789473684208}},
    {"CCSBabb", &TLoadCase::CCSBabb, {462.0, 462.0, 462.0, 462.0, 462.0, 462.0, 445.7894736842105}},
    {"CCSBrab", &TLoadCase::CCSBrab, {92.4, 92.4, 92.4, 92.4, 92.4, 92.4, 89.15789473684211}},
    {"XTSzb", &TLoadCase::XTSzb, {281.24999999999994, 281.24999999999994, 281.24999999999994, 281.24999999999994, 281.24999999999994, 281.24999999999994, 271.3815789473684}},
    {"XTSizb", &TLoadCase::XTSizb, {56.24999999999999, 56.24999999999999, 56.24999999999999, 56.24999999999999, 56.24999999999999, 56.24999999999999, 54.27631578947368}},
    {"SNH4zb", &TLoadCase::SNH4zb, {35.0, 35.0, 35.0, 35.0, 35.0, 35.0, 33.68421052631579}},
    {"SNO3zb", &TLoadCase::SNO3zb, {12.0, 12.0, 12.0, 12.0, 12.0, 12.0, 1.0526315789473684}},
    {"CTKNzb", &TLoadCase::CTKNzb, {55.0, 55.0, 55.0, 55.0, 55.0, 55.0, 52.63157894736842}},
    {"CPzb", &TLoadCase::CPzb, {9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 8.421052631578947}},
    {"BDCSBzb", &TLoadCase::BDCSBzb, {6000.0, 6000.0, 7200.0, 6000.0, 5400.0, 4800.0, 5500.0}},
    {"BDSCSBzb", &TLoadCase::BDSCSBzb, {2400.0, 2400.0, 2880.0, 2400.0, 2160.0, 1920.0, 2200.0}},
    {"BDNH4zb", &TLoadCase::BDNH4zb, {350.0, 350.0, 420.0, 350.0, 315.0, 280.0, 320.0}},
    {"BDNO3zb", &TLoadCase::BDNO3zb, {120.0, 120.0, 144.0, 120.0, 108.0, 96.0, 10.0}},
    {"BDTKNzb", &TLoadCase::BDTKNzb, {550.0, 550.0, 660.0, 550.0, 495.0, 440.0, 500.0}},
    {"BDPzb", &TLoadCase::BDPzb, {90.0, 90.0, 108.0, 90.0, 81.0, 72.0, 80.0}},
    {"SNH4an", &TLoadCase::SNH4an, {40.70724849546171, 39.921221074230594, 42.599836155641576, 41.806911783151854, 40.90179250118096, 42.541231033632116, 41.155640606666616}},
    {"SPO4an", &TLoadCase::SPO4an, {0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6}},
    {"SKSan", &TLoadCase::SKSan, {8.625475136617805, 8.570453217131627, 8.757956272830395, 8.702451566756114, 8.639093217018152, 8.753853914289733, 8.036514536863947}},
    {"SNH4n0", &TLoadCase::SNH4n0, {40.70724849546171, 39.921221074230594, 42.599836155641576, 41.806911783151854, 40.90179250118096, 42.541231033632116, 41.155640606666616}},
    {"SNO3d0", &TLoadCase::SNO3d0, {12.0, 12.0, 12.0, 12.0, 12.0, 12.0, 1.0526315789473684}},
    {"SNO3dmax", &TLoadCase::SNO3dmax, {35.017720929364145, 29.738704248188515, 23.437037933491236, 36.459587128258555, 35.27280485294706, 37.42241831332883, 37.00403741672795}},
    {"SNO3d", &TLoadCase::SNO3d, {12.0, 12.0, 12.0, 12.0, 12.0, 12.0, 1.0526315789473684}},
    {"XPF", &TLoadCase::XPF, {5.4, 5.4, 5.4, 5.4, 5.4, 5.4, 4.9263157894736835}},
    {"TSBB", &TLoadCase::TSBB, {3.5, 3.5, 3.5, 3.5, 3.5, 3.5, 3.5}},
    {"TTS", &TLoadCase::TTS, {13.608378694942662, 13.255984154456998, 12.115827701544044, 14.134039411146667, 15.220565511548042, 18.135338240297994, 16.29446664215263}},
    {"TTSa", &TLoadCase::TTSa, {8.165027216965596, 8.616389700397049, 9.086870776158033, 8.480423646688, 9.132339306928825, 10.881202944178796, 9.776679985291578}},
    {"PF", &TLoadCase::PF, {1.7873474073935003, 1.5503353367186146, 4.357825034977406, 2.4911244462145996, 1.8124159045595913, 2.897872497599747, 3.8538589226934703}},
    {"MH", &TLoadCase::MH, {15522.590118950786, 16074.57637902329, 14080.178580598908, 14702.470248127975, 15376.842338681538, 14111.767175702571, 13661.504955518225}},
    {"MX", &TLoadCase::MX, {379.61832590732524, 410.5655951075209, 298.227283467031, 333.5332650346219, 371.5930345430364, 300.57428680624446, 281.7756903987511}},
    {"MI", &TLoadCase::MI, {18643.6114808328, 18161.965753740777, 19936.446546800642, 19366.097375982114, 18761.201968161004, 19871.098107994323, 20470.86797707811}},
    {"MF", &TLoadCase::MF, {3827.5676709417617, 3728.684918758261, 4092.98908392528, 3975.8953518649546, 3851.709213913222, 4079.572929443691, 3973.4682329783923}},
    {"XCSBBM", &TLoadCase::XCSBBM, {111.4454922584107, 123.7271707151469, 81.87381006810038, 94.26325338825227, 108.40574216904753, 82.78951509949812, 70.22732604714993}},
    {"XCSBIBM", &TLoadCase::XCSBIBM, {41.71890154831785, 39.26256585697063, 47.63323798637993, 45.15534932234955, 42.3268515661905, 47.45009698010038, 47.79032426425421}},
    {"XCSBges", &TLoadCase::XCSBges, {261.1643938067285, 270.9897365721175, 237.50704805448032, 247.41860271060182, 258.732593735238, 238.2396120795985, 222.2281766271936}},
    {"XNBM", &TLoadCase::XNBM, {7.801184458088749, 8.660901950060284, 5.731166704767027, 6.598427737177659, 7.588401951833328, 5.795266056964869, 4.915912823300496}},
    {"XPBM", &TLoadCase::XPBM, {3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 2.8947368421052633}},
    {"XNI", &TLoadCase::XNI, {4.491567046449536, 4.417876975709119, 4.668997139591397, 4.594660479670486, 4.509805546985715, 4.663502909403012, 4.56002551740131}},
    {"Beta", &TLoadCase::Beta, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}},
    {"FM", &TLoadCase::FM, {7.054838709677421, 7.054838709677421, 7.054838709677421, 7.054838709677421, 7.054838709677421, 7.054838709677421, 6.435993208828522}},
    {"VdVmax", &TLoadCase::VdVmax, {0.0, 0.4968830410258721, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"VD", &TLoadCase::VD, {4640.0, 4059.9999999999995, 2900.0, 4640.0, 4640.0, 4640.0, 4640.0}},
    {"VN", &TLoadCase::VN, {6960.0, 7540.0, 8700.0, 6960.0, 6960.0, 6960.0, 6960.0}},
    {"fTempH", &TLoadCase::fTempH, {0.8117375641285662, 0.7063599598746294, 1.4157087841976324, 1.0, 0.7572178769856027, 0.9328358208955223, 1.2319252480000003}},
    {"fTempA", &TLoadCase::fTempA, {0.7452010577678914, 0.6125230519977177, 1.6325916171457429, 1.0, 0.6756129263534827, 0.9066183136899365, 1.3419197269999998}},
    {"fC", &TLoadCase::fC, {1.1, 1.1, 1.2, 1.1, 1.0, 1.0, 1.1}},
    {"fN", &TLoadCase::fN, {1.8, 1.8, 2.0, 1.8, 1.0, 1.0, 1.8}},
    {"OVc", &TLoadCase::OVc, {3338.3560619327145, 3240.1026342788246, 4289.915423346236, 3475.813972893982, 3026.406656382858, 2854.083103363212, 3351.332322041661}},
    {"OVd", &TLoadCase::OVd, {-348.0, -348.0, -417.59999999999997, -348.0, -313.2, -278.4, -28.999999999999996}},
    {"OVges", &TLoadCase::OVges, {2990.3560619327145, 2892.1026342788246, 3872.315423346236, 3127.813972893982, 2713.206656382858, 2575.683103363212, 3322.332322041661}},
    {"OVh", &TLoadCase::OVh, {137.0579861719161, 132.5547040711128, 193.61577116731178, 143.35814042430752, 113.05027734928575, 63.046300365813195, 152.2735647602428}},
    {"Uesd", &TLoadCase::Uesd, {2819.8353717841146, 2894.978765777035, 3170.05510815387, 2715.288611035233, 2520.3627635381586, 2115.373421307441, 2355.8682649156144}},
};
// No _MP or _PF row, so for this plant both must stay as input.
const TFieldExpectation<TFData> SelectorPlantF[] = {
    {"F._TTS", &TFData::TTS_, 5.0},
    {"F._TTSa", &TFData::TTSa_, 5.0},
    {"F._MX", &TFData::MX_, 237.79480127250457},
    {"F._MF", &TFData::MF_, 1410.967741935484},
    {"F._VBB", &TFData::VBB_, 4123.36920647117},
    {"F.aFM", &TFData::aFM, 27.0},
};
// _dNB 21.49 is computed for the entered dNB of 30, while the cascade plant writes _lNB instead.
const TFieldExpectation<TNData> SelectorPlantN[] = {
    {"N.ANB", &TNData::ANB, 1374.4467859455344},
    {"N.ANBEFF", &TNData::ANBEFF, 1374.4467859455344},
    {"N._ANB", &TNData::ANB_, 686.0},
    {"N.VNB", &TNData::VNB, 5772.676500971244},
    {"N.qA", &TNData::qA, 0.5092958178940651},
    {"N._qA", &TNData::qA_, 1.6},
    {"N.qSV", &TNData::qSV, 249.5549507680919},
    {"N._qSV", &TNData::qSV_, 500.0},
    {"N._RV", &TNData::RV_, 0.75},
    {"N.TSZN", &TNData::TSZN, 3.5},
    {"N._TSZN", &TNData::TSZN_, 2.9840235392246997},
    {"N.TSRS", &TNData::TSRS, 6.299605249474365},
    {"N.TSBS", &TNData::TSBS, 8.999436070677666},
    {"N.QRS", &TNData::QRS, 630.0},
    {"N.H1", &TNData::H1, 2.067589047739376},
    {"N.H23", &TNData::H23, 1.379737748651656},
    {"N.H4", &TNData::H4, 0.7526732036089685},
    {"N._HNB", &TNData::HNB_, 3.0},
    {"N._dNB", &TNData::dNB_, 21.487697965211648},
    {"N.rho0", &TNData::rho0, 1000.6299286666666},
    {"N.mue", &TNData::mue, 0.0012457952},
};
// _dEB 4.85 is computed for the entered dEB of 5.
const TFieldExpectation<TEData> SelectorPlantE[] = {
    {"E._dEB", &TEData::dEB_, 4.849697290807848},
    {"E.VEB", &TEData::VEB, 36.94444444444444},
    {"E.PEB", &TEData::PEB, 4.92743554865113},
    {"E.GEB", &TEData::GEB, 10.346955456895603},
    {"E.FrD", &TEData::FrD, 0.3940911304321746},
    {"E.vzd", &TEData::vzd, 0.23090277777777773},
};
// The same three P members as in the cascade plant; fKS differs, while YhXc is 0.42 again.
const TFieldExpectation<TParam> SelectorPlantP[] = {
    {"P.fBP", &TParam::fBP, 3.4838709677419355},
    {"P.fKS", &TParam::fKS, 0.09580645161290323},
    {"P.YhXc", &TParam::YhXc, 0.42},
};
// Status stays 0 in every case.
const std::array<std::uint16_t, LoadCaseCount> SelectorPlantStatus = {0, 0, 0, 0, 0, 0, 0};

// There are no CCSBzb, SCSBzb or SNH4zb rows, so those stay as entered while the daily loads BD…
// are written.
const TCaseExpectation RecirculationPlantCases[] = {
    {"XCSBzb", &TLoadCase::XCSBzb, {350.0, 350.0, 350.0, 350.0, 350.0, 350.0, 350.0}},
    {"SCSBizb", &TLoadCase::SCSBizb, {30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 30.0}},
    {"XCSBizb", &TLoadCase::XCSBizb, {105.0, 105.0, 105.0, 105.0, 105.0, 105.0, 105.0}},
    {"SCSBazb", &TLoadCase::SCSBazb, {220.0, 220.0, 220.0, 220.0, 220.0, 220.0, 220.0}},
    {"XCSBazb", &TLoadCase::XCSBazb, {245.0, 245.0, 245.0, 245.0, 245.0, 245.0, 245.0}},
    {"CCSBabb", &TLoadCase::CCSBabb, {465.0, 465.0, 465.0, 465.0, 465.0, 465.0, 465.0}},
    {"CCSBrab", &TLoadCase::CCSBrab, {93.0, 93.0, 93.0, 93.0, 93.0, 93.0, 93.0}},
    {"XTSzb", &TLoadCase::XTSzb, {312.50000000000006, 312.50000000000006, 312.50000000000006, 312.50000000000006, 312.50000000000006, 312.50000000000006, 312.50000000000006}},
    {"XTSizb", &TLoadCase::XTSizb, {93.75000000000001, 93.75000000000001, 93.75000000000001, 93.75000000000001, 93.75000000000001, 93.75000000000001, 93.75000000000001}},
    {"BDCSBzb", &TLoadCase::BDCSBzb, {300.0, 300.0, 300.0, 300.0, 300.0, 210.0, 180.0}},
    {"BDSCSBzb", &TLoadCase::BDSCSBzb, {125.0, 125.0, 125.0, 125.0, 125.0, 87.5, 75.0}},
    {"BDNH4zb", &TLoadCase::BDNH4zb, {20.0, 20.0, 20.0, 20.0, 20.0, 14.0, 12.0}},
    {"BDNO3zb", &TLoadCase::BDNO3zb, {0.5, 0.5, 0.5, 0.5, 0.5, 0.35, 0.3}},
    {"BDTKNzb", &TLoadCase::BDTKNzb, {30.0, 30.0, 30.0, 30.0, 30.0, 21.0, 18.0}},
    {"BDPzb", &TLoadCase::BDPzb, {5.0, 5.0, 5.0, 5.0, 5.0, 3.5, 3.0}},
    {"SNH4an", &TLoadCase::SNH4an, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
    {"SNO3an", &TLoadCase::SNO3an, {47.43702370874059, 20.967659307971683, 49.258219285395356, 53.85, 48.21562226365394, 49.27153068426972, 50.51775283462413}},
    {"SPO4an", &TLoadCase::SPO4an, {2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0}},
    {"SKSan", &TLoadCase::SKSan, {1.1334083403881587, 2.9862638484419817, 1.0059246500223242, 0.6845, 1.0789064415442233, 1.004992852101119, 0.9177573015763097}},
    {"SNH4n0", &TLoadCase::SNH4n0, {48.43702370874059, 46.87115661003706, 50.258219285395356, 54.85, 49.21562226365394, 50.27153068426972, 51.51775283462413}},
    {"SNH4n", &TLoadCase::SNH4n, {47.43702370874059, 45.87115661003706, 49.258219285395356, 53.85, 48.21562226365394, 49.27153068426972, 50.51775283462413}},
    {"SNO3d0", &TLoadCase::SNO3d0, {48.43702370874059, 46.87115661003706, 50.258219285395356, 54.85, 49.21562226365394, 50.27153068426972, 51.51775283462413}},
    {"SNO3dmax", &TLoadCase::SNO3dmax, {61.727378725169714, 25.90349730206538, 65.45353815567009, 60.237831722162845, 63.32038849586844, 65.48077322865437, 68.03053915031948}},
    {"SNO3d", &TLoadCase::SNO3d, {1.0, 25.90349730206538, 1.0, 1.0, 1.0, 1.0, 1.0}},
    {"XPF", &TLoadCase::XPF, {3.8, 3.8, 3.8, 3.8, 3.8, 3.8, 3.8}},
    {"TSBB", &TLoadCase::TSBB, {4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0}},
    {"TTS", &TLoadCase::TTS, {25.38269423903959, 24.038315672433015, 27.148596299323543, 15.988830789787233, 26.108736835004077, 38.80344077802442, 47.53480588912475}},
    {"TTSa", &TLoadCase::TTSa, {12.691347119519795, 21.634484105189713, 13.574298149661772, 11.192181552851062, 13.054368417502038, 19.40172038901221, 23.767402944562374}},
    {"PF", &TLoadCase::PF, {2.7781715562774045, 2.9008169154807475, 6.50987757678384, 3.6263367742584487, 3.834720722641223, 5.699255364272335, 13.867181233319265}},
    {"MH", &TLoadCase::MH, {1144.7708012653784, 1259.0376733400378, 996.0998146564026, 0.0, 1083.5181554453106, 991.0985703995225, 878.3661733239816}},
    {"MX", &TLoadCase::MX, {9.693858472746115, 12.35584204622403, 6.202578047934632, 0.0, 8.258842701431874, 6.15139801909314, 3.4710841720774677}},
    {"MI", &TLoadCase::MI, {2176.5209677637804, 2060.0239924765265, 2333.5717318752513, 0.0, 2240.5570797383434, 2325.802243014665, 2451.386730864291}},
    {"MP", &TLoadCase::MP, {45.371134230870105, 42.9426715688821, 48.64496958789094, 0.0, 46.70601272505986, 48.48300904295712, 51.10090739538819}},
    {"XCSBBM", &TLoadCase::XCSBBM, {70.57306705092823, 95.03974046817096, 42.1168861656976, 0.0, 58.4074646304071, 41.90889555828561, 22.436674458997885}},
    {"XCSBIBM", &TLoadCase::XCSBIBM, {49.095386589814375, 44.2020519063658, 54.78662276686047, 0.0, 51.52850707391858, 54.8282208883429, 58.722665108200424}},
    {"XCSBges", &TLoadCase::XCSBges, {224.6684536407426, 244.24179237453677, 201.90350893255805, 105.0, 214.93597170432568, 201.73711644662853, 186.15933956719832}},
    {"XNBM", &TLoadCase::XNBM, {4.9401146935649765, 6.652781832771968, 2.9481820315988325, 0.0, 4.088522524128497, 2.933622689079993, 1.5705672121298522}},
    {"XPBM", &TLoadCase::XPBM, {3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0}},
    {"XPBIOP", &TLoadCase::XPBIOP, {1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2}},
    {"XNI", &TLoadCase::XNI, {4.622861597694431, 4.476061557190974, 4.793598683005814, 3.15, 4.695855212217557, 4.794846626650287, 4.911679953246013}},
    {"Beta", &TLoadCase::Beta, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}},
    {"VdVmax", &TLoadCase::VdVmax, {0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"VD", &TLoadCase::VD, {485.0, 97.0, 485.0, 291.0, 485.0, 485.0, 485.0}},
    {"VN", &TLoadCase::VN, {485.0, 873.0, 485.0, 679.0, 485.0, 485.0, 485.0}},
    {"_RF", &TLoadCase::RF_, {0.0, 1.187709936349325, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"fTempH", &TLoadCase::fTempH, {0.8117375641285662, 0.5733789132265834, 1.4157087841976324, 1.072, 1.0, 1.0, 1.6269098834593723}},
    {"fTempA", &TLoadCase::fTempA, {0.7452010577678914, 0.45645282625591643, 1.6325916171457429, 1.103, 1.0, 1.0, 1.986225654744065}},
    {"OVc", &TLoadCase::OVc, {177.6657731796287, 167.8791038127316, 189.04824553372094, 237.5, 182.53201414783715, 132.39200924368, 118.15219812984049}},
    {"OVn", &TLoadCase::OVn, {101.98960097379226, 98.62298671157968, 105.90517146360001, 115.7775, 103.66358786685596, 74.15365367982592, 65.16790115666512}},
    {"OVd", &TLoadCase::OVd, {-1.45, -37.5600710879948, -1.45, -1.45, -1.45, -1.015, -0.87}},
    {"OVges", &TLoadCase::OVges, {278.20537415342096, 228.9420194363165, 293.503416997321, 351.82750000000004, 284.74560201469313, 205.53066292350593, 182.4500992865056}},
    {"OVh", &TLoadCase::OVh, {14.566587284794815, 9.539250809846521, 17.524567614735044, 14.659479166666666, 11.864400083945547, 6.851022097450198, 7.602087470271067}},
    {"Uesd", &TLoadCase::Uesd, {133.01806064936181, 140.37423525897717, 124.66644893356093, 0.0, 129.42181431312503, 86.88753246814241, 71.19677534078289}},
};
// No aFM row: with ft::None the calculation leaves aFM as input.
const TFieldExpectation<TFData> RecirculationPlantF[] = {
    {"F._TTS", &TFData::TTS_, 15.988830789787233},
    {"F._TTSa", &TFData::TTSa_, 7.9944153948936165},
    {"F._PF", &TFData::PF_, 1.7499999999999998},
    {"F._MX", &TFData::MX_, 8.588303857777747},
    {"F._MP", &TFData::MP_, 28.77989542161702},
    {"F._VBB", &TFData::VBB_, 569.6878368924768},
};
// Here ANBEFF 93.00 falls below ANB 97.00, and HNB and HEinl are written back.
const TFieldExpectation<TNData> RecirculationPlantN[] = {
    {"N.ANB", &TNData::ANB, 96.99667317958486},
    {"N.ANBEFF", &TNData::ANBEFF, 92.99724438094746},
    {"N.VNB", &TNData::VNB, 110.50363663442882},
    {"N.qA", &TNData::qA, 0.43012027147973086},
    {"N._qA", &TNData::qA_, 2.0},
    {"N.qSV", &TNData::qSV, 172.04810859189234},
    {"N._qSV", &TNData::qSV_, 650.0},
    {"N._RV", &TNData::RV_, 1.0},
    {"N.TSZN", &TNData::TSZN, 4.0},
    {"N._TSZN", &TNData::TSZN_, 4.409723674632056},
    {"N.TSRS", &TNData::TSRS, 8.819447349264111},
    {"N.TSBS", &TNData::TSBS, 12.599210498948732},
    {"N.kFlow", &TNData::kFlow, 1.0},
    {"N.QRS", &TNData::QRS, 40.0},
    {"N.H1", &TNData::H1, 0.7449281601442568},
    {"N.H23", &TNData::H23, 1.3828868282397364},
    {"N.H4", &TNData::H4, 2.7921850116160067},
    {"N.HNB", &TNData::HNB, 4.92},
    {"N._HNB", &TNData::HNB_, 4.675071839855743},
    {"N.HEinl", &TNData::HEinl, 1.4},
    {"N.rho0", &TNData::rho0, 999.9581073333333},
    {"N.mue", &TNData::mue, 0.0010486592},
};
// The funnel plant's inlet values, with _dEB computed as 1.74.
const TFieldExpectation<TEData> RecirculationPlantE[] = {
    {"E._dEB", &TEData::dEB_, 1.7411268551027268},
    {"E.VEB", &TEData::VEB, 3.3333333333333335},
    {"E.PEB", &TEData::PEB, 0.27433692930955644},
    {"E.GEB", &TEData::GEB, 8.859017881916397},
    {"E.FrD", &TEData::FrD, 0.16287471299030568},
    {"E.vzd", &TEData::vzd, 0.2222222222222222},
};
// YhXc is the only P member that changes, to 0.45 against 0.42 in the design-based plants.
const TFieldExpectation<TParam> RecirculationPlantP[] = {
    {"P.YhXc", &TParam::YhXc, 0.45},
};
// Status stays 0 in every case.
const std::array<std::uint16_t, LoadCaseCount> RecirculationPlantStatus = {0, 0, 0, 0, 0, 0, 0};

// With ct::None, SCSBdos comes out as 0 in every case.
const TCaseExpectation StabilisationPlantCases[] = {
    {"XCSBzb", &TLoadCase::XCSBzb, {350.0, 350.0, 350.0, 350.0, 350.0, 350.0, 350.0}},
    {"SCSBizb", &TLoadCase::SCSBizb, {30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 30.0}},
    {"XCSBizb", &TLoadCase::XCSBizb, {105.0, 105.0, 105.0, 105.0, 105.0, 105.0, 105.0}},
    {"SCSBazb", &TLoadCase::SCSBazb, {220.0, 220.0, 220.0, 220.0, 220.0, 220.0, 220.0}},
    {"XCSBazb", &TLoadCase::XCSBazb, {245.0, 245.0, 245.0, 245.0, 245.0, 245.0, 245.0}},
    {"CCSBabb", &TLoadCase::CCSBabb, {465.0, 465.0, 465.0, 465.0, 465.0, 465.0, 465.0}},
    {"CCSBrab", &TLoadCase::CCSBrab, {93.0, 93.0, 93.0, 93.0, 93.0, 93.0, 93.0}},
    {"SCSBdos", &TLoadCase::SCSBdos, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"XTSzb", &TLoadCase::XTSzb, {273.43749999999994, 273.43749999999994, 273.43749999999994, 273.43749999999994, 273.43749999999994, 273.43749999999994, 273.43749999999994}},
    {"XTSizb", &TLoadCase::XTSizb, {54.68749999999999, 54.68749999999999, 54.68749999999999, 54.68749999999999, 54.68749999999999, 54.68749999999999, 54.68749999999999}},
    {"BDCSBzb", &TLoadCase::BDCSBzb, {300.0, 300.0, 300.0, 300.0, 300.0, 210.0, 240.0}},
    {"BDSCSBzb", &TLoadCase::BDSCSBzb, {125.0, 125.0, 125.0, 125.0, 125.0, 87.5, 100.0}},
    {"BDNH4zb", &TLoadCase::BDNH4zb, {20.0, 20.0, 20.0, 20.0, 20.0, 14.0, 16.0}},
    {"BDNO3zb", &TLoadCase::BDNO3zb, {0.5, 0.5, 0.5, 0.5, 0.5, 0.35, 0.4}},
    {"BDTKNzb", &TLoadCase::BDTKNzb, {30.0, 30.0, 30.0, 30.0, 30.0, 21.0, 24.0}},
    {"BDPzb", &TLoadCase::BDPzb, {0.75, 0.75, 0.75, 0.75, 0.75, 0.5249999999999999, 0.6000000000000001}},
    {"SNH4an", &TLoadCase::SNH4an, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
    {"SNO3an", &TLoadCase::SNO3an, {49.67680874301792, 48.1137262275718, 50.77839287234184, 50.090628698266194, 49.88997438864074, 50.789072649867, 51.439927074997634}},
    {"SKSan", &TLoadCase::SKSan, {0.8626233879887453, 0.9720391640699733, 0.7855124989360709, 0.8336559911213666, 0.8477017927951476, 0.7847649145093101, 0.7392051047501651}},
    {"SNH4n0", &TLoadCase::SNH4n0, {49.67680874301792, 48.1137262275718, 50.77839287234184, 50.090628698266194, 49.88997438864074, 50.789072649867, 51.439927074997634}},
    {"SNH4n", &TLoadCase::SNH4n, {48.67680874301792, 47.1137262275718, 49.77839287234184, 49.090628698266194, 48.88997438864074, 49.789072649867, 50.439927074997634}},
    {"SNO3d0", &TLoadCase::SNO3d0, {49.67680874301792, 48.1137262275718, 50.77839287234184, 50.090628698266194, 49.88997438864074, 50.789072649867, 51.439927074997634}},
    {"TSBB", &TLoadCase::TSBB, {4.0, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0}},
    {"TTS", &TLoadCase::TTS, {31.933371072728008, 29.837727838589558, 33.59632066240802, 32.53840167494618, 32.242195408365994, 48.0189871096612, 43.351118497823364}},
    {"TTSa", &TLoadCase::TTSa, {15.966685536364004, 14.918863919294779, 16.79816033120401, 22.776881172462325, 16.121097704182997, 24.0094935548306, 21.675559248911682}},
    {"PF", &TLoadCase::PF, {4.252233795382525, 2.206404023543607, 8.055957373681935, 7.3798518553851205, 4.735572450603755, 7.0527887317314875, 12.646687109202054}},
    {"MH", &TLoadCase::MH, {1259.0436688823922, 1396.85475477498, 1150.627565974436, 1219.5433303672112, 1238.8703361404162, 1144.8102469449968, 1078.3062404138464}},
    {"MI", &TLoadCase::MI, {2121.488977065864, 1980.2625257690001, 2235.9732581407457, 2162.916330243074, 2142.599525864283, 2227.979366430858, 2307.8597889969164}},
    {"XCSBBM", &TLoadCase::XCSBBM, {51.6233008903449, 76.04646519419059, 34.41104886965866, 45.1573640895907, 48.29258767748841, 34.24417734582814, 24.074576953162055}},
    {"XCSBIBM", &TLoadCase::XCSBIBM, {51.98533982193103, 47.10070696116189, 55.42779022606828, 53.278527182081866, 52.65148246450232, 55.46116453083438, 57.495084609367595}},
    {"XCSBges", &TLoadCase::XCSBges, {208.60864071227593, 228.1471721553525, 194.83883909572694, 203.43589127167257, 205.94407014199075, 194.70534187666254, 186.56966156252963}},
    {"XNBM", &TLoadCase::XNBM, {3.6136310623241434, 5.323252563593342, 2.408773420876106, 3.1610154862713493, 3.3804811374241894, 2.3970924142079704, 1.685220386721344}},
    {"XPBM", &TLoadCase::XPBM, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}},
    {"XNI", &TLoadCase::XNI, {4.709560194657931, 4.563021208834857, 4.812833706782048, 4.748355815462456, 4.72954447393507, 4.813834935925031, 4.874852538281028}},
    {"Beta", &TLoadCase::Beta, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}},
    {"VdVmax", &TLoadCase::VdVmax, {0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"VD", &TLoadCase::VD, {425.0, 425.0, 425.0, 255.0, 425.0, 425.0, 425.0}},
    {"VN", &TLoadCase::VN, {425.0, 425.0, 425.0, 595.0, 425.0, 425.0, 425.0}},
    {"fTempH", &TLoadCase::fTempH, {0.9328358208955223, 0.6146621949788975, 1.4157087841976324, 1.072, 1.0, 1.0, 1.6269098834593723}},
    {"fTempA", &TLoadCase::fTempA, {0.9066183136899365, 0.5034674673602758, 1.6325916171457429, 1.103, 1.0, 1.0, 1.986225654744065}},
    {"OVc", &TLoadCase::OVc, {180.69567964386204, 170.92641392232375, 187.58058045213653, 183.2820543641637, 182.0279649290046, 131.35313034316812, 153.37213537498812}},
    {"OVn", &TLoadCase::OVn, {104.65513879748853, 101.29451138927938, 107.02354467553495, 105.54485170127231, 105.11344493557758, 74.93255433804983, 86.75667456899593}},
    {"OVd", &TLoadCase::OVd, {-0.0, -0.0, -0.0, -0.0, -0.0, -0.0, -0.0}},
    {"OVges", &TLoadCase::OVges, {285.35081844135055, 272.22092531160314, 294.60412512767147, 288.826906065436, 287.1414098645822, 206.28568468121796, 240.12880994398404}},
    {"OVh", &TLoadCase::OVh, {11.889617435056273, 11.342538554650131, 17.626349114096396, 12.034454419393166, 11.964225411024259, 4.257175847551192, 10.005367080999335}},
    {"Uesd", &TLoadCase::Uesd, {105.8620663082867, 113.18278988309245, 100.8027295055722, 103.95285221445592, 104.87715923734206, 70.23866633574339, 78.11023444714074}},
};
// Only three F members change for this plant.
const TFieldExpectation<TFData> StabilisationPlantF[] = {
    {"F._TTS", &TFData::TTS_, 21.754566718645577},
    {"F._VBB", &TFData::VBB_, 609.6845395050681},
    {"F.aFM", &TFData::aFM, 56.0},
};
// Only the sludge and water values of N change, with no clarifier geometry.
const TFieldExpectation<TNData> StabilisationPlantN[] = {
    {"N.TSZN", &TNData::TSZN, 4.0},
    {"N._TSZN", &TNData::TSZN_, 4.409723674632056},
    {"N.TSRS", &TNData::TSRS, 8.819447349264111},
    {"N.TSBS", &TNData::TSBS, 12.599210498948732},
    {"N.QRS", &TNData::QRS, 40.0},
    {"N.rho0", &TNData::rho0, 1000.7965953333334},
    {"N.mue", &TNData::mue, 0.0012457952},
};
// _lEB 0.444 is written for the entered hsEB of 0.3.
const TFieldExpectation<TEData> StabilisationPlantE[] = {
    {"E._lEB", &TEData::lEB_, 0.4444444444444445},
    {"E.VEB", &TEData::VEB, 3.3333333333333335},
    {"E.PEB", &TEData::PEB, 0.7626860199156635},
    {"E.GEB", &TEData::GEB, 13.55221221407776},
    {"E.FrD", &TEData::FrD, 0.2364368394659989},
    {"E.vzd", &TEData::vzd, 0.3703703703703704},
};
// fBP and fKS change, but YhXc does not.
const TFieldExpectation<TParam> StabilisationPlantP[] = {
    {"P.fBP", &TParam::fBP, 4.516129032258065},
    {"P.fKS", &TParam::fKS, 0.10838709677419354},
};
// Status 16 in every case, where the other plants expect 0.
const std::array<std::uint16_t, LoadCaseCount> StabilisationPlantStatus = {16, 16, 16, 16, 16, 16, 16};

// No BDNO3zb row, so it must stay as input, while SNO3zb comes out as 0 in cases 0 to 5.
const TCaseExpectation UnusedCodesPlantCases[] = {
    {"CCSBzb", &TLoadCase::CCSBzb, {600.0, 600.0, 600.0, 600.0, 600.0, 600.0, 578.9473684210526}},
    {"SCSBzb", &TLoadCase::SCSBzb, {240.0, 240.0, 240.0, 240.0, 240.0, 240.0, 231.57894736842104}},
    {"XCSBzb", &TLoadCase::XCSBzb, {360.0, 360.0, 360.0, 360.0, 360.0, 360.0, 347.36842105263156}},
    {"SCSBizb", &TLoadCase::SCSBizb, {30.0, 30.0, 30.0, 30.0, 30.0, 30.0, 28.94736842105263}},
    {"XCSBizb", &TLoadCase::XCSBizb, {108.0, 108.0, 108.0, 108.0, 108.0, 108.0, 104.21052631578947}},
    {"SCSBazb", &TLoadCase::SCSBazb, {210.0, 210.0, 210.0, 210.0, 210.0, 210.0, 202.63157894736844}},
    {"XCSBazb", &TLoadCase::XCSBazb, {252.0, 252.0, 252.0, 252.0, 252.0, 252.0, 243.15789473684208}},
    {"CCSBabb", &TLoadCase::CCSBabb, {462.0, 462.0, 462.0, 462.0, 462.0, 462.0, 445.7894736842105}},
    {"CCSBrab", &TLoadCase::CCSBrab, {92.4, 92.4, 92.4, 92.4, 92.4, 92.4, 89.15789473684211}},
    {"XTSzb", &TLoadCase::XTSzb, {321.42857142857144, 321.42857142857144, 321.42857142857144, 321.42857142857144, 321.42857142857144, 321.42857142857144, 310.15037593984965}},
    {"XTSizb", &TLoadCase::XTSizb, {96.42857142857143, 96.42857142857143, 96.42857142857143, 96.42857142857143, 96.42857142857143, 96.42857142857143, 93.0451127819549}},
    {"SNH4zb", &TLoadCase::SNH4zb, {35.0, 35.0, 35.0, 35.0, 35.0, 35.0, 33.68421052631579}},
    {"SNO3zb", &TLoadCase::SNO3zb, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0526315789473684}},
    {"CTKNzb", &TLoadCase::CTKNzb, {55.0, 55.0, 55.0, 55.0, 55.0, 55.0, 52.63157894736842}},
    {"CPzb", &TLoadCase::CPzb, {9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 8.421052631578947}},
    {"BDCSBzb", &TLoadCase::BDCSBzb, {6000.0, 6000.0, 7200.0, 6000.0, 5400.0, 4800.0, 5500.0}},
    {"BDSCSBzb", &TLoadCase::BDSCSBzb, {2400.0, 2400.0, 2880.0, 2400.0, 2160.0, 1920.0, 2200.0}},
    {"BDNH4zb", &TLoadCase::BDNH4zb, {350.0, 350.0, 420.0, 350.0, 315.0, 280.0, 320.0}},
    {"BDTKNzb", &TLoadCase::BDTKNzb, {550.0, 550.0, 660.0, 550.0, 495.0, 440.0, 500.0}},
    {"BDPzb", &TLoadCase::BDPzb, {90.0, 90.0, 108.0, 90.0, 81.0, 72.0, 80.0}},
    {"SNO3an", &TLoadCase::SNO3an, {40.86245174084904, 5.156788027534127, 0.0, 41.92476766463572, 9.767606787322592, 0.0, 0.0}},
    {"SPO4an", &TLoadCase::SPO4an, {6.0, 6.0, 6.0, 6.0, 6.0, 6.0, 5.526315789473683}},
    {"SKSan", &TLoadCase::SKSan, {2.6896283781405668, 5.18902483807261, 5.55, 2.6152662634754993, 4.866267524887418, 5.55, 5.715789473684211}},
    {"SNH4n0", &TLoadCase::SNH4n0, {40.86245174084904, 40.06452211114806, 42.717307269259365, 41.92476766463572, 42.41393982362011, 42.623614080857806, 41.21520298210763}},
    {"SNH4n", &TLoadCase::SNH4n, {40.86245174084904, 40.06452211114806, 42.717307269259365, 41.92476766463572, 42.41393982362011, 42.623614080857806, 41.21520298210763}},
    {"SNO3d0", &TLoadCase::SNO3d0, {40.86245174084904, 40.06452211114806, 42.717307269259365, 41.92476766463572, 42.41393982362011, 42.623614080857806, 42.267834561055}},
    {"SNO3dmax", &TLoadCase::SNO3dmax, {0.0, 34.90773408361393, 60.78791456964057, 0.0, 32.64633303629752, 53.13619542562922, 52.462296857192236}},
    {"SNO3d", &TLoadCase::SNO3d, {0.0, 34.90773408361393, 42.717307269259365, 0.0, 32.64633303629752, 42.623614080857806, 42.267834561055}},
    {"TSBB", &TLoadCase::TSBB, {3.5, 3.5, 3.5, 3.5, 3.5, 3.5, 3.5}},
    {"TTS", &TLoadCase::TTS, {13.167639653790083, 12.832551817192352, 11.682143120475734, 13.6418918362267, 15.413283350350037, 17.46620044084887, 15.577315908298871}},
    {"TTSa", &TLoadCase::TTSa, {7.900583792274049, 10.266041453753882, 5.841071560237867, 8.18513510173602, 13.10129084779753, 10.479720264509321, 9.346389544979322}},
    {"PF", &TLoadCase::PF, {1.7294599984522785, 1.8471549439365966, 2.801224811415369, 2.4043834361349554, 3.8485041865405245, 2.7909499797820607, 3.684243198823827}},
    {"MH", &TLoadCase::MH, {15083.530976325852, 15567.509962587472, 13641.460785344207, 14235.661605854426, 13800.837519518776, 13594.56604935949, 13085.147931144467}},
    {"MI", &TLoadCase::MI, {23348.73706066949, 22594.62482312613, 24979.91490161406, 24177.9070859624, 24537.51292471131, 24666.08587948092, 25266.91896837561}},
    {"XCSBBM", &TLoadCase::XCSBBM, {110.00481654923381, 122.47246701331153, 81.02269891782244, 93.40613024006677, 85.76281525593576, 82.48665498659678, 70.28103893088398}},
    {"XCSBIBM", &TLoadCase::XCSBIBM, {39.907036690153255, 37.41350659733771, 45.70346021643552, 43.22677395198666, 44.75543694881286, 45.41066900268065, 45.679581687507415}},
    {"XCSBges", &TLoadCase::XCSBges, {257.911853239387, 267.8859736106492, 234.72615913425795, 244.63290419205345, 238.51825220474865, 235.89732398927742, 220.17114693418085}},
    {"XNBM", &TLoadCase::XNBM, {7.700337158446367, 8.573072690931808, 5.671588924247572, 6.538429116804675, 6.003397067915504, 5.774065849061775, 4.919672725161879}},
    {"XPBM", &TLoadCase::XPBM, {3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 2.8947368421052633}},
    {"XNI", &TLoadCase::XNI, {4.437211100704598, 4.362405197920132, 4.611103806493066, 4.5368032185596, 4.582663108464386, 4.602320070080419, 4.496703240098906}},
    {"Beta", &TLoadCase::Beta, {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}},
    {"VdVmax", &TLoadCase::VdVmax, {0.0, 0.48028182305373956, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"VD", &TLoadCase::VD, {4400.0, 2200.0, 5500.0, 4400.0, 1650.0, 4400.0, 4400.0}},
    {"VN", &TLoadCase::VN, {6600.0, 8800.0, 5500.0, 6600.0, 9350.0, 6600.0, 6600.0}},
    {"_tT", &TLoadCase::tT_, {0.0, 2.831665788774832, 0.0, 0.0, 5.066432173354179, 0.0, 0.0}},
    {"fTempH", &TLoadCase::fTempH, {0.8117375641285662, 0.7063599598746294, 1.4157087841976324, 1.0, 1.0, 0.9328358208955223, 1.2319252480000003}},
    {"fTempA", &TLoadCase::fTempA, {0.7452010577678914, 0.6125230519977177, 1.6325916171457429, 1.0, 1.0, 0.9066183136899365, 1.3419197269999998}},
    {"fC", &TLoadCase::fC, {1.1, 1.1, 1.2, 1.1, 1.0, 1.0, 1.1}},
    {"fN", &TLoadCase::fN, {1.8, 1.8, 2.0, 1.8, 1.0, 1.0, 1.8}},
    {"OVc", &TLoadCase::OVc, {3420.8814676061297, 3321.140263893508, 4383.286090388905, 3553.6709580794654, 3253.3357301572623, 2912.8214080857806, 3418.3741041252815}},
    {"OVn", &TLoadCase::OVn, {1757.0854248565088, 1722.7744507793664, 2204.213055093783, 1802.765009579336, 1641.4194711740984, 1466.2523243815085, 1683.6410418190967}},
    {"OVd", &TLoadCase::OVd, {-0.0, -1012.3242884248041, -1486.5622929702258, -0.0, -852.0692922473653, -988.8678466759011, -1164.4788421570652}},
    {"OVges", &TLoadCase::OVges, {5177.9668924626385, 4031.59042624807, 5100.936852512463, 5356.435967658801, 4042.6859090839953, 3390.205885791388, 3937.5363037873135}},
    {"OVh", &TLoadCase::OVh, {457.1968911352671, 225.40874945298182, 304.3812461502602, 472.12833161960214, 168.44524621183314, 70.81116249638691, 220.18538071844128}},
    {"Uesd", &TLoadCase::Uesd, {2918.690748492139, 2973.8539403040677, 3306.01802157903, 2815.85348667021, 2487.357792157855, 2190.553810395921, 2462.0459086335836}},
};
// Only _VBB changes in F, and _TTS keeps the stored 12.
const TFieldExpectation<TFData> UnusedCodesPlantF[] = {
    {"F._VBB", &TFData::VBB_, 10161.913520844388},
};
// Circular clarifiers with a deep inlet; _dNB and _HNB are written.
const TFieldExpectation<TNData> UnusedCodesPlantN[] = {
    {"N.ANB", &TNData::ANB, 612.2335763315789},
    {"N.ANBEFF", &TNData::ANBEFF, 612.2335763315789},
    {"N._ANB", &TNData::ANB_, 414.61538461538464},
    {"N.VNB", &TNData::VNB, 3061.167881657894},
    {"N.qA", &TNData::qA, 1.1433544762348804},
    {"N._qA", &TNData::qA_, 2.0},
    {"N.qSV", &TNData::qSV, 440.1914733504289},
    {"N._qSV", &TNData::qSV_, 650.0},
    {"N._RV", &TNData::RV_, 1.0},
    {"N.TSZN", &TNData::TSZN, 3.5},
    {"N._TSZN", &TNData::TSZN_, 3.4361483178951095},
    {"N.TSRS", &TNData::TSRS, 8.017679408421921},
    {"N.TSBS", &TNData::TSBS, 11.45382772631703},
    {"N.kFlow", &TNData::kFlow, 1.0},
    {"N.QRS", &TNData::QRS, 525.0},
    {"N.H1", &TNData::H1, 1.4501408212426479},
    {"N.H23", &TNData::H23, 2.327028464995523},
    {"N.H4", &TNData::H4, 1.2228307137618293},
    {"N._HNB", &TNData::HNB_, 4.049859178757352},
    {"N._dNB", &TNData::dNB_, 16.558754535711415},
    {"N.rho0", &TNData::rho0, 1000.6299286666666},
    {"N.mue", &TNData::mue, 0.0012457952},
};
// Inlet values, with _dEB computed as 2.33.
const TFieldExpectation<TEData> UnusedCodesPlantE[] = {
    {"E._dEB", &TEData::dEB_, 2.3271633023416904},
    {"E.VEB", &TEData::VEB, 34.02777777777778},
    {"E.PEB", &TEData::PEB, 3.8501202644047474},
    {"E.GEB", &TEData::GEB, 9.530090552403847},
    {"E.FrD", &TEData::FrD, 0.5671541761976198},
    {"E.vzd", &TEData::vzd, 0.2126736111111111},
};
// An empty array: no P member may change for this plant, and the byte scan enforces it.
const std::array<TFieldExpectation<TParam>, 0> UnusedCodesPlantP{};
// Status stays 0 in every case.
const std::array<std::uint16_t, LoadCaseCount> UnusedCodesPlantStatus = {0, 0, 0, 0, 0, 0, 0};
// clang-format on

TEST(IndependentReference, CascadePlant) {
    // Cascade plant against its five lists and its Status values.
    ExpectPlant(CascadePlant(), CascadePlantCases, CascadePlantF, CascadePlantN, CascadePlantE, CascadePlantP, CascadePlantStatus);
}

TEST(IndependentReference, SelectorPlant) {
    // Selector plant against its lists; all seven of its cases are active.
    ExpectPlant(SelectorPlant(), SelectorPlantCases, SelectorPlantF, SelectorPlantN, SelectorPlantE, SelectorPlantP, SelectorPlantStatus);
}

TEST(IndependentReference, RecirculationPlant) {
    // Recirculation plant against its lists, case 3 running without volume.
    ExpectPlant(RecirculationPlant(), RecirculationPlantCases, RecirculationPlantF, RecirculationPlantN, RecirculationPlantE, RecirculationPlantP, RecirculationPlantStatus);
}

TEST(IndependentReference, StabilisationPlant) {
    // Stabilisation plant against its lists, with Status 16 in every case.
    ExpectPlant(StabilisationPlant(), StabilisationPlantCases, StabilisationPlantF, StabilisationPlantN, StabilisationPlantE, StabilisationPlantP, StabilisationPlantStatus);
}

TEST(IndependentReference, UnusedCodesPlant) {
    // Unused codes plant against its lists, with no P member changed.
    ExpectPlant(UnusedCodesPlant(), UnusedCodesPlantCases, UnusedCodesPlantF, UnusedCodesPlantN, UnusedCodesPlantE, UnusedCodesPlantP, UnusedCodesPlantStatus);
}

}  // namespace
}  // namespace tolvar
