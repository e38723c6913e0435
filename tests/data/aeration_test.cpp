#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "data/aeration.h"
#include "data/compressor_tables.h"
#include "data/data_module.h"
#include "data/physics.h"
#include "platform/data_set.h"

using namespace tolvar;

namespace {

void ExpectRelative(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12) << what;
}

const TFieldDef CatalogueFields[] = {
    {"ID", TFieldType::Integer}, {"Q0", TFieldType::Float}, {"Qv100", TFieldType::Float}};

struct Compressors {
    TDataSet selected{"dG", SelectedBlowersFields(), std::string(SelectedBlowersTableName)};
    TDataSet catalogue{"g", CatalogueFields, std::string(CompressorCatalogueTableName)};

    void AddToCatalogue(int id, double Q0, double Qv100)
    {
        catalogue.Append();
        catalogue.FieldByName("ID").SetAsInteger(id);
        catalogue.FieldByName("Q0").SetAsFloat(Q0);
        catalogue.FieldByName("Qv100").SetAsFloat(Qv100);
        catalogue.Post();
    }
    void Select(int id, int n, int nmax)
    {
        selected.Append();
        selected.FieldByName("ID").SetAsInteger(id);
        selected.FieldByName("n").SetAsInteger(n);
        selected.FieldByName("nmax").SetAsInteger(nmax);
        selected.Post();
    }
    double At(std::string_view field, std::size_t row) const
    {
        return selected.FieldByName(field).AsFloatAt(row);
    }
};

void Activate(TData& data, int lc, double SOTR, double T = 20, double Pamb = 0)
{
    data.L[lc].Flags |= lcflags::Active;
    data.L[lc].SOTR_ = SOTR;
    data.L[lc].T = T;
    data.L[lc].Pamb = Pamb;
}

// Aerators of total size 300 at 5.5 m, as in the reference balance below.
void SetAerators(TAData& a)
{
    a.hE = 5.5;
    a.nBel = 600;
    a.lBel = 0.5;
    a.qBelMin = 2;
    a.qBelMax = 10;
    a.SSOTR0 = 20;
    a.SSOTR100 = 16.5;
    a.A0 = 24;
    a.A1 = -0.18;
    a.B0 = 30;
    a.B1 = 0.25;
    a.DPL100 = 20;
    a.Ta = 18;
    a.rF = 60;
}

// One compressor of 10 l per revolution at 3000 1/min (its top speed) on aerators of total
// size 100; intake air at 20 °C and 50 %.
void SetSingleCompressor(TData& data, Compressors& comp, double Qv100)
{
    data.A.nBel = 100;
    data.A.lBel = 1;
    data.A.Ta = 20;
    data.A.rF = 50;
    comp.AddToCatalogue(1, 10, Qv100);
    comp.Select(1, 3000, 3000);
}

struct CaseInputs { bool active; double T, OVh, Alpha, cx, TDS, Pamb, SOTR; };

void SetCase(TLoadCase& lc, const CaseInputs& in)
{
    lc.Flags = in.active ? lcflags::Active : 0;
    lc.T = in.T;
    lc.OVh = in.OVh;
    lc.Alpha = in.Alpha;
    lc.cx = in.cx;
    lc.TDS = in.TDS;
    lc.Pamb = in.Pamb;
    lc.SOTR_ = in.SOTR;
}

// A catalogue row whose leak flow may be left empty.
void AddToCatalogue(TDataSet& catalogue, int id, double Q0, std::optional<double> Qv100)
{
    catalogue.Append();
    catalogue.FieldByName("ID").SetAsInteger(id);
    catalogue.FieldByName("Q0").SetAsFloat(Q0);
    if (Qv100)
        catalogue.FieldByName("Qv100").SetAsFloat(*Qv100);
    catalogue.Post();
}

struct CatalogueRow { int id; double Q0; std::optional<double> Qv100; };
struct SelectedRow { int id, n, nmax; };
struct RowResult { double QLV, PkV; };

struct ReferencePlant {
    const char* name;
    double hGeo, fTheta, fhD;
    CaseInputs cases[4];  // in the order of AerationLoadCases
    std::vector<std::pair<double TAData::*, double>> aerators;
    std::vector<CatalogueRow> catalogue;
    std::vector<SelectedRow> selected;
    double cs[4], SOTR[4];
    std::vector<double> results;  // in the order of BalanceResults
    std::vector<RowResult> rows;
};

const std::pair<const char*, double TAData::*> BalanceResults[] = {
    {"SOTRmax_", &TAData::SOTRmax_}, {"SOTRmin_", &TAData::SOTRmin_},
    {"SOTRavg_", &TAData::SOTRavg_}, {"Tw", &TAData::Tw}, {"Pa", &TAData::Pa},
    {"nBelMin", &TAData::nBelMin}, {"QLmin", &TAData::QLmin}, {"SOTRmin", &TAData::SOTRmin},
    {"SSOTRmin", &TAData::SSOTRmin}, {"QLavg", &TAData::QLavg}, {"SSOTRavg", &TAData::SSOTRavg},
    {"QLmax_", &TAData::QLmax_}, {"QL", &TAData::QL}, {"dP", &TAData::dP}, {"Pk", &TAData::Pk},
    {"VCount", &TAData::VCount}, {"QLmax", &TAData::QLmax}, {"dPmax", &TAData::dPmax},
    {"SSOTRmax", &TAData::SSOTRmax}, {"SOTRmax", &TAData::SOTRmax},
};

