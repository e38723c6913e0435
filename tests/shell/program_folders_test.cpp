#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "shell/program_folders.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

// A home folder and a program folder under a fresh temporary root.
class ProgramFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Root = (fs::temp_directory_path() /
                ("tolvar_folders_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                   .string();
        fs::remove_all(Root);
        fs::create_directories(Root + "/home");
        fs::create_directories(Root + "/opt/tolvar");
        Env.Home = Root + "/home";
        Program = Root + "/opt/tolvar/tolvarine";
    }
    void TearDown() override { fs::remove_all(Root); }

    void Write(const std::string& file, const std::string& text)
    {
        fs::create_directories(fs::path(file).parent_path());
        ASSERT_TRUE(WriteFileAtomically(file, text));
    }
    std::string Read(const std::string& file) { return ReadFileBytes(file).value_or("<missing>"); }

    std::string Root;
    std::string Program;
    TEnvironment Env;
};

}  // namespace

TEST_F(ProgramFoldersTest, FirstStartCreatesTheSettingsFileWithTheDefaults)
{
    const TProgramFolders f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.ExePath, Root + "/opt/tolvar/");
    EXPECT_EQ(f.ModulePath, f.ExePath);
    EXPECT_EQ(f.HelpPath, Root + "/opt/tolvar/help/");
    EXPECT_EQ(f.AppDataDir, Root + "/home/Documents/Tolvar4");
    EXPECT_EQ(f.AppDataPath, Root + "/home/Documents/Tolvar4/");
    EXPECT_EQ(f.TplDir, Root + "/home/.local/share/Tolvar4");
    EXPECT_EQ(f.TplPath, Root + "/home/.local/share/Tolvar4/");
    EXPECT_EQ(f.IniFileName, Root + "/opt/tolvar/tolvarine.ini");
    EXPECT_EQ(f.LangCode, "DE");
    EXPECT_EQ(Read(f.IniFileName), "[Templates]\r\nPath=" + f.TplPath + "\r\n[Data]\r\nPath=" +
                                       f.AppDataPath + "\r\n");
    EXPECT_FALSE(fs::exists(f.AppDataDir));  // start-up creates no data folder

    const TProgramFolders again = StartProgramFolders(Program, Env);
    EXPECT_EQ(again.TplPath, f.TplPath);
    EXPECT_EQ(again.AppDataPath, f.AppDataPath);
}

TEST_F(ProgramFoldersTest, XdgFoldersAreHonoured)
{
    Env.ConfigHome = Root + "/cfg";
    Env.DataHome = Root + "/data";
    Write(Root + "/cfg/user-dirs.dirs",
          "# von xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
          "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    TProgramFolders f = StartProgramFolders(Root + "/opt/tolvar/Tolvar4.bin", Env);
    EXPECT_EQ(f.AppDataDir, Root + "/home/Dokumente/Tolvar4");
    EXPECT_EQ(f.TplDir, Root + "/data/Tolvar4");
    EXPECT_EQ(f.IniFileName, Root + "/opt/tolvar/Tolvar4.ini");

    // Relative XDG folders do not count; without HOME the folders are "n/a".
    Env = {"", "relative/cfg", "relative/data"};
    f = StartProgramFolders(Root + "/opt/tolvar/other", Env);
    EXPECT_EQ(f.AppDataPath, "n/a/Tolvar4/");
    EXPECT_EQ(f.TplPath, "n/a/Tolvar4/");
}

TEST_F(ProgramFoldersTest, StoredFoldersAreUsedExactlyAsStored)
{
    const std::string ini = "[Templates]\r\nPath=/srv/V\r\n[Files]\r\n0=/a.gde\r\n";
    Write(Root + "/opt/tolvar/tolvarine.ini", ini);
    TProgramFolders f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.TplPath, "/srv/V");
    EXPECT_EQ(f.TplDir, "/srv/V");
    EXPECT_EQ(f.AppDataPath, Root + "/home/Documents/Tolvar4/");  // missing key: default
    EXPECT_EQ(f.HelpPath, Root + "/opt/tolvar/help/");
    EXPECT_EQ(Read(f.IniFileName), ini);  // nothing is added

    Write(Root + "/opt/tolvar/tolvarine.ini", "[Templates]\nPath=/srv/V/\n[Data]\nPath=\n");
    f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.TplPath, "/srv/V/");
    EXPECT_EQ(f.TplDir, "/srv/V");
    EXPECT_EQ(f.AppDataPath, "");
    EXPECT_EQ(f.AppDataDir, "");
}

