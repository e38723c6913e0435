#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <optional>
#include <string>

#include "common/file_bytes.h"
#include "data/rtf.h"
#include "platform/byte_stream.h"
#include "platform/data_set.h"
#include "platform/date_time.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "report/report.h"
#include "data/temp_dir.h"
#include "report/report_tables.h"

using namespace tolvar;

// What an RTF page shows of a field text is the text: RTF's own characters, characters beyond
// ASCII and those the page's code page lacks come through as the user typed them.
TEST(Report, FieldTextsReadAsTheirTextOnRtfPages)
{
    const char* const texts[] = {
        "Becken {Nord}\\Süd",
        "\\par }{\\b fett",
        "Kläranlage € 5 – Ω 😀",
    };
    for (const char* text : texts) {
        test::TReportTables tables;
        tables.AddGeneral(1, text, 1200, EncodeDate(2024, 3, 5));
        TReport report;
        report.Tables = {&tables.General};
        report.Init("");
        const std::string page = TOLVAR_FIXTURES "/report/seite.rtf";
        TMemoryStream input(test::ReadFileBytes(page).value());
        TMemoryStream output;
        report.Execute(input, output, page);
        const TRtfReadResult read = ReadRtf(output.Data());
        EXPECT_EQ(read.Status, TRtfStatus::Complete) << text;
        ASSERT_EQ(read.Document.Paragraphs.size(), 2u) << output.Data();
        EXPECT_EQ(read.Document.Paragraphs[0].Text(), std::string("Projekt: ") + text);
        EXPECT_EQ(read.Document.Paragraphs[1].Text(), "Einwohner: 1200");
        for (const TRtfParagraph& paragraph : read.Document.Paragraphs)
            for (const TRtfRun& run : paragraph.Runs) EXPECT_FALSE(run.Bold) << text;
    }
}

namespace {

const std::string kFixtures = TOLVAR_FIXTURES "/report/";

// Two rows of general data, a second table that repeats the name QD, and an empty table.
struct Fixture : test::TReportTables {
    TReport Report;

    Fixture()
    {
        AddGeneral(1234.56, "Kläranlage Nord", 5000, EncodeDate(2024, 3, 5));
        AddGeneral(99.5, "Werk Süd", 12, EncodeDate(2024, 12, 24));
        AddLoadCase(1.0, 3);
        Report.Tables = {&General, &LoadCases, &Daily};
        Report.IncludeFolder = kFixtures;
        Report.Init("");
    }

    std::string Expand(const std::string& text)
    {
        TMemoryStream input(text);
        TMemoryStream output;
        Report.Execute(input, output);
        return output.Data();
    }
};

struct Case {
    const char* input;
    const char* output;
};

void ExpectExpansions(Fixture& f, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) EXPECT_EQ(f.Expand(c.input), c.output) << c.input;
}

// Expands `text` as the template "seite.htm"; the error it raises and what was written.
struct TFaultSeen {
    std::optional<EUserError> Error;
    std::string Written;
};

TFaultSeen ExpandFault(Fixture& f, const std::string& text)
{
    TMemoryStream input(text);
    TMemoryStream output;
    TFaultSeen seen;
    try {
        f.Report.Execute(input, output, "seite.htm");
    } catch (const EUserError& e) {
        seen.Error = e;
    }
    seen.Written = output.Data();
    return seen;
}

}  // namespace

