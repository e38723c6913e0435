/*
 * Tests the aerator catalogue from the fitted laws up to its file. It covers power laws fitted to
 * the max, mean and min load points, reference sizes and the type list, the calculated fields
 * written by CalcAeratorFields, and copying a chosen row into TAData and finding it again. It also
 * covers saving and loading the CSV file, including refusals for missing, foreign, damaged,
 * out-of-range, UTF-16-without-BOM and oversize files, and TAeratorCatalogue's editing and
 * write-on-close rules. Files are written into a TempDir, and the shipped template serves as the
 * reference file.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/file_bytes.h"
#include "common/refusal.h"
#include "common/write_failures.h"
#include "data/temp_dir.h"
#include "platform/error.h"
#include "platform/codec.h"
#include "platform/data_set_csv.h"
#include "platform/file_io.h"
#include "session/aerator_catalogue.h"

using namespace tolvar;

namespace {

namespace fs = std::filesystem;

// One FitPowerLaw case: the points, whether a law is expected, and the factor and exponent it
// should have.
struct FitCase {
    const char* what;
    std::vector<TFitPoint> points;
    bool fits;
    double factor;
    double exponent;
};

TEST(FitPowerLaw, ClosedFormAndFailures)
{
    // The exponent of the line through (4, 20) and (8, 15) on log-log axes is log(0.75)/log 2 ≈
    // -0.415, and the factor makes the law pass through (4, 20).
    const double b2 = std::log(15.0 / 20) / std::log(2.0);
    // Points with q or y of 0 or less are dropped. Fewer than two usable points, or two equal air
    // flows (a vertical line in log space), give no law.
    const FitCase cases[] = {
        {"two points: the line through both", {{4, 20}, {8, 15}}, true, 20 / std::pow(4.0, b2), b2},
        {"exact power law through three points", {{1, 3}, {2, 6}, {4, 12}}, true, 3, 1},
        {"a point of q 0 is dropped", {{0, 9}, {4, 20}, {8, 15}}, true, 20 / std::pow(4.0, b2), b2},
        {"a point of y 0 is dropped", {{2, 0}, {4, 20}, {8, 15}}, true, 20 / std::pow(4.0, b2), b2},
        {"one usable point", {{4, 20}, {8, -1}}, false, 0, 0},
        {"equal air flows", {{4, 20}, {4, 15}}, false, 0, 0},
        {"no points", {}, false, 0, 0},
    };
    for (const FitCase& c : cases) {
        const auto law = FitPowerLaw(c.points);
        ASSERT_EQ(law.has_value(), c.fits) << c.what;
        if (!law) continue;
        EXPECT_NEAR(law->Factor, c.factor, 1e-12 * c.factor) << c.what;
        EXPECT_NEAR(law->Exponent, c.exponent, 1e-12) << c.what;
    }
}

// The reference slope is computed here in long double by weighted least squares on (ln q, ln y)
// with weight y²: b = (Σw·Σwuv − Σwu·Σwv)/(Σw·Σwuu − (Σwu)²).
TEST(FitPowerLaw, ThreeScatteredPointsWeighTheLargerValuesMore)
{
    // Weights y²: the fit leans toward the points of larger y.
    const TFitPoint points[] = {{1, 10}, {2, 12}, {4, 20}};
    const auto law = FitPowerLaw(points);
    ASSERT_TRUE(law);
    long double sw = 0, su = 0, sv = 0, suu = 0, suv = 0;
    for (const TFitPoint& p : points) {
        const long double u = std::log(p.q), v = std::log(p.y), w = p.y * p.y;
        sw += w, su += w * u, sv += w * v, suu += w * u * u, suv += w * u * v;
    }
    const long double b = (sw * suv - su * sv) / (sw * suu - su * su);
    EXPECT_NEAR(law->Exponent, static_cast<double>(b), 1e-12);
    // The unweighted slope would be lower; the weighted one passes closer to (4, 20).
    EXPECT_NEAR(law->Factor * std::pow(4.0, law->Exponent), 20, 1.0);
}

// Tube and hose sizes are the length divided by 1000, so hose 2500 gives 2.5. Panel area is length
// × width / 10⁶, so 3000 × 1000 gives 3. Discs and plates count 1. Names that match no type, such
// as "rohr" or "Röhre", count 1, and the type lookup is case-sensitive.
TEST(AeratorReferenceSize, EachType)
{
    struct Case {
        const char* type;
        double L, B, D, expected;
    };
    const Case cases[] = {
        {"Rohr", 1000, 0, 70, 1},        {"Teller", 0, 0, 300, 1},
        {"Platte", 500, 300, 0, 1},      {"Fläche", 2000, 500, 0, 1},
        {"Streifen", 4000, 250, 0, 1},   {"Schlauch", 2500, 0, 60, 2.5},
        {"rohr", 1000, 0, 0, 1},         {"Röhre", 3000, 0, 0, 1},
        {"Fläche", 3000, 1000, 0, 3},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(AeratorReferenceSize(c.type, c.L, c.B, c.D), c.expected) << c.type;
    EXPECT_EQ(AeratorTypeIndex("Schlauch"), 5);
    EXPECT_FALSE(AeratorTypeIndex("rohr"));
}

// The order of the cases is the order of AeratorTypes, and AeratorTypeIndex returns that position.
// The flags say which of length, width and diameter the type uses.
TEST(AeratorTypes, EachTypeHasItsDimensionsAndAirFlowUnit)
{
    struct Case {
        const char* name;
        std::array<bool, 3> lengthWidthDiameter;
        const char* unit;
    };
    const Case cases[] = {
        {"Rohr", {true, false, true}, "m<SUP>3</SUP>/(m*h)"},
        {"Teller", {false, false, true}, "m<SUP>3</SUP>/(Stck*h)"},
        {"Platte", {true, true, false}, "m<SUP>3</SUP>/(Stck*h)"},
        {"Fläche", {true, true, false}, "m<SUP>3</SUP>/(m<SUP>2</SUP>*h)"},
        {"Streifen", {true, true, false}, "m<SUP>3</SUP>/(m<SUP>2</SUP>*h)"},
        {"Schlauch", {true, false, true}, "m<SUP>3</SUP>/(m*h)"},
    };
    const auto types = AeratorTypes();
    ASSERT_EQ(types.size(), std::size(cases));
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(types[i].Name, cases[i].name) << i;
        EXPECT_EQ(types[i].Dimensions, cases[i].lengthWidthDiameter) << cases[i].name;
        EXPECT_EQ(types[i].AirFlowUnit, cases[i].unit) << cases[i].name;
        EXPECT_EQ(AeratorTypeIndex(cases[i].name), static_cast<int>(i));
    }
}

// One catalogue row: name, type, dimensions, then (q, ssotr, dp) at max, mean, min.
void AddAerator(TDataSet& dB, const std::string& bez, const std::string& type, double L,
                std::array<double, 9> points)
{
    // After posting, CalcAeratorFields fills the calculated fields of the row just added.
    dB.Append();
    dB.FieldByName("BEZ").SetAsString(bez);
    dB.FieldByName("BAUFORM").SetAsString(type);
    dB.FieldByName("Lbel").SetAsFloat(L);
    const char* names[] = {"qMAX", "ssotrMAX", "dpMAX", "qMITTEL", "ssotrMITTEL", "dpMITTEL",
                           "qMIN", "ssotrMIN", "dpMIN"};
    for (std::size_t i = 0; i < 9; ++i) dB.FieldByName(names[i]).SetAsFloat(points[i]);
    dB.Post();
    CalcAeratorFields(dB);
}

// Only the mean (4, 20, 40) and max (8, 15, 60) points feed the laws. d1 = log(15/20)/log 2 ≈
// -0.415, and d0 = 20/4^d1 = 20/0.5625 ≈ 35.56. e1 comes from the pressures 60 and 40.
TEST(CalcAeratorFields, LawsOverMeanAndLargestLoadOnly)
{
    TDataSet dB("dB", AeratorCatalogueFields());
    AddAerator(dB, "A", "Rohr", 1000, {8, 15, 60, 4, 20, 40, 1, 99, 1});
    const double d1 = dB.FieldByName("d1").AsFloat();
    EXPECT_NEAR(d1, -0.415, 5e-4);
    EXPECT_NEAR(dB.FieldByName("d0").AsFloat(), 35.6, 0.05);
    EXPECT_NEAR(dB.FieldByName("e1").AsFloat(), std::log(1.5) / std::log(2.0), 1e-12);
    EXPECT_EQ(dB.FieldByName("d2").AsFloat(), 0);
    EXPECT_EQ(dB.FieldByName("e2").AsFloat(), 0);
    EXPECT_EQ(dB.FieldByName("fBel").AsFloat(), 1);

    // Another point of the smallest load changes nothing.
    AddAerator(dB, "B", "Rohr", 1000, {8, 15, 60, 4, 20, 40, 3, 5, 30});
    EXPECT_EQ(dB.FieldByName("d0").AsFloatAt(0), dB.FieldByName("d0").AsFloatAt(1));
    EXPECT_EQ(dB.FieldByName("d1").AsFloatAt(0), dB.FieldByName("d1").AsFloatAt(1));

    // Equal air flows at the mean and the largest load: no law, nothing transferred.
    AddAerator(dB, "C", "Teller", 0, {4, 15, 60, 4, 20, 40, 1, 1, 1});
    EXPECT_EQ(dB.FieldByName("d0").AsFloat(), 0);
    EXPECT_EQ(dB.FieldByName("d1").AsFloat(), 0);
    EXPECT_EQ(dB.FieldByName("e0").AsFloat(), 0);
}

// ChooseAerator stores the row index as BelForm and copies the name, the four law coefficients,
// and the min, mean and max points. lBel is the reference size, but 1 whenever that size would be
// 0.
TEST(ChooseAerator, CopiesTheRowAndKeepsTheSizePositive)
{
    TDataSet dB("dB", AeratorCatalogueFields());
    AddAerator(dB, "Tube", "Rohr", 1000, {8, 15, 60, 4, 20, 40, 1, 25, 30});
    AddAerator(dB, "Nameless hose", "Schlauch", 0, {8, 15, 60, 4, 20, 40, 1, 25, 30});
    AddAerator(dB, "Disc", "Teller", 0, {6, 18, 50, 3, 22, 35, 1, 26, 25});
    AddAerator(dB, "Panel", "Fläche", 2000, {6, 18, 50, 3, 22, 35, 1, 26, 25});

    TAData a{};
    ChooseAerator(a, dB, 1);
    EXPECT_EQ(a.BelForm, 1);
    EXPECT_EQ(a.BelName.Get(), "Nameless hose");
    EXPECT_EQ(a.lBel, 1);  // a hose without length

    ChooseAerator(a, dB, 3);
    EXPECT_EQ(a.BelForm, 3);
    EXPECT_EQ(a.BelName.Get(), "Panel");
    EXPECT_EQ(a.lBel, 1);  // width 0 gives size 0
    EXPECT_EQ(a.A0, dB.FieldByName("d0").AsFloatAt(3));
    EXPECT_EQ(a.A1, dB.FieldByName("d1").AsFloatAt(3));
    EXPECT_EQ(a.B0, dB.FieldByName("e0").AsFloatAt(3));
    EXPECT_EQ(a.B1, dB.FieldByName("e1").AsFloatAt(3));
    EXPECT_EQ(a.qBelMin, 1);
    EXPECT_EQ(a.SSOTR0, 26);
    EXPECT_EQ(a.qBelMax, 6);
    EXPECT_EQ(a.SSOTR100, 18);
    EXPECT_EQ(a.SSOTR50, 22);

    ChooseAerator(a, dB, 0);
    EXPECT_EQ(a.lBel, 1);
    EXPECT_EQ(a.BelName.Get(), "Tube");

    // With an empty table, only BelForm changes, and A0 keeps its 7.
    TDataSet empty("dB", AeratorCatalogueFields());
    TAData b{};
    b.A0 = 7;
    ChooseAerator(b, empty, 2);
    EXPECT_EQ(b.BelForm, 2);
    EXPECT_EQ(b.A0, 7);
}

// If the row at BelForm carries BelName, that row is used. Otherwise the first row with that name
// is used, so duplicates at 0 and 2 resolve to 0, and an absent name gives none.
TEST(ChosenAeratorRow, ByPositionWhenTheNameMatchesElseByName)
{
    TDataSet dB("dB", AeratorCatalogueFields());
    for (const char* name : {"A", "B", "A"})
        AddAerator(dB, name, "Teller", 0, {6, 18, 50, 3, 22, 35, 1, 26, 25});
    TAData a{};
    a.BelName.Set("A");
    a.BelForm = 2;
    EXPECT_EQ(ChosenAeratorRow(a, dB), 2);
    a.BelForm = 1;
    EXPECT_EQ(ChosenAeratorRow(a, dB), 0);
    a.BelForm = 9;
    EXPECT_EQ(ChosenAeratorRow(a, dB), 0);
    a.BelName.Set("C");
    EXPECT_FALSE(ChosenAeratorRow(a, dB));
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The name holds quotes, a percent sign and a semicolon, all of which the CSV writer must quote or
// escape. The fields are compared as text, row by row, so any formatting change shows up.
TEST(AeratorCatalogueFile, RoundTripKeepsQuotesPercentNumbersAndLargeIds)
{
    TempDir dir;
    TDataSet dB("dB", AeratorCatalogueFields());
    AddAerator(dB, "Rohr \"DN 70\" 100%; neu", "Rohr", 1000.5, {8.1, 15, 60, 4, 20, 40, 1, 25, 30});
    AddAerator(dB, "Teller Ø 300", "Teller", 0, {6, 18, 50, 3, 22, 35, 1, 26, 0.1});
    // A whole number that the shortest float text would write as "8e+07", which no integer
    // field reads back.
    dB.Edit();
    dB.FieldByName("ID").SetAsInteger(80000000);
    dB.Post();
    const std::string path = dir.File("diffair.csv");
    ASSERT_FALSE(SaveAeratorCatalogue(dB, path));

    const std::string bytes = *test::ReadFileBytes(path);
    EXPECT_EQ(bytes.find("fBel"), std::string::npos) << "calculated fields are not stored";
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);

    TDataSet back("dB", AeratorCatalogueFields());
    ASSERT_FALSE(LoadAeratorCatalogue(back, path));
    ASSERT_EQ(back.RecordCount(), 2U);
    for (const TFieldDef& def : AeratorCatalogueFields())
        for (std::size_t row = 0; row < 2; ++row)
            EXPECT_EQ(back.FieldByName(def.Name).AsStringAt(row),
                      dB.FieldByName(def.Name).AsStringAt(row))
                << def.Name << " row " << row;
}

// Lone CR characters end lines. The fBel in the file is ignored and recomputed: tube 2000 gives 2
// and the disc gives 1.
TEST(AeratorCatalogueFile, CarriageReturnsAloneEndLines)
{
    TempDir dir;
    const std::string path = dir.File("diffair.csv");
    WriteFile(path,
              "\"BEZ\";\"BAUFORM\";\"Lbel\";\"qMAX\";\"ssotrMAX\";\"dpMAX\";\"qMITTEL\";"
              "\"ssotrMITTEL\";\"dpMITTEL\";\"qMIN\";\"ssotrMIN\";\"dpMIN\";\"fBel\"\r"
              "\"A\";\"Rohr\";\"2000\";\"8\";\"15\";\"60\";\"4\";\"20\";\"40\";\"1\";\"25\";\"30\";\"9\"\r"
              "\"B\";\"Teller\";\"\";\"6\";\"18\";\"50\";\"3\";\"22\";\"35\";\"1\";\"26\";\"25\";\"9\"\r");
    TDataSet dB("dB", AeratorCatalogueFields());
    ASSERT_FALSE(LoadAeratorCatalogue(dB, path));
    ASSERT_EQ(dB.RecordCount(), 2U);
    EXPECT_EQ(dB.FieldByName("BEZ").AsStringAt(1), "B");
    // A calculated field in the file is not read: it is computed.
    EXPECT_EQ(dB.FieldByName("fBel").AsFloatAt(0), 2);
    EXPECT_EQ(dB.FieldByName("fBel").AsFloatAt(1), 1);
}

// Each failure case is loaded over a table holding one old row. The message must name the problem,
// the table must end up empty, and it must still be active.
TEST(AeratorCatalogueFile, UnusableFilesLeaveTheTableEmptyWithAMessage)
{
    TempDir dir;
    struct Case {
        const char* what;
        const char* bytes;  // nullptr: no file
        const char* inMessage;
    };
    const Case cases[] = {
        {"missing", nullptr, "nicht gelesen"},
        {"another program's table", "\"ID\";\"Hersteller\";\"Q0\"\r\n\"1\";\"X\";\"3\"\r\n",
         "keine Belüfterdatei"},
        {"quote left open", "\"BEZ\";\"BAUFORM\r\n", "beschädigt"},
        {"empty", "", "keine Belüfterdatei"},
    };
    for (const Case& c : cases) {
        const std::string path = dir.File(std::string(c.what) + ".csv");
        if (c.bytes) WriteFile(path, c.bytes);
        TDataSet dB("dB", AeratorCatalogueFields());
        AddAerator(dB, "old", "Rohr", 1000, {8, 15, 60, 4, 20, 40, 1, 25, 30});
        const auto message = LoadAeratorCatalogue(dB, path);
        ASSERT_TRUE(message) << c.what;
        EXPECT_NE(message->find(c.inMessage), std::string::npos) << *message;
        EXPECT_TRUE(dB.IsEmpty()) << c.what;
        EXPECT_TRUE(dB.Active()) << c.what;
    }
}

std::string ShippedCatalogue() { return std::string(TOLVAR_TEMPLATES) + "/diffair.csv"; }

// A value that the aeration record cannot hold, read or computed, is refused at its line with
// the whole file: taken, it would only be refused when the calculation is saved.
TEST(AeratorCatalogueFile, NumbersNoPlantReachesAreRefusedAtTheirLine)
{
    TempDir dir;
    const std::string path = dir.File("diffair.csv");
    // The header includes Bbel so that the panel case can set a width.
    const std::string header =
        "\"BEZ\";\"BAUFORM\";\"Lbel\";\"Bbel\";\"qMAX\";\"ssotrMAX\";\"dpMAX\";\"qMITTEL\";"
        "\"ssotrMITTEL\";\"dpMITTEL\";\"qMIN\";\"ssotrMIN\";\"dpMIN\"\r\n";
    const std::string good = "\"A\";\"Rohr\";\"1000\";\"\";\"8\";\"15\";\"60\";\"4\";\"20\";\"40\";\"1\";\"25\";\"30\"\r\n";
    const std::string tail = " Die Belüfterliste bleibt leer; die Datei wird erst überschrieben, wenn Sie speichern.";
    const struct {
        const char* what;
        std::string row;
        std::string message;
    } cases[] = {
        {"a transfer of 1e300",
         "\"B\";\"Rohr\";\"1000\";\"\";\"8\";\"1e300\";\"60\";\"4\";\"20\";\"40\";\"1\";\"25\";\"30\"\r\n",
         "Die Belüfterdatei '" + path + "' enthält in Zeile 4 für das Feld 'ssotrMAX' den Wert 1e+300, "
         "den keine Anlage erreicht." + tail},
        {"a length of -1e15",
         "\"B\";\"Rohr\";\"-1e15\";\"\";\"8\";\"15\";\"60\";\"4\";\"20\";\"40\";\"1\";\"25\";\"30\"\r\n",
         "Die Belüfterdatei '" + path + "' enthält in Zeile 4 für das Feld 'Lbel' den Wert -1e+15, den "
         "keine Anlage erreicht." + tail},
        {"a panel whose area no plant reaches",
         "\"B\";\"Fläche\";\"1e14\";\"1e13\";\"8\";\"15\";\"60\";\"4\";\"20\";\"40\";\"1\";\"25\";\"30\"\r\n",
         "Die Belüfterdatei '" + path + "' enthält in Zeile 4 Kenndaten, aus denen sich für 'fBel' der "
         "Wert 1e+21 ergibt, den keine Anlage erreicht." + tail},
    };
    for (const auto& c : cases) {
        // An empty line before the row: the line counts as an editor shows it.
        WriteFile(path, header + good + "\r\n" + c.row + good);
        TAeratorCatalogue catalogue;
        EXPECT_EQ(catalogue.Read(path), c.message) << c.what;
        EXPECT_TRUE(catalogue.Table().IsEmpty()) << c.what;
        // After a refusal, WriteOnClose is false, so closing will not overwrite the file.
        EXPECT_FALSE(catalogue.WriteOnClose()) << c.what;
    }
    // Two identical rows are accepted, so duplicate names are not refused.
    WriteFile(path, header + good + good);
    TDataSet dB("dB", AeratorCatalogueFields());
    EXPECT_FALSE(LoadAeratorCatalogue(dB, path));
    EXPECT_EQ(dB.RecordCount(), 2u);
}

TEST(AeratorCatalogueFile, Utf16IsReadWithItsByteOrderMarkAndLargeFilesAreRefused)
{
    TempDir dir;
    const std::string path = dir.File("diffair.csv");
    const std::string shipped = *test::ReadFileBytes(ShippedCatalogue());
    TDataSet expected("dB", AeratorCatalogueFields());
    ASSERT_FALSE(LoadAeratorCatalogue(expected, ShippedCatalogue()));
    // Writes each code point as two little-endian bytes, with or without the FF FE mark.
    const auto utf16 = [&shipped](bool mark) {
        std::string bytes = mark ? "\xFF\xFE" : "";
        for (const char32_t c : Utf8ToUtf32(shipped)) bytes += {char(c & 0xFF), char(c >> 8)};
        return bytes;
    };

    WriteFile(path, utf16(true));
    TDataSet dB("dB", AeratorCatalogueFields());
    ASSERT_EQ(LoadAeratorCatalogue(dB, path), std::nullopt);
    // With the mark, the table matches the one loaded from the UTF-8 template, compared as CSV
    // text.
    EXPECT_EQ(DataSetToCsv(dB), DataSetToCsv(expected));

    const std::string tail = " Die Belüfterliste bleibt leer; die Datei wird erst überschrieben, wenn Sie speichern.";
    WriteFile(path, utf16(false));
    EXPECT_EQ(LoadAeratorCatalogue(dB, path),
              "Die Datei '" + path + "' ist als UTF-16 ohne Byte-Order-Mark (BOM) gespeichert und wird "
              "nicht gelesen, weil ihre Bytereihenfolge unbekannt ist. Bitte speichern Sie sie als UTF-8 "
              "oder als UTF-16 mit BOM." + tail);
    EXPECT_TRUE(dB.IsEmpty());

    // Rows enough for twenty thousand aerators and then some.
    std::string large = shipped;
    while (large.size() <= (4u << 20)) large += shipped.substr(shipped.find('\n') + 1);
    WriteFile(path, large);
    EXPECT_EQ(LoadAeratorCatalogue(dB, path),
              "Die Datei '" + path + "' wird nicht gelesen: sie ist größer als 4 MB, und so groß ist "
              "keine Datei dieser Art." + tail);
    EXPECT_TRUE(dB.IsEmpty());
}

TEST(AeratorCatalogue, ShippedCatalogueCoversEveryTypeWithFittedLaws)
{
    TDataSet dB("dB", AeratorCatalogueFields());
    ASSERT_FALSE(LoadAeratorCatalogue(dB, ShippedCatalogue()));
    std::set<std::string> types;
    for (std::size_t row = 0; row < dB.RecordCount(); ++row) {
        types.insert(dB.FieldByName("BAUFORM").AsStringAt(row));
        // In every shipped row, transfer falls as air flow rises (d1 < 0) and pressure rises (e1 >
        // 0).
        EXPECT_GT(dB.FieldByName("d0").AsFloatAt(row), 0) << row;
        EXPECT_LT(dB.FieldByName("d1").AsFloatAt(row), 0) << row;
        EXPECT_GT(dB.FieldByName("e1").AsFloatAt(row), 0) << row;
        EXPECT_GT(dB.FieldByName("fBel").AsFloatAt(row), 0) << row;
    }
    // Every type in the list appears in at least one shipped row.
    EXPECT_EQ(types.size(), AeratorTypes().size());
}

TEST(AeratorCatalogue, ShippedCatalogueIsWrittenBackByteForByte)
{
    TempDir dir;
    const std::string path = dir.File("diffair.csv");
    const std::string shipped = *test::ReadFileBytes(ShippedCatalogue());
    WriteFile(path, shipped);
    TAeratorCatalogue catalogue;
    // A file that was read in full is written on close even when nothing changed, and removing it
    // first shows that Close recreates it with identical bytes.
    ASSERT_FALSE(catalogue.Read(path));
    ASSERT_TRUE(catalogue.WriteOnClose());
    fs::remove(path);
    catalogue.Close();
    EXPECT_EQ(test::ReadFileBytes(path), shipped);
}

TEST(AeratorCatalogue, EntriesPostedInsertedAndDeleted)
{
    // With an empty table, there is nothing to show, Post and Delete do nothing, and the table
    // counts as unchanged.
    TAeratorCatalogue catalogue;
    EXPECT_FALSE(catalogue.Current()) << "nothing to show";
    catalogue.Post({"ignored", 0, {}, {}});
    EXPECT_TRUE(catalogue.Table().IsEmpty());
    catalogue.Delete();
    EXPECT_FALSE(catalogue.WriteOnClose()) << "nothing changed";

    catalogue.Insert();
    catalogue.Insert();
    const TDataSet& dB = catalogue.Table();
    ASSERT_EQ(dB.RecordCount(), 2u);
    // Insert moves to the new row, so it becomes the one shown and edited.
    EXPECT_EQ(dB.RecNo(), 2u) << "the new one is shown";
    const auto blank = catalogue.Current();
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->Designation, "");
    EXPECT_FALSE(blank->Type);

    const TAeratorEntry tube{"Rohr \"neu\"", 0, {2000, 0, 70}, {8, 15, 60, 4, 20, 40, 1, 25, 30}};
    // The type index 0 is stored as the type's name. Posting computes fBel (2000 / 1000 = 2) and
    // the laws, and Current reads back an entry equal to the one posted.
    catalogue.Post(tube);
    EXPECT_EQ(dB.FieldByName("BAUFORM").AsString(), "Rohr");
    EXPECT_EQ(dB.FieldByName("Dbel").AsFloat(), 70);
    EXPECT_EQ(dB.FieldByName("dpMIN").AsFloat(), 30);
    EXPECT_EQ(dB.FieldByName("fBel").AsFloat(), 2) << "computed on posting";
    EXPECT_NEAR(dB.FieldByName("d1").AsFloat(), -0.415, 5e-4);
    const auto shown = catalogue.Current();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Designation, tube.Designation);
    EXPECT_EQ(shown->Type, tube.Type);
    EXPECT_EQ(shown->Dimensions, tube.Dimensions);
    EXPECT_EQ(shown->Points, tube.Points);

    // A type the list does not know stays when the entry comes back without one.
    TDataSet& table = catalogue.Table();
    table.Edit();
    table.FieldByName("BAUFORM").SetAsString("Röhre");
    table.Post();
    TAeratorEntry untyped = *catalogue.Current();
    EXPECT_FALSE(untyped.Type);
    untyped.Dimensions[0] = 3000;
    catalogue.Post(untyped);
    EXPECT_EQ(dB.FieldByName("BAUFORM").AsString(), "Röhre");
    EXPECT_EQ(dB.FieldByName("fBel").AsFloat(), 1) << "an unknown type counts as one piece";

    // After deleting, the other blank row becomes current.
    catalogue.Delete();
    ASSERT_EQ(dB.RecordCount(), 1u);
    EXPECT_EQ(catalogue.Current()->Designation, "");
}

// A file is written on close only after a successful read or after a change. A missing or damaged
// file that is left unchanged, or only deleted from while empty, keeps its bytes. One insert
// writes a file of one row. The shipped file has eight rows, so a delete gives 7 and an edit keeps
// 8.
TEST(AeratorCatalogue, WrittenOnCloseOnlyOnceReadOrChanged)
{
    const std::string damaged = "\"BEZ\";\"BAUFORM\r\n\"x\"\r\n";
    const std::string shipped = *test::ReadFileBytes(ShippedCatalogue());
    enum class TEdit { None, Insert, Post, Delete };
    struct Case {
        const char* what;
        std::optional<std::string> bytes;  // nothing: no file
        TEdit edit;
        std::optional<std::size_t> writtenRows;  // nothing: the file stays as it was
    };
    const Case cases[] = {
        {"missing, unchanged", std::nullopt, TEdit::None, std::nullopt},
        {"missing, one entered", std::nullopt, TEdit::Insert, 1},
        {"read, one deleted", shipped, TEdit::Delete, 7},
        {"read, one edited", shipped, TEdit::Post, 8},
        {"damaged", damaged, TEdit::None, std::nullopt},
        {"damaged, nothing to delete", damaged, TEdit::Delete, std::nullopt},
        {"damaged, one entered", damaged, TEdit::Insert, 1},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.File("diffair.csv");
        if (c.bytes) WriteFile(path, *c.bytes);
        TAeratorCatalogue catalogue;
        // Read returns a message for every file except the shipped one, which includes the missing
        // and the damaged files.
        EXPECT_EQ(catalogue.Read(path).has_value(), c.bytes != shipped) << c.what;
        switch (c.edit) {
        case TEdit::None: break;
        case TEdit::Insert: catalogue.Insert(); break;
        case TEdit::Post: {
            TAeratorEntry entry = *catalogue.Current();
            entry.Designation = "geändert";
            catalogue.Post(entry);
            break;
        }
        case TEdit::Delete: catalogue.Delete(); break;
        }
        catalogue.Close();
        if (!c.writtenRows) {
            // ReadFileBytes gives no value for a missing file, which matches the no-file cases.
            EXPECT_EQ(test::ReadFileBytes(path), c.bytes) << c.what;
            continue;
        }
        EXPECT_NE(test::ReadFileBytes(path), c.bytes) << c.what;
        TDataSet back("dB", AeratorCatalogueFields());
        ASSERT_FALSE(LoadAeratorCatalogue(back, path)) << c.what;
        EXPECT_EQ(back.RecordCount(), *c.writtenRows) << c.what;
    }
}

// A catalogue that cannot be written when its window closes is told naming the file and why,
// as a failed save is; what stands in its place stays.
TEST(AeratorCatalogue, AFailedWriteNamesTheFileAndWhy)
{
    TempDir dir;
    const std::string path = dir.File("diffair.csv");
    // Failures that MakeWriteFailure cannot set up here are skipped.
    for (const test::TWriteFailure failure : test::WriteFailures) {
        if (!test::MakeWriteFailure(path, failure)) continue;
        const std::string reason = test::WriteFailureReason(path, failure);
        SCOPED_TRACE(reason);
        TAeratorCatalogue catalogue;
        (void)catalogue.Read(path);
        catalogue.Insert();
        const test::TFailureScope scope(failure);
        EXPECT_EQ(test::Refusal([&] { catalogue.Close(); }),
                  "Die Belüfterdatei '" + path + "' konnte nicht gespeichert werden. " + reason);
        // After the failed write, whatever stood at the path stays as the failure left it.
        EXPECT_TRUE(test::FailureKept(path, failure));
    }
}

TEST(AeratorCatalogue, ReadProblemIsToldOnceAndAFailedWriteRaises)
{
    TempDir dir;
    TAeratorCatalogue catalogue;
    catalogue.Insert();
    // A catalogue that was never read writes nothing on close, even after an Insert.
    catalogue.Close();  // never read: no file to write

    const std::string path = (dir.Folder() / "fehlt" / "diffair.csv").string();
    // The folder does not exist, so the read fails with a message. TakeReadMessage returns that
    // message once and nothing afterwards.
    ASSERT_TRUE(catalogue.Read(path));
    const auto message = catalogue.TakeReadMessage();
    ASSERT_TRUE(message);
    EXPECT_NE(message->find("nicht gelesen"), std::string::npos) << *message;
    EXPECT_FALSE(catalogue.TakeReadMessage());

    // The change after the read makes Close write into the missing folder, and that failure is
    // raised as EUserError.
    catalogue.Insert();
    try {
        catalogue.Close();
        ADD_FAILURE() << "no error";
    } catch (const EUserError& error) {
        EXPECT_NE(std::string(error.what()).find("konnte nicht gespeichert werden"), std::string::npos)
            << error.what();
    }
}

}  // namespace
