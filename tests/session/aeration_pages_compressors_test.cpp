/*
 * These tests cover how compressors are copied from a catalogue into the table of selected
 * blowers, deleted and picked by list row. They also cover reading and writing the speed and
 * efficiency settings, and how the catalogue's air volume is computed for the plant's air
 * conditions. The Tables fixture supplies both data sets: a catalogue whose columns differ from
 * the selected table's, and an empty selected table, so every test starts from the same two
 * catalogue rows.
 */
#include <gtest/gtest.h>

#include <utility>

#include "data/physics.h"
#include "data/record.h"
#include "platform/data_set.h"
#include "session/aeration_pages_compressors.h"
#include "data/compressor_tables.h"

using namespace tolvar;

namespace {

// A catalogue whose field names differ in case from the selected table's, with a field the
// selected table does not have and a text where the selected table holds a number.
const TFieldDef CatalogueFields[] = {
    {"id", TFieldType::Integer}, {"HERSTELLER", TFieldType::String}, {"Typ", TFieldType::String},
    {"NMIN", TFieldType::String}, {"nmax", TFieldType::Integer},    {"Q0", TFieldType::Float},
    {"Qv100", TFieldType::Float}, {"Q", TFieldType::Float},          {"Farbe", TFieldType::String},
};

// Fixture with two catalogue rows. The selected table uses SelectedBlowersFields(), so its layout
// is whatever the session code defines.
struct Tables {
    TDataSet catalogue{"g", CatalogueFields};
    TDataSet selected{"dG", SelectedBlowersFields()};