const ReferencePlant ReferencePlants[] = {
    {
        "OnlySpecialCase", 420, 1.024, 0.5,
        {
            {false, 20, 0, 0, 0, 0, 0, 999},
            {false, 20, 0, 0, 0, 0, 0, 888},
            {false, 20, 0, 0, 0, 0, 0, 777},
            {true, 17, 85, 0.55, 2.5, 1200, -20, 0},
        },
        {{&TAData::hE, 4.2}, {&TAData::nBel, 250}, {&TAData::lBel, 1}, {&TAData::qBelMin, 1.5},
         {&TAData::qBelMax, 8}, {&TAData::SSOTR0, 21}, {&TAData::SSOTR100, 17.2},
         {&TAData::A0, 25}, {&TAData::A1, -0.2}, {&TAData::B0, 28}, {&TAData::B1, 0.3},
         {&TAData::DPL100, 25}, {&TAData::Ta, 25}, {&TAData::rF, 70}, {&TAData::Tw, 9},
         {&TAData::Pa, -5}, {&TAData::nBelMin, 3}, {&TAData::QLavg, 11}, {&TAData::SSOTRavg, 33},
         {&TAData::QLmax_, 22}, {&TAData::QL, 55}, {&TAData::dP, 44}},
        {{4, 6.5, 0.7}, {8, 9.0, std::nullopt}},
        {{4, 2500, 4000}, {99, 3000, 3000}, {8, 1800, 0}},
        {0, 0, 0, 11.491644475381905},
        {999, 888, 777, 184.22770981475983},
        {184.22770981475983, 184.22770981475983, -1.0, 17, 1013.25, 319.0, 2868.271643460768,
         33.075, 15.292742767962187, 11, 33, 2868.271643460768, 1574.3494583744632,
         496.1413366045086, 26.95026036407384, 3.0, 1574.3494583744632, 496.1413366045086,
         17.3024571587222, 114.40847903680292},
        {{746.8020005106905, 13.018611632219244}, {0.0, 0.0},
         {827.5474578637728, 13.9316487318546}},
    },
    {
        "TiedCasesWithoutLargestFlow", 0, 1.024, 0.5,
        {
            {true, 14, 0, 0, 2, 0, 990, 102.6},
            {false, 20, 0, 0, 0, 0, 0, 120},
            {true, 11, 0, 0, 1, 0, 1030, 102.6},
            {false, 30, 0, 0, 0, 0, 0, 160},
        },
        {{&TAData::hE, 6}, {&TAData::nBel, 400}, {&TAData::lBel, 0.75}, {&TAData::qBelMin, 3},
         {&TAData::SSOTR0, 19}, {&TAData::SSOTR100, 16}, {&TAData::A0, 23}, {&TAData::A1, -0.15},
         {&TAData::B0, 12}, {&TAData::B1, 1}, {&TAData::DPL100, 40}, {&TAData::Ta, 10},
         {&TAData::rF, 40}, {&TAData::Tw, 1}, {&TAData::Pa, 2}, {&TAData::nBelMin, 7},
         {&TAData::QLavg, 13}, {&TAData::SSOTRavg, 14}},
        {{1, 8, 0.6}, {2, 11, 0.8}},
        {{2, 1500, 3000}, {1, 3000, 3000}},
        {12.993640546630687, 0, 14.462381480698912, 0},
        {102.6, 120, 102.6, 160},
        {102.6, 102.6, -1.0, 14, 990, 7, 900.0, 102.6, 19, 13, 14, 873.9323044296833,
         2071.039721895726, 691.441588875829, 46.67007077133795, 2.0, 2071.039721895726,
         691.441588875829, 17.213443561454397, 213.89835219829376},
        {{812.1859039365976, 17.906100674103463}, {1258.8538179591283, 28.763970097234488}},
    },
    {
        "OperatingPointAndTransferNeverSettle", 150, 1.02, 0.4,
        {
            {true, 22, 120, 0.6, 2, 300, 1005, 0},
            {true, 18, 70, 0.62, 2, 300, 0, 0},
            {true, 15, 40, 0.7, 1.5, 300, 1015, 0},
            {false, 20, 0, 0, 0, 0, 0, 0},
        },
        {{&TAData::hE, 5}, {&TAData::nBel, 40}, {&TAData::lBel, 1}, {&TAData::qBelMin, 1},
         {&TAData::qBelMax, 12}, {&TAData::SSOTR0, 20}, {&TAData::SSOTR100, 15},
         {&TAData::A0, 1628}, {&TAData::A1, -1}, {&TAData::B0, 0.003}, {&TAData::B1, 3},
         {&TAData::DPL100, 30}, {&TAData::Ta, 15}, {&TAData::rF, 55}},
        {{3, 20, 12}},
        {{3, 3000, 3500}},
        {10.135217690359086, 11.26732635814895, 11.810623942307009, 0},
        {250.44170457974593, 134.33785646101583, 64.85209953207988, 0},
        {250.44170457974593, 64.85209953207988, 134.33785646101583, 22, 1005, 278.0,
         5.466115783856785e-66, 4.0, 2.3728769055207055e+69, 2.3180147621315748e-34,
         1.1590767984366318e+38, 2.6057927777402124e-07, 1291.9617045918544, 823.6188880588774,
         85.65636435812326, 1.0, 1291.9617045918544, 823.6188880588774, 50.40397077448372,
         325.59999999999997},
        {{1291.9617045918544, 85.65636435812326}},
    },
};

}  // namespace