TEST(Report, Placeholders)
{
    Fixture f;
    ExpectExpansions(f, {
        {"Text", "Text\r\n"},
        {"", ""},
        {"\r\n", "\r\n"},
        {"|QD|", " 1234,56\r\n"},
        {"|QD:10:1|", "    1234,6\r\n"},
        {"|QD,0,0|", "1235\r\n"},
        {"|qd#1|", "   99,50\r\n"},
        {"|QD#7|", " 1234,56\r\n"},
        {"|QD:10:1:5|", "    1234,6\r\n"},  // a fourth part is ignored
        {"| QD : 10 : 1 |", "    1234,6\r\n"},
        {"|QD:257:1|", "1234,6\r\n"},  // width and decimals are bytes
        {"|EW:6|", "  5000\r\n"},
        {"|EW:8:3|", "    5000\r\n"},  // whole numbers never get decimals
        {"|Datum:3:1|", "05.03.2024\r\n"},  // dates ignore width and decimals
        {"|LNR|", "       3\r\n"},  // the first table that has the name wins
        {"|Datum|", "05.03.2024\r\n"},
        {"|Datum#1|", "24.12.2024\r\n"},
        {"|TM|", "    0,00\r\n"},  // empty data set
        {"|Tag:0:0|[]", "[]\r\n"},
        {"|Tag|", "\r\n"},
        {"|Unbekannt|", "Unbekannt\r\n"},
        {"a|2abc|b", "ab\r\n"},
        {"a|12:5|b", "ab\r\n"},
        {"a|QD:|b", "ab\r\n"},  // an empty width is no number
        {"a||b", "ab\r\n"},
        {"a|QDx", "a 1234,56\r\n"},  // no closing bar: the last character is left out
        {"a|", "a\r\n"},
        {"|QäD|", " 1234,56\r\n"},  // characters outside the name set are dropped
        {"|QD.1|", "QD1\r\n"},           // "." belongs to expressions only
        {"|(QD)|", " 1234,56\r\n"},      // parentheses alone make no expression
        {"|abs(2)|", "abs2\r\n"},        // function names mark expressions in upper case only
        {"|QD#12|", "   99,50\r\n"},     // the record index is one character
        {"|EW#1:0|", "12\r\n"},
        {"|QD,10:1|", "    1234,6\r\n"},
        {"a|QD:5:x|b", "ab\r\n"},
        {"a|QD:99999999999|b", "ab\r\n"},  // a width beyond the integer range
    });
    // the text between the bars is cut after 255 characters
    std::string filler;
    for (int i = 0; i < 251; ++i) filler += "ä";
    EXPECT_EQ(f.Expand("|QD:" + filler + "9|"), "  1234,56\r\n");
    EXPECT_EQ(f.Expand("|QD:" + filler + "ä9|"), "\r\n");
}

TEST(Report, TextFieldsCountCharacters)
{
    Fixture f;
    ExpectExpansions(f, {
        {"|Bez|", "läranlag\r\n"},
        {"|Bez:80:0|", "Kläranlage Nord\r\n"},
        {"|Bez:5:1|", "Klära\r\n"},
        {"|Bez:3:9|", "ge \r\n"},
        {"|Bez:3:40|", "\r\n"},
        {"|Bez:20:12|", "Nord\r\n"},
        {"|Bez:3:0|", "Kläranlage Nord\r\n"},
        {"|Bez:0:1|", "\r\n"},
        {"|Bez#1:80:0|", "Werk Süd\r\n"},
        {"|Bez#7:0:0|", "Kläranlage Nord\r\n"},
    });
}

TEST(Report, Expressions)
{
    Fixture f;
    ExpectExpansions(f, {
        {"|QD*2|", " 2469,12\r\n"},
        {"|QD*2:10:1|", "    2469,1\r\n"},
        {"| qd * 2 |", " 2469,12\r\n"},
        {"|QD#1+EW:0:0|", "5100\r\n"},
        {"|Bez+1:0:0|", "1\r\n"},  // a text field counts as 0
        {"|1/0|", "########\r\n"},
        {"|QD/0:3|", "###\r\n"},
        {"|ABS(|", "********\r\n"},
        {"|Unbekannt+1:4|", "****\r\n"},
        {"|QD#X+1|", "********\r\n"},  // a bad record index makes the name unknown
        // an expression starting with a digit keeps default width and decimals
        {"|2*3|", "    6,00\r\n"},
        {"|2*3:5:0|", "    6,00\r\n"},
        // "^" is dropped inside placeholders
        {"|2^3|", "   23,00\r\n"},
        {"|2^3:4:0|", "  23\r\n"},
        // a bad width or decimals part keeps the values before it; the expression still prints
        {"|QD*2:x:0|", " 2469,12\r\n"},
        {"|QD*2:10:x|", "   2469,12\r\n"},
        // an operator in the width makes an expression; there "-" is dropped
        {"|QD:1-0|", "   1234,56\r\n"},
        {"|Bez:1-0:0|", "         0\r\n"},
        {"|Datum+1:0:0|", "1\r\n"},  // a date counts as 0
    });
}

