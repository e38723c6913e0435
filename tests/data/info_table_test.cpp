/*
 * Tests loading the info texts from a CSV file into a TDataSet with LoadInfoTable, and browsing
 * them with TInfoNavigator. A table is loaded first, and then a navigator is built over it. GoTo
 * looks a chunk up by key. FollowLink either moves to another chunk, remembering the one it left
 * for a single return step, or hands the link back as text. The InfoLinks fixture writes its own
 * small file in SetUp, so each of its tests starts at Home. A failed load must raise one
 * EUserError naming the file and leave the table empty, even after the shipped texts were loaded
 * into it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "common/file_bytes.h"
#include "data/info_table.h"
#include "data/temp_dir.h"
#include "platform/error.h"
#include "platform/file_io.h"

namespace tolvar {
namespace {

// The macro TOLVAR_TEMPLATES gives the directory. The first and last tests read this file exactly
// as it ships, not a copy.
const std::string ShippedFile = std::string(TOLVAR_TEMPLATES) + "/KVInfo.csv";

TEST(InfoTable, TheShippedTextsCoverEveryKeyOfTheDialog)
{
    TDataSet table("dInfo", InfoFields());
    LoadInfoTable(table, ShippedFile);
    TInfoNavigator info(table);
    // Every key the dialog links to must be found, and its chunk must carry a link back through
    // #return. Key() must report the same spelling that was asked for.
    for (const char* key : {"Home", "GKRZ", "RSTS", "BemNK", "EinlNK", "PElim", "BemBB", "LastAer", "QLuft"}) {
        // ASSERT ends the loop at the first missing key, because Key() and Chunk() would otherwise
        // read whatever record was current.
        ASSERT_TRUE(info.GoTo(key)) << key;
        EXPECT_EQ(info.Key(), key);
        EXPECT_NE(info.Chunk().find("href=\"#return\""), std::string::npos) << key;
    }
    // The lookup ignores case: asking for "lastaer" lands on the stored row, and Key() reports the
    // spelling from the file, "LastAer".
    EXPECT_TRUE(info.GoTo("lastaer"));
    EXPECT_EQ(info.Key(), "LastAer");
}

TEST(InfoTable, ValuesSeparatedByCommasAndByTheSemicolonsOfEarlierFiles)
{
    TempDir dir;
    const std::string file = dir.File("KVInfo.csv");
    // The same two-row file is written once with each separator. Both quoted values contain a
    // comma and a semicolon, so the values only come back whole if the loader does not split
    // inside quotes.
    for (const char* separator : {",", ";"}) {
        const auto row = [separator](std::initializer_list<const char*> values) {
            std::string line;
            // The separator goes only between values, never before the first. Each row ends in CR
            // LF.
            for (const char* value : values) line += (line.empty() ? "" : separator) + std::string(value);
            return line + "\r\n";
        };
        ASSERT_TRUE(WriteFileAtomically(
            file, row({"\"ID\"", "\"Key\"", "\"Group\"", "\"Label\"", "\"Chunk\""}) +
                      row({"\"7\"", "\"QLuft\"", "\"2\"", "\"Luft, Gebläse\"", "\"a; b, c\""})));
        TDataSet table("dInfo", InfoFields());
        LoadInfoTable(table, file);
        TInfoNavigator info(table);
        ASSERT_TRUE(info.GoTo("QLuft")) << separator;
        EXPECT_EQ(info.Chunk(), "a; b, c") << separator;
        // With a single row loaded, FieldByName reads the QLuft record. The quoted "7" must still
        // convert to the integer 7.
        EXPECT_EQ(table.FieldByName("Label").AsString(), "Luft, Gebläse") << separator;
        EXPECT_EQ(table.FieldByName("ID").AsInteger(), 7) << separator;
    }
    // The shipped texts are written with commas.
    EXPECT_TRUE(test::ReadFileBytes(ShippedFile).value_or("").starts_with("\"ID\",\"Key\","));
}

// Keys a, b, c and a key spelled "RETURN".
class InfoLinks : public ::testing::Test {
protected:
    // The values are separated by semicolons. In a Chunk, %% reads back as a single %, as the test
    // of key B checks. Key RETURN differs from the return command only in case.
    void SetUp() override
    {
        ASSERT_TRUE(WriteFileAtomically(file, "\"ID\";\"Key\";\"Group\";\"Label\";\"Chunk\"\r\n"
                                              "\"1\";\"Home\";\"1\";\"H\";\"<p>h</p>\"\r\n"
                                              "\"2\";\"A\";\"1\";\"A\";\"<a href=%\"#b%\">b</a>\"\r\n"
                                              "\"3\";\"B\";\"1\";\"B\";\"b, 100 %%\"\r\n"
                                              "\"4\";\"RETURN\";\"1\";\"R\";\"r\"\r\n"));
        LoadInfoTable(table, file);
        // A fatal failure here keeps the test bodies from running, and each body relies on
        // starting at Home.
        ASSERT_TRUE(info.GoTo("Home"));
    }

    // Members are built in declaration order. file needs dir, and info is built over table, so
    // this order has to stay.
    TempDir dir;
    std::string file = dir.File("KVInfo.csv");
    TDataSet table{"dInfo", InfoFields()};
    TInfoNavigator info{table};
};

TEST_F(InfoLinks, AJumpRemembersTheChunkLeftAndReturnGoesBackOneStep)
{
    // An anchor link hands nothing back to the caller. It moves to the key after '#' and records
    // the key it left, which LastKey reports.
    EXPECT_FALSE(info.FollowLink("#a"));
    EXPECT_EQ(info.Key(), "A");
    EXPECT_EQ(info.LastKey(), "Home");
    EXPECT_FALSE(info.FollowLink("#b"));
    EXPECT_EQ(info.Chunk(), "b, 100 %");
    // Return goes back to the remembered A. A second return does not reach B again: only one step
    // is kept.
    EXPECT_FALSE(info.FollowLink("#return"));
    EXPECT_EQ(info.Key(), "A");
    EXPECT_FALSE(info.FollowLink("#return"));
    EXPECT_EQ(info.Key(), "A") << "one step only";
}

// This starts at Home. "#Return" is not the return command, so it is looked up like any key, and
// the case-free lookup finds RETURN.
TEST_F(InfoLinks, OtherLinksAreLookupsOrLeaveTheTexts)
{
    EXPECT_FALSE(info.FollowLink("#Return"));  // "return" is compared exactly
    EXPECT_EQ(info.Key(), "RETURN");
    EXPECT_FALSE(info.FollowLink("#fehlt"));
    EXPECT_EQ(info.Key(), "RETURN") << "an unknown key moves nothing";
    EXPECT_EQ(info.LastKey(), "RETURN") << "but it is remembered";
    // A link without a leading '#' comes back unchanged, blanks and backslashes included, for the
    // caller to act on. The current key stays where it was.
    EXPECT_EQ(info.FollowLink("FILEOPEN C:\\x.gde"), "FILEOPEN C:\\x.gde");
    EXPECT_EQ(info.FollowLink("https://example.org/a b"), "https://example.org/a b");
    EXPECT_EQ(info.Key(), "RETURN");
}

// Whatever keeps the window from showing texts is told once, naming the file.
TEST(InfoTable, AFileWithoutTextsIsReportedNamingItAndLeavesNoTexts)
{
    TempDir dir;
    const std::string file = dir.File("KVInfo.csv");
    const std::string header = "\"ID\",\"Key\",\"Group\",\"Label\",\"Chunk\"\r\n";
    const std::string unreadable = "Die Info-Datei '" + file + "' kann nicht gelesen werden oder ist beschädigt.";
    const std::string noTexts = "Die Info-Datei '" + file + "' enthält keine Infotexte.";
    // Each case gives the bytes to write, or none for no file, and the full expected message. The
    // UTF-16 case places a zero byte after each header character and has no byte order mark. The
    // size case adds 8 << 20 = 8388608 newlines, so header plus newlines exceed 8 MiB.
    const struct {
        const char* what;
        std::optional<std::string> bytes;  // nothing: no file
        std::string message;
    } cases[] = {
        {"missing", std::nullopt, unreadable},
        {"damaged", "\"ID\";\"Key\"\r\n\"x\";\"Home\"\r\n", unreadable},
        {"empty", "", noTexts},
        {"the header alone", header, noTexts},
        {"another table", "\"ID\",\"Name\"\r\n\"1\",\"Home\"\r\n",
         "Die Datei '" + file + "' ist keine Info-Datei: in ihrer Kopfzeile fehlt das Feld 'Key'."},
        {"UTF-16 without a byte order mark", std::string("\"\0I\0D\0\"\0,\0", 10),
         "Die Datei '" + file + "' ist als UTF-16 ohne Byte-Order-Mark (BOM) gespeichert und wird "
         "nicht gelesen, weil ihre Bytereihenfolge unbekannt ist. Bitte speichern Sie sie als UTF-8 "
         "oder als UTF-16 mit BOM."},
        {"larger than any info file", header + std::string(8 << 20, '\n'),
         "Die Datei '" + file + "' wird nicht gelesen: sie ist größer als 8 MB, und so groß ist "
         "keine Datei dieser Art."},
    };
    for (const auto& c : cases) {
        // remove returns false without throwing when the file is absent, so the missing case
        // simply skips the write below.
        std::filesystem::remove(file);
        if (c.bytes) {
            ASSERT_TRUE(WriteFileAtomically(file, *c.bytes));
        }
        TDataSet table("dInfo", InfoFields());
        // The shipped texts are loaded first. The check at the end then shows that a failed load
        // also clears what the table already held.
        LoadInfoTable(table, ShippedFile);
        try {
            LoadInfoTable(table, file);
            ADD_FAILURE() << "no message for " << c.what;
        } catch (const EUserError& e) {
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
        EXPECT_TRUE(table.IsEmpty()) << c.what;
    }
}

}  // namespace
}  // namespace tolvar