TEST(AerationFormulas, PowerOfWholeAndFractionalExponentsAndOfZero)
{
    struct Case { Real base, exponent, result; };
    const Case cases[] = {
        {2, 10, 1024}, {2, -2, 0.25}, {-2, 3, -8}, {4, 0.5, 2}, {0, 0, 1}, {-3, 0, 1},
        {0, 3, 0},     {0, 0.5, 0},   {0, -0.5, 0}, {1.024, -5, 1 / (1.024L * 1.024L * 1.024L * 1.024L * 1.024L)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(Power(c.base, c.exponent)), static_cast<double>(c.result),
                    1e-15)
            << c.base << "^" << c.exponent;
    EXPECT_THROW(Power(0, -2), EArithmetic);
    EXPECT_THROW(Power(-8, 1.0 / 3), EArithmetic);
}

TEST(AerationFormulas, PowerLawsAndLosses)
{
    TAData a{};
    a.A0 = 20;
    a.A1 = -0.5;
    a.B0 = 30;
    a.B1 = 0.25;
    a.DPL100 = 20;
    a.qBelMax = 8;
    EXPECT_DOUBLE_EQ(AeratorSSOTR(a, 4), 10);
    EXPECT_DOUBLE_EQ(AeratorSSOTR(a, 0), 0);  // no air: 0 to a fractional power
    EXPECT_DOUBLE_EQ(AeratorPressureLoss(a, 16), 60);
    EXPECT_DOUBLE_EQ(PipePressureLoss(a, 4), 5);
    EXPECT_DOUBLE_EQ(PipePressureLoss(a, 16), 80);
    for (const double qBelMax : {0.0, -1.0}) {
        a.qBelMax = qBelMax;
        EXPECT_EQ(PipePressureLoss(a, 4), 0);
    }
    // Without air neither the aerators nor the pipes lose pressure; nor pipes without a loss.
    a.qBelMax = 8;
    EXPECT_EQ(AeratorPressureLoss(a, 0), 0);
    EXPECT_EQ(PipePressureLoss(a, 0), 0);
    a.DPL100 = 0;
    EXPECT_EQ(PipePressureLoss(a, 16), 0);
    EXPECT_DOUBLE_EQ(CouplingPower(50, 600), 52);
    EXPECT_DOUBLE_EQ(CouplingPower(20.16, 650), 20.16 * 1.04 * 650 / 600);
}

// s = 40·(QL/S)^-0.5 with QL = 20000/s_old converges to 8; by hand (s_old -> QL -> s):
// 1: 1 -> 20000 -> 2.828427; 2: -> 4.756828; 3: -> 6.168843; 4: -> 7.025009; 5: -> 7.496671;
// 6: -> 7.744247; 7: 7.744247 -> 2582.5622 -> 7.871085, difference 0.126838;
// 8: 7.871085 -> 2540.9458 -> 7.935281, difference 0.064196 < 0.1: stop. The air volume
// is that of pass 8, computed with its s_old.
TEST(SolveSSOTR, StopsOnceTheTransferSettlesAndKeepsThatPassAirVolume)
{
    TAData a{};
    a.A0 = 40;
    a.A1 = -0.5;
    double QL = 0;
    const double s = SolveSSOTR(a, QL, 100, 5, 100);
    EXPECT_NEAR(s, 7.935281, 1e-6);
    EXPECT_NEAR(QL, 2540.9458, 1e-4);
    EXPECT_NEAR(s, 40 * std::pow(QL / 100, -0.5), 1e-9);
}

// s = 4/s_old never settles (1, 4, 1, 4 ...): pass 100 starts from 4 and ends with 1.
TEST(SolveSSOTR, EndsAfterTheHundredthPass)
{
    TAData a{};
    a.A0 = 2;
    a.A1 = 1;
    double QL = 0;
    EXPECT_EQ(SolveSSOTR(a, QL, 10, 5, 1000), 1);
    EXPECT_DOUBLE_EQ(QL, 10.0 * 1000 / 5 / 4);
}

TEST(SolveSSOTR, Guards)
{
    TAData a{};
    a.A0 = 40;
    a.A1 = -0.5;
    struct Case { double SOTR, hE, S; };
    for (const Case c : {Case{0, 5, 100}, Case{100, 0, 100}, Case{100, 5, 0}, Case{-1, 5, 100},
                         Case{100, -5, 100}, Case{100, 5, -100}}) {
        double QL = 123;
        EXPECT_EQ(SolveSSOTR(a, QL, c.SOTR, c.hE, c.S), 1);
        EXPECT_EQ(QL, 123);
    }
    // Aerators that transfer nothing (an empty catalogue): one pass, its air volume kept.
    a.A0 = 0;
    double QL = 123;
    EXPECT_EQ(SolveSSOTR(a, QL, 100, 5, 100), 0);
    EXPECT_DOUBLE_EQ(QL, 20000);
    // A transfer beyond any double: the last finite one and its air volume stay.
    a.A0 = 1e300;
    a.A1 = 5;
    QL = 123;
    EXPECT_EQ(SolveSSOTR(a, QL, 100, 5, 100), 1);
    EXPECT_DOUBLE_EQ(QL, 20000);
}

TEST(ComputeAerationSOTR, WithoutSaltDepthOrPressureTheSaturationIsClean)
{
    TData data{};
    data.P.fTheta = 1.024;
    data.P.fhD = 0.5;
    data.F.hGeo = 400;
    TLoadCase& lc = data.L[loadcase::MaxOxygenDemand];
    lc.Flags = lcflags::Active;
    lc.T = 15;
    lc.OVh = 100;
    lc.Alpha = 0.6;
    lc.cx = 2;
    for (const double Pamb : {0.0, -20.0}) {
        lc.Pamb = Pamb;
        ComputeAerationSOTR(data);
        ASSERT_DOUBLE_EQ(lc.cs, OxygenSaturation(15));
        EXPECT_NEAR(lc.SOTR_,
                    100 * OxygenSaturation(20) / (std::pow(1.024, -5) * 0.6 * (lc.cs - 2)), 1e-9);
    }
}

TEST(ComputeAerationSOTR, AlphaZeroKeepsTheTransferAndInactiveCasesStay)
{
    TData data{};
    data.P.fTheta = 1.024;
    data.A.hE = 4;
    data.P.fhD = 0.5;
    TLoadCase& zeroAlpha = data.L[loadcase::MeanOxygenDemand];
    zeroAlpha.Flags = lcflags::Active;
    zeroAlpha.T = 10;
    zeroAlpha.SOTR_ = 55;
    TLoadCase& inactive = data.L[loadcase::SpecialAeration];
    inactive.T = 10;
    inactive.Alpha = 0.6;
    inactive.OVh = 100;
    inactive.SOTR_ = 77;
    TLoadCase& design = data.L[loadcase::Design];
    design.Flags = lcflags::Active;
    design.Alpha = 0.6;
    design.OVh = 100;
    ComputeAerationSOTR(data);
    EXPECT_DOUBLE_EQ(zeroAlpha.cs, OxygenSaturation(10) * (1 + 4 * 0.5 / 10.35));
    EXPECT_EQ(zeroAlpha.SOTR_, 55);
    EXPECT_EQ(inactive.cs, 0);
    EXPECT_EQ(inactive.SOTR_, 77);
    EXPECT_EQ(design.cs, 0);
    EXPECT_EQ(design.SOTR_, 0);
}

// Three aeration cases, one aerator, two compressors; the expected values come from an
// independent float64 reimplementation of the formulas and agree with a 40-digit one to
// about 1e-16. By hand: compressor 1 settles in its second pass (603.8910 -> 603.8696 hPa,
// 1665.98 m³/h), compressor 2 too (650.6021 -> 650.4418 hPa, 2240.06 m³/h).
TEST(ComputeAirBalance, MatchesTheIndependentReference)
{
    TData data{};
    data.F.hGeo = 350;
    data.P.fTheta = 1.024;
    data.P.fhD = 0.5;
    SetAerators(data.A);
    struct Case { int lc; double T, OVh, Alpha, cx, TDS, Pamb; };
    for (const Case& c : {Case{2, 20, 150, 0.6, 2, 500, 1013.25}, Case{4, 15, 110, 0.65, 2, 500, 0},
                          Case{5, 12.5, 60, 0.7, 1.5, 800, 1020}}) {
        TLoadCase& lc = data.L[c.lc];
        lc.Flags = lcflags::Active;
        lc.T = c.T;
        lc.OVh = c.OVh;
        lc.Alpha = c.Alpha;
        lc.cx = c.cx;
        lc.TDS = c.TDS;
        lc.Pamb = c.Pamb;
    }
    Compressors comp;
    comp.AddToCatalogue(7, 4, 0.5);
    comp.AddToCatalogue(3, 12, 0.9);
    comp.AddToCatalogue(5, 15, 1.1);
    comp.Select(3, 2800, 3600);
    comp.Select(5, 3000, 3000);

    ComputeAerationSOTR(data);
    ExpectRelative(data.L[2].cs, 10.986871329606654, "cs2");
    ExpectRelative(data.L[2].SOTR_, 307.9276006607773, "SOTR2");
    ExpectRelative(data.L[4].cs, 12.70520199479225, "cs4");
    ExpectRelative(data.L[4].SOTR_, 197.01594603061017, "SOTR4");
    ExpectRelative(data.L[5].cs, 12.926640156963114, "cs5");
    ExpectRelative(data.L[5].SOTR_, 96.9601276482367, "SOTR5");

    ComputeAirBalance(data, comp.selected, comp.catalogue);
    const TAData& a = data.A;
    ExpectRelative(a.SOTRmax_, 307.9276006607773, "SOTRmax_");
    ExpectRelative(a.SOTRmin_, 96.9601276482367, "SOTRmin_");
    ExpectRelative(a.SOTRavg_, 197.01594603061017, "SOTRavg_");
    EXPECT_EQ(a.Tw, 20);
    EXPECT_EQ(a.Pa, 1013.25);
    EXPECT_EQ(a.nBelMin, 679);
    ExpectRelative(a.QLmin, 896.9048536042378, "QLmin");
    ExpectRelative(a.SOTRmin, 66.0, "SOTRmin");
    ExpectRelative(a.SSOTRmin, 19.65550085610321, "SSOTRmin");
    ExpectRelative(a.QLavg, 2128.9880611341596, "QLavg");
    ExpectRelative(a.SSOTRavg, 16.825402523578216, "SSOTRavg");
    ExpectRelative(a.QLmax_, 3669.8605141779394, "QLmax_");
    ExpectRelative(a.QL, 3906.043819121855, "QL");
    ExpectRelative(a.dP, 650.4417651279801, "dP");
    ExpectRelative(a.Pk, 85.90382162207811, "Pk");
    EXPECT_EQ(a.VCount, 2);
    ExpectRelative(a.QLmax, 3906.043819121855, "QLmax");
    ExpectRelative(a.dPmax, 650.4417651279801, "dPmax");
    ExpectRelative(a.SSOTRmax, 15.120995619354588, "SSOTRmax");
    ExpectRelative(a.SOTRmax, 324.8479931287175, "SOTRmax");
    ExpectRelative(comp.At("QLV", 0), 1665.9803342712453, "QLV1");
    ExpectRelative(comp.At("PkV", 0), 35.16936394209566, "PkV1");
    ExpectRelative(comp.At("QLV", 1), 2240.0634848506097, "QLV2");
    ExpectRelative(comp.At("PkV", 1), 50.734457679982455, "PkV2");
}

TEST(ComputeAirBalance, HighestRequirementTiesAndRounding)
{
    TData data{};
    SetAerators(data.A);
    Compressors comp;
    Activate(data, 2, 100, 11, 990);
    Activate(data, 4, 200, 14, 1000);
    Activate(data, 6, 200, 16, 1010);
    ComputeAirBalance(data, comp.selected, comp.catalogue);
    EXPECT_EQ(data.A.SOTRmax_, 200);
    EXPECT_EQ(data.A.Tw, 14);
    EXPECT_EQ(data.A.Pa, 1000);
    EXPECT_EQ(data.A.SOTRmin_, 100);
    EXPECT_EQ(data.A.SOTRavg_, 200);

    // x = hE·SSOTR100·qBelMax·lBel = 1000: halves go to the even neighbour.
    data.A.hE = 10;
    data.A.SSOTR100 = 10;
    data.A.qBelMax = 10;
    data.A.lBel = 1;
    struct Case { double SOTR, nBelMin; };
    for (const Case c : {Case{12.5, 12}, Case{13.4, 13}, Case{13.5, 14}}) {
        data.L[2].SOTR_ = data.L[4].SOTR_ = data.L[6].SOTR_ = c.SOTR;
        ComputeAirBalance(data, comp.selected, comp.catalogue);
        EXPECT_EQ(data.A.nBelMin, c.nBelMin) << c.SOTR;
    }
    data.A.SSOTR100 = 0;
    data.L[4].SOTR_ = 99;
    ComputeAirBalance(data, comp.selected, comp.catalogue);
    EXPECT_EQ(data.A.nBelMin, 14);
}

TEST(ComputeAirBalance, WithoutActiveAerationCaseEverythingStaysFinite)
{
    TData data{};
    SetAerators(data.A);
    data.A.QLavg = 11;
    data.A.QLmax_ = 22;
    data.A.SSOTRavg = 33;
    data.L[loadcase::Design].Flags = lcflags::Active;
    data.L[loadcase::Design].SOTR_ = 500;
    Compressors comp;
    ComputeAirBalance(data, comp.selected, comp.catalogue);
    const TAData& a = data.A;
    EXPECT_EQ(a.SOTRmax_, 0);
    EXPECT_EQ(a.SOTRmin_, 0);
    EXPECT_EQ(a.SOTRavg_, 0);
    EXPECT_EQ(a.nBelMin, 0);
    EXPECT_EQ(a.QLmin, 600);
    EXPECT_EQ(a.SSOTRmin, 20);
    EXPECT_EQ(a.QLavg, 11);
    EXPECT_EQ(a.QLmax_, 22);
    EXPECT_EQ(a.SSOTRavg, 33);
    for (const double v : {a.SOTRmin, a.QLmax, a.SSOTRmax, a.SOTRmax, a.Pk, a.dPmax})
        EXPECT_TRUE(std::isfinite(v));
}

TEST(ComputeAirBalance, MeanCaseInactiveAndNoCompressors)
{
    TData data{};
    SetAerators(data.A);
    data.A.QLavg = 11;
    data.A.SSOTRavg = 33;
    data.A.QL = data.A.Pk = data.A.VCount = 5;
    Activate(data, 2, 300);
    // Above what the aerators transfer at their smallest air flow (66 kg/h): solved for.
    Activate(data, 5, 70);
    Compressors comp;
    ComputeAirBalance(data, comp.selected, comp.catalogue);
    const TAData& a = data.A;
    EXPECT_EQ(a.SOTRavg_, -1);
    EXPECT_EQ(a.QLavg, 11);
    EXPECT_EQ(a.SSOTRavg, 33);
    EXPECT_GT(a.QLmin, 600);
    EXPECT_NEAR(a.SSOTRmin, 70 / 5.5 / a.QLmin * 1000, 1e-9);
    EXPECT_GT(a.QLmax_, 0);
    for (const double v : {a.QL, a.QLmax, a.Pk, a.VCount, a.SSOTRmax, a.SOTRmax}) EXPECT_EQ(v, 0);

    // Below it: the smallest air flow stands.
    // Below it or just at it: the smallest air flow stands.
    for (const double lowest : {60.0, 66.0}) {
        data.L[5].SOTR_ = lowest;
        ComputeAirBalance(data, comp.selected, comp.catalogue);
        EXPECT_EQ(a.QLmin, 600) << lowest;
        EXPECT_EQ(a.SSOTRmin, 20) << lowest;
    }

    // A mean case that requires nothing is not solved for.
    Activate(data, 4, 0);
    ComputeAirBalance(data, comp.selected, comp.catalogue);
    EXPECT_EQ(a.SOTRavg_, 0);
    EXPECT_EQ(a.QLavg, 11);
    EXPECT_EQ(a.SSOTRavg, 33);
}

TEST(ComputeAirBalance, AmbientPressureAndAeratorGuards)
{
    TData data{};
    SetAerators(data.A);
    Compressors comp;
    for (const double Pamb : {0.0, -30.0}) {
        Activate(data, 2, 300, 20, Pamb);
        ComputeAirBalance(data, comp.selected, comp.catalogue);
        EXPECT_EQ(data.A.Pa, 1013.25) << Pamb;
    }

    // Without aerators the air volumes and the compressor balance are skipped.
    data.A.nBel = 0;
    data.A.QLavg = data.A.QLmax_ = data.A.QL = data.A.QLmax = 7;
    comp.Select(1, 1000, 1000);
    ComputeAirBalance(data, comp.selected, comp.catalogue);
    EXPECT_EQ(data.A.QLmin, 0);
    EXPECT_EQ(data.A.QLmax_, 7);
    EXPECT_EQ(data.A.QL, 7);
    EXPECT_EQ(data.A.QLmax, 7);
    EXPECT_TRUE(comp.selected.FieldByName("QLV").IsNullAt(0));
    EXPECT_EQ(data.A.VCount, 1) << "the compressors are counted all the same";
}

TEST(ComputeAirBalance, CompressorInternalLossAndMissingCatalogueEntry)
{
    TData data{};
    SetAerators(data.A);
    data.A.hE = 5;
    data.A.B0 = 0;      // no aerator loss and,
    data.A.DPL100 = 0;  // no pipe loss: the pressure is the water column and the internal loss
    Activate(data, 2, 300);
    struct Case { int n, nmax; double dP; };
    for (const Case c : {Case{1500, 1500, 490.5 + 20}, Case{1500, 3000, 490.5 + 5},
                         Case{1500, 0, 490.5 + 20}}) {
        Compressors comp;
        comp.AddToCatalogue(4, 10, 1);
        comp.Select(4, c.n, c.nmax);
        ComputeAirBalance(data, comp.selected, comp.catalogue);
        EXPECT_DOUBLE_EQ(data.A.dPmax, c.dP) << c.nmax;
        EXPECT_GT(comp.At("QLV", 0), 0);
        EXPECT_DOUBLE_EQ(comp.At("PkV", 0), 1500 * 10.0 / 1000 * 1.04 * c.dP / 600);
    }

    // Intake air no blower can take in: the start pressure stands when the fault is raised.
    data.A.Ta = -240;
    data.A.dP = 1;
    Compressors cold;
    cold.AddToCatalogue(4, 10, 1);
    cold.Select(4, 1500, 1500);
    EXPECT_THROW(ComputeAirBalance(data, cold.selected, cold.catalogue), EArithmetic);
    EXPECT_DOUBLE_EQ(data.A.dP, 490.5 + 50);
    data.A.Ta = 18;

    // A compressor the catalogue does not know delivers nothing.
    Compressors comp;
    comp.AddToCatalogue(4, 10, 1);
    comp.Select(9, 1500, 1500);
    comp.Select(4, 1500, 1500);
    ComputeAirBalance(data, comp.selected, comp.catalogue);
    EXPECT_EQ(comp.At("QLV", 0), 0);
    EXPECT_EQ(comp.At("PkV", 0), 0);
    EXPECT_DOUBLE_EQ(data.A.QLmax, comp.At("QLV", 1));
    EXPECT_EQ(data.A.VCount, 2);
}

// Rows are balanced in table order, each with the catalogue row of its ID wherever that
// stands; a second compressor of the same type runs against the air of the first, a missing
// one adds nothing. Only QLV and PkV are written, and a second run gives the same values.
TEST(ComputeAirBalance, EachRowFindsItsCompressorAndOnlyItsOperatingPointIsWritten)
{
    TData data{};
    SetAerators(data.A);
    Activate(data, 2, 300);
    Compressors alone;
    alone.AddToCatalogue(3, 12, 0.9);
    alone.Select(3, 2800, 3600);
    ComputeAirBalance(data, alone.selected, alone.catalogue);
    const double dPAlone = data.A.dPmax;

    Compressors comp;
    comp.AddToCatalogue(5, 15, 1.1);
    comp.AddToCatalogue(3, 12, 0.9);
    for (const int id : {3, 42, 3}) comp.Select(id, 2800, 3600);
    for (comp.selected.First(); !comp.selected.Eof(); comp.selected.Next()) {
        comp.selected.Edit();
        comp.selected.FieldByName("Hersteller").SetAsString("Weh");
        comp.selected.FieldByName("Q").SetAsFloat(999.5);
        comp.selected.FieldByName("EtaMot").SetAsFloat(0.95);
        comp.selected.Post();
    }
    ComputeAirBalance(data, comp.selected, comp.catalogue);
    const TAData& a = data.A;
    EXPECT_EQ(comp.At("QLV", 0), alone.At("QLV", 0));
    EXPECT_EQ(comp.At("PkV", 0), alone.At("PkV", 0));
    EXPECT_EQ(comp.At("QLV", 1), 0);
    EXPECT_EQ(comp.At("PkV", 1), 0);
    EXPECT_LT(comp.At("QLV", 2), comp.At("QLV", 0));
    EXPECT_GT(a.dPmax, dPAlone);
    EXPECT_DOUBLE_EQ(comp.At("PkV", 2), 2800 * 12.0 / 1000 * 1.04 * a.dPmax / 600);
    EXPECT_DOUBLE_EQ(a.QLmax, comp.At("QLV", 0) + comp.At("QLV", 2));
    EXPECT_DOUBLE_EQ(a.Pk, comp.At("PkV", 0) + comp.At("PkV", 2));
    EXPECT_EQ(a.VCount, 3);
    for (std::size_t row = 0; row < 3; ++row) {
        EXPECT_EQ(comp.selected.FieldByName("ID").AsIntegerAt(row), row == 1 ? 42 : 3);
        EXPECT_EQ(comp.selected.FieldByName("Hersteller").AsStringAt(row), "Weh");
        EXPECT_EQ(comp.At("Q", row), 999.5);
        EXPECT_EQ(comp.At("EtaMot", row), 0.95);
        EXPECT_EQ(comp.selected.FieldByName("n").AsIntegerAt(row), 2800);
        EXPECT_EQ(comp.selected.FieldByName("nmax").AsIntegerAt(row), 3600);
    }

    const TAData first = a;
    const double QLV2 = comp.At("QLV", 2);
    ComputeAirBalance(data, comp.selected, comp.catalogue);
    EXPECT_EQ(a.QLmax, first.QLmax);
    EXPECT_EQ(a.Pk, first.Pk);
    EXPECT_EQ(comp.At("QLV", 2), QLV2);

    // Before any catalogue is loaded it has no fields: every compressor delivers nothing.
    const TDataSet unloaded{"g"};
    ComputeAirBalance(data, comp.selected, unloaded);
    for (std::size_t row = 0; row < 3; ++row) EXPECT_EQ(comp.At("QLV", row), 0);
    EXPECT_EQ(a.QLmax, 0);
}

// A constant aerator loss moves the pressure once, from its start value 50 hPa (no water
// over the aerators) to the loss plus the internal 20 hPa. A move of exactly 2 hPa is not
// settled: a second pass runs and delivers against the new pressure.
TEST(ComputeAirBalance, OperatingPointSettlesOnlyBelowTwoHectopascals)
{
    struct Case { double loss; int passes; };
    for (const Case c : {Case{31.5, 1}, Case{32, 2}, Case{33, 2}}) {
        TData data{};
        data.A.B0 = c.loss;
        Compressors comp;
        SetSingleCompressor(data, comp, 1);
        ComputeAirBalance(data, comp.selected, comp.catalogue);
        const double deliveredAgainst = c.passes == 1 ? 50 : c.loss + 20;
        const double toNormal = (20 + 273.15) / 273.15 * 1013.25 /
                                (1013.25 - VapourPressure(20) * 50 / 100);
        ExpectRelative(comp.At("QLV", 0),
                       60 * BlowerFlow(10, 1, deliveredAgainst, 1013.25, 20, 0.5, 3000) / toNormal,
                       "QLV");
        EXPECT_EQ(data.A.dPmax, c.loss + 20) << c.loss;
    }
}

// Q0 = 10 l, Qv100 = 10 m³/min, 3000 1/min against a steep aerator loss (5·q³): the pressure
// swings between about 520 and 716 hPa and never settles. By hand (float64): pass 9 ends at
// 715.8998653 hPa, pass 10 delivers 117.1687874 m³/h against it and ends at 518.5427730 hPa.
TEST(ComputeAirBalance, OperatingPointEndsAfterTheTenthPass)
{
    TData data{};
    data.A.hE = 5;
    data.A.B0 = 5;
    data.A.B1 = 3;
    Compressors comp;
    SetSingleCompressor(data, comp, 10);
    ComputeAirBalance(data, comp.selected, comp.catalogue);
    ExpectRelative(comp.At("QLV", 0), 117.16878743496832, "QLV");
    ExpectRelative(data.A.dPmax, 518.5427729905451, "dPmax");
    ExpectRelative(comp.At("PkV", 0), 30 * 1.04 * 518.5427729905451 / 600, "PkV");
}

// A negative depth cannot be solved for: the air volumes stay and the specific transfers are
// taken from them (a depth of 0 would divide by zero: then they stay too).
TEST(ComputeAirBalance, UnsolvableDepthKeepsTheAirVolumes)
{
    TData data{};
    SetAerators(data.A);
    data.A.hE = -2;
    data.A.QLavg = 400;
    data.A.SSOTRavg = 33;
    Activate(data, 2, 300);
    Activate(data, 4, 200);
    Activate(data, 5, 100);
    Compressors comp;
    ComputeAirBalance(data, comp.selected, comp.catalogue);
    EXPECT_EQ(data.A.QLmin, 600);
    EXPECT_DOUBLE_EQ(data.A.SSOTRmin, 100 / -2.0 / 600 * 1000);
    EXPECT_EQ(data.A.QLavg, 400);
    EXPECT_DOUBLE_EQ(data.A.SSOTRavg, 200 / -2.0 / 400 * 1000);

    data.A.hE = 0;
    data.A.SSOTRavg = 33;
    ComputeAirBalance(data, comp.selected, comp.catalogue);
    EXPECT_EQ(data.A.SSOTRmin, 20);
    EXPECT_EQ(data.A.SSOTRavg, 33);
}

// An aerator that transfers almost nothing asks for more aerators than any integer holds;
// the count is still the nearest whole number, and no error other than an arithmetic one.
TEST(ComputeAirBalance, HugeAeratorCountStaysANumber)
{
    TData data{};
    SetAerators(data.A);
    data.A.SSOTR100 = 1e-20;
    Activate(data, 2, 300);
    Compressors comp;
    ComputeAirBalance(data, comp.selected, comp.catalogue);
    EXPECT_DOUBLE_EQ(data.A.nBelMin, 300 * 1000 / (5.5 * 1e-20 * 10 * 0.5));
}

// A damaged file may carry non-numbers in the fields the balance copies: they end the
// balance as an arithmetic fault and never spread into other fields.
TEST(ComputeAirBalance, NonNumbersOfADamagedFileAreNotCopied)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { int lc; double SOTR, T, SSOTR0, dP; };
    for (const Case c : {Case{2, inf, 20, 20, 0}, Case{4, nan, 20, 20, 0}, Case{2, 300, nan, 20, 0},
                         Case{2, 300, 20, nan, 0}, Case{2, 300, 20, 20, inf}}) {
        TData data{};
        SetAerators(data.A);
        data.A.SSOTR0 = c.SSOTR0;
        data.A.dP = c.dP;
        Activate(data, c.lc, c.SOTR, c.T);
        Compressors comp;
        EXPECT_THROW(ComputeAirBalance(data, comp.selected, comp.catalogue), EArithmetic);
        const TAData& a = data.A;
        for (const double v : {a.SOTRmax_, a.SOTRmin_, a.SOTRavg_, a.Tw, a.Pa, a.SSOTRmin, a.QLmax,
                               a.dPmax, a.nBelMin})
            EXPECT_TRUE(std::isfinite(v)) << c.lc << " " << c.SOTR << " " << c.T;
    }
}