TEST(Report, VariablesLiveAsLongAsTheEngine)
{
    Fixture f;
    ExpectExpansions(f, {
        // before any assignment a name prints itself and does not compute
        {"|X|", "X\r\n"},
        {"|X+1|", "********\r\n"},
        {"|X=2*3|", ""},
        {"|X:6:1|", "   6,0\r\n"},
        {"|x|", "    6,00\r\n"},
        {"|X*2:0:0|", "12\r\n"},
        {"|Titel=\"Hallo Welt\"|", ""},
        {"<|Titel:3:1|>", "<Hallo Welt>\r\n"},
        {"|Titel=\"ohne Ende|[|titel|]", "[ohne Ende]\r\n"},
        {"|Kurz=\"Öä", ""},  // without a closing bar the last character is left out
        {"[|Kurz|]", "[Ö]\r\n"},
        {"|X=Unbekannt|", ""},  // does not parse: X keeps its value
        {"|X:0:0|", "6\r\n"},
        {"|X= -5||X:0:0|", "6\r\n"},  // a sign after a blank splits there
        {"|C=1||C=C+1||C=C*10||C:0:0|", "20\r\n"},  // the old value counts
        {"|E=1/0||E:1:0|", "1000000000000000019884624838656\r\n"},
        // blanks around the name go, blanks in a numeric value stay and may spoil it
        {"| Z =2*3|", ""},
        {"|Z= 2 * 3|", ""},
        {"|Z:0:0|", "6\r\n"},
        {"|Z= 7||Z:0:0|", "7\r\n"},  // a number after a blank converts
        {"|S= \" a b \" |[|S|]", "[ a b ]\r\n"},
        {"|S=\"a\"b\"|[|S|]", "[a\"b]\r\n"},
        {"|S=\"\"|[|S|]", "[]\r\n"},
        // a numeric variable wins over a text variable of the same name; only it computes
        {"|Y=\"Text\"||Y=3|", ""},
        {"|Y:0:0| |Y*2:0:0| |Titel*2:3|", "3 6 ***\r\n"},
        {"$?Y=3:ja$", "ja\r\n"},
        // a field wins over a variable of the same name
        {"|QD=5||QD:0:0| |QD*1:0:0|", "1235 1235\r\n"},
    });
    f.Report.Init("");
    EXPECT_EQ(f.Expand("|X:0:0| |Titel|"), "6 ohne Ende\r\n");
}

TEST(Report, VariableNamesOfEveryLengthStayApart)
{
    // Names that are prefixes of one another, short and long, and enough long ones to make
    // the tables grow.
    Fixture f;
    std::string assignments;
    std::string uses;
    std::string expected;
    const auto add = [&](const std::string& name, const std::string& value) {
        assignments += "|" + name + "=" + value + "||" + name + "T=\"t" + value + "\"|\r\n";
        uses += "|" + name + ":0:0|,|" + name + "T|;";
        expected += value + ",t" + value + ";";
    };
    for (int length = 1; length <= 20; ++length)
        add(std::string(static_cast<std::size_t>(length), 'V'), std::to_string(length));
    for (int i = 0; i < 1000; ++i) add("LANGERNAME" + std::to_string(i), std::to_string(i));
    EXPECT_EQ(f.Expand(assignments), "");
    EXPECT_EQ(f.Expand(uses), expected + "\r\n");
    EXPECT_EQ(f.Expand("|vvvvvvvv:0:0| |vvvvvvvvv:0:0| |VVVVVVVVVVVVVVVVVVVVV| |LANGERNAME|"),
              "8 9 VVVVVVVVVVVVVVVVVVVVV LANGERNAME\r\n");
}

