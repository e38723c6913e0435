#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/refusal.h"
#include "data/temp_dir.h"
#include "platform/codec.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "platform/trim.h"

using namespace tolvar;
using test::Refusal;

TEST(SplitLines, EndsLinesAtLineFeedsAndDropsTheCarriageReturnBeforeThem)
{
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\rb\n", {"a\rb"}},
        {"\r\n", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(ReadTextFile, ReadsEveryEncodingAndRefusesWhatItCannotTell)
{
    const TempDir dir;
    const std::string file = dir.File("Import.txt");
    constexpr std::size_t limit = 1024;  // above every case
    const struct {
        const char* what;
        std::string bytes;
        std::optional<std::string> text;  // nothing: refused
    } cases[] = {
        {"UTF-8", "Maß²;1\r\n", "Maß²;1\r\n"},
        {"UTF-8 with its mark", "\xEF\xBB\xBFQD;1", "QD;1"},
        {"Windows-1252", "Ma\xDF;1", "Maß;1"},
        {"UTF-16 with its mark", std::string("\xFF\xFEQ\0D\0;\0\xDF\0", 10), "QD;ß"},
        {"UTF-16 big endian with its mark", std::string("\xFE\xFF\0Q\0D", 6), "QD"},
        {"UTF-16 without a mark", std::string("Q\0D\0;\0" "1\0\r\0\n\0", 12), std::nullopt},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFileAtomically(file, c.bytes));
        if (c.text) {
            EXPECT_EQ(ReadTextFile(file, limit), c.text) << c.what;
        } else {
            EXPECT_EQ(Refusal([&] { ReadTextFile(file, limit); }),
                      "Die Datei '" + file + "' ist als UTF-16 ohne Byte-Order-Mark (BOM) gespeichert und "
                      "wird nicht gelesen, weil ihre Bytereihenfolge unbekannt ist. Bitte speichern Sie sie "
                      "als UTF-8 oder als UTF-16 mit BOM.") << c.what;
        }
    }
    EXPECT_EQ(ReadTextFile(dir.File("fehlt.txt"), limit), std::nullopt);
}

TEST(ReadTextFile, AFileAboveItsKindsLimitIsRefusedNamingFileAndLimit)
{
    const TempDir dir;
    const std::string file = dir.File("diffair.csv");
    const struct {
        std::size_t limit;
        const char* shown;
    } limits[] = {{4 << 20, "4 MB"}, {64 << 10, "64 KB"}, {100, "100 Bytes"}};
    for (const auto& l : limits) {
        ASSERT_TRUE(WriteFileAtomically(file, std::string(l.limit, 'x')));
        EXPECT_EQ(ReadTextFile(file, l.limit)->size(), l.limit) << "the limit itself is allowed";
        EXPECT_EQ(ReadLimitedFile(file, l.limit)->size(), l.limit);
        ASSERT_TRUE(WriteFileAtomically(file, std::string(l.limit + 1, 'x')));
        const std::string expected = "Die Datei '" + file + "' wird nicht gelesen: sie ist größer als " +
                                     l.shown + ", und so groß ist keine Datei dieser Art.";
        EXPECT_EQ(Refusal([&] { ReadTextFile(file, l.limit); }), expected);
        EXPECT_EQ(Refusal([&] { ReadLimitedFile(file, l.limit); }), expected);
    }
    EXPECT_EQ(ReadLimitedFile(dir.File("fehlt.csv"), 100), std::nullopt);
}

TEST(FormatText, FillsNumberedPlaceHoldersAndKeepsTheRest)
{
    const struct {
        const char* pattern;
        std::string text;
    } cases[] = {
        {"Datei '%1', Zeile %2.", "Datei 'a.vda', Zeile 7."},
        {"%2 vor %1", "7 vor a.vda"},
        {"%1%2%1", "a.vda7a.vda"},
        {"100% %3 %0 %", "100% %3 %0 %"},
        {"%%1 %10", "%a.vda a.vda0"},
        {"ohne", "ohne"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatText(c.pattern, {"a.vda", "7"}), c.text) << c.pattern;
}

TEST(Trim, BlanksAreControlCharactersAndSpacesWhereCharsTrimOnlyWhatIsNamed)
{
    EXPECT_EQ(TrimBlanks("\t a b\r\n"), "a b");
    EXPECT_EQ(TrimBlanks(" \t "), "");
    EXPECT_EQ(TrimChars("  a\t ", " "), "a\t");
    EXPECT_EQ(TrimChars(" \ta b\t", " \t"), "a b");
    EXPECT_EQ(TrimChars("   ", " "), "");
}

TEST(SubChars, CountsCharactersNotBytes)
{
    EXPECT_EQ(SubChars("Größe", 0, 3), "Grö");
    EXPECT_EQ(SubChars("Größe", 2, 2), "öß");
    EXPECT_EQ(SubChars("Größe", 4, 9), "e");
    EXPECT_EQ(SubChars("Größe", 5, 1), "");
}