// Three plants computed by a separate implementation written from the method alone: only the
// special aeration case with a negative ambient pressure, a compressor missing from the
// catalogue and one without leak flow; two cases tied at the top and at the bottom (Alpha 0
// keeps their transfers), the lowest requirement equal to what the smallest air flow
// transfers, and aerators without a largest air flow; an operating point that swings for all
// ten passes and a transfer iteration that runs all hundred.
TEST(ComputeAirBalance, MatchesTheIndependentReferenceOnRarePaths)
{
    for (const ReferencePlant& plant : ReferencePlants) {
        SCOPED_TRACE(plant.name);
        TData data{};
        data.F.hGeo = plant.hGeo;
        data.P.fTheta = plant.fTheta;
        data.P.fhD = plant.fhD;
        for (std::size_t k = 0; k < AerationLoadCases.size(); ++k)
            SetCase(data.L[AerationLoadCases[k]], plant.cases[k]);
        for (const auto& [field, value] : plant.aerators) data.A.*field = value;
        Compressors comp;
        for (const CatalogueRow& row : plant.catalogue)
            AddToCatalogue(comp.catalogue, row.id, row.Q0, row.Qv100);
        for (const SelectedRow& row : plant.selected) comp.Select(row.id, row.n, row.nmax);

        ComputeAerationSOTR(data);
        ComputeAirBalance(data, comp.selected, comp.catalogue);

        for (std::size_t k = 0; k < AerationLoadCases.size(); ++k) {
            ExpectRelative(data.L[AerationLoadCases[k]].cs, plant.cs[k], "cs");
            ExpectRelative(data.L[AerationLoadCases[k]].SOTR_, plant.SOTR[k], "SOTR_");
        }
        for (std::size_t i = 0; i < std::size(BalanceResults); ++i)
            ExpectRelative(data.A.*BalanceResults[i].second, plant.results[i],
                           BalanceResults[i].first);
        ASSERT_EQ(comp.selected.RecordCount(), plant.rows.size());
        for (std::size_t row = 0; row < plant.rows.size(); ++row) {
            ExpectRelative(comp.At("QLV", row), plant.rows[row].QLV, "QLV");
            ExpectRelative(comp.At("PkV", row), plant.rows[row].PkV, "PkV");
        }
    }
}
