/*
 * Tests TIniFile against real files: each test gets an empty folder of its own, may plant raw
 * bytes with Store, builds a TIniFile on the path, reads or changes entries, and compares what
 * UpdateFile leaves on disk through Stored. The expected texts fix CRLF line ends on every save,
 * case-insensitive lookup of sections and keys, and entry order kept on rewrite. They also expect
 * UTF-8 output whatever encoding was read, and a refused file that UpdateFile leaves untouched
 * while returning false.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/file_bytes.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"

using namespace tolvar;
namespace fs = std::filesystem;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id plus test name keeps concurrent runs and different tests out of each other's
        // folder; remove_all first clears what an interrupted earlier run left.
        Dir = fs::temp_directory_path() /
              ("tolvar_ini_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        File = (Dir / "tolvarine.ini").string();
    }
    void TearDown() override { fs::remove_all(Dir); }

    // ASSERT_TRUE inside a helper ends only the helper, so the calling test carries on after a
    // failed write, though the failure is recorded.
    void Store(const std::string& bytes) { ASSERT_TRUE(WriteFileAtomically(File, bytes)); }
    // "<missing>" matches no expected content, so an unreadable file fails the comparison instead
    // of passing for an empty one.
    std::string Stored() const { return test::ReadFileBytes(File).value_or("<missing>"); }

    fs::path Dir;
    std::string File;
};

}  // namespace

TEST_F(IniFileTest, NewFileHoldsSectionsInTheOrderWritten)
{
    // A file that does not exist yet is no refusal and starts with no entries.
    TIniFile ini(File);
    ini.WriteString("Templates", "Path", "/home/u/.local/share/Tolvar4/");
    ini.WriteString("Data", "Path", "/home/u/Dokumente/Tolvar4/");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(Stored(),
              "[Templates]\r\nPath=/home/u/.local/share/Tolvar4/\r\n"
              "[Data]\r\nPath=/home/u/Dokumente/Tolvar4/\r\n");
}

TEST_F(IniFileTest, RewritingKeepsOrderCommentsAndUnknownEntries)
{
    // Written with LF ends and a spaced "PATH = D:\V"; the rewrite must give CRLF ends and
    // "PATH=", yet keep the comment, the blank line, the key's case and the unknown Extra entry.
    Store("; von Hand\n[Files]\n1=b.gde\n0=a.gde\n\n[Templates]\nPATH = D:\\V\nExtra=\"q\"\n");
    TIniFile ini(File);
    // Lowercase names find "[Templates]" and "PATH", and the spaces around '=' are not part of the
    // value.
    EXPECT_EQ(ini.ReadString("templates", "path", "-"), "D:\\V");
    ini.WriteString("Templates", "Path", "E:\\Neu\\");
    // A new key goes after the last entry of its section, ahead of the blank line that follows it.
    ini.WriteString("Files", "2", "c.gde");
    ini.WriteString("Data", "Path", "x");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(Stored(),
              "; von Hand\r\n[Files]\r\n1=b.gde\r\n0=a.gde\r\n2=c.gde\r\n\r\n"
              "[Templates]\r\nPATH=E:\\Neu\\\r\nExtra=\"q\"\r\n[Data]\r\nPath=x\r\n");
}

TEST_F(IniFileTest, ValuesComeBackVerbatim)
{
    TIniFile ini(File);
    // The empty value, extra '=' signs, quotes, inner blanks and ';' or '#' must all come back
    // unchanged.
    const std::string values[] = {"", "a=b=c", "\"quoted\"", "C:\\Pfad mit Blank\\", "50%;#1"};
    for (std::size_t i = 0; i < std::size(values); ++i)
        ini.WriteString("S", std::to_string(i), values[i]);
    ASSERT_TRUE(ini.UpdateFile());
    TIniFile again(File);
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(again.ReadString("S", std::to_string(i), "<default>"), values[i]);
    EXPECT_EQ(again.ReadString("S", "missing", "<default>"), "<default>");
    EXPECT_EQ(again.ReadString("Missing", "0", "<default>"), "<default>");
}

TEST_F(IniFileTest, SectionReadAndErasedInFileOrder)
{
    // "kein Eintrag" has no '=' and is left out of ReadSection, whose result keeps file order ("3"
    // before "0") rather than sorting.
    Store("[Files]\r\n3=c\r\n0=a\r\nkein Eintrag\r\n[Data]\r\nPath=d\r\n");
    TIniFile ini(File);
    const std::vector<std::pair<std::string, std::string>> expected = {{"3", "c"}, {"0", "a"}};
    EXPECT_EQ(ini.ReadSection("FILES"), expected);
    ini.EraseSection("Files");
    EXPECT_TRUE(ini.ReadSection("Files").empty());
    EXPECT_EQ(ini.ReadString("Data", "Path", ""), "d");
}

TEST_F(IniFileTest, OddFiles)
{
    // An entry before any section, a doubled carriage return, a repeated key and section,
    // a blank value in a last line without line end.
    const std::string longValue(70000, 'x');
    // The long value is over 64 KiB, and "\r\r\n" must still end the line with the value "/erst/".
    Store("Path=/vorweg/\r\n[Data]\r\nPath=/erst/\r\r\nPath=/zweit/\r\nLang=" + longValue +
          "\r\n[DATA]\r\nPath=/dritt/\r\nNur=hier\r\n[Templates]\r\nPath=");
    TIniFile ini(File);
    // The entry before any section belongs to none and does not count for Data.
    EXPECT_EQ(ini.ReadString("Data", "Path", "-"), "/erst/");
    EXPECT_EQ(ini.ReadString("Data", "Lang", "-"), longValue);
    EXPECT_EQ(ini.ReadString("Data", "Nur", "-"), "-");  // only the first section counts
    EXPECT_EQ(ini.ReadString("Templates", "Path", "-"), "");

    // Erasing a section leaves no repeat of it to take its place.
    ini.EraseSection("Data");
    EXPECT_EQ(ini.ReadString("Data", "Path", "-"), "-");
    ini.WriteString("Data", "Path", "/neu/");
    ASSERT_TRUE(ini.UpdateFile());
    // Both Data sections are gone, including the "[DATA]" repeat; the new one is appended after
    // Templates, and the unterminated last line gains its CRLF.
    EXPECT_EQ(Stored(), "Path=/vorweg/\r\n[Templates]\r\nPath=\r\n[Data]\r\nPath=/neu/\r\n");
}

TEST_F(IniFileTest, NamesComeBackAsWrittenInUtf8)
{
    // The Windows-1252 bytes of "Maß²" are valid UTF-8 and would read back as "Ma߲".
    const std::string names[] = {"/home/u/Maß²/", "/home/Müller/", "C:\\Büro\\€ 5‰",
                                 "/home/Иван/", "/home/u/ß", "/home/שלום/", "/a/\u0081\u07F2"};
    // Each round uses a fresh TIniFile, and its save replaces the whole file, so the expected
    // content holds only this name.
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TIniFile ini(File);
        ini.WriteString("Data", "Path", name);
        ASSERT_TRUE(ini.UpdateFile());
        EXPECT_EQ(Stored(), "[Data]\r\nPath=" + name + "\r\n");
        EXPECT_EQ(TIniFile(File).ReadString("Data", "Path", ""), name);
    }
}

TEST_F(IniFileTest, LinesSurviveASaveWhateverTheirFirstCharacter)
{
    // A byte order mark is dropped on reading; a zero-width no-break space that starts the
    // text after it must not go the same way on the next save.
    for (const std::string bytes : {"\xEF\xBB\xBF[Data]\r\n", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF" "E:\r\n"}) {
        Store(bytes);
        TIniFile ini(File);
        // A save with no changes still rewrites the file, which is what this loop checks.
        ASSERT_TRUE(ini.UpdateFile());
        EXPECT_EQ(TIniFile(File).Lines(), ini.Lines());
    }
}

TEST_F(IniFileTest, OldWindows1252FileReadsRightAndIsRewrittenWholeInUtf8)
{
    Store("[Files]\r\n0=C:\\Ma\xDF\\B\xFC" "ro.gde\r\n[Data]\r\nPath=C:\\Gr\xF6\xDF" "e\xB2\\\r\n");
    TIniFile ini(File);
    EXPECT_EQ(ini.ReadString("Files", "0", ""), "C:\\Maß\\Büro.gde");
    EXPECT_EQ(ini.ReadString("Data", "Path", ""), "C:\\Größe²\\");

    // Changing one entry leaves no Windows-1252 bytes in the others.
    ini.WriteString("Templates", "Path", "/t/");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(Stored(), "[Files]\r\n0=C:\\Maß\\Büro.gde\r\n[Data]\r\nPath=C:\\Größe²\\\r\n"
                        "[Templates]\r\nPath=/t/\r\n");
}

TEST_F(IniFileTest, Utf16WithAByteOrderMarkReadsRightAndIsRewrittenInUtf8)
{
    const std::u16string text = u"[Data]\r\nPath=/home/u/Maß²/\r\n[Files]\r\n0=/a.gde\r\n";
    std::string bytes = "\xFF\xFE";
    // Builds UTF-16 little endian after the FF FE mark: low byte, then high byte of each code
    // unit.
    for (const char16_t c : text) bytes += {char(c & 0xFF), char(c >> 8)};
    Store(bytes);
    TIniFile ini(File);
    EXPECT_FALSE(ini.Refusal());
    EXPECT_EQ(ini.ReadString("Data", "Path", ""), "/home/u/Maß²/");
    ini.WriteString("Templates", "Path", "/t/");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(Stored(), "[Data]\r\nPath=/home/u/Maß²/\r\n[Files]\r\n0=/a.gde\r\n[Templates]\r\nPath=/t/\r\n");
}

// A file that is not read as settings is told and never overwritten: a save would put the
// few entries of this run in place of all it holds.
TEST_F(IniFileTest, AFileThatCannotBeReadAsSettingsIsToldAndKept)
{
    enum TPlace { RegularFile, Folder, Pipe };
    const struct {
        const char* what;
        std::string bytes;
        std::string reason;
        TPlace place = RegularFile;
    } cases[] = {
        {"UTF-16 without a byte order mark", std::string("[\0D\0a\0t\0a\0]\0\r\0\n\0", 16),
         "ist als UTF-16 ohne Byte-Order-Mark (BOM) gespeichert"},
        {"UTF-32", std::string("[\0\0\0D\0\0\0]\0\0\0", 12), "ist als UTF-32 gespeichert"},
        {"zero bytes", std::string("[Data]\r\nPath=\0\x13\x7F\0\0\xFF", 15), "ist beschädigt"},
        {"larger than any settings file", "[Data]\r\n" + std::string(1 << 20, ';'),
         "wird nicht gelesen: sie ist größer als 1 MB"},
        {"a folder", "", "ist ein Ordner und keine Datei", Folder},
        {"a pipe", "", "ist eine Pipe (FIFO) und keine Datei", Pipe},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the previous case left at the path, whether file, folder or pipe.
        fs::remove_all(File);
        if (c.place == Folder) fs::create_directory(File);
        if (c.place == Pipe) {
            ASSERT_EQ(::mkfifo(File.c_str(), 0600), 0);
        }
        if (c.place == RegularFile) Store(c.bytes);
        const fs::file_type type = fs::symlink_status(File).type();
        TIniFile ini(File);
        ASSERT_TRUE(ini.Refusal());
        // The refusal must name the path in quotes right before the reason.
        EXPECT_NE(ini.Refusal()->find("'" + File + "' " + c.reason), std::string::npos) << *ini.Refusal();
        EXPECT_NE(ini.Refusal()->find("die Datei wird nicht verändert"), std::string::npos);
        EXPECT_EQ(ini.ReadString("Data", "Path", "-"), "-");
        ini.WriteString("Files", "0", "/b.gde");
        // The write is kept only in memory: UpdateFile refuses, and for regular files the planted
        // bytes stay as they were.
        EXPECT_FALSE(ini.UpdateFile());
        if (c.place == RegularFile) {
            EXPECT_EQ(Stored(), c.bytes);
        }
        EXPECT_EQ(fs::symlink_status(File).type(), type);
    }
    fs::remove_all(File);
    EXPECT_FALSE(TIniFile(File).Refusal()) << "a missing file is a new one";
}

TEST_F(IniFileTest, UnwritablePlaceReportsFailure)
{
    Store("kein Ordner");
    // A regular file stands where the folder should be, so no save can succeed and UpdateFile must
    // report false.
    TIniFile ini(File + "/tolvarine.ini");
    ini.WriteString("Data", "Path", "x");
    EXPECT_FALSE(ini.UpdateFile());
}
