/*
 * Tests ImportData and InitMapping. Each import line "name[#row];value" sets one field of the data
 * sets and the record, found through the map LMap. InitMapping writes the lists LMAP.TXT and
 * KV_FNam.txt only into the template folder, never the current one, and a map file can give fields
 * other names. A refused line throws EUserError naming the file and line, and leaves the record,
 * the data sets, the JSON copy and DataChanges as before, including what earlier lines set. Files
 * over 1 MB are refused before anything is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "common/file_bytes.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/file_io.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

// Working in a folder of its own, with the template folder beside it, so that a list
// written to the current folder would show.
class ImportTest : public ::testing::Test {
protected:
    // The process id keeps the folders of parallel test runs apart. Members are initialized in
    // declaration order, so Previous is taken before the body changes the current folder.
    ImportTest()
        : Folder(fs::temp_directory_path() / ("tolvar_import_" + std::to_string(::getpid()))),
          Templates(Folder.string() + "_vorlagen"),
          Previous(fs::current_path())
    {
        fs::create_directories(Folder);
        fs::create_directories(Templates);
        fs::current_path(Folder);
    }
    // The current folder is restored before the folders are removed, since Folder is current while
    // the test runs.
    ~ImportTest() override
    {
        fs::current_path(Previous);
        fs::remove_all(Folder);
        fs::remove_all(Templates);
    }

    // The file is written under its bare name into the current folder, Folder; the full path is
    // returned because messages name it that way.
    std::string Write(const std::string& name, const std::string& text)
    {
        EXPECT_TRUE(WriteFileAtomically(name, text));
        return (Folder / name).string();
    }

    fs::path Folder;
    fs::path Templates;
    fs::path Previous;
};

// The message names file and line itself; an error carrying a place is shown as the fault of
// a template ("Vorlage ..., Zeile ...").
void ExpectNoTemplatePlace(const EUserError& e)
{
    EXPECT_EQ(e.File(), "");
    EXPECT_EQ(e.Line(), 0);
}

}  // namespace

TEST_F(ImportTest, LinesSetFieldsOfTheNamedRows)
{
    TDataModul m(Templates.string());
    m.InitData("");
    m.DataToSet();
    m.InitMapping("");
    // In order, the lines are: row 1 of T; an unknown name; a name with spaces and lower case,
    // which ends up in L[0].QD; a line without ";"; a German decimal comma; and a Windows-1252 ä.
    const std::string file = Write("import.txt",
                                   "T#1;11\r\n"
                                   "xyz;1\r\n"
                                   "  qd#9 ; 1500 \r\n"
                                   "kein Semikolon\r\n"
                                   "fTh;1,08\r\n"
                                   "Projekt;Kl\xE4ranlage\r\n");
    EXPECT_TRUE(m.ImportData(file));
    EXPECT_EQ(m.Data.L[1].T, 11);
    EXPECT_EQ(m.Data.L[0].QD, 1500);
    EXPECT_EQ(m.Data.P.aTh, 1.08);
    EXPECT_EQ(m.Data.F.Projekt.Get(), "Kläranlage");
    EXPECT_TRUE(m.DataChanges);

    const auto list = test::ReadFileBytes((Templates / "LMAP.TXT").string());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rfind("ID\r\nLastfall\r\n", 0), 0u);  // dX comes first
    EXPECT_TRUE(fs::exists(Templates / "KV_FNam.txt"));
    // No list lands in the current folder.
    EXPECT_FALSE(fs::exists(Folder / "LMAP.TXT"));
    EXPECT_FALSE(fs::exists(Folder / "KV_FNam.txt"));
}

TEST_F(ImportTest, WithoutATemplateFolderNoListIsWritten)
{
    TDataModul m;
    m.InitMapping("");
    EXPECT_TRUE(fs::is_empty(Folder));
    EXPECT_TRUE(fs::is_empty(Templates));
    EXPECT_NE(m.LMap.Find("QD"), nullptr);  // the map itself is there
}

// "Die Berechnungsdaten bleiben unverändert": the lines before the refused one are gone from
// the data sets too, which the templates and the JSON copy of a save show.
TEST_F(ImportTest, ARowThatIsNoDigitOrAValueThatDoesNotConvertStopsTheImportAtItsLine)
{
    TDataModul m;
    m.InitData("");
    m.DataToSet();
    m.InitMapping("");
    const std::string json = m.JsonCopy();
    const std::string file = Write("import.txt", "QD;900\nQD#x;1\nT;30\n");
    EXPECT_THROW(m.ImportData(file), EUserError);
    EXPECT_EQ(m.dL.FieldByName("QD").AsFloatAt(0), 0);
    EXPECT_EQ(m.dL.FieldByName("T").AsFloatAt(0), 12);
    EXPECT_EQ(m.Data.L[0].QD, 0);
    EXPECT_EQ(m.JsonCopy(), json);
    EXPECT_FALSE(m.DataChanges);
    // Each refusal says which line and why.
    struct Case { const char* line; const char* said; };
    // Rows after "#" must be digits; a value must be a float in German notation, so "1.5" is
    // refused.
    const Case cases[] = {
        {"QD#x;1", ": In 'QD#x' muss nach '#' die Nummer des Datensatzes stehen"},
        {"QD#;1", ": In 'QD#' muss"},
        {" # ;1", ": In '#' muss"},
        {"unbekannt#-;1", ": In 'unbekannt#-' muss"},
        {"QD;viel", " (Feld 'QD'): 'viel' ist kein gültiger Gleitkommawert"},
        {"QD;1.5", " (Feld 'QD'): '1.5' ist kein gültiger Gleitkommawert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string bad = Write("bad.txt", std::string("T;13\n") + c.line + "\n");
        try {
            m.ImportData(bad);
            ADD_FAILURE() << "imported";
        } catch (const EUserError& e) {
            ExpectNoTemplatePlace(e);
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("Zeile 2 der Importdatei '" + bad + "' wurde nicht übernommen" + c.said, 0), 0u)
                << message;
            EXPECT_NE(message.find("Die Berechnungsdaten bleiben unverändert."), std::string::npos);
        }
        EXPECT_EQ(m.dL.FieldByName("T").AsFloatAt(0), 12);
        EXPECT_EQ(m.JsonCopy(), json);
        EXPECT_FALSE(m.DataChanges);
    }
    // A missing file is reported by false, not by an exception.
    EXPECT_FALSE(m.ImportData("missing.txt"));

    // Lines without a name, or with a name no field has, are passed over.
    EXPECT_TRUE(m.ImportData(Write("blank.txt", ";5\n  ;6\n#0;7\nT;13\n")));
    EXPECT_EQ(m.Data.L[0].T, 13);
}

// Taken modulo 256, "VE;300" stored 44 and "NT;259" a rectangular tank, and the import
// answered success. A number like 1e300 was taken, and the calculation could then not be saved.
TEST_F(ImportTest, AValueTheRecordCannotTakeStopsTheImportAtItsLine)
{
    struct Case { const char* line; const char* field; const char* said; };
    // Each range follows the field's type in the record: VE 0 to 255, NT 0 to 3, DV 0 to 5, DN 0
    // to 1. Large floats are refused by magnitude. The message shows the value in general format,
    // so "1e300" appears as "1E300" and "1,2e18" as "1,2E18".
    const Case cases[] = {
        {"VE;300", "VE", "300 ist kein gültiger Wert für Feld 'VE'. Der erlaubte Bereich ist 0 bis 255"},
        {"NT;259", "NT", "259 ist kein gültiger Wert für Feld 'NT'. Der erlaubte Bereich ist 0 bis 3"},
        {"nt ; 4", "NT", "Bereich ist 0 bis 3"},
        {"DV#0;6", "DV", "Bereich ist 0 bis 5"},
        {"DN;2", "DN", "Bereich ist 0 bis 1"},
        {"VE;99999999999", "VE", "99999999999 ist kein gültiger Wert für Feld 'VE'"},
        {"CCSBzb;1e300", "CCSBzb", "1E300 ist kein gültiger Wert für Feld 'CCSBzb': keine Anlage erreicht"},
        {"XTSzb#0;1,2e18", "XTSzb", "1,2E18 ist kein gültiger Wert für Feld 'XTSzb'"},
        {"VBB;-1e15", "VBB", "-1E15 ist kein gültiger Wert für Feld 'VBB'"},
        {"fTh;1e16", "fTh", "ist kein gültiger Wert für Feld 'fTh'"},
        {"qBelMax;1e100", "qBelMax", "ist kein gültiger Wert für Feld 'qBelMax'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TDataModul m;
        m.InitData("");
        m.DataToSet();
        m.InitMapping("");
        const TData before = m.Data;
        const std::string json = m.JsonCopy();
        const TField* field = m.LMap.Find(c.field);
        ASSERT_NE(field, nullptr);
        // The field's text before the import, to show that it is unchanged afterwards.
        const std::string shown = field->AsStringAt(0);
        const std::string file = Write("import.txt", std::string("QD;900\r\n") + c.line + "\r\nT;30\r\n");
        try {
            m.ImportData(file);
            ADD_FAILURE() << "imported";
        } catch (const EUserError& e) {
            ExpectNoTemplatePlace(e);
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("Zeile 2 der Importdatei '" + file + "' wurde nicht übernommen (Feld '" +
                                        c.field + "')", 0),
                      0u)
                << message;
            EXPECT_NE(message.find(c.said), std::string::npos) << message;
        }
        EXPECT_TRUE(SameRecord(m.Data, before));
        EXPECT_FALSE(m.DataChanges);
        EXPECT_EQ(field->AsStringAt(0), shown);
        EXPECT_EQ(m.dL.FieldByName("QD").AsFloatAt(0), before.L[0].QD);  // nor the line before
        EXPECT_EQ(m.JsonCopy(), json);
    }
}

TEST_F(ImportTest, TheLargestNumbersAPlantMayHaveAreTaken)
{
    TDataModul m;
    m.InitData("");
    m.DataToSet();
    m.InitMapping("");
    // Fifteen nines, positive and negative, are the largest magnitudes taken.
    EXPECT_TRUE(m.ImportData(Write("import.txt", "QD;999999999999999\nVBB;-999999999999999\n")));
    EXPECT_EQ(m.Data.L[0].QD, 999999999999999.0);
    EXPECT_EQ(m.Data.F.VBB, -999999999999999.0);
}

// 100 MB of lines took a minute and the memory of all their lines.
TEST_F(ImportTest, AFileLargerThanAnyListOfValuesIsRefusedBeforeAnythingChanges)
{
    TDataModul m;
    m.InitData("");
    m.DataToSet();
    m.InitMapping("");
    const TData before = m.Data;
    // One value and a line without ";", which is passed over.
    const std::size_t limit = std::size_t{1} << 20;
    const std::string value = "T;13\r\n";
    const std::string atLimit = value + std::string(limit - value.size(), 'x');
    ASSERT_EQ(atLimit.size(), limit);

    // One byte over the limit is refused before any line is applied.
    const std::string large = Write("gross.txt", atLimit + "x");
    try {
        m.ImportData(large);
        ADD_FAILURE() << "imported";
    } catch (const EUserError& e) {
        EXPECT_EQ(std::string(e.what()), "Die Datei '" + large +
                                             "' wird nicht gelesen: sie ist größer als 1 MB, und "
                                             "so groß ist keine Datei dieser Art.");
    }
    EXPECT_TRUE(SameRecord(m.Data, before));
    EXPECT_EQ(m.dL.FieldByName("T").AsFloatAt(0), 12);
    EXPECT_FALSE(m.DataChanges);

    // Exactly at the limit the file is read, and T takes 13.
    EXPECT_TRUE(m.ImportData(Write("grenze.txt", atLimit)));
    EXPECT_EQ(m.Data.L[0].T, 13);
}

TEST_F(ImportTest, AMapFileGivesFieldsOtherNames)
{
    TDataModul m;
    m.InitData("");
    m.DataToSet();
    // "qd = Zulauf" maps QD to Zulauf despite the spaces and lower case; the line without "=" and
    // the unknown field are passed over.
    m.InitMapping(Write("map.txt", "qd = Zulauf\nohne Gleichheitszeichen\nunbekannt=x\n"));
    EXPECT_TRUE(m.Mapped);
    // After mapping, QD's own name is no longer taken, so "QD#0;1" leaves the 700 set by Zulauf.
    EXPECT_TRUE(m.ImportData(Write("import.txt", "Zulauf;700\nQD#0;1\n")));
    EXPECT_EQ(m.Data.L[0].QD, 700);
}
