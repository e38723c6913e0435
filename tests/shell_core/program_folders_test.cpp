#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/file_bytes.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "shell_core/program_folders.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

// A home folder and a program folder under a fresh temporary root.
class ProgramFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Root = (fs::temp_directory_path() /
                ("tolvar_folders_" + std::to_string(::getpid()) + "_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                   .string();
        RemoveTree();
        fs::create_directories(Root + "/home");
        fs::create_directories(Root + "/opt/tolvar");
        // The settings writer resolves links, so the paths it checks are canonical too.
        Root = fs::canonical(Root).string();
        Env.Home = Root + "/home";
        Program = Root + "/opt/tolvar/tolvarine";
        Beside = Root + "/opt/tolvar/tolvarine.ini";
        Own = Root + "/home/.config/Tolvar4/tolvarine.ini";
    }
    void TearDown() override { RemoveTree(); }

    // Read-only folders would keep their contents from being removed.
    void RemoveTree()
    {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(Root, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(Root, ec);
    }

    void Write(const std::string& file, const std::string& text)
    {
        fs::create_directories(fs::path(file).parent_path());
        ASSERT_TRUE(WriteFileAtomically(file, text));
    }
    std::string Read(const std::string& file) { return test::ReadFileBytes(file).value_or("<missing>"); }

    std::string Root;
    std::string Program;
    std::string Beside;  // the settings file beside the program
    std::string Own;     // the user's own settings file
    TEnvironment Env;
};

}  // namespace

TEST_F(ProgramFoldersTest, FirstStartCreatesTheUsersSettingsFileWithTheDefaults)
{
    const TProgramFolders f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.ExePath, Root + "/opt/tolvar/");
    EXPECT_EQ(f.ModulePath, f.ExePath);
    EXPECT_EQ(f.HelpPath, Root + "/opt/tolvar/help/");
    EXPECT_EQ(f.AppDataDir, Root + "/home/Documents/Tolvar4");
    EXPECT_EQ(f.AppDataPath, Root + "/home/Documents/Tolvar4/");
    EXPECT_EQ(f.TplDir, Root + "/home/.local/share/Tolvar4");
    EXPECT_EQ(f.TplPath, Root + "/home/.local/share/Tolvar4/");
    EXPECT_EQ(f.IniFileName, Own);
    EXPECT_EQ(f.LangCode, "DE");
    EXPECT_EQ(f.StartNotice, "");
    EXPECT_EQ(Read(Own), "[Templates]\r\nPath=" + f.TplPath + "\r\n[Data]\r\nPath=" +
                             f.AppDataPath + "\r\n");
    EXPECT_FALSE(FileExists(Beside)) << "nothing is written beside the program";
    EXPECT_TRUE(fs::is_directory(f.AppDataDir)) << "the file dialogs start there";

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
    EXPECT_EQ(f.IniFileName, Root + "/cfg/Tolvar4/tolvarine.ini");

    // Relative XDG folders do not count; without HOME the folders are "n/a" and there is no
    // settings file.
    Env = {"", "relative/cfg", "relative/data"};
    f = StartProgramFolders(Root + "/opt/tolvar/other", Env);
    EXPECT_EQ(f.AppDataPath, "n/a/Tolvar4/");
    EXPECT_EQ(f.TplPath, "n/a/Tolvar4/");
    EXPECT_EQ(f.IniFileName, "");
}

TEST_F(ProgramFoldersTest, StoredFoldersAreUsedExactlyAsStored)
{
    fs::create_directories(Root + "/V");
    const std::string ini = "[Templates]\r\nPath=" + Root + "/V\r\n[Files]\r\n0=/a.gde\r\n";
    Write(Own, ini);
    TProgramFolders f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.TplPath, Root + "/V");
    EXPECT_EQ(f.TplDir, Root + "/V");
    EXPECT_EQ(f.AppDataPath, Root + "/home/Documents/Tolvar4/");  // missing key: default
    EXPECT_EQ(f.HelpPath, Root + "/opt/tolvar/help/");
    EXPECT_EQ(Read(Own), ini);  // nothing is added

    Write(Own, "[Templates]\nPath=" + Root + "/V/\n[Data]\nPath=" + Root + "/D/\n");
    f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.TplPath, Root + "/V/");
    EXPECT_EQ(f.TplDir, Root + "/V");
    EXPECT_EQ(f.AppDataPath, Root + "/D/");
    EXPECT_EQ(f.AppDataDir, Root + "/D");
}

