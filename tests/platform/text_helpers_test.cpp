/*
 * Checks the text helpers. SplitLines is tested, along with ReadTextFile's choice of encoding and
 * its refusals. The readers must refuse folders, pipes and devices without opening them, and must
 * refuse files above a given limit. FormatText's numbered placeholders, trimming and
 * character-counted substrings are tested as well. File tests write into a TempDir and read back,
 * and each refusal is compared as the exact German message obtained through test::Refusal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/no_file.h"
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
    // Only a line feed ends a line, so a lone carriage return stays in the text. A trailing line
    // end adds no empty last line, and empty input gives no lines.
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
    const std::string unmarkedUtf16 =
        "' ist als UTF-16 ohne Byte-Order-Mark (BOM) gespeichert und wird nicht gelesen, weil ihre "
        "Bytereihenfolge unbekannt ist. Bitte speichern Sie sie als UTF-8 oder als UTF-16 mit BOM.";
    const std::string utf32 = "' ist als UTF-32 gespeichert und wird nicht gelesen. Bitte speichern "
                              "Sie sie als UTF-8.";
    // Unmarked bytes that are valid UTF-8 are still read as Windows-1252 when they decode to
    // U+07F2 after Latin letters or to a C1 control. A UTF-8 mark overrules that. UTF-16 is read
    // only with its mark, and UTF-32 is refused with or without one.
    const struct {
        const char* what;
        std::string bytes;
        std::optional<std::string> text;  // nothing: refused
        std::string refusal = {};         // after the file's name
    } cases[] = {
        {"UTF-8", "Maß²;1\r\n", "Maß²;1\r\n"},
        {"UTF-8 with its mark", "\xEF\xBB\xBFQD;1", "QD;1"},
        {"UTF-8 in other scripts", "Имя;名前;Ω\r\n", "Имя;名前;Ω\r\n"},
        {"Windows-1252", "Ma\xDF;1", "Maß;1"},
        // Its bytes are valid UTF-8 as well, for "Ma" and U+07F2.
        {"Windows-1252 that is valid UTF-8", "Becken Ma\xDF\xB2", "Becken Maß²"},
        {"Windows-1252 before a C1 control in UTF-8", "\xC2\x80 5", "Â€ 5"},
        {"UTF-8 with its mark that Windows-1252 could have made", "\xEF\xBB\xBF" "Ma\xDF\xB2", "Ma\u07F2"},
        {"UTF-16 with its mark", std::string("\xFF\xFEQ\0D\0;\0\xDF\0", 10), "QD;ß"},
        {"UTF-16 big endian with its mark", std::string("\xFE\xFF\0Q\0D", 6), "QD"},
        {"UTF-16 without a mark", std::string("Q\0D\0;\0" "1\0\r\0\n\0", 12), std::nullopt, unmarkedUtf16},
        {"UTF-32 with its mark", std::string("\xFF\xFE\0\0Q\0\0\0D\0\0\0", 12), std::nullopt, utf32},
        {"UTF-32 big endian with its mark", std::string("\0\0\xFE\xFF\0\0\0Q", 8), std::nullopt, utf32},
        {"UTF-32 without a mark", std::string("Q\0\0\0D\0\0\0;\0\0\0\xDF\0\0\0", 16), std::nullopt, utf32},
        {"UTF-32 big endian without a mark", std::string("\0\0\0Q\0\0\0D", 8), std::nullopt, utf32},
    };
    // The one file is rewritten for every case, so each read sees only that case's bytes.
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFileAtomically(file, c.bytes));
        if (c.text) {
            EXPECT_EQ(ReadTextFile(file, limit), c.text) << c.what;
        } else {
            // The expected message is Die Datei ', then the path, then the case's tail.
            EXPECT_EQ(Refusal([&] { ReadTextFile(file, limit); }), "Die Datei '" + file + c.refusal)
                << c.what;
        }
    }
    // A missing file is not refused; the reader simply returns no value.
    EXPECT_EQ(ReadTextFile(dir.File("fehlt.txt"), limit), std::nullopt);
}

// A folder, pipe or device in a file's place, or a link to it, is never opened: opening a pipe
// wakes the program that writes into it, opening a device may act on it. The readers with a
// limit refuse it naming it; the head reader reads nothing.
TEST(ReadTextFile, WhatIsNoFileIsRefusedNamingItUnopened)
{
    namespace fs = std::filesystem;
    const TempDir dir;
    const std::string node = dir.File("knoten");
    // The link is relative, so it resolves to knoten in the same folder, and every check runs once
    // on the node and once through the link.
    fs::create_symlink("knoten", dir.File("verknuepfung"));
    for (const test::TNoFile what : test::NoFiles) {
        // Kinds the system cannot create here are skipped.
        if (!test::MakeNoFile(node, what)) continue;
        // The watch records whether the node was ever opened, which is checked after both paths
        // have been tried.
        const test::TOpenWatch watch(node);
        if (!watch.Watching()) GTEST_SKIP() << "the system watches no files";
        for (const std::string& path : {node, dir.File("verknuepfung")}) {
            SCOPED_TRACE(path);
            const std::string refused = "'" + path + "' ist " + std::string(test::NoFileKind(what)) +
                                        " und keine Datei; es wird nicht gelesen.";
            EXPECT_EQ(Refusal([&] { ReadTextFile(path, 1024); }), refused);
            EXPECT_EQ(Refusal([&] { ReadLimitedFile(path, 1024); }), refused);
            EXPECT_EQ(Refusal([&] { CheckIsFile(path); }), refused);
            EXPECT_EQ(ReadFileHead(path, 1024), std::nullopt);
        }
        EXPECT_FALSE(watch.Opened()) << test::NoFileKind(what);
    }
    // A link to a missing target counts as a missing file: ReadTextFile gives no value and
    // CheckIsFile raises nothing.
    fs::create_symlink("fehlt", dir.File("link-ins-leere"));
    EXPECT_EQ(ReadTextFile(dir.File("link-ins-leere"), 1024), std::nullopt) << "as a missing file";
    EXPECT_EQ(Refusal([&] { CheckIsFile(dir.File("link-ins-leere")); }), "");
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
        // A file of exactly the limit is read whole. One byte more is refused by both readers with
        // the same message.
        ASSERT_TRUE(WriteFileAtomically(file, std::string(l.limit, 'x')));
        EXPECT_EQ(ReadTextFile(file, l.limit)->size(), l.limit) << "the limit itself is allowed";
        EXPECT_EQ(ReadLimitedFile(file, l.limit)->size(), l.limit);
        ASSERT_TRUE(WriteFileAtomically(file, std::string(l.limit + 1, 'x')));
        const std::string expected = "Die Datei '" + file + "' wird nicht gelesen: sie ist größer als " +
                                     l.shown + ", und so groß ist keine Datei dieser Art.";
        EXPECT_EQ(Refusal([&] { ReadTextFile(file, l.limit); }), expected);
        EXPECT_EQ(Refusal([&] { ReadLimitedFile(file, l.limit); }), expected);
    }
    // ReadLimitedFile also gives no value for a missing file.
    EXPECT_EQ(ReadLimitedFile(dir.File("fehlt.csv"), 100), std::nullopt);
}

TEST(FormatText, FillsNumberedPlaceHoldersAndKeepsTheRest)
{
    // %1 and %2 take the first and second argument in any order and any number of times. %0, %3
    // and a lone % stay as written. In %%1 only the second % starts a placeholder, and %10 reads
    // just the digit 1, leaving the 0 behind.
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
    // TrimBlanks removes spaces, tabs, CR and LF at both ends but never inside. TrimChars removes
    // only the listed characters, so a tab survives when only a space is listed.
    EXPECT_EQ(TrimBlanks("\t a b\r\n"), "a b");
    EXPECT_EQ(TrimBlanks(" \t "), "");
    EXPECT_EQ(TrimChars("  a\t ", " "), "a\t");
    EXPECT_EQ(TrimChars(" \ta b\t", " \t"), "a b");
    EXPECT_EQ(TrimChars("   ", " "), "");
}

TEST(SubChars, CountsCharactersNotBytes)
{
    // Start and count are in UTF-8 characters: ö and ß take two bytes each, yet Grö is three
    // characters. A count past the end stops at the end, and a start equal to the length gives
    // empty text.
    EXPECT_EQ(SubChars("Größe", 0, 3), "Grö");
    EXPECT_EQ(SubChars("Größe", 2, 2), "öß");
    EXPECT_EQ(SubChars("Größe", 4, 9), "e");
    EXPECT_EQ(SubChars("Größe", 5, 1), "");
}
