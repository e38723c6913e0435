/*
 * Tests how start-up finds the program, help, data and template folders and the settings file,
 * each test under its own temporary root with a home folder and a program folder. Each test builds
 * a TEnvironment, calls StartProgramFolders with a program path, and checks the returned
 * TProgramFolders fields and the settings files on disk. Some tests pass a TWritable predicate
 * instead of relying on permission bits, so the outcome is the same when the tests run as root.
 * StoreFolders writes chosen folders back, and MayWrite and ExecutableFile are compared with what
 * the file writer and Qt report. SetUp must run before any path field is used, because it makes
 * Root canonical and derives every other path from it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <QCoreApplication>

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
        // The folder is named after the running test, so tests that run one after another never
        // share a tree.
        Root = (fs::temp_directory_path() /
                ("tolvar_folders_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                   .string();
        // Clears anything an interrupted earlier run of the same test left behind before the
        // folders are created again.
        RemoveTree();
        fs::create_directories(Root + "/home");
        fs::create_directories(Root + "/opt/tolvar");
        // The settings writer resolves links, so the paths it checks are canonical too.
        Root = fs::canonical(Root).string();
        Env.Home = Root + "/home";
        // Only the program's folder exists; the program file itself is never created.
        Program = Root + "/opt/tolvar/tolvarine";
        Beside = Root + "/opt/tolvar/tolvarine.ini";
        // Env sets only Home, so the config and data folders fall back to those under the home
        // folder, as Own and the expected template paths show.
        Own = Root + "/home/.config/Tolvar4/tolvarine.ini";
    }
    void TearDown() override { RemoveTree(); }

    // Read-only folders would keep their contents from being removed.
    void RemoveTree()
    {
        // The error_code overloads keep a missing Root, as at the first SetUp, from throwing.
        std::error_code ec;
        // owner_all is added rather than set, so each entry becomes removable whatever bits it
        // had.
        for (const auto& entry : fs::recursive_directory_iterator(Root, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(Root, ec);
    }

    void Write(const std::string& file, const std::string& text)
    {
        fs::create_directories(fs::path(file).parent_path());
        // A fatal failure here returns only from Write; the calling test goes on and reports its
        // own failures too.
        ASSERT_TRUE(WriteFileAtomically(file, text));
    }
    // "<missing>" makes a comparison with an absent file fail with a readable value instead of an
    // empty string.
    std::string Read(const std::string& file) { return ReadFileBytes(file).value_or("<missing>"); }

    std::string Root;
    std::string Program;
    std::string Beside;  // the settings file beside the program
    std::string Own;     // the user's own settings file
    TEnvironment Env;
};

}  // namespace

// With no settings file, the folders come from the program folder and the home folder, and the
// file is written beside the program with CRLF lines, the template section first and both paths
// ending in the delimiter.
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

    // The second start finds the file the first one wrote and must give the same folders.
    const TProgramFolders again = StartProgramFolders(Program, Env);
    EXPECT_EQ(again.TplPath, f.TplPath);
    EXPECT_EQ(again.AppDataPath, f.AppDataPath);
}

TEST_F(ProgramFoldersTest, XdgFoldersAreHonoured)
{
    // The config folder holds user-dirs.dirs, whose documents entry names the data folder once
    // $HOME is replaced by Env.Home; the desktop entry plays no part.
    Env.ConfigHome = Root + "/cfg";
    Env.DataHome = Root + "/data";
    Write(Root + "/cfg/user-dirs.dirs",
          "# von xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
          "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    // Only the extension of the program name is replaced, so Tolvar4.bin gives Tolvar4.ini.
    TProgramFolders f = StartProgramFolders(Root + "/opt/tolvar/Tolvar4.bin", Env);
    EXPECT_EQ(f.AppDataDir, Root + "/home/Dokumente/Tolvar4");
    EXPECT_EQ(f.TplDir, Root + "/data/Tolvar4");
    EXPECT_EQ(f.IniFileName, Root + "/opt/tolvar/Tolvar4.ini");

    // Relative XDG folders do not count; without HOME the folders are "n/a".
    Env = {"", "relative/cfg", "relative/data"};
    // With an empty Home and relative XDG folders, both paths become the relative "n/a/Tolvar4/".
    f = StartProgramFolders(Root + "/opt/tolvar/other", Env);
    EXPECT_EQ(f.AppDataPath, "n/a/Tolvar4/");
    EXPECT_EQ(f.TplPath, "n/a/Tolvar4/");
}

TEST_F(ProgramFoldersTest, StoredFoldersAreUsedExactlyAsStored)
{
    // The file names only the template path, without a final delimiter, plus an unrelated section.
    const std::string ini = "[Templates]\r\nPath=/srv/V\r\n[Files]\r\n0=/a.gde\r\n";
    Write(Root + "/opt/tolvar/tolvarine.ini", ini);
    TProgramFolders f = StartProgramFolders(Program, Env);
    // The stored text is taken as it is: no delimiter is added, so the path and the folder are the
    // same.
    EXPECT_EQ(f.TplPath, "/srv/V");
    EXPECT_EQ(f.TplDir, "/srv/V");
    EXPECT_EQ(f.AppDataPath, Root + "/home/Documents/Tolvar4/");  // missing key: default
    EXPECT_EQ(f.HelpPath, Root + "/opt/tolvar/help/");
    EXPECT_EQ(Read(f.IniFileName), ini);  // nothing is added

    // LF line ends are read too, and an empty data path stays empty instead of taking the default.
    Write(Root + "/opt/tolvar/tolvarine.ini", "[Templates]\nPath=/srv/V/\n[Data]\nPath=\n");
    f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.TplPath, "/srv/V/");
    // TplDir drops the one final delimiter of TplPath.
    EXPECT_EQ(f.TplDir, "/srv/V");
    EXPECT_EQ(f.AppDataPath, "");
    EXPECT_EQ(f.AppDataDir, "");
}

TEST_F(ProgramFoldersTest, UnwritableProgramFolderFallsBackToTheConfigFolder)
{
    // A program folder whose parent is a file cannot hold a settings file, even for root.
    Write(Root + "/usr", "kein Ordner");
    // Here usr is a file, so the program's folder usr/bin cannot exist.
    Program = Root + "/usr/bin/tolvarine";
    TProgramFolders f = StartProgramFolders(Program, Env);
    const std::string fallback = Root + "/home/.config/Tolvar4/tolvarine.ini";
    EXPECT_EQ(f.IniFileName, fallback);
    EXPECT_EQ(f.ExePath, Root + "/usr/bin/");
    // The fallback file is created with the default data path.
    EXPECT_EQ(TIniFile(fallback).ReadString("Data", "Path", ""), f.AppDataPath);

    // Changing the fallback file and starting again shows that the file is read back, not
    // rewritten with the defaults.
    TIniFile edited(fallback);
    edited.WriteString("Data", "Path", "/daten/");
    ASSERT_TRUE(edited.UpdateFile());
    f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.AppDataPath, "/daten/");

    // No config folder either: the defaults hold.
    Write(Root + "/cfgfile", "kein Ordner");
    // A config home that is a file leaves nowhere to keep settings, so no settings file exists and
    // the defaults apply.
    Env.ConfigHome = Root + "/cfgfile";
    f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.AppDataPath, Root + "/home/Documents/Tolvar4/");
    EXPECT_FALSE(FileExists(f.IniFileName));
}

TEST_F(ProgramFoldersTest, SettingsFileBesideTheProgramOnlyWhereTheUserCanWriteIt)
{
    // Permission bits do not stop root, so the check is told what is not writable.
    struct TCase {
        const char* What;
        bool FileExists;
        // Paths the predicate reports as not writable; every other path counts as writable.
        std::set<std::string> NotWritable;
        // Whether the settings are expected to stay beside the program.
        bool Beside;
    };
    const std::string folder = Root + "/opt/tolvar";
    const TCase cases[] = {
        {"no file yet, writable folder", false, {}, true},
        {"writable file, writable folder", true, {}, true},
        {"no file yet, folder not writable", false, {folder}, false},
        // The file is replaced through a new one beside it, which the folder would refuse.
        {"writable file, folder not writable", true, {folder}, false},
        {"read-only file, writable folder", true, {Beside}, false},
    };
    const std::string shared = "[Templates]\r\nPath=/srv/vorlagen/\r\n";
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case starts with no file beside the program and no user config folder, so earlier
        // cases leave no trace.
        fs::remove(Beside);
        fs::remove_all(Root + "/home/.config");
        if (c.FileExists) Write(Beside, shared);
        const TWritable writable = [&c](const std::string& path) {
            return c.NotWritable.count(path) == 0;
        };
        const TProgramFolders f = StartProgramFolders(Program, Env, writable);

        EXPECT_EQ(f.IniFileName, c.Beside ? Beside : Own);
        // The user's own file is created exactly when the file beside the program is not used.
        EXPECT_EQ(FileExists(Own), !c.Beside);
        if (c.FileExists) {
            EXPECT_EQ(Read(Beside), shared);  // never changed
        } else {
            EXPECT_EQ(FileExists(Beside), c.Beside);
        }
        // A file beside the program names the folders wherever the settings are kept.
        const std::string defaultTplPath = Root + "/home/.local/share/Tolvar4/";
        EXPECT_EQ(f.TplPath, c.FileExists ? "/srv/vorlagen/" : defaultTplPath);
        // Whichever file is used holds the template path in effect, so a newly made user file
        // takes over the shared file's path.
        EXPECT_EQ(TIniFile(f.IniFileName).ReadString("Templates", "Path", "-"), f.TplPath);
    }
}

TEST_F(ProgramFoldersTest, ReadOnlySharedFileGivesWhatTheUsersOwnDoesNotSay)
{
    // A file without any write permission is left alone even by root.
    Write(Beside, "[Templates]\r\nPath=/srv/vorlagen/\r\n[Data]\r\nPath=/srv/daten/\r\n");
    // Write permission is removed for everyone, which root respects as well.
    fs::permissions(Beside, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The user's file names only the data path, so the template path still comes from the shared
    // file.
    Write(Own, "[Data]\r\nPath=/home/u/daten/\r\n");

    TProgramFolders f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.IniFileName, Own);
    EXPECT_EQ(f.TplPath, "/srv/vorlagen/");
    EXPECT_EQ(f.AppDataPath, "/home/u/daten/");
    // Both typed folders get a delimiter; the user's Data section stays first and Templates is
    // added after it.
    ASSERT_TRUE(StoreFolders(f, "/home/u/neu", "/home/u/vorlagen"));
    EXPECT_EQ(Read(Own), "[Data]\r\nPath=/home/u/neu/\r\n[Templates]\r\nPath=/home/u/vorlagen/\r\n");
    EXPECT_EQ(Read(Beside), "[Templates]\r\nPath=/srv/vorlagen/\r\n[Data]\r\nPath=/srv/daten/\r\n");

    // Without a config folder the shared folders hold; a change holds for this run only.
    Write(Root + "/cfgfile", "kein Ordner");
    Env.ConfigHome = Root + "/cfgfile";
    f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.AppDataPath, "/srv/daten/");
    // With no config folder, StoreFolders still succeeds, yet the shared file is left exactly as
    // it was.
    EXPECT_TRUE(StoreFolders(f, "/x", "/y"));
    EXPECT_EQ(Read(Beside), "[Templates]\r\nPath=/srv/vorlagen/\r\n[Data]\r\nPath=/srv/daten/\r\n");
}

TEST_F(ProgramFoldersTest, WritableCheckAgreesWithTheSettingsWriter)
{
    // Whatever user runs the test, the check must say what the writer then does.
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read |
                               fs::perms::others_read;
    // The folder keeps its execute bits so that it can be entered; only creating files in it is
    // refused.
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
    // A writable folder, a read-only folder, a path below a file, a writable file and a read-only
    // file.
    const TCase cases[] = {{Root + "/opt", true},     {Root + "/ro", true},
                           {Root + "/file/sub", true}, {Root + "/rw.ini", false},
                           {Root + "/ro.ini", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path);
        // For a folder the probe is a new file inside it, as the writer would create; for a file
        // it is the file itself.
        const bool written = WriteFileAtomically(c.Folder ? c.Path + "/probe.ini" : c.Path, "x");
        // MayWrite has to predict the actual outcome for whichever user runs the test.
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
    EXPECT_EQ(file, QCoreApplication::applicationFilePath().toStdString());

    // Changing the current folder must not change the result; the old folder is restored so later
    // tests are not affected.
    const fs::path saved = fs::current_path();
    fs::current_path(fs::temp_directory_path());
    EXPECT_EQ(ExecutableFile(), file);
    fs::current_path(saved);
}

TEST_F(ProgramFoldersTest, DefaultTemplateFolderIsFilledOnceFromTheShippedOne)
{
    // The shipped templates folder beside the program, with a subfolder, is copied into the
    // default template folder at start.
    Write(Root + "/opt/tolvar/templates/Templates.csv", "1;Ergebnis\r\n");
    Write(Root + "/opt/tolvar/templates/html/Menu.html", "<html></html>");
    const TProgramFolders f = StartProgramFolders(Program, Env);
    EXPECT_EQ(Read(f.TplPath + "Templates.csv"), "1;Ergebnis\r\n");
    EXPECT_EQ(Read(f.TplPath + "html/Menu.html"), "<html></html>");

    // The user's folder is never overwritten.
    Write(f.TplPath + "Templates.csv", "eigene");
    // A second start finds the folder already filled and leaves the user's edited file alone.
    StartProgramFolders(Program, Env);
    EXPECT_EQ(Read(f.TplPath + "Templates.csv"), "eigene");
}

TEST_F(ProgramFoldersTest, TemplateFolderThatCannotBeLocatedIsNotMade)
{
    Write(Root + "/opt/tolvar/templates/Templates.csv", "1;Ergebnis\r\n");
    const fs::path saved = fs::current_path();
    // With Root as the current folder, a relative "n/a" folder would show up under Root if one
    // were made.
    fs::current_path(Root);
    const TProgramFolders f = StartProgramFolders(Program, TEnvironment{});
    fs::current_path(saved);
    EXPECT_EQ(f.TplPath, "n/a/Tolvar4/");
    EXPECT_FALSE(fs::exists(Root + "/n/a"));
}

TEST_F(ProgramFoldersTest, ChosenTemplateFolderIsNotFilled)
{
    Write(Root + "/opt/tolvar/templates/Templates.csv", "1;Ergebnis\r\n");
    // A template path chosen in the settings is used without being filled, and the default folder
    // is not made either.
    Write(Root + "/opt/tolvar/tolvarine.ini", "[Templates]\r\nPath=" + Root + "/eigene/\r\n");
    const TProgramFolders f = StartProgramFolders(Program, Env);
    EXPECT_EQ(f.TplPath, Root + "/eigene/");
    EXPECT_FALSE(fs::exists(Root + "/eigene"));
    EXPECT_FALSE(fs::exists(Root + "/home/.local/share/Tolvar4"));
}

TEST_F(ProgramFoldersTest, StoringTypedFoldersAddsTheDelimiter)
{
    TProgramFolders f = StartProgramFolders(Program, Env);
    // "/daten/E" gets a delimiter added and "/vorlagen/" keeps its own; each Dir field keeps the
    // text exactly as typed.
    ASSERT_TRUE(StoreFolders(f, "/daten/E", "/vorlagen/"));
    EXPECT_EQ(f.AppDataDir, "/daten/E");
    EXPECT_EQ(f.AppDataPath, "/daten/E/");
    EXPECT_EQ(f.TplDir, "/vorlagen/");
    EXPECT_EQ(f.TplPath, "/vorlagen/");
    // The sections are written in the same order as in the file created at first start.
    EXPECT_EQ(Read(f.IniFileName), "[Templates]\r\nPath=/vorlagen/\r\n[Data]\r\nPath=/daten/E/\r\n");

    // Without a settings file the folders hold for this run only.
    fs::remove(f.IniFileName);
    // StoreFolders still succeeds and updates the fields, but does not create the settings file
    // again.
    EXPECT_TRUE(StoreFolders(f, "/x", "/y"));
    EXPECT_EQ(f.AppDataPath, "/x/");
    EXPECT_FALSE(FileExists(f.IniFileName));
}