// A settings file in UTF-16 without a byte order mark cannot be told from other bytes: the
// defaults hold, the user is told once, and neither the folders dialog nor the recent-files
// list overwrites it, which would put the few entries of one run in place of all it holds.
TEST_F(ProgramFoldersTest, SettingsThatCannotBeReadAreToldAndNeverOverwritten)
{
    std::string utf16;
    for (const char c : "[Templates]\r\nPath=/V/\r\n[Files]\r\n0=/a.gde\r\n") utf16 += {c, '\0'};
    Write(Own, utf16);
    TProgramFolders f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.TplPath, Root + "/home/.local/share/Tolvar4/");
    EXPECT_NE(f.StartNotice.find("Die Datei '" + Own + "' ist als UTF-16 ohne Byte-Order-Mark"),
              std::string::npos)
        << f.StartNotice;
    EXPECT_EQ(Read(Own), utf16);

    EXPECT_FALSE(StoreFolders(f, "/daten", "/vorlagen")) << "told as a failed save";
    TIniFile recent(Own);
    recent.WriteString("Files", "0", "/b.gde");
    EXPECT_FALSE(recent.UpdateFile());
    EXPECT_EQ(Read(Own), utf16);
}

// A pipe or folder in the place of a settings file, the user's own or one beside the program,
// is told naming it and never opened, written through or replaced.
TEST_F(ProgramFoldersTest, SettingsThatAreNoFileAreToldAndLeftAlone)
{
    for (const std::string& place : {Own, Beside}) {
        for (const bool pipe : {true, false}) {
            SCOPED_TRACE(place + (pipe ? " pipe" : " folder"));
            RemoveTree();
            fs::create_directories(fs::path(place).parent_path());
            if (pipe) {
                ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0);
            } else {
                fs::create_directory(place);
            }
            TProgramFolders f = StartProgramFolders(Program, Env);
            const std::string kind = pipe ? "eine Pipe (FIFO)" : "ein Ordner";
            EXPECT_NE(f.StartNotice.find("'" + place + "' ist " + kind + " und keine Datei"),
                      std::string::npos)
                << f.StartNotice;
            EXPECT_EQ(f.TplPath, Root + "/home/.local/share/Tolvar4/");
            if (place == Own) {
                EXPECT_FALSE(StoreFolders(f, "/daten", "/vorlagen")) << "told as a failed save";
            }
            EXPECT_EQ(fs::symlink_status(place).type(), pipe ? fs::file_type::fifo : fs::file_type::directory);
        }
    }
}

// Files beside the program and in the installation give the folders that the user's own file
// does not name, and are never written.
TEST_F(ProgramFoldersTest, SharedSettingsAreOnlyReadAsDefaultsOfTheFolders)
{
    const std::string installed = Root + "/opt/share/tolvar4/tolvarine.ini";
    const std::string installedText = "[Templates]\r\nPath=" + Root + "/srv/vorlagen/\r\n[Data]\r\nPath=" +
                                      Root + "/srv/daten/\r\n";
    const std::string besideText = "[Data]\r\nPath=" + Root + "/srv/neben/\r\n[Files]\r\n0=/x.gde\r\n";
    Write(installed, installedText);
    Write(Beside, besideText);
    fs::create_directories(Root + "/srv/vorlagen");

    TProgramFolders f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.IniFileName, Own);
    EXPECT_EQ(f.TplPath, Root + "/srv/vorlagen/");
    EXPECT_EQ(f.AppDataPath, Root + "/srv/neben/") << "the file beside the program wins";
    EXPECT_EQ(Read(Own), "[Templates]\r\nPath=" + f.TplPath + "\r\n[Data]\r\nPath=" + f.AppDataPath + "\r\n")
        << "a new user's file starts with the folders in effect, without others' recent files";

    Write(Own, "[Data]\r\nPath=" + Root + "/home/u/daten/\r\n");
    f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.TplPath, Root + "/srv/vorlagen/");
    EXPECT_EQ(f.AppDataPath, Root + "/home/u/daten/");
    ASSERT_TRUE(StoreFolders(f, "/home/u/neu", "/home/u/vorlagen"));
    EXPECT_EQ(Read(Own), "[Data]\r\nPath=/home/u/neu/\r\n[Templates]\r\nPath=/home/u/vorlagen/\r\n");
    EXPECT_EQ(Read(installed), installedText);
    EXPECT_EQ(Read(Beside), besideText);

    // Without a config folder the shared folders hold; a change holds for this run only.
    Write(Root + "/cfgfile", "kein Ordner");
    Env.ConfigHome = Root + "/cfgfile";
    f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.AppDataPath, Root + "/srv/neben/");
    EXPECT_EQ(f.IniFileName, "");
    EXPECT_TRUE(StoreFolders(f, "/x", "/y"));
    EXPECT_EQ(Read(Beside), besideText);
}

