/*
 * Tests the clarifier input pages: the tank-type and scraper list choices, the hint and limit text
 * built for each field, the geometry and inlet result sheets, and how shown values are read and
 * written back into a TData record. Most tests start from a zeroed TData, set only the members a
 * case needs, and compare formatted German strings with comma decimals. The helpers in the
 * anonymous namespace find a field spec by name so each case can fetch its limits. One test runs
 * RecalculateClarifier to check that results change only after an explicit recalculation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "session/a131_pages.h"
#include "session/clarifier_pages.h"
#include "session/clarifier_plant.h"

using namespace tolvar;
using test::CircularTanks;

namespace {

// Searches the five field tables in the listed order and returns the first spec with a matching
// name. An unknown or misspelled name throws std::out_of_range, so a bad case fails its test
// instead of silently using the wrong field.
const TFieldSpec& Field(std::string_view name)
{
    for (const auto& table : {ReturnSludgeFields(), CircularTankFields(), FunnelTankFields(),
                              RectangularTankFields(), InletStructureFields()})
        for (const TFieldSpec& spec : table)
            if (spec.Name == name) return spec;
    throw std::out_of_range(std::string(name));
}

// Always asks LimitsFor for index 0, so these tests only see the first case's limits.
TFieldLimits Limits(std::string_view name, const TData& data)
{
    return LimitsFor(Field(name), data, 0);
}


}  // namespace

// ChooseTankType returns the scraper list item to select, or -1 when the chosen tank type shows no
// scraper list.
TEST(ClarifierPages, TankTypeCascadesIntoScraperAndFlowShare)
{
    TData data{};
    data.N.NT = nt::Circular;
    data.R.RT = rt::Blade;
    data.N.kFlow = 0.4;

    EXPECT_EQ(ChooseTankType(data, 2), 1) << "rectangular keeps the blade scraper";
    EXPECT_EQ(data.N.NT, nt::Rectangular);
    EXPECT_EQ(data.R.RT, rt::Blade);
    // Any tank type other than funnel resets the flow share kFlow to 0, whatever it was before.
    EXPECT_EQ(data.N.kFlow, 0);
    EXPECT_EQ(ScraperCount(data.N.NT), 3);

    // Choosing the funnel clears the scraper to rt::None and sets kFlow to 1.
    EXPECT_EQ(ChooseTankType(data, 1), -1) << "a funnel tank has no scraper";
    EXPECT_EQ(data.N.NT, nt::Funnel);
    EXPECT_EQ(data.R.RT, rt::None);
    EXPECT_EQ(data.N.kFlow, 1);
    EXPECT_FALSE(ScraperListShown(data.N.NT));

    // With no scraper left from the funnel, returning to circular selects the first scraper,
    // Suction, as item 0.
    EXPECT_EQ(ChooseTankType(data, 0), 0) << "back to circular: the first scraper";
    EXPECT_EQ(data.R.RT, rt::Suction);
    EXPECT_EQ(data.N.kFlow, 0);

    // ScraperCount gives three items for rectangular, so the circular list has fewer and Belt is
    // not in it.
    data.N.NT = nt::Rectangular;
    data.R.RT = rt::Belt;
    EXPECT_EQ(ChooseTankType(data, 0), 0) << "the two-item list has no belt scraper";
    EXPECT_EQ(data.R.RT, rt::Suction);
}

// Expected list indices for each record, including scrapers that do not fit the current tank type.
TEST(ClarifierPages, ListItemsShownForTheRecord)
{
    struct TCase {
        std::uint8_t NT, RT;
        int TankItem, ScraperItem;
    };
    const TCase cases[] = {
        {nt::Circular, rt::Blade, 0, 1},
        {nt::Circular, rt::Belt, 0, 1},  // beyond the list: its last item
        {nt::Rectangular, rt::Belt, 2, 2},
        {nt::Funnel, rt::None, 1, -1},
        {nt::None, rt::Suction, -1, -1},
        {nt::Circular, rt::None, 0, -1},
    };
    for (const TCase& c : cases) {
        TData data{};
        data.N.NT = c.NT;
        data.R.RT = c.RT;
        EXPECT_EQ(TankTypeItem(data), c.TankItem) << int(c.NT);
        EXPECT_EQ(ScraperItem(data), c.ScraperItem) << int(c.NT) << " " << int(c.RT);
    }
}

// Only bit 0 of GE is set or cleared; 0x80 shows that the other bits are kept.
TEST(ClarifierPages, IndustrialInfluenceIsBitZero)
{
    TData data{};
    data.F.GE = 0x80;
    SetIndustrialInfluence(data, true);
    EXPECT_EQ(data.F.GE, 0x81);
    EXPECT_TRUE(IndustrialInfluenceUnfavourable(data));
    SetIndustrialInfluence(data, false);
    EXPECT_EQ(data.F.GE, 0x80);
    EXPECT_FALSE(IndustrialInfluenceUnfavourable(data));
}

// Each case changes the record in its lambda, then checks the hint text and the four limits.
// Single guide values such as "0,7" leave Lo and Hi at 0, while a range like "0,5 - 0,7" fills
// both.
TEST(ClarifierPages, ReturnSludgeHints)
{
    struct TCase {
        const char* Field;
        std::function<void(TData&)> Set;
        std::string Hint;
        double Min, Lo, Hi, Max;
    };
    // The ISV range depends on GE bit 0 and on RZ. With RZ = 7 and GE = 2, bit 0 is clear and the
    // RZ value is unknown, so the default range of 100..150 applies.
    const TCase cases[] = {
        {"VarTE", [](TData&) {}, "Richtwert: 2,0 h", 0, 1.5, 2.5, 0},
        {"VarISV", [](TData&) {}, "Richtwert: 100..150 l/kg", 0, 100, 150, 0},
        {"VarISV", [](TData& d) { d.F.GE = 1; }, "Richtwert: 120..180 l/kg", 0, 120, 180, 0},
        {"VarISV", [](TData& d) { d.F.RZ = rz::Stabilisation; },
         "Richtwert: 75..120 l/kg", 0, 75, 120, 0},
        {"VarISV", [](TData& d) { d.F.RZ = 7; d.F.GE = 2; },
         "Richtwert: 100..150 l/kg", 0, 100, 150, 0},
        {"VarR2B", [](TData& d) { d.R.RT = rt::None; }, "Richtwert: 1", 0, 0, 0, 0},
        {"VarR2B", [](TData& d) { d.R.RT = rt::Suction; }, "Richtwert: 0,5 - 0,7", 0, 0.5, 0.7, 0},
        {"VarR2B", [](TData& d) { d.R.RT = rt::Blade; }, "Richtwert: 0,7", 0, 0, 0, 0},
        {"VarR2B", [](TData& d) { d.R.RT = rt::Belt; }, "Richtwert: 0,7", 0, 0, 0, 0},
        {"VarRV", [](TData& d) { d.N.RV_ = 0.8333333; }, "Höchstwert:0,83", 0, 0, 0, 0.8333333},
        {"VarTSZN", [](TData& d) { d.N.TSZN_ = 3.776; },
         "Höchstwert:   3,78 kg/m<SUP><FONT face=\"small fonts\" style=\"font-size:6pt\">3"
         "</FONT></SUP>", 0, 0, 0, 3.776},
    };
    for (const TCase& c : cases) {
        TData data{};
        c.Set(data);
        const TFieldLimits limits = Limits(c.Field, data);
        EXPECT_EQ(limits.Hint, c.Hint) << c.Field;
        EXPECT_EQ(limits.Min, c.Min) << c.Field;
        EXPECT_EQ(limits.Lo, c.Lo) << c.Field;
        EXPECT_EQ(limits.Hi, c.Hi) << c.Field;
        EXPECT_EQ(limits.Max, c.Max) << c.Field;
    }
}

// Requirements are lower limits without an upper one: stated, never coloured.
TEST(ClarifierPages, GeometryHintsPerTankType)
{
    // The required values are set with more decimals than the hints show, so the cases check the
    // rounding, such as 31.234 shown as "31,23".
    TData data{};
    data.N.dNB_ = 31.234;
    data.E.dEB_ = 2.726;
    data.N.HNB_ = 3.2;
    data.N.lNB_ = 45.678;
    struct TCase {
        const char* Field;
        std::string Hint;
        double Min, Lo;
    };
    // The padding after the colon differs from field to field and is compared exactly. VarDS,
    // VarTAEB and VarHSNB give text only, with no limits.
    const TCase cases[] = {
        {"VarDNB", "Erforderlich: 31,23 m", 31.234, 0},
        {"VarDEB", "Erforderlich:  2,73 m", 2.726, 0},
        {"VarHGESrund", "Erforderlich: 3,20 m", 3.2, 0},
        {"VarHGESrect", "Erforderlich:3,20 m", 3.2, 0},
        {"VarLNB", "Erforderlich:45,68 m", 45.678, 0},
        {"VarXtrichter", "Richtwert: 1,7", 0, 1.6},
        {"VarDS", "Richtwert: 0,5 - 1 m", 0, 0},
        {"VarTAEB", "Minimum: 60 s", 0, 0},
        {"VarHSNB", "Richtwert: 0,3 - 0,6 m", 0, 0},
    };
    for (const TCase& c : cases) {
        const TFieldLimits limits = Limits(c.Field, data);
        EXPECT_EQ(limits.Hint, c.Hint) << c.Field;
        EXPECT_EQ(limits.Min, c.Min) << c.Field;
        EXPECT_EQ(limits.Lo, c.Lo) << c.Field;
        EXPECT_EQ(limits.Hi, 0) << c.Field;
        EXPECT_EQ(limits.Max, 0) << c.Field;
    }
    EXPECT_EQ(Field("VarLNB").Decimals, 1);
    EXPECT_EQ(Field("VarXtrichter").Decimals, 1);
}

// Only the circular case depends on dNB and dEB. Traced for circular: (30/3 - 4/2)/15 + 4 - 1.5 =
// 8/15 + 2.5 = 3.033, shown as "3,03". Funnel and rectangular both give 2.75 from the same record.
TEST(ClarifierPages, InletDepthGuideUsesTheDiameterForCircularTanksOnly)
{
    TData data{};
    data.N.dNB = 30;
    data.N.dEB = 4;
    data.N.HNB = 4;
    data.N.H4 = 1.25;
    const struct {
        std::uint8_t NT;
        std::string Hint;
    } cases[] = {
        {nt::Circular, "Richtwert:  3,03 m"},  // (30/3 - 4/2)/15 + 4 - 1.5
        {nt::Funnel, "Richtwert:  2,75 m"},
        {nt::Rectangular, "Richtwert:  2,75 m"},
    };
    for (const auto& c : cases) {
        data.N.NT = c.NT;
        EXPECT_EQ(Limits("VarHENB", data).Hint, c.Hint) << int(c.NT);
    }
}

// The rounding sends halves to even (2.5 gives 2, 3.5 gives 4), then clamps to the range 1..99.
// NaN maps to 1.
TEST(ClarifierPages, TankCountShownAsWholeNumberInTheSpinRange)
{
    const struct {
        double a;
        int Shown;
    } cases[] = {{2.5, 2}, {3.5, 4}, {2.49, 2}, {0, 1}, {-3, 1}, {150, 99},
                 {std::numeric_limits<double>::quiet_NaN(), 1}};
    for (const auto& c : cases) EXPECT_EQ(TankCountShown(c.a), c.Shown) << c.a;
}

// Uses the shared CircularTanks record, so the starting values come from the test plant.
TEST(ClarifierPages, ResultsFollowTheInputsOnlyOnceRecalculated)
{
    TData data = CircularTanks();
    RecalculateClarifier(data);
    const double twoTanks = data.N.dNB_;
    ASSERT_GT(twoTanks, 0);
    ASSERT_GT(data.N.H1, 0);
    // After a recalculation the geometry sheet shows H1 in the same text that ZoneDepthText
    // builds.
    EXPECT_EQ(GeometryShown(data)->ZoneDepths[0], ZoneDepthText(data.N.H1));

    SetTankCount(data, 4);
    EXPECT_EQ(TankCountShown(data.N.a), 4);
    EXPECT_EQ(data.N.dNB_, twoTanks) << "a new count alone calculates nothing";
    RecalculateClarifier(data);
    EXPECT_LT(data.N.dNB_, twoTanks) << "more tanks need less diameter each";

    // The pages show the design case's concentration, whichever case was calculated last.
    const double designCase = data.N.dNB_;
    // Only the case at index 1 is changed. The pages show L[0], so the diameter stays exactly the
    // same.
    data.L[1].TSAB = 6;
    RecalculateClarifier(data);
    EXPECT_EQ(data.N.dNB_, designCase);
}

// TotalDepth and InletDepth stay empty except on the funnel sheet. The inlet diameter hint appears
// only for circular tanks.
TEST(ClarifierPages, GeometrySheetShowsWhatItsTankTypeHas)
{
    TData data{};
    data.N.H1 = 0.5;
    data.N.H23 = 1.25;
    data.N.H4 = 2;
    data.N.HNB = 4.5;
    data.N.HEinl = 1.75;
    data.E.dEB_ = 3;
    const struct {
        std::uint8_t NT;
        int Sheet;
        std::string_view Topics;
        std::string TotalDepth;
        std::string InletDepth;
        bool InletDiameterHint;
    } cases[] = {
        {nt::Circular, 0, "ANB;HNB", "", "", true},
        {nt::Funnel, 1, "HNB", "4,50", "1,75", false},
        {nt::Rectangular, 2, "ANB;HNB", "", "", false},
    };
    for (const auto& c : cases) {
        data.N.NT = c.NT;
        const std::optional<TGeometryShown> shown = GeometryShown(data);
        ASSERT_TRUE(shown) << int(c.NT);
        EXPECT_EQ(shown->Sheet, c.Sheet);
        EXPECT_EQ(PageTopics(data, 4), c.Topics) << "the page's topics";
        EXPECT_EQ(shown->ZoneDepths, (std::array<std::string, 3>{"0,50 m", "1,25 m", "2,00 m"}));
        EXPECT_EQ(shown->TotalDepth, c.TotalDepth);
        EXPECT_EQ(shown->InletDepth, c.InletDepth);
        EXPECT_EQ(shown->InletDiameterHint, c.InletDiameterHint) << int(c.NT);
    }
    // InletDiameterHintShown needs dEB_ above zero. The other test shows that 0.01 is already
    // enough.
    data.N.NT = nt::Circular;
    data.E.dEB_ = 0;
    EXPECT_FALSE(GeometryShown(data)->InletDiameterHint) << "no required diameter yet";
    // nt::None has no geometry sheet, so GeometryShown returns an empty optional.
    data.N.NT = nt::None;
    EXPECT_FALSE(GeometryShown(data));
}

TEST(ClarifierPages, GeometrySheetAndTopicsPerTankType)
{
    EXPECT_EQ(GeometrySheet(nt::Circular), 0);
    EXPECT_EQ(GeometrySheet(nt::Funnel), 1);
    EXPECT_EQ(GeometrySheet(nt::Rectangular), 2);
    EXPECT_EQ(GeometrySheet(nt::None), std::nullopt);
    // Any value past the three known tank types also gives no sheet.
    EXPECT_EQ(GeometrySheet(4), std::nullopt);
    EXPECT_EQ(GeometryTopics(nt::Funnel), "HNB");
    EXPECT_EQ(GeometryTopics(nt::Circular), "ANB;HNB");

    TData data{};
    EXPECT_FALSE(InletDiameterHintShown(data));
    data.E.dEB_ = 0.01;
    EXPECT_TRUE(InletDiameterHintShown(data));
    EXPECT_EQ(ZoneDepthText(2.756), "2,76 m");
    EXPECT_EQ(ZoneDepthText(12.5), "12,50 m");
    EXPECT_EQ(FunnelDepthText(3.125), "3,12") << "halves to even";
}

// Every result is a fixed-width string. Volume and Shear keep one decimal, Power none, Diameter
// two and Froude three. 29.25 becomes "29,2" and 1234.5 becomes "1234", so halves round to even.
TEST(ClarifierPages, InletResultsFormattedAndLabelledByTankType)
{
    TData data{};
    data.E.VEB = 29.25;
    data.E.dEB_ = 3.456;
    data.E.lEB_ = 0.244;
    data.E.PEB = 1234.5;
    data.E.GEB = 14.56;
    data.E.FrD = 0.9634;
    data.N.NT = nt::Funnel;
    TInletResults results = InletResults(data);
    EXPECT_EQ(results.DiameterLabel, "Erf. Durchmesser des Einlaufbauwerks");
    EXPECT_EQ(results.Volume, "  29,2");
    EXPECT_EQ(results.Diameter, "  3,46");
    EXPECT_EQ(results.Power, "  1234");
    EXPECT_EQ(results.Shear, "  14,6");
    EXPECT_EQ(results.Froude, " 0,963");
    // Every type other than funnel, including None and the unknown 7, gets the length label, and
    // Diameter then shows lEB_ (0.244 → "0,24") instead of dEB_.
    for (const std::uint8_t type : {nt::Rectangular, nt::None, std::uint8_t{7}}) {
        data.N.NT = type;
        results = InletResults(data);
        EXPECT_EQ(results.DiameterLabel, "Erf. Länge des Einlaufbauwerks") << int(type);
        EXPECT_EQ(results.Diameter, "  0,24");
    }
}

// StoreShownValue writes the edited value into the record member behind each field.
TEST(ClarifierPages, FieldsWriteTheirRecordValues)
{
    TData data{};
    // The index passed in is ignored for VarTSZN: the value always goes to L[0] and L[3] stays 0.
    StoreShownValue(Field("VarTSZN"), data, 3, 4.2);
    EXPECT_EQ(data.L[0].TSAB, 4.2) << "the design case's concentration";
    EXPECT_EQ(data.L[3].TSAB, 0);
    // VarDNBtr and VarDNB are two fields on different sheets for one record member, so a value
    // written through one reads back through the other.
    StoreShownValue(Field("VarDNBtr"), data, 0, 12);
    EXPECT_EQ(ShownValue(Field("VarDNB"), data, 0), 12) << "both sheets edit one diameter";
    StoreShownValue(Field("VarHENB"), data, 0, 2.5);
    EXPECT_EQ(data.N.HEinl, 2.5);
    // The value is kept as 60 and not turned into a fraction such as 0.6.
    StoreShownValue(Field("VarLSNB"), data, 0, 60);
    EXPECT_EQ(data.N.lSEB, 60) << "a percentage stored as entered";
}