TEST(Report, ManyVariablesKeepTheirOwnValues)
{
    Fixture f;
    constexpr int count = 2000;
    std::string assignments;
    std::string uses;
    std::string expected;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        assignments += "|N" + n + "=" + n + "||T" + n + "=\"t" + n + "\"|\r\n";
        uses += "|N" + n + ":0:0||T" + n + "|";
        expected += n + "t" + n;
    }
    EXPECT_EQ(f.Expand(assignments), "");
    EXPECT_EQ(f.Expand(uses), expected + "\r\n");

    // Texts that grow, shrink and grow again beside texts that stay, numbers set anew.
    std::string changes;
    expected.clear();
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        std::string text = "t" + n;
        if (i % 3 == 0) {
            text = std::string(static_cast<std::size_t>(i % 40), 'x') + n;
            for (const std::string& value : {text + "!", std::string(), text})
                changes += "|T" + n + "=\"" + value + "\"|";
        }
        if (i % 7 == 0) changes += "|N" + n + "=N" + n + "*2|";
        expected += std::to_string(i % 7 == 0 ? 2 * i : i) + text;
    }
    EXPECT_EQ(f.Expand(changes), "");
    EXPECT_EQ(f.Expand(uses), expected + "\r\n");
}

TEST(Report, NestedBlocks)
{
    Fixture f;
    const char* text =
        "$?QD>500:\r\nA\r\n$?QD>5000:\r\nB\r\n$?1=1:\r\nC\r\n$\r\nD\r\n$\r\nE\r\n$\r\nF\r\n";
    EXPECT_EQ(f.Expand(text), "A\r\nE\r\nF\r\n");
    // blocks inside one line; an end marker without an open block changes nothing
    ExpectExpansions(f, {
        {"a$?1>2:b$c", "ac\r\n"},
        {"a$?2>1:b$c", "abc\r\n"},
        {"$x", "x\r\n"},
        {"$?1=1:a$?1=2:b$c$d", "acd\r\n"},
        {"$?1=1:$?1=2:x$y$z", "yz\r\n"},
        {"$?1=2:$?1=1:x$y$z", "z\r\n"},  // a true condition in dropped text counts too
        {"$?1<2:x:y$", "x:y\r\n"},
        {"$?1>2:|QD#X|$|QD|", " 1234,56\r\n"},
        {"$", ""},
        // without ":" a condition is empty, hence false, and the rest of the line is text
        {"x$?1<2", ""},
        {"x$?1<2\r\ny\r\n$z", "z\r\n"},
        {"$?1>2:\r\n|QD#X|\r\n$\r\nok", "ok\r\n"},  // bars inside a dropped block are text
    });
}

TEST(Report, ConditionOperators)
{
    Fixture f;
    struct Condition {
        const char* text;
        bool holds;
    };
    const Condition conditions[] = {
        {"1<>2", true},        {"2<>2", false},        {"2<=2", true},
        {"3<=2", false},       {"3>=3", true},         {"2>=3", false},
        {"QD=1234.56", true},  {"1=2", false},         {"1<2", true},
        {"2<1", false},        {"QD>500", true},       {"QD>5000", false},
        {"1 &lt; 2", true},    {"2 &lt; 1", false},    {"2 &gt; 1", true},
        {"1 &gt; 2", false},   {"1 .ne. 2", true},     {"2 .le. 1", false},
        {"2 .ge. 2", true},    {"QD .eq. QD#0", true}, {"1 .lt. 2", true},
        {"1 .gt. 2", false},   {"2 .GT. 1", false},    {"1 &lt;= 2", false},
        {"QD + 1 > 5", false}, {"QD+1 > 5", true},     {"ABS (2)=2", false},
        {"X", false},          {"1/0 > 5", true},      {"EW#1 = 12", true},
        {"QD#1.eq.99.5", true}, {"1.5.gt.1", true},    {"LNR=3", true},
        {"Bez=0", true},       {"Datum=0", true},      {"\tQD\t>\t5\t", true},
    };
    for (const Condition& c : conditions)
        EXPECT_EQ(f.Expand(std::string("$?") + c.text + ":ja$"), c.holds ? "ja\r\n" : "") << c.text;
}

