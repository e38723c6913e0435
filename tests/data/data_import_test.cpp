#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "data/data_module.h"
#include "platform/file_io.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

// A data module working in a folder of its own, where it writes its lists.
class ImportTest : public ::testing::Test {
protected:
    ImportTest()
        : Folder(fs::temp_directory_path() / ("tolvar_import_" + std::to_string(::getpid()))),
          Previous(fs::current_path())
    {
        fs::create_directories(Folder);
        fs::current_path(Folder);
    }
    ~ImportTest() override
    {
        fs::current_path(Previous);
        fs::remove_all(Folder);
    }

    std::string Write(const std::string& name, const std::string& text)
    {
        EXPECT_TRUE(WriteFileAtomically(name, text));
        return (Folder / name).string();
    }

    fs::path Folder;
    fs::path Previous;
};

}  // namespace

TEST_F(ImportTest, LinesSetFieldsOfTheNamedRows)
{
    TDataModul m;
    m.InitData("");
    m.DataToSet();
    m.InitMapping("");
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

    const auto list = ReadFileBytes("LMAP.TXT");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rfind("ID\r\nLastfall\r\n", 0), 0u);  // dX comes first
}

TEST_F(ImportTest, ARowThatIsNoDigitEndsTheImportWithoutWritingBack)
{
    TDataModul m;
    m.InitData("");
    m.DataToSet();
    m.InitMapping("");
    EXPECT_FALSE(m.ImportData(Write("import.txt", "QD;900\nQD#x;1\nT;30\n")));
    EXPECT_EQ(m.dL.FieldByName("QD").AsFloatAt(0), 900);
    EXPECT_EQ(m.dL.FieldByName("T").AsFloatAt(0), 12);
    EXPECT_EQ(m.Data.L[0].QD, 0);
    EXPECT_FALSE(m.DataChanges);
    for (const char* line : {"QD;viel", "QD;1.5", "QD#;1", "#;1", "unbekannt#-;1"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(m.ImportData(Write("bad.txt", std::string(line) + "\n")));
        EXPECT_FALSE(m.DataChanges);
    }
    EXPECT_FALSE(m.ImportData("missing.txt"));

    // Lines without a name, or with a name no field has, are passed over.
    EXPECT_TRUE(m.ImportData(Write("blank.txt", ";5\n  ;6\n#0;7\nT;13\n")));
    EXPECT_EQ(m.Data.L[0].T, 13);
}

TEST_F(ImportTest, AMapFileGivesFieldsOtherNames)
{
    TDataModul m;
    m.InitData("");
    m.DataToSet();
    m.InitMapping(Write("map.txt", "qd = Zulauf\nohne Gleichheitszeichen\nunbekannt=x\n"));
    EXPECT_TRUE(m.Mapped);
    EXPECT_TRUE(m.ImportData(Write("import.txt", "Zulauf;700\nQD#0;1\n")));
    EXPECT_EQ(m.Data.L[0].QD, 700);
}
