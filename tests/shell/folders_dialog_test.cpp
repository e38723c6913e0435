/*
 * Checks the folders dialog against a temporary ini file. OK copies the typed data and template
 * folders into the shared TProgramFolders and rewrites the ini. Closing the window leaves both
 * unchanged. SetUp writes the ini and sets the folders so that both agree before each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/file_bytes.h"
#include "platform/file_io.h"
#include "shell/folders_dialog.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

class DlgPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name gives each test process its own ini file.
        Ini = (fs::temp_directory_path() / ("tolvar_folders_dialog_" + std::to_string(::getpid()) + ".ini")).string();
        // Later checks compare the file's bytes with this exact text, so the sections, their order
        // and the CRLF endings must stay as written.
        ASSERT_TRUE(WriteFileAtomically(Ini, "[Templates]\r\nPath=/t/\r\n[Data]\r\nPath=/d/\r\n"));
        Folders.IniFileName = Ini;
        Folders.AppDataDir = "/d";
        Folders.AppDataPath = "/d/";
        Folders.TplDir = "/t";
        Folders.TplPath = "/t/";
    }
    void TearDown() override { fs::remove(Ini); }

    std::string Ini;
    TProgramFolders Folders;
};

}  // namespace

TEST_F(DlgPathTest, OkStoresTheTypedFolders)
{
    TDlgPath dlg(Folders);
    EXPECT_EQ(dlg.windowTitle(), "Verzeichnisse");
    EXPECT_EQ(dlg.lbDataPath->text(), "Berechnungsdaten");
    EXPECT_EQ(dlg.lbTemplPath->text(), "Bildschirm-, Druck- und Exportvorlagen");
    dlg.show();
    EXPECT_EQ(dlg.edDataPath->text(), "/d");
    EXPECT_EQ(dlg.edTemplPath->text(), "/t");

    dlg.edDataPath->setText("/home/u/Daten");
    dlg.edTemplPath->setText("/home/u/Vorlagen/");
    QTest::mouseClick(dlg.btnOK, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Folders.AppDataDir, "/home/u/Daten");
    // "/home/u/Daten" was typed without a slash, so the path gains one.
    EXPECT_EQ(Folders.AppDataPath, "/home/u/Daten/");
    EXPECT_EQ(Folders.TplPath, "/home/u/Vorlagen/");
    // The ini stores each folder as a path ending in a slash.
    EXPECT_EQ(test::ReadFileBytes(Ini).value_or(""),
              "[Templates]\r\nPath=/home/u/Vorlagen/\r\n[Data]\r\nPath=/home/u/Daten/\r\n");
}

TEST_F(DlgPathTest, ClosingTheWindowStoresNothing)
{
    TDlgPath dlg(Folders);
    dlg.show();
    dlg.edDataPath->setText("/anders");
    dlg.close();
    // Closing counts as Rejected.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(Folders.AppDataPath, "/d/");
    EXPECT_EQ(test::ReadFileBytes(Ini).value_or(""), "[Templates]\r\nPath=/t/\r\n[Data]\r\nPath=/d/\r\n");

    // Shown again, the dialog starts from the folders, not from the discarded text.
    dlg.show();
    EXPECT_EQ(dlg.edDataPath->text(), "/d");
}