// Another user's folders, named in a shared file: a template folder that is missing is made
// from the shipped templates; one that cannot be read gives way to this user's own, told
// once; so does a data folder that cannot be made.
TEST_F(ProgramFoldersTest, FoldersThatCannotBeUsedGiveWayToTheUsersOwn)
{
    Write(Root + "/opt/tolvar/templates/Templates.csv", "1;Ergebnis\r\n");
    // A folder inside a file can be neither read nor made, whoever runs the test.
    Write(Root + "/privat", "kein Ordner");
    const std::string ownTemplates = Root + "/home/.local/share/Tolvar4";
    const std::string ownData = Root + "/home/Documents/Tolvar4";
    struct TCase {
        const char* What;
        std::string Templates, Data;  // as the shared file names them
        std::string TplDir, AppDataDir;
        bool Told;
    };
    const TCase cases[] = {
        {"missing, can be made", Root + "/weg/vorlagen/", Root + "/weg/daten/", Root + "/weg/vorlagen",
         Root + "/weg/daten", false},
        {"cannot be read or made", Root + "/privat/vorlagen/", Root + "/privat/daten/", ownTemplates,
         ownData, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        fs::remove_all(Root + "/home");
        fs::remove_all(Root + "/weg");
        Write(Beside, "[Templates]\r\nPath=" + c.Templates + "\r\n[Data]\r\nPath=" + c.Data +
                          "\r\n[Files]\r\n0=/home/a/geheim.gde\r\n");
        const TProgramFolders f = StartProgramFolders(Program, Env);
        EXPECT_EQ(f.TplDir, c.TplDir);
        EXPECT_EQ(f.TplPath, c.TplDir + "/");
        EXPECT_EQ(Read(f.TplPath + "Templates.csv"), "1;Ergebnis\r\n");
        EXPECT_EQ(f.AppDataDir, c.AppDataDir);
        EXPECT_TRUE(fs::is_directory(f.AppDataDir));
        if (c.Told) {
            EXPECT_EQ(f.StartNotice, "Der Vorlagenordner „" + Root + "/privat/vorlagen“ kann nicht gelesen "
                                     "werden. Es werden die Vorlagen in „" + ownTemplates + "“ verwendet.");
        } else {
            EXPECT_EQ(f.StartNotice, "");
        }
        EXPECT_EQ(TIniFile(Own).ReadString("Templates", "Path", ""), f.TplPath);
        EXPECT_TRUE(TIniFile(Own).ReadSection("Files").empty());
    }
}

TEST_F(ProgramFoldersTest, WritableCheckAgreesWithTheSettingsWriter)
{
    // Whatever user runs the test, the check must say what the writer then does.
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read |
                               fs::perms::others_read;
    const fs::perms readOnlyFolder = readOnly | fs::perms::owner_exec |
                                     fs::perms::group_exec | fs::perms::others_exec;
    fs::create_directories(Root + "/ro");
    fs::permissions(Root + "/ro", readOnlyFolder);
    Write(Root + "/rw.ini", "x");
    Write(Root + "/ro.ini", "x");
    fs::permissions(Root + "/ro.ini", readOnly);
    Write(Root + "/file", "kein Ordner");

    struct TCase {
        std::string Path;
        bool Folder;
    };
    const TCase cases[] = {{Root + "/opt", true},     {Root + "/ro", true},
                           {Root + "/file/sub", true}, {Root + "/rw.ini", false},
                           {Root + "/ro.ini", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path);
        const bool written = WriteFileAtomically(c.Folder ? c.Path + "/probe.ini" : c.Path, "x");
        EXPECT_EQ(MayWrite(c.Path), written);
    }
    // These hold for root as well.
    EXPECT_TRUE(MayWrite(Root + "/opt"));
    EXPECT_FALSE(MayWrite(Root + "/file/sub"));
    EXPECT_FALSE(MayWrite(Root + "/ro.ini"));
}

TEST(ExecutableFileTest, IsTheRunningProgramWhateverTheCurrentFolder)
{
    const std::string file = ExecutableFile();
    EXPECT_TRUE(fs::path(file).is_absolute());
    EXPECT_EQ(fs::canonical(file).string(), file);  // no link left in it
    EXPECT_EQ(file, fs::canonical(TOLVAR_TEST_PROGRAM).string());

    const fs::path saved = fs::current_path();
    fs::current_path(fs::temp_directory_path());
    EXPECT_EQ(ExecutableFile(), file);
    fs::current_path(saved);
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
    f.IniFileName.clear();
    EXPECT_TRUE(StoreFolders(f, "/x", "/y"));
    EXPECT_EQ(f.AppDataPath, "/x/");
    EXPECT_FALSE(FileExists(f.IniFileName));
}
