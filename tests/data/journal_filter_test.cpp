/*
 * Tests the journal filter. FilterJournalLine decides from a line's second field whether to blank
 * that day. FilterJournalText applies it to every line after the header and gives each line a CR
 * LF ending. ProcessJournal writes the filtered copy beside the journal in Windows-1252 and, on
 * success, replaces the passed name with the name of the copy. SplitJournalFields gives the field
 * rule that the exclusion check reads.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/file_bytes.h"
#include "data/journal_filter.h"
#include "data/temp_dir.h"
#include "platform/file_io.h"

namespace tolvar {
namespace {

struct TFilterCase {
    const char* Line;
    const char* Filtered;
};

TEST(JournalFilter, ExcludedDaysKeepTheirFirstTenCharacters)
{
    // A line is blanked when its second field reads as a whole number of at least 3, as 3, 4, +3
    // and 2026 do. The fields 0, 1, 2, -3, 3,0, x3, an empty field, x and 99999999999 keep the
    // line. A blanked line keeps its first ten characters and gains a run of semicolons.
    const TFilterCase cases[] = {
        {"01.03.2026;3;12,5;1000", "01.03.2026;;;;;;;;;;;"},
        {"01.03.2026;4;12,5;1000", "01.03.2026;;;;;;;;;;;"},
        {"01.03.2026;+3;12", "01.03.2026;;;;;;;;;;;"},
        {"\"01.03.2026\";3;12", "\"01.03.202;;;;;;;;;;;"},   // characters, not fields
        {"01.03.2026 3;1;12", "01.03.2026;;;;;;;;;;;"},       // a blank ends a field as well
        {"1.3.26;3", "1.3.26;3;;;;;;;;;;;"},                  // a short line keeps all of it
        {"01.03.2026;0;12", "01.03.2026;0;12"},
        {"01.03.2026;1;12", "01.03.2026;1;12"},
        {"01.03.2026;2;12", "01.03.2026;2;12"},
        {"01.03.2026;-3;12", "01.03.2026;-3;12"},
        {"01.03.2026;3,0;12", "01.03.2026;3,0;12"},
        {"01.03.2026;x3;12", "01.03.2026;x3;12"},
        {"01.03.2026;;3", "01.03.2026;;3"},
        {"01.03.2026", "01.03.2026"},
        {"01.03 2026;1", "01.03 2026;;;;;;;;;;;"},            // "2026" is the second field
        {"01.03 x;5", "01.03 x;5"},
        {"01.03.2026;99999999999;12", "01.03.2026;99999999999;12"},
        {"\"01.03.2026;3\";1", "\"01.03.2026;3\";1"},
        {"", ""},
    };
    for (const TFilterCase& c : cases) EXPECT_EQ(FilterJournalLine(c.Line), c.Filtered) << c.Line;
}

TEST(JournalFilter, FieldsFollowTheDelimitedTextRule)
{
    using F = std::vector<std::string>;
    // Fields break at semicolons and at blanks. Blanks around a semicolon merge into that one
    // break, so "  a b ; c;" gives a, b, c and an empty last field, and ";x" starts with an empty
    // field. Inside quotes a doubled quote stands for one quote and semicolons stay in the field.
    // An unclosed quote runs to the end of the line.
    EXPECT_EQ(SplitJournalFields("a;;b"), (F{"a", "", "b"}));
    EXPECT_EQ(SplitJournalFields("  a b ; c;"), (F{"a", "b", "c", ""}));
    EXPECT_EQ(SplitJournalFields("\"a \"\"x\"\";b\";c"), (F{"a \"x\";b", "c"}));
    EXPECT_EQ(SplitJournalFields("\"open;x"), (F{"open;x"}));
    EXPECT_EQ(SplitJournalFields(";x"), (F{"", "x"}));
}

TEST(JournalFilter, HeaderStaysAndEveryLineEndsWithCrLf)
{
    // The header's second field is 3, yet the header is kept. Bare LF and CR LF endings both come
    // out as CR LF, and the last line gains an ending it lacked.
    EXPECT_EQ(FilterJournalText("Datum;3;x\n01.03.2026;3;1\r\n02.03.2026;0;2"),
              "Datum;3;x\r\n01.03.2026;;;;;;;;;;;\r\n02.03.2026;0;2\r\n");
    // Empty input stays empty rather than becoming a lone CR LF.
    EXPECT_EQ(FilterJournalText(""), "");
}

TEST(JournalFilter, WritesTheCopyBesideTheJournalInWindows1252)
{
    TempDir dir;
    const std::string journal = dir.File("Betrieb 2026.csv");
    ASSERT_TRUE(WriteFileAtomically(journal, "Datum;Code;Bemerkung\n01.03.2026;0;Gebläse\n"
                                             "Tag 2;3;Störung\n"));
    std::string name = journal;
    // The name is passed by reference. Success is shown by the true result and by the name now
    // pointing at the .jnl copy.
    ASSERT_TRUE(ProcessJournal(name));
    EXPECT_EQ(name, dir.File("Betrieb 2026.jnl"));
    // ä and ö are written as the single bytes 0xE4 and 0xF6. "Tag 2" splits at its blank, so the
    // second field is 2 and that line is kept even though 3 follows.
    EXPECT_EQ(*test::ReadFileBytes(name),
              "Datum;Code;Bemerkung\r\n01.03.2026;0;Gebl\xE4se\r\nTag 2;3;St\xF6rung\r\n");
    // Read back as Windows-1252, the copy filters to itself.
    std::string again = name;
    EXPECT_FALSE(ProcessJournal(again));
    EXPECT_EQ(again, name);
}

TEST(JournalFilter, ProblemsAnswerFalseAndKeepTheName)
{
    TempDir dir;
    // One file is missing. The other already carries the target extension, in upper case. Both
    // must answer false and leave the name as it was.
    for (std::string name : {dir.File("fehlt.csv"), dir.File("x.JNL")}) {
        // Because of the short-circuit, only the second name gets written; the missing file is
        // never created.
        ASSERT_TRUE(name.find("fehlt") != std::string::npos || WriteFileAtomically(name, "a\n"));
        const std::string before = name;
        EXPECT_FALSE(ProcessJournal(name));
        EXPECT_EQ(name, before);
    }
    // No lower-case .jnl copy may appear beside x.JNL.
    EXPECT_FALSE(FileExists(dir.File("x.jnl")));
}

}  // namespace
}  // namespace tolvar