TEST_F(ProgramFoldersTest, UnwritableProgramFolderFallsBackToTheConfigFolder)
{
    // A program folder whose parent is a file cannot hold a settings file, even for root.
    Write(Root + "/usr", "kein Ordner");
    Program = Root + "/usr/bin/tolvarine";
    TProgramFolders f = StartProgramFolders(Program, Env);
    const std::string fallback = Root + "/home/.config/Tolvar4/tolvarine.ini";
    EXPECT_EQ(f.IniFileName, fallback);
    EXPECT_EQ(f.ExePath, Root + "/usr/bin/");
    EXPECT_EQ(TIniFile(fallback).ReadString("Data", "Path", ""), f.AppDataPath);

    TIniFile edited(fallback);
    edited.WriteString("Data", "Path", "/daten/");
    ASSERT_TRUE(edited.UpdateFile());
    f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.AppDataPath, "/daten/");

    // No config folder either: the defaults hold.
    Write(Root + "/cfgfile", "kein Ordner");
    Env.ConfigHome = Root + "/cfgfile";
    f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.AppDataPath, Root + "/home/Documents/Tolvar4/");
    EXPECT_FALSE(FileExists(f.IniFileName));
}

TEST_F(ProgramFoldersTest, DefaultTemplateFolderIsFilledOnceFromTheShippedOne)
{
    Write(Root + "/opt/tolvar/templates/Templates.csv", "1;Ergebnis\r\n");
    Write(Root + "/opt/tolvar/templates/html/Menu.html", "<html></html>");
    const TProgramFolders f = StartProgramFolders(Program, Env);
    EXPECT_EQ(Read(f.TplPath + "Templates.csv"), "1;Ergebnis\r\n");
    EXPECT_EQ(Read(f.TplPath + "html/Menu.html"), "<html></html>");

    // The user's folder is never overwritten.
    Write(f.TplPath + "Templates.csv", "eigene");
    StartProgramFolders(Program, Env);
    EXPECT_EQ(Read(f.TplPath + "Templates.csv"), "eigene");
}

TEST_F(ProgramFoldersTest, TemplateFolderThatCannotBeLocatedIsNotMade)
{
    Write(Root + "/opt/tolvar/templates/Templates.csv", "1;Ergebnis\r\n");
    const fs::path saved = fs::current_path();
    fs::current_path(Root);
    const TProgramFolders f = StartProgramFolders(Program, TEnvironment{});
    fs::current_path(saved);
    EXPECT_EQ(f.TplPath, "n/a/Tolvar4/");
    EXPECT_FALSE(fs::exists(Root + "/n/a"));
}

TEST_F(ProgramFoldersTest, ChosenTemplateFolderIsNotFilled)
{
    Write(Root + "/opt/tolvar/templates/Templates.csv", "1;Ergebnis\r\n");
    Write(Root + "/opt/tolvar/tolvarine.ini", "[Templates]\r\nPath=" + Root + "/eigene/\r\n");
    const TProgramFolders f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.TplPath, Root + "/eigene/");
    EXPECT_FALSE(fs::exists(Root + "/eigene"));
    EXPECT_FALSE(fs::exists(Root + "/home/.local/share/Tolvar4"));
}

TEST_F(ProgramFoldersTest, StoringTypedFoldersAddsTheDelimiter)
{
    TProgramFolders f = StartProgramFolders(Program, Env);
    ASSERT_TRUE(StoreFolders(f, "/daten/E", "/vorlagen/"));
    EXPECT_EQ(f.AppDataDir, "/daten/E");
    EXPECT_EQ(f.AppDataPath, "/daten/E/");
    EXPECT_EQ(f.TplDir, "/vorlagen/");
    EXPECT_EQ(f.TplPath, "/vorlagen/");
    EXPECT_EQ(Read(f.IniFileName), "[Templates]\r\nPath=/vorlagen/\r\n[Data]\r\nPath=/daten/E/\r\n");

    // Without a settings file the folders hold for this run only.
    fs::remove(f.IniFileName);
    EXPECT_TRUE(StoreFolders(f, "/x", "/y"));
    EXPECT_EQ(f.AppDataPath, "/x/");
    EXPECT_FALSE(FileExists(f.IniFileName));
}