    Tables()
    {
        // The first row's NMIN is a numeric text and the second's is not, which lets the tests see
        // both a converted and a skipped value.
        Add(1, "Nordwind", "1200", 5000, 3.1);
        Add(2, "Südwind", "fast", 3000, 10);
    }
    // Typ and Q are left unset. Qv100 is always 0.3, the value the air volume test passes to
    // BlowerFlow.
    void Add(int id, const char* maker, const char* nmin, int nmax, double Q0)
    {
        catalogue.Append();
        catalogue.FieldByName("id").SetAsInteger(id);
        catalogue.FieldByName("HERSTELLER").SetAsString(maker);
        catalogue.FieldByName("NMIN").SetAsString(nmin);
        catalogue.FieldByName("nmax").SetAsInteger(nmax);
        catalogue.FieldByName("Q0").SetAsFloat(Q0);
        catalogue.FieldByName("Qv100").SetAsFloat(0.3);
        catalogue.FieldByName("Farbe").SetAsString("blau");
        catalogue.Post();
    }
};

TEST(SelectedCompressors, AddCopiesByNameAndStartsAtTheLargestSpeed)
{
    Tables t;
    // Closing the selected table first shows that adding opens it, as the later Active() check
    // expects.
    t.selected.Close();
    t.catalogue.First();
    AddSelectedCompressor(t.selected, t.catalogue);
    // Adding the same catalogue row twice must give two records, not one.
    AddSelectedCompressor(t.selected, t.catalogue);
    t.catalogue.Next();
    AddSelectedCompressor(t.selected, t.catalogue);
    ASSERT_TRUE(t.selected.Active());
    ASSERT_EQ(t.selected.RecordCount(), 3U);
    const TDataSet& s = t.selected;
    EXPECT_EQ(s.FieldByName("ID").AsIntegerAt(0), 1);
    EXPECT_EQ(s.FieldByName("ID").AsIntegerAt(1), 1) << "the same compressor twice";
    EXPECT_EQ(s.FieldByName("Hersteller").AsStringAt(2), "Südwind");
    EXPECT_EQ(s.FieldByName("nmin").AsIntegerAt(0), 1200);
    EXPECT_TRUE(s.FieldByName("nmin").IsNullAt(2)) << "a text that is no number is left out";
    // n equals the row's nmax of 3000, so a new selection starts at the largest speed. EtaMot and
    // EtaFU then get fixed defaults.
    EXPECT_EQ(s.FieldByName("n").AsIntegerAt(2), 3000);
    EXPECT_EQ(s.FieldByName("EtaMot").AsFloatAt(2), 0.95);
    EXPECT_EQ(s.FieldByName("EtaFU").AsFloatAt(2), 1.0);
    // The catalogue has no QLV column, so that field stays null.
    EXPECT_TRUE(s.FieldByName("QLV").IsNullAt(0));

    // RecNo is 1-based, as the row cases of the next test show. Record 2 is the duplicate
    // Nordwind, so Südwind moves up to index 1.
    t.selected.SetRecNo(2);
    DeleteSelectedCompressor(t.selected);
    EXPECT_EQ(t.selected.RecordCount(), 2U);
    EXPECT_EQ(s.FieldByName("Hersteller").AsStringAt(1), "Südwind");
    DeleteSelectedCompressor(t.selected);
    // Further deletes run on a table with one record and then none, and must leave it empty
    // without failing.
    DeleteSelectedCompressor(t.selected);
    DeleteSelectedCompressor(t.selected);
    EXPECT_TRUE(t.selected.IsEmpty());
}

TEST(SelectedCompressors, ListRowBecomesTheCurrentOneWithinTheRows)
{
    Tables t;
    t.selected.Close();
    EXPECT_FALSE(CompressorsSelected(t.selected));
    // Selecting in a closed, empty table returns false but still leaves the table active.
    EXPECT_FALSE(SelectCompressorRow(t.selected, 0)) << "none to select";
    EXPECT_TRUE(t.selected.Active());
    for (int i = 0; i < 3; ++i) {
        // i % 2 alternates catalogue records 1, 2, 1.
        t.catalogue.SetRecNo(1 + static_cast<std::size_t>(i % 2));
        AddSelectedCompressor(t.selected, t.catalogue);
    }
    EXPECT_TRUE(CompressorsSelected(t.selected));
    // The list's row and the current row it gives: none selected means the first, a row
    // beyond the end the last.
    const std::pair<int, std::size_t> cases[] = {{-1, 1}, {0, 1}, {1, 2}, {2, 3}, {7, 3}};
    // Traced: row -1 gives RecNo 1, rows 0 to 2 give 1 to 3, and row 7 is clamped to 3.
    for (const auto& [row, expected] : cases) {
        ASSERT_TRUE(SelectCompressorRow(t.selected, row)) << row;
        EXPECT_EQ(t.selected.RecNo(), expected) << row;
    }
}

TEST(SelectedCompressors, SettingsAndSpeedHint)
{
    Tables t;
    t.catalogue.First();
    AddSelectedCompressor(t.selected, t.catalogue);
    t.selected.Edit();
    t.selected.FieldByName("nmin").SetAsInteger(500);
    t.selected.FieldByName("nmax").SetAsInteger(3000);
    t.selected.Post();
    // Both bounds are right-aligned to five characters: 500 becomes "  500" and 3000 becomes "
    // 3000".
    EXPECT_EQ(SpeedRangeHint(t.selected), "Bereich:   500 -  3000 1/Min");
    // n = 400 lies below nmin = 500 and must come back unchanged, not clamped.
    SetCompressorSettings(t.selected, {400, 0.9, 0.97});
    const TCompressorSettings back = CompressorSettings(t.selected);
    EXPECT_EQ(back.n, 400) << "below nmin is kept";
    EXPECT_EQ(back.EtaMot, 0.9);
    EXPECT_EQ(back.EtaFU, 0.97);
}

TEST(CompressorList, AirVolumeAtThePlantsConditionsAsStandardDryAir)
{
    Tables t;
    t.catalogue.SetRecNo(2);
    TData d{};
    d.A.Ta = 18;
    d.A.Pa = 990;
    d.A.rF = 60;
    d.A.dP = 600;
    RefreshCompressorList(t.catalogue, ListConditions(d));
    // Refreshing the list must restore the catalogue's current record.
    EXPECT_EQ(t.catalogue.RecNo(), 2U);
    for (std::size_t row = 0; row < 2; ++row) {
        const double Q = 60 * BlowerFlow(t.catalogue.FieldByName("Q0").AsFloatAt(row), 0.3, 610,
                                         990, 18, 0.6,
                                         t.catalogue.FieldByName("nmax").AsFloatAt(row));
        // Converts to standard dry air. Temperature scales by (18 + 273.15) / 273.15, and pressure
        // by 1013.25 over the dry-air share 990 − 0.6 · VapourPressure(18).
        const double factor = (18 + 273.15) / 273.15 * 1013.25 / (990 - VapourPressure(18) * 0.6);
        // The tolerance is relative, 1e-9 of Q.
        EXPECT_NEAR(t.catalogue.FieldByName("Q").AsFloatAt(row), Q / factor, 1e-9 * Q);
    }
}

// The list computes at the air pressure the air balance takes: that of the active aeration
// case with the highest requirement, 1013.25 hPa where it is missing, which the list says.
TEST(CompressorList, AMissingAirPressureIsTheStandardOneAndTheListSaysSo)
{
    const struct {
        const char* What;
        double Pa;                   // as the last balance left it
        double PambMax, PambMean;    // of the highest and a lower requirement
        bool MeanActive;
        double Expected;
        bool Missing;
    } cases[] = {
        {"given", 990, 990, 990, true, 990, false},
        {"the highest case's missing, replaced by the balance", 1013.25, 0, 990, true, 1013.25, true},
        {"not balanced yet", 0, 990, 990, true, 1013.25, true},
        {"a lower case's missing only", 990, 990, 0, true, 990, false},
        {"missing in an inactive case only", 990, 990, 0, false, 990, false},
    };
    for (const auto& c : cases) {
        TData d{};
        d.A.Pa = c.Pa;
        TLoadCase& highest = d.L[loadcase::MaxOxygenDemand];
        TLoadCase& lower = d.L[loadcase::MeanOxygenDemand];
        highest.Flags = lcflags::Active;
        highest.SOTR_ = 300;
        highest.Pamb = c.PambMax;
        lower.Flags = c.MeanActive ? lcflags::Active : 0;
        // When inactive, the lower case gets the larger SOTR_ of 400, so choosing by requirement
        // alone would wrongly pick it.
        lower.SOTR_ = c.MeanActive ? 200 : 400;
        lower.Pamb = c.PambMean;
        const TListConditions conditions = ListConditions(d);
        EXPECT_EQ(conditions.Pa, c.Expected) << c.What;
        EXPECT_EQ(conditions.PressureMissing, c.Missing) << c.What;
        // A hint is produced exactly when the pressure is missing.
        EXPECT_EQ(ListConditionsHint(conditions).empty(), !c.Missing) << c.What;
    }
    TData none{};
    const std::string hint = ListConditionsHint(ListConditions(none));
    EXPECT_EQ(hint, "Der atmosphärische Luftdruck fehlt (Seite 24, Zeile „Atm. Luftdruck“). Die "
                    "Luftmengen gelten für 1013,25 hPa.");
    // Computed for the standard pressure rather than failing on none.
    Tables t;
    // An all-zero TData still gives a positive air volume, because the standard pressure is used.
    RefreshCompressorList(t.catalogue, ListConditions(none));
    EXPECT_GT(t.catalogue.FieldByName("Q").AsFloatAt(0), 0);
}

}  // namespace