TEST(Report, CommentsAndLineEnds)
{
    Fixture f;
    ExpectExpansions(f, {
        {"$# nur ein Kommentar:", ""},
        {"$# Kommentar:Text", "Text\r\n"},
        {"$#ohne Doppelpunkt", "ohne Doppelpunkt\r\n"},
        {"$#a:b:c", "b:c\r\n"},
        {"a$#:b", "ab\r\n"},
        {"$#", ""},
        {"$:", ":\r\n"},
        {" $# Kommentar:", " \r\n"},  // the blank before it is text
        {"|Tag:0:0|$# leerer Wert:", ""},
        {"|Tag:0:0|", "\r\n"},
        {"Text$?1>2:\r\n$", ""},  // output is off at the line's end, so its text is lost
        {"A\r\n\r\nB", "A\r\n\r\nB\r\n"},
        {"A\n\nB\n", "A\r\nB\r\n"},
        {"A\n\n\nB", "A\r\n\r\nB\r\n"},
        {"A\r\rB", "A\r\nB\r\n"},
        {"A\n\rB", "A\r\nB\r\n"},
        {"A\rB", "A\r\nB\r\n"},
        // Windows-1252 when the bytes are not UTF-8; the output is UTF-8
        {"Gr\xFC\xDF" "e \x80", "Grüße €\r\n"},
        {"\xEF\xBB\xBF€ |Bez:4:1|", "€ Klär\r\n"},
    });
}

TEST(Report, Includes)
{
    Fixture f;
    ExpectExpansions(f, {
        {"A${kopf.htm:B", "Kopf 1235\r\nAB\r\n"},
        {"${eins.htm:", "Eins\r\nZwei 5000\r\n"},
        {"${ " TOLVAR_FIXTURES "/report/zwei.htm :", "Zwei 5000\r\n"},
        {"${fehlt.htm:", ""},
        {"${ kopf.htm :x", "Kopf 1235\r\nx\r\n"},
        {"${.:", ""},  // a folder is no file
        {"${", ""},
        {"A${kopf.htm", "Akopf.htm\r\n"},  // without ":" no file is named
        {"${ansi.htm:", "Grüße €\r\n"},
        {"$?1>2:${kopf.htm:$", ""},
        // blocks do not cross file boundaries in either direction
        {"${offen.htm:\r\nnach", "nach\r\n"},
        {"$?1>2:\r\n${ende.htm:\r\nx\r\n$\r\ny", "y\r\n"},
        {"$?1=1:\r\n${ende.htm:\r\nx\r\n$\r\ny", "E\r\nx\r\ny\r\n"},
        // variables set by an included file count from its line on
        {"${setzt.htm:$?V=1:|W|$", "wort\r\n"},
        // the depth limit ends a template that includes itself
        {"${selbst.htm:", "S\r\nS\r\nS\r\n"},
    });
    const TFaultSeen flood = ExpandFault(f, "${flut.htm:");
    ASSERT_TRUE(flood.Error);
    EXPECT_STREQ(flood.Error->what(), "Die Vorlage bindet zu viele oder zu große Dateien ein");
    EXPECT_TRUE(flood.Error->File().ends_with("flut.htm")) << flood.Error->File();
    EXPECT_EQ(f.Expand("${kopf.htm:"), "Kopf 1235\r\n");  // the depth is back at 0
    f.Report.IncludeFolder.clear();
    EXPECT_EQ(f.Expand("${kopf.htm:"), "");
}

