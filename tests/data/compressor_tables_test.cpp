/*
 * Checks how the selected-blower table and the compressor catalogue are written and read as
 * semicolon-separated text files. Saving goes through CompressorTableText and WriteFileSafely, and
 * loading goes through LoadSelectedCompressors or LoadCompressorCatalogue; each returns no value
 * on success and otherwise a German message that names the file path. A failed load leaves the
 * target table active but without records, which the tests make visible by appending a record
 * first. The selected table has a fixed field list, whereas the catalogue takes its columns from
 * the file's header line. Every test works in its own temporary directory, created in SetUp and
 * removed in TearDown.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <set>

#include "common/file_bytes.h"
#include "data/compressor_tables.h"
#include "data/data_module.h"
#include "platform/codec.h"
#include "platform/file_io.h"

using namespace tolvar;

namespace {

// Each test gets a directory named after itself under the gtest temp dir, so files from different
// tests never mix; selected starts with the fixed blower fields, catalogue with none.
class CompressorTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("compressor_tables_" + std::string(
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Writes the bytes atomically, records a test failure if that fails, and returns the full path
    // for the loaders and for matching messages.
    std::string Write(const std::string& name, std::string_view bytes)
    {
        const std::string path = (dir / name).string();
        EXPECT_TRUE(WriteFileAtomically(path, bytes));
        return path;
    }

    std::filesystem::path dir;
    TDataSet selected{"dG", SelectedBlowersFields(), std::string(SelectedBlowersTableName)};
    TDataSet catalogue{"g", {}, std::string(CompressorCatalogueTableName)};
};

// Compares bit patterns, so a value read back must be identical, not merely close.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

}  // namespace

TEST_F(CompressorTables, SelectedTableHasItsFieldsInOrder)
{
    // Seventeen fields whose order is also the column order of the saved header line.
    const char* names[] = {"ID", "Hersteller", "Typ", "Spez", "GrpCode", "nmin",
                           "nmax", "n", "pmin", "pmax", "pv", "Q",
                           "DefCode", "QLV", "PkV", "EtaMot", "EtaFU"};
    ASSERT_EQ(selected.FieldCount(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(selected.Fields(i).FieldName(), names[i]);
    EXPECT_EQ(selected.FieldByName("ID").DataType(), TFieldType::Integer);
    EXPECT_EQ(selected.FieldByName("Typ").Size(), 20);
    EXPECT_EQ(selected.FieldByName("DefCode").DataType(), TFieldType::SmallInt);
    EXPECT_EQ(selected.FieldByName("QLV").DisplayFormat(), "#0.0");
    EXPECT_EQ(selected.FieldByName("PkV").DisplayFormat(), "#0.0");
    EXPECT_EQ(selected.FieldByName("EtaFU").DataType(), TFieldType::Float);
}

TEST_F(CompressorTables, SelectedCompressorsRoundTripExactly)
{
    // Values with long or inexact decimal forms check that saving writes enough digits for an
    // exact round trip; the texts carry quotes, umlauts, a percent sign and a semicolon, which the
    // quoting must survive.
    const double awkward[] = {0.1, 1.0 / 3, 1234.5678901234567, 6.02214076e14};
    selected.Append();
    selected.FieldByName("ID").SetAsInteger(7);
    selected.FieldByName("Hersteller").SetAsString("Gebläse \"Süd\"");
    selected.FieldByName("Typ").SetAsString("100% Luft; trocken");
    selected.FieldByName("n").SetAsInteger(2950);
    selected.FieldByName("DefCode").SetAsInteger(-3);
    selected.FieldByName("Q").SetAsFloat(awkward[0]);
    selected.FieldByName("QLV").SetAsFloat(awkward[1]);
    selected.FieldByName("PkV").SetAsFloat(awkward[2]);
    selected.FieldByName("EtaMot").SetAsFloat(awkward[3]);
    selected.Post();
    // The second record sets only ID, so every other field stays null and must come back null, not
    // as 0 or an empty text.
    selected.Append();
    selected.FieldByName("ID").SetAsInteger(8);
    selected.Post();
    const std::string path = (dir / "anlage.vda").string();
    ASSERT_EQ(WriteFileSafely(path, CompressorTableText(selected)), std::nullopt);

    TDataSet back{"dG", SelectedBlowersFields()};
    ASSERT_EQ(LoadSelectedCompressors(back, path), std::nullopt);
    ASSERT_EQ(back.RecordCount(), 2u);
    // Loading leaves the cursor on the first record.
    EXPECT_EQ(back.RecNo(), 1u);
    for (std::size_t f = 0; f < selected.FieldCount(); ++f) {
        const TField& original = selected.Fields(f);
        const TField& read = back.Fields(f);
        for (std::size_t row = 0; row < 2; ++row) {
            EXPECT_EQ(read.IsNullAt(row), original.IsNullAt(row)) << original.FieldName();
            EXPECT_EQ(read.AsStringAt(row), original.AsStringAt(row)) << original.FieldName();
            // Besides the text form, numeric fields must also match bit for bit.
            if (original.IsNumeric()) {
                EXPECT_EQ(Bits(read.AsFloatAt(row)), Bits(original.AsFloatAt(row)))
                    << original.FieldName();
            }
        }
    }
    // Saving again gives the same bytes.
    const std::string again = (dir / "again.vda").string();
    ASSERT_EQ(WriteFileSafely(again, CompressorTableText(back)), std::nullopt);
    EXPECT_EQ(test::ReadFileBytes(again), test::ReadFileBytes(path));
}

TEST_F(CompressorTables, ShippedCatalogueCoversSmallToLargePlants)
{
    ASSERT_EQ(LoadCompressorCatalogue(catalogue, std::string(TOLVAR_TEMPLATES) + "/comp1.dat"),
              std::nullopt);
    ASSERT_GE(catalogue.RecordCount(), 8u);
    EXPECT_EQ(catalogue.TableName(), "All_Blowers");
    EXPECT_EQ(catalogue.FieldByName("ID").DataType(), TFieldType::Integer);
    EXPECT_EQ(catalogue.FieldByName("nmax").DataType(), TFieldType::Integer);
    EXPECT_EQ(catalogue.FieldByName("Q0").DataType(), TFieldType::Float);
    EXPECT_EQ(catalogue.FieldByName("Qv100").DataType(), TFieldType::Float);
    EXPECT_EQ(catalogue.FieldByName("Q").DisplayFormat(), "#0.0");
    std::set<std::int32_t> ids;
    double smallest = 1e9, largest = 0;
    for (std::size_t row = 0; row < catalogue.RecordCount(); ++row) {
        // IDs must be unique, and both names must be non-empty and at most 20 characters as
        // counted by Utf8Length.
        EXPECT_TRUE(ids.insert(catalogue.FieldByName("ID").AsIntegerAt(row)).second);
        for (const char* text : {"Hersteller", "Typ"}) {
            const std::string value = catalogue.FieldByName(text).AsStringAt(row);
            EXPECT_FALSE(value.empty());
            EXPECT_LE(Utf8Length(value), 20u) << value;
        }
        const double Q0 = catalogue.FieldByName("Q0").AsFloatAt(row);
        // Maximum delivery is Q0 * nmax * 0.06 in m³/h; for Q0 2.5 and nmax 3000 that is 450, and
        // Qv100 must lie above 0 and below delivery / 60, here 7.5.
        const double delivery = Q0 * catalogue.FieldByName("nmax").AsIntegerAt(row) * 0.06;
        EXPECT_GT(catalogue.FieldByName("Qv100").AsFloatAt(row), 0);
        EXPECT_LT(catalogue.FieldByName("Qv100").AsFloatAt(row), delivery / 60);
        smallest = std::min(smallest, delivery);
        largest = std::max(largest, delivery);
    }
    EXPECT_LT(smallest, 1000);  // m³/h
    EXPECT_GT(largest, 8000);
}

TEST_F(CompressorTables, CatalogueStructureComesFromTheFile)
{
    // Columns in another order, an extra text column, a selected-compressor field, CR line ends.
    const std::string path = Write("comp1.dat",
                                   "\"Typ\";\"Farbe\";\"nmax\";\"Q0\";\"ID\";\"Qv100\";\"Hersteller\";"
                                   "\"Q\";\"pmin\"\r\"K 1\";\"blau\";\"3000\";\"2.5\";\"12\";\"0.3\";"
                                   "\"Weh\";\"\";\"250\"\r");
    // The loader takes nine fields in file order from the header, gives pmin the type Integer and
    // the unknown Farbe the type String, and reads the empty Q as null.
    ASSERT_EQ(LoadCompressorCatalogue(catalogue, path), std::nullopt);
    ASSERT_EQ(catalogue.FieldCount(), 9u);
    EXPECT_EQ(catalogue.Fields(0).FieldName(), "Typ");
    EXPECT_EQ(catalogue.FieldByName("Farbe").DataType(), TFieldType::String);
    EXPECT_EQ(catalogue.FieldByName("pmin").DataType(), TFieldType::Integer);
    ASSERT_EQ(catalogue.RecordCount(), 1u);
    EXPECT_EQ(catalogue.FieldByName("ID").AsInteger(), 12);
    EXPECT_EQ(catalogue.FieldByName("Q0").AsFloat(), 2.5);
    EXPECT_EQ(catalogue.FieldByName("Farbe").AsString(), "blau");
    EXPECT_TRUE(catalogue.FieldByName("Q").IsNull());
}

TEST_F(CompressorTables, FilesThatAreNotOurTablesLeaveTheTableEmpty)
{
    // Each case first appends an empty record, so the test sees the failed load clear the table
    // rather than leave it as it was.
    struct Case { const char* name; std::string bytes; const char* message; };
    const Case cases[] = {
        // A table file of an earlier version: binary, with zero bytes.
        {"alt.vda", std::string("\x01\x00\x00\x00SelectedBlowers\x00\x11\x00ID\x00", 25),
         "keine Verdichtertabelle"},
        {"ohne_kopf.vda", "\"3\";\"Weh\";\"K 1\"\r\n", "keine Verdichtertabelle"},
        {"leer.vda", "", "keine Verdichtertabelle"},
        {"falsch.vda",
         "\"ID\";\"Hersteller\";\"Typ\";\"Spez\";\"GrpCode\";\"nmin\";\"nmax\";\"n\";\"pmin\";"
         "\"pmax\";\"pv\";\"Q\";\"DefCode\";\"QLV\";\"PkV\";\"EtaMot\";\"EtaFU\"\r\n"
         "\"1\";\"A\";\"B\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\"\r\n"
         "\"2\";\"A\";\"B\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"12,5\";\"\";\"\";\"\"\r\n",
         "im Datensatz 2 für das Feld 'QLV' den ungültigen Wert '12,5'"},
        // A value left out would move the ones after it into other fields.
        {"schief.vda",
         "\"ID\";\"Hersteller\";\"Typ\";\"Spez\";\"GrpCode\";\"nmin\";\"nmax\";\"n\";\"pmin\";"
         "\"pmax\";\"pv\";\"Q\";\"DefCode\";\"QLV\";\"PkV\";\"EtaMot\";\"EtaFU\"\r\n"
         "\"1\";\"A\";\"B\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\"\r\n\r\n"
         "\"2\";\"A\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"12.5\";\"\";\"\";\"\"\r\n",
         "ist beschädigt: Zeile 4 hat nicht so viele Werte wie die Kopfzeile (16 statt 17)"},
        // A "%" before the closing quote runs every row after it into one text value.
        {"prozent.vda",
         "\"ID\";\"Hersteller\";\"Typ\";\"Spez\";\"GrpCode\";\"nmin\";\"nmax\";\"n\";\"pmin\";"
         "\"pmax\";\"pv\";\"Q\";\"DefCode\";\"QLV\";\"PkV\";\"EtaMot\";\"EtaFU\"\r\n"
         "\"1\";\"A\";\"100%\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\"\r\n"
         "\"2\";\"A\";\"B\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\"\r\n",
         "ist beschädigt"},
    };
    // Every message must hold both its reason and the file path, and the table must stay active
    // with no records.
    for (const Case& c : cases) {
        selected.Append();
        selected.Post();
        const std::string path = Write(c.name, c.bytes);
        const auto message = LoadSelectedCompressors(selected, path);
        ASSERT_TRUE(message.has_value()) << c.name;
        EXPECT_NE(message->find(c.message), std::string::npos) << *message;
        EXPECT_NE(message->find(path), std::string::npos) << *message;
        EXPECT_TRUE(selected.Active());
        EXPECT_EQ(selected.RecordCount(), 0u) << c.name;
    }

    catalogue.Append();
    catalogue.Post();
    // The catalogue also fails on the old binary format and is emptied too.
    const auto message = LoadCompressorCatalogue(catalogue, Write("comp1.dat", cases[0].bytes));
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(catalogue.RecordCount(), 0u);

    // A catalogue row with a surplus value: its air flow would stand in the pressure column.
    const std::string surplus = Write("comp1.dat",
                                      "ID;Hersteller;Typ;Q0;Qv100;nmax;Q\r\n"
                                      "1;Weh;K 1;2.5;0.3;3000;464.7\r\n"
                                      "2;Weh;K 2;;3.1;0.35;5000;810.8\r\n");
    const auto damaged = LoadCompressorCatalogue(catalogue, surplus);
    ASSERT_TRUE(damaged.has_value());
    EXPECT_NE(damaged->find("Die Datei '" + surplus + "' ist beschädigt: Zeile 3"), std::string::npos)
        << *damaged;
    EXPECT_EQ(catalogue.RecordCount(), 0u);

    // A file that does not exist gives a read message instead of a format message.
    const auto missing = LoadSelectedCompressors(selected, (dir / "fehlt.vda").string());
    ASSERT_TRUE(missing.has_value());
    EXPECT_NE(missing->find("konnte nicht gelesen werden"), std::string::npos);
}

// A number that the record cannot hold is refused where the file holds it, with the whole
// table: taken, it would only be refused when the calculation is saved.
TEST_F(CompressorTables, NumbersNoPlantReachesAreRefusedAtTheirLine)
{
    const std::string header =
        "\"ID\";\"Hersteller\";\"Typ\";\"Spez\";\"GrpCode\";\"nmin\";\"nmax\";\"n\";\"pmin\";"
        "\"pmax\";\"pv\";\"Q\";\"DefCode\";\"QLV\";\"PkV\";\"EtaMot\";\"EtaFU\"\r\n";
    const auto row = [](const char* qlv, const char* etaMot) {
        return "\"1\";\"A\";\"B\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"464.7\";\"\";\"" +
               std::string(qlv) + "\";\"\";\"" + etaMot + "\";\"1\"\r\n";
    };
    const std::string vda = Write("anlage.vda", header + row("300", "0.95") + "\r\n" + row("1e300", "0.95"));
    EXPECT_EQ(LoadSelectedCompressors(selected, vda),
              "Die Datei '" + vda + "' enthält in Zeile 4 für das Feld 'QLV' den Wert 1e+300, den "
              "keine Anlage erreicht.");
    EXPECT_EQ(selected.RecordCount(), 0u);
    Write("anlage.vda", header + row("300", "-1e15"));
    EXPECT_NE(LoadSelectedCompressors(selected, vda).value_or("").find("Zeile 2 für das Feld 'EtaMot' den Wert -1e+15"),
              std::string::npos);
    // A QLV of 1e14 and an EtaMot of -0.5 are both accepted, so both rows load.
    Write("anlage.vda", header + row("300", "0.95") + row("1e14", "-0.5"));
    EXPECT_EQ(LoadSelectedCompressors(selected, vda), std::nullopt);
    EXPECT_EQ(selected.RecordCount(), 2u);

    const std::string dat = Write("comp1.dat", "ID;Hersteller;Typ;Q0;Qv100;nmax;Q\r\n"
                                               "1;Weh;K 1;2.5;0.3;3000;464.7\r\n"
                                               "2;Weh;K 2;3.1;2e15;5000;810.8\r\n");
    EXPECT_EQ(LoadCompressorCatalogue(catalogue, dat),
              "Die Datei '" + dat + "' enthält in Zeile 3 für das Feld 'Qv100' den Wert 2e+15, den "
              "keine Anlage erreicht.");
    EXPECT_EQ(catalogue.RecordCount(), 0u);
}

TEST_F(CompressorTables, Utf16IsReadWithItsByteOrderMarkAndLargeFilesAreRefused)
{
    const std::string text = "ID;Hersteller;Typ;Q0;Qv100;nmax;Q\r\n1;Gebläse Süd;K 1;2.5;0.3;3000;464.7\r\n";
    // Encodes the text as UTF-16 little endian by splitting each code point into its low and high
    // byte, which works here because every character lies below 0x10000; FF FE is the
    // little-endian byte order mark.
    const auto utf16 = [&text](bool mark) {
        std::string bytes = mark ? "\xFF\xFE" : "";
        for (const char32_t c : Utf8ToUtf32(text)) bytes += {char(c & 0xFF), char(c >> 8)};
        return bytes;
    };
    const std::string path = Write("comp1.dat", utf16(true));
    ASSERT_EQ(LoadCompressorCatalogue(catalogue, path), std::nullopt);
    EXPECT_EQ(catalogue.FieldByName("Hersteller").AsString(), "Gebläse Süd");
    EXPECT_EQ(catalogue.FieldByName("Q0").AsFloat(), 2.5);

    // Without the mark the byte order cannot be told, so the file is refused and the catalogue is
    // emptied.
    Write("comp1.dat", utf16(false));
    EXPECT_EQ(LoadCompressorCatalogue(catalogue, path),
              "Die Datei '" + path + "' ist als UTF-16 ohne Byte-Order-Mark (BOM) gespeichert und wird "
              "nicht gelesen, weil ihre Bytereihenfolge unbekannt ist. Bitte speichern Sie sie als UTF-8 "
              "oder als UTF-16 mit BOM.");
    EXPECT_EQ(catalogue.RecordCount(), 0u);

    std::string large = text;
    while (large.size() <= (4u << 20)) large += "1;Gebläse Süd;K 1;2.5;0.3;3000;464.7\r\n";
    Write("comp1.dat", large);
    const std::string tooLarge = "Die Datei '" + path + "' wird nicht gelesen: sie ist größer als 4 MB, und so "
                                 "groß ist keine Datei dieser Art.";
    EXPECT_EQ(LoadCompressorCatalogue(catalogue, path), tooLarge);
    EXPECT_EQ(catalogue.RecordCount(), 0u);
    const std::string vda = Write("anlage.vda", large);
    EXPECT_NE(LoadSelectedCompressors(selected, vda).value_or("").find("größer als 4 MB"), std::string::npos);
}

TEST_F(CompressorTables, AnEmptySelectionIsTheHeaderAlone)
{
    const std::string path = (dir / "anlage.vda").string();
    // An empty selection saves only the quoted header with CRLF, and loading that header alone
    // gives zero records, clearing the record appended before.
    ASSERT_EQ(WriteFileSafely(path, CompressorTableText(selected)), std::nullopt);
    EXPECT_EQ(test::ReadFileBytes(path),
              "\"ID\";\"Hersteller\";\"Typ\";\"Spez\";\"GrpCode\";\"nmin\";\"nmax\";\"n\";\"pmin\";"
              "\"pmax\";\"pv\";\"Q\";\"DefCode\";\"QLV\";\"PkV\";\"EtaMot\";\"EtaFU\"\r\n");
    selected.Append();
    selected.Post();
    EXPECT_EQ(LoadSelectedCompressors(selected, path), std::nullopt);
    EXPECT_EQ(selected.RecordCount(), 0u);
}

TEST_F(CompressorTables, AClosedTableIsSavedAndStaysClosed)
{
    selected.Append();
    selected.FieldByName("ID").SetAsInteger(4);
    selected.FieldByName("PkV").SetAsFloat(12.25);
    selected.Post();
    // Closing the table must neither stop CompressorTableText from writing its record nor reopen
    // the table.
    selected.Close();
    const std::string path = (dir / "anlage.vda").string();
    ASSERT_EQ(WriteFileSafely(path, CompressorTableText(selected)), std::nullopt);
    EXPECT_FALSE(selected.Active());

    TDataSet back{"dG", SelectedBlowersFields()};
    ASSERT_EQ(LoadSelectedCompressors(back, path), std::nullopt);
    ASSERT_EQ(back.RecordCount(), 1u);
    EXPECT_EQ(back.FieldByName("ID").AsInteger(), 4);
    EXPECT_EQ(back.FieldByName("PkV").AsFloat(), 12.25);
}
