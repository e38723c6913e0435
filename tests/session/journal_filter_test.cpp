/*
 * Checks the journal filter, which blanks the days that a line's second field excludes, down to a
 * ten-character stub. FilterJournalText leaves the first line as it is, and ProcessJournal writes
 * the filtered copy beside the journal. Fields come from SplitJournalFields. The last two tests
 * check the evaluation's result file name, its load-case rows and the inputs taken from a
 * daily-values row.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/record_data_sets.h"
#include "data/temp_dir.h"
#include "platform/file_io.h"
#include "platform/format_settings.h"
#include "session/journal_evaluation.h"
#include "session/journal_filter.h"

namespace tolvar {
namespace {

struct TFilterCase {
    const char* Line;
    const char* Filtered;
};

TEST(JournalFilter, ExcludedDaysKeepTheirFirstTenCharacters)
{
    // An excluded line keeps ten characters, or all of a shorter line, plus eleven semicolons. A
    // second field of 3, 4, +3 or 2026 excludes the day. Values 0 to 2, -3, 3,0, x3, an empty
    // field and 99999999999 keep the line.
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
    // Blanks separate fields as semicolons do, and surrounding blanks are dropped. A doubled quote
    // inside quotes is one quote, an unclosed quote runs to the end, and a trailing semicolon adds
    // an empty field.
    EXPECT_EQ(SplitJournalFields("a;;b"), (F{"a", "", "b"}));
    EXPECT_EQ(SplitJournalFields("  a b ; c;"), (F{"a", "b", "c", ""}));
    EXPECT_EQ(SplitJournalFields("\"a \"\"x\"\";b\";c"), (F{"a \"x\";b", "c"}));
    EXPECT_EQ(SplitJournalFields("\"open;x"), (F{"open;x"}));
    EXPECT_EQ(SplitJournalFields(";x"), (F{"", "x"}));
}

TEST(JournalFilter, HeaderStaysAndEveryLineEndsWithCrLf)
{
    // The header survives although its second field is 3, and LF or missing endings become CR LF.
    EXPECT_EQ(FilterJournalText("Datum;3;x\n01.03.2026;3;1\r\n02.03.2026;0;2"),
              "Datum;3;x\r\n01.03.2026;;;;;;;;;;;\r\n02.03.2026;0;2\r\n");
    EXPECT_EQ(FilterJournalText(""), "");
}

TEST(JournalFilter, WritesTheCopyBesideTheJournalInWindows1252)
{
    TempDir dir;
    const std::string journal = dir.File("Betrieb 2026.csv");
    // In the last line the blank makes "2" the second field, so that day stays.
    ASSERT_TRUE(WriteFileAtomically(journal, "Datum;Code;Bemerkung\n01.03.2026;0;Gebläse\n"
                                             "Tag 2;3;Störung\n"));
    std::string name = journal;
    ASSERT_TRUE(ProcessJournal(name));
    EXPECT_EQ(name, dir.File("Betrieb 2026.jnl"));
    EXPECT_EQ(*ReadFileBytes(name),
              "Datum;Code;Bemerkung\r\n01.03.2026;0;Gebl\xE4se\r\nTag 2;3;St\xF6rung\r\n");
    // Read back as Windows-1252, the copy filters to itself.
    std::string again = name;
    EXPECT_FALSE(ProcessJournal(again));
    EXPECT_EQ(again, name);
}

TEST(JournalFilter, ProblemsAnswerFalseAndKeepTheName)
{
    TempDir dir;
    for (std::string name : {dir.File("fehlt.csv"), dir.File("x.JNL")}) {
        ASSERT_TRUE(name.find("fehlt") != std::string::npos || WriteFileAtomically(name, "a\n"));
        const std::string before = name;
        EXPECT_FALSE(ProcessJournal(name));
        EXPECT_EQ(name, before);
    }
    EXPECT_FALSE(FileExists(dir.File("x.jnl")));
}

TEST(JournalEvaluationRows, ResultFileAndRowsOfTheLoadCases)
{
    // The extension becomes .gdd; an unnamed calculation gets tmp.gdd in the template folder. Load
    // cases 3, 6 and 7 on have no row.
    EXPECT_EQ(JournalResultFile("/daten/Anlage 1.gde", "/tpl/"), "/daten/Anlage 1.gdd");
    EXPECT_EQ(JournalResultFile("", "/tpl/"), "/tpl/tmp.gdd");
    const std::optional<std::size_t> rows[] = {0, 1, 2, std::nullopt, 3, 4, std::nullopt};
    for (std::uint8_t i = 0; i < 7; ++i) EXPECT_EQ(JournalRow(i), rows[i]) << int(i);
    EXPECT_EQ(JournalRow(7), std::nullopt);
}

TEST(JournalEvaluationRows, InputsAreRoundedHalfToEvenAsTheFrameShowsThem)
{
    TDataSet dD("dD", DailyValueFields());
    for (int id = 1; id <= 4; ++id) {
        dD.Append();
        dD.FieldByName("Id").SetAsInteger(id);
        dD.Post();
    }
    dD.Edit();  // row 3, load case 4
    dD.FieldByName("Qd").SetAsFloat(1234.5);
    dD.FieldByName("CCSB").SetAsFloat(2.5);
    dD.FieldByName("_SC").SetAsFloat(3.5);
    dD.FieldByName("_CN").SetAsFloat(45.25);
    dD.Post();
    // Load case 4 reads row 3. Rounding is half to even with a decimal comma: 1234.5 gives 1234,
    // 2.5 gives 2, 3.5 gives 4.
    const std::vector<TJournalInput> inputs = JournalInputs(dD, 4);
    ASSERT_EQ(inputs.size(), 4u);  // no phosphorus in the result
    const char* expected[][2] = {{"edQD", "1234"}, {"edCCSBzb", "2"}, {"edSCSBzb", "4"},
                                 {"edCTKNzb", "45,2"}};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        EXPECT_EQ(inputs[i].Edit, expected[i][0]);
        EXPECT_EQ(inputs[i].Text, expected[i][1]);
    }
    EXPECT_TRUE(JournalInputs(dD, 5).empty());  // row 4 is missing
    EXPECT_TRUE(JournalInputs(dD, 3).empty());
}

}  // namespace
}  // namespace tolvar