// A field text is text on an HTML or RTF page, not markup, also where an included file writes
// it; a text page takes it as it is. Which page it is follows the template the page is made
// from.
TEST(Report, FieldTextsAreEscapedOnHtmlPages)
{
    test::TReportTables tables;
    tables.AddGeneral(1, "<Abt. 3> & \"Süd\"", 1, EncodeDate(2024, 3, 5));
    TReport report;
    report.Tables = {&tables.General};
    TempDir dir;
    std::ofstream(dir.File("name.txt")) << "|Bez:0:0|";
    report.IncludeFolder = dir.Folder().string();
    report.Init("");
    const std::string escaped = "&lt;Abt. 3&gt; &amp; &quot;Süd&quot;\r\n";
    const std::string plain = "<Abt. 3> & \"Süd\"\r\n";
    const struct {
        const char* page;
        const char* text;
        std::string output;
    } cases[] = {
        {"seite.htm", "|Bez:0:0|", escaped},
        {"/vorlagen/seite.html", "|Bez:0:0|", escaped},
        {"seite.gst", "|Bez:0:0|", escaped},
        {"seite.gpt", "|Bez:0:0|", escaped},
        {"seite.gxt", "|Bez:0:0|", escaped},
        {"seite.htm", "${name.txt:", escaped},
        {"seite.txt", "|Bez:0:0|", plain},
        {"seite.csv", "|Bez:0:0|", plain},
        {"seite.rtf", "|Bez:0:0|", "<Abt. 3> & \"S\\'fcd\"\r\n"},
        {"seite.RTF", "|Bez:0:0|", plain},
        {"seite.HTM", "|Bez:0:0|", plain},  // shown as nothing, not as HTML
        {"", "|Bez:0:0|", plain},
        // cut to its characters first, so that no reference is cut in half
        {"seite.htm", "|Bez:5:1|", "&lt;Abt.\r\n"},
        // the template's own markup and the other values stay as they are
        {"seite.htm", "<b>|Bez:3:2|</b> |EW:0:0| |Datum|", "<b>Abt</b> 1 05.03.2024\r\n"},
    };
    for (const auto& c : cases) {
        TMemoryStream input(std::string(c.text));
        TMemoryStream output;
        report.Execute(input, output, c.page);
        EXPECT_EQ(output.Data(), c.output) << c.page << " " << c.text;
    }
}

TEST(Report, HugeIncludeIsRefusedUnread)
{
    TempDir dir;
    const std::string huge = dir.File("riesig.htm");
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);  // sparse: no disk, no memory
    Fixture f;
    const TFaultSeen seen = ExpandFault(f, "vorher\r\n${" + huge + ":");
    ASSERT_TRUE(seen.Error);
    EXPECT_EQ(seen.Error->File(), "seite.htm");
    EXPECT_EQ(seen.Error->Line(), 2);
    EXPECT_EQ(seen.Written, "vorher\r\n");
}

std::string Utf16(std::string_view ascii, bool mark)
{
    std::string bytes = mark ? "\xFF\xFE" : "";
    for (const char c : ascii) bytes += {c, '\0'};
    return bytes;
}

// UTF-32, little endian with its byte order mark.
std::string Utf32(std::string_view ascii)
{
    std::string bytes("\xFF\xFE\0\0", 4);
    for (const char c : ascii) bytes += {c, '\0', '\0', '\0'};
    return bytes;
}

// Templates in UTF-16 are read with their byte order mark and refused without it, in UTF-32
// always; a file above any template's size is refused before it is expanded. Each refusal
// names the file.
TEST(Report, TemplatesInUtf16OrTooLarge)
{
    TempDir dir;
    const auto write = [&dir](const std::string& name, const std::string& bytes) {
        std::ofstream(dir.File(name), std::ios::binary) << bytes;
        return dir.File(name);
    };
    Fixture f;
    f.Report.IncludeFolder = dir.Folder().string();
    write("mark.htm", Utf16("Kopf |EW:0:0|\r\n", true));
    const std::string unmarked = write("ohne.htm", Utf16("Kopf |EW:0:0|\r\n", false));
    const std::string large = write("gross.htm", "");
    std::filesystem::resize_file(large, (std::uintmax_t{8} << 20) + 1);  // sparse

    EXPECT_EQ(f.Expand(Utf16("Gr\xFC\xDF" "e |QD:0:0|\r\n", true)), "Grüße 1235\r\n");
    std::string bigEndian = "\xFE\xFF";
    for (const char c : std::string_view("|QD:0:0|")) bigEndian += {'\0', c};
    EXPECT_EQ(f.Expand(bigEndian), "1235\r\n");
    EXPECT_EQ(f.Expand("A${mark.htm:B"), "Kopf 5000\r\nAB\r\n");

    const std::string utf32 = write("breit.htm", Utf32("Kopf\r\n"));
    const std::string utf16Refused = "' ist als UTF-16 ohne Byte-Order-Mark (BOM) gespeichert";
    const std::string utf32Refused = "' ist als UTF-32 gespeichert und wird nicht gelesen.";
    const std::string sizeRefused = "' wird nicht gelesen: sie ist größer als 8 MB";
    const struct {
        const char* what;
        std::string text;
        std::string inMessage;
        std::string file;
        int line;
    } refused[] = {
        {"the template", Utf16("|QD:0:0|\r\n", false), "Die Datei 'seite.htm" + utf16Refused, "", 0},
        {"the template", std::string((8 << 20) + 1, 'x'), "Die Datei 'seite.htm" + sizeRefused, "", 0},
        {"the template", Utf32("|QD:0:0|\r\n"), "Die Datei 'seite.htm" + utf32Refused, "", 0},
        {"an included file", "${breit.htm:", "Die Datei '" + utf32 + utf32Refused, "seite.htm", 1},
        {"an included file", "oben\r\n${ohne.htm:", "Die Datei '" + unmarked + utf16Refused,
         "seite.htm", 2},
        {"an included file", "${gross.htm:", "Die Datei '" + large + sizeRefused, "seite.htm", 1},
    };
    for (const auto& c : refused) {
        const TFaultSeen seen = ExpandFault(f, c.text);
        ASSERT_TRUE(seen.Error) << c.what;
        EXPECT_EQ(std::string(seen.Error->what()).find(c.inMessage), 0u) << seen.Error->what();
        EXPECT_EQ(seen.Error->File(), c.file) << c.what;
        EXPECT_EQ(seen.Error->Line(), c.line) << c.what;
        EXPECT_EQ(seen.Written, c.line == 2 ? "oben\r\n" : "") << c.what;
    }

    write("woerter.dic", Utf16("QD=Zulauf\r\n", true));
    f.Report.Init(dir.File("woerter.dic"));
    EXPECT_EQ(f.Expand("|Zulauf|"), " 1234,56\r\n");
    write("woerter.dic", Utf16("QD=Zulauf\r\n", false));
    try {
        f.Report.Init(dir.File("woerter.dic"));
        ADD_FAILURE() << "a dictionary in UTF-16 without its mark is read";
    } catch (const EUserError& e) {
        EXPECT_EQ(std::string(e.what()).find("Die Datei '" + dir.File("woerter.dic") + utf16Refused), 0u);
    }
}

TEST(Report, DictionaryRenamesFields)
{
    Fixture f;
    f.Report.Init(kFixtures + "woerter.txt");
    ExpectExpansions(f, {
        {"|Zulauf|", " 1234,56\r\n"},
        {"|QD|", "    1,00\r\n"},  // now the next table's QD
        {"|Zulauf*2|", " 2469,12\r\n"},
        {"|EWG:0|", "5000\r\n"},
        {"|EW|", "EW\r\n"},
        {"|Einwohner|", "Einwohner\r\n"},
    });
    f.Report.Init("");
    EXPECT_EQ(f.Expand("|QD|"), " 1234,56\r\n");
    f.Report.Init(kFixtures + "fehlt.txt");
    EXPECT_EQ(f.Expand("|QD|"), " 1234,56\r\n");
    f.Report.Tables.clear();
    f.Report.Init("");
    EXPECT_EQ(f.Expand("|QD|"), "QD\r\n");
}

TEST(Report, DefaultIndexAndCursor)
{
    Fixture f;
    f.General.SetRecNo(2);
    f.Report.SetDefaultIndex(1);
    EXPECT_EQ(f.Expand("|QD| |QD#0|"), "   99,50  1234,56\r\n");
    f.Report.SetDefaultIndex(0);
    EXPECT_EQ(f.Expand("|QD|"), " 1234,56\r\n");
    EXPECT_EQ(f.General.RecNo(), 2u);
}

TEST(Report, FaultsNameTheFileAndLineAfterTheOutputSoFar)
{
    Fixture f;
    const std::string included = kFixtures + "fehler.htm";
    struct Fault {
        std::string text;
        std::string written;
        std::string what;
        std::string file;
        int line;
    };
    const Fault faults[] = {
        {"vorher\r\n|QD#X|\r\nnachher", "vorher\r\n", "'X' ist kein gültiger Integerwert",
         "seite.htm", 2},
        {"|QD#|", "", "'' ist kein gültiger Integerwert", "seite.htm", 1},
        {"|Unbekannt#x|", "", "'X' ist kein gültiger Integerwert", "seite.htm", 1},
        // lines as an editor counts them, whatever pairs of line ends the engine joins
        {"a\n\nb\n|EXP(1000)|", "a\r\nb\r\n", "Gleitkommaüberlauf", "seite.htm", 4},
        {"a\r\n\r\n|X=1E300*1E300|", "a\r\n\r\n", "Gleitkommaüberlauf", "seite.htm", 3},
        {"x\r\r$?EXP(1000)>1:", "x\r\n", "Gleitkommaüberlauf", "seite.htm", 3},
        {"\n\r|1E19_1|", "\r\n", "Ungültige Gleitkommaoperation", "seite.htm", 3},
        // an included file writes its lines before the fault of the next line
        {"${kopf.htm:\r\n|1_(-1E19)|", "Kopf 1235\r\n", "Ungültige Gleitkommaoperation",
         "seite.htm", 2},
        // a fault in an included file names that file and its line
        {"oben\r\nA${fehler.htm:B", "oben\r\nErste Zeile\r\n", "'Y' ist kein gültiger Integerwert",
         included, 3},
    };
    for (const Fault& c : faults) {
        const TFaultSeen seen = ExpandFault(f, c.text);
        ASSERT_TRUE(seen.Error) << c.text;
        EXPECT_STREQ(seen.Error->what(), c.what.c_str()) << c.text;
        EXPECT_EQ(seen.Error->File(), c.file) << c.text;
        EXPECT_EQ(seen.Error->Line(), c.line) << c.text;
        EXPECT_EQ(seen.Written, c.written) << c.text;
    }
    // without a file name the line is still told
    try {
        f.Expand("\r\n|QD#|");
        ADD_FAILURE();
    } catch (const EUserError& e) {
        EXPECT_EQ(e.File(), "");
        EXPECT_EQ(e.Line(), 2);
    }
}

TEST(Report, NamesThatLookLikeSpecialNumbersAreNames)
{
    constexpr TFieldDef fields[] = {{"NAN", TFieldType::Float}};
    TDataSet table("t", fields);
    table.Append();
    table.FieldByName("NAN").SetAsFloat(2.5);
    table.Post();
    TReport report;
    report.Tables = {&table};
    report.Init("");
    TMemoryStream input(std::string("|Inf=4||NaN*2:0:1| |INF+1:0:0| |Infinity:0:0|$?nan<inf:ja$"));
    TMemoryStream output;
    report.Execute(input, output);
    EXPECT_EQ(output.Data(), "5,0 5 Infinityja\r\n");
}

TEST(Report, StreamPositions)
{
    Fixture f;
    TMemoryStream input(std::string("übersprungen\r\n|QD:0:0|"));
    input.Seek(input.Data().find('|'));
    TMemoryStream output(std::string("Anfang:"));
    output.Seek(output.Size());
    f.Report.Execute(input, output);
    EXPECT_EQ(output.Data(), "Anfang:1235\r\n");
    EXPECT_EQ(input.Position(), input.Size());
}

TEST(Report, AnyBytesEndWithoutCrash)
{
    Fixture f;
    const std::string alphabet = "$|?#{:<>=.,\"QDXBez()+-*/^_0129E \r\n\x80\xC3";
    std::mt19937 random(42);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 3000; ++round) {
        std::string text(1 + round % 80, ' ');
        for (char& c : text) c = alphabet[pick(random)];
        try {
            f.Expand(text);
        } catch (const EUserError&) {
            // conversion errors and overflows are reported, not crashes
        }
    }
    // a very long line and deeply nested expressions
    const std::string deep = std::string(100000, '(') + "1+1" + std::string(100000, ')');
    EXPECT_EQ(f.Expand(std::string(1 << 20, 'x') + "|" + deep + "|").size(), (1u << 20) + 2);
    EXPECT_EQ(f.Expand("$?" + deep + "=2:ja$"), "");
    // lines of millions of directives take one pass
    std::string directives;
    for (int i = 0; i < (1 << 20); ++i) directives += "$#$?$";
    EXPECT_EQ(f.Expand(directives), "");
    EXPECT_EQ(f.Expand(std::string(1 << 22, '$') + "x"), "x\r\n");
}
