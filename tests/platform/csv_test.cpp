/*
 * Tests the semicolon-separated text format: parsing text into rows, formatting rows and numbers,
 * and loading parsed rows into a TDataSet. ParseCsv returns an optional result holding Rows, plus
 * Lines with the text line each row starts on; it is empty when the text is refused.
 * AppendCsvRecords takes that result, matches the header to fields by name and returns nullopt on
 * success. On failure it returns a variant: TCsvValueError when a field refuses a value,
 * TCsvWidthError when a row is not as wide as the header. DataSetToCsv writes a data set back as
 * text that ParseCsv reads.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/csv.h"
#include "platform/data_set.h"
#include "platform/data_set_csv.h"
#include "platform/date_time.h"

using namespace tolvar;

namespace {

// Drops the line numbers so tests can compare rows directly, and turns refused text into nullopt.
std::optional<std::vector<TCsvRow>> RowsOf(std::string_view text)
{
    auto parsed = ParseCsv(text);
    if (!parsed) return std::nullopt;
    return std::move(parsed->Rows);
}

}  // namespace

TEST(Csv, RowsRoundTripWithQuotesEscapesAndLineBreaks)
{
    // The escape character is %, not a doubled quote. The values hold quotes, percent signs, a
    // semicolon and an embedded CR LF, all of which must survive.
    const std::vector<TCsvRow> rows = {
        {"ID", "Hersteller", "Typ"},
        {"1", "Gebläse \"Nord\"", "100%; dicht"},
        {"", "zwei\r\nZeilen", "%\"%%"},
    };
    std::string text;
    for (const auto& row : rows) text += FormatCsvRow(row);
    // Every value is quoted, a quote is written %" and a percent sign %%, and the row ends in CR
    // LF.
    EXPECT_EQ(FormatCsvRow(rows[1]), "\"1\";\"Gebläse %\"Nord%\"\";\"100%%; dicht\"\r\n");
    EXPECT_EQ(RowsOf(text), rows);
}

TEST(Csv, EveryLineEndEndsARow)
{
    const std::vector<TCsvRow> expected = {{"a", "b"}, {"1", "2"}, {"3", "4"}};
    // CR alone, LF alone and CR LF each end a row. A leading UTF-8 mark, blank lines, a missing
    // final line end and unquoted values change nothing.
    for (const char* text : {"\"a\";\"b\"\r\"1\";\"2\"\r\"3\";\"4\"\r",
                             "\"a\";\"b\"\n\"1\";\"2\"\n\"3\";\"4\"",
                             "\xEF\xBB\xBF\"a\";\"b\"\r\n\r\n\"1\";\"2\"\r\n\"3\";\"4\"\r\n\r\n",
                             "a;b\r1;2\n3;4"})
        EXPECT_EQ(RowsOf(text), expected) << text;
}

TEST(Csv, EmptyValuesAndLinesKeepTheirShape)
{
    // Text with only line ends gives no rows. A line holding "" is one row of one empty value, and
    // a lone ';' is a row of two empty values.
    EXPECT_EQ(RowsOf(""), std::vector<TCsvRow>{});
    EXPECT_EQ(RowsOf("\r\n\n"), std::vector<TCsvRow>{});
    EXPECT_EQ(RowsOf("\"\"\r\n;\r\n"), (std::vector<TCsvRow>{{""}, {"", ""}}));
}

// A quote left open would run every row after it into one value; the text is refused.
TEST(Csv, OddInput)
{
    using Rows = std::vector<TCsvRow>;
    struct Case { const char* text; std::optional<Rows> rows; };
    // Rows may differ in width. In unquoted "100%;2" the %; becomes a literal ';', giving one
    // value "100;2", while a trailing unquoted % is kept. The last case is refused because %"
    // escapes the quote that would close "100%", so the value runs to the end.
    const Case cases[] = {
        {"\"ID\";\"Typ\"\r\n", Rows{{"ID", "Typ"}}},
        {"\r\n\"ID\"\r\n\r\n\n\"1\"\r\n\r", Rows{{"ID"}, {"1"}}},
        {"\"ID\";\"Typ\"\r\n\"1\";\"K 1\";\"x\"\r\n\"2\"\r\n", Rows{{"ID", "Typ"}, {"1", "K 1", "x"}, {"2"}}},
        {"100%;2\r\n", Rows{{"100;2"}}},
        {"\"1\";100%", Rows{{"1", "100%"}}},
        {"\"1\";\"2", std::nullopt},
        {"\"ID\";\"Typ\"\r\n\"1;K 1\r\n\"2\";\"K 2\"\r\n", std::nullopt},
        {"\"ID\";\"Typ\"\r\n\"1\";\"100%\"\r\n\"2\";\"K 2\"\r\n", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RowsOf(c.text), c.rows) << c.text;
}

// Skipped blank lines and line breaks inside a value count, so that a message names the line
// an editor shows.
TEST(Csv, EveryRowKnowsTheLineItStartsOn)
{
    struct Case { const char* text; std::vector<std::size_t> lines; };
    const Case cases[] = {
        {"a\r\nb\r\nc", {1, 2, 3}},
        {"\xEF\xBB\xBF\r\n\r\na\n\nb\r\r\nc\r\n", {3, 5, 7}},
        {"\"zwei\r\nZeilen\";x\r\n\"drei\rund\nmehr\"\r\ny", {1, 3, 6}},
        {"a%\nb\r\nc", {1, 3}},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseCsv(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Lines, c.lines) << c.text;
        EXPECT_EQ(parsed->Rows.size(), c.lines.size()) << c.text;
    }
}

TEST(Csv, NumbersReadBackBitIdentical)
{
    // Signed zero, values with no short decimal form, the extremes and the smallest denormal
    // require enough digits to read back every bit.
    const double values[] = {0.0,
                             -0.0,
                             0.1,
                             1.0 / 3,
                             1013.25,
                             -273.15,
                             1e300,
                             6.02214076e23,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             std::nextafter(1.0, 2.0)};
    for (const double v : values) {
        const std::string text = FormatCsvNumber(v);
        // The text must contain no comma, so it does not depend on the decimal separator of the
        // format settings.
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        const auto back = ParseCsvNumber(text);
        ASSERT_TRUE(back.has_value()) << text;
        // The comparison is on the bits, not with ==, so -0.0 is told apart from 0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(v)) << text;
    }
    EXPECT_EQ(FormatCsvNumber(0.1), "0.1");
    EXPECT_EQ(FormatCsvNumber(2500), "2500");
}

TEST(Csv, NumberParsingRejectsWhatIsNotANumber)
{
    // Surrounding spaces and a leading plus are accepted. Commas, hex, inf, nan, values beyond
    // double range and doubled signs are refused.
    EXPECT_EQ(ParseCsvNumber(" 12.5 "), 12.5);
    EXPECT_EQ(ParseCsvNumber("+3e2"), 300.0);
    for (const char* text : {"", " ", "12,5", "1.2.3", "abc", "inf", "nan", "1e999", "0x10", "+-1"})
        EXPECT_FALSE(ParseCsvNumber(text).has_value()) << text;
    // A value that cannot be read back is refused with domain_error instead of being written.
    EXPECT_THROW(FormatCsvNumber(std::numeric_limits<double>::infinity()), std::domain_error);
    EXPECT_THROW(FormatCsvNumber(std::nan("")), std::domain_error);
}

TEST(DataSetCsv, DatesAndOutOfRangeIntegers)
{
    const TFieldDef fields[] = {{"Datum", TFieldType::Date}, {"Code", TFieldType::SmallInt}};
    TDataSet table("t", fields);
    table.Append();
    table.FieldByName("Datum").SetAsDateTime(EncodeDate(2024, 3, 5));
    table.FieldByName("Code").SetAsInteger(-7);
    table.Post();
    const std::string text = DataSetToCsv(table);
    // Dates are written day/month/year with slashes, and every value, numbers too, is quoted.
    EXPECT_EQ(text, "\"Datum\";\"Code\"\r\n\"05/03/2024\";\"-7\"\r\n");

    TDataSet back("t", fields);
    // The parse result is used without a check because this text is known to parse.
    EXPECT_EQ(AppendCsvRecords(back, *ParseCsv(text)), std::nullopt);
    EXPECT_EQ(back.FieldByName("Datum").AsDateTime(), EncodeDate(2024, 3, 5));
    EXPECT_EQ(back.FieldByName("Code").AsInteger(), -7);

    // "code" finds the field Code despite its case, and column x has no field and is ignored.
    // 40000 is beyond the SmallInt range, so the error names record 2 (the second data row), the
    // field and the raw text.
    const auto result = AppendCsvRecords(back, *ParseCsv("code;x\r\n1;2\r\n40000;3\r\n"));
    ASSERT_TRUE(result.has_value());
    const auto* error = std::get_if<TCsvValueError>(&*result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Record, 2u);
    EXPECT_EQ(error->FieldName, "Code");
    EXPECT_EQ(error->Text, "40000");

    // A date the table cannot hold is a wrong value, not a fault that escapes.
    const auto earlyResult = AppendCsvRecords(back, *ParseCsv("Datum\r\n05/03/0050\r\n"));
    ASSERT_TRUE(earlyResult.has_value());
    const auto* early = std::get_if<TCsvValueError>(&*earlyResult);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->FieldName, "Datum");
    EXPECT_EQ(early->Text, "05/03/0050");
}

// Columns without a field are dropped; fields without a column stay empty; a header alone is
// a table without rows.
TEST(DataSetCsv, ColumnsFindTheirFieldsByName)
{
    const TFieldDef fields[] = {{"ID", TFieldType::Integer}, {"Typ", TFieldType::String},
                                {"Q", TFieldType::Float}};
    TDataSet table("t", fields);
    // A header alone appends nothing and is not an error.
    EXPECT_EQ(AppendCsvRecords(table, *ParseCsv("\"ID\";\"Q\";\"Typ\"\r\n")), std::nullopt);
    EXPECT_EQ(table.RecordCount(), 0u);

    // "q" finds Q despite its case, "Farbe" has no field, and Typ has no column.
    EXPECT_EQ(AppendCsvRecords(table, *ParseCsv("\"q\";\"ID\";\"Farbe\"\r\n\"2.5\";\"1\";\"x\"\r\n"
                                                "\"7.5\";\"\";\"\"\r\n")),
              std::nullopt);
    ASSERT_EQ(table.RecordCount(), 2u);
    const TField& ID = table.FieldByName("ID");
    const TField& Q = table.FieldByName("Q");
    EXPECT_EQ(ID.AsIntegerAt(0), 1);
    EXPECT_EQ(Q.AsFloatAt(0), 2.5);
    EXPECT_TRUE(table.FieldByName("Typ").IsNullAt(0));
    EXPECT_EQ(Q.AsFloatAt(1), 7.5);
    // An empty value leaves the integer field null, not zero.
    EXPECT_TRUE(ID.IsNullAt(1));
}

// A missing or surplus value would shift every value after it into the next column's field;
// such a file is damaged, and not one of its records is taken.
TEST(DataSetCsv, ARowNotAsWideAsTheHeaderIsRefusedWhole)
{
    const TFieldDef fields[] = {{"ID", TFieldType::Integer}, {"Typ", TFieldType::String},
                                {"Q", TFieldType::Float}};
    struct Case { const char* text; std::size_t line, values; };
    const Case cases[] = {
        {"ID;Typ;Q\r\n1;K 1;2.5\r\n2;2.5\r\n3;K 3;3.5\r\n", 3, 2},
        {"ID;Typ;Q\r\n1;K 1;2.5\r\n\r\n2;K 2;1;7.5\r\n", 4, 4},
        {"ID;Typ;Q\n1\n", 2, 1},
        {"\"ID\";\"Typ\";\"Q\"\r\n\"1\";\"zwei\r\nZeilen\";\"2.5\"\r\n\"2\";\"\";\"\";\"\"\r\n", 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TDataSet table("t", fields);
        const auto error = AppendCsvRecords(table, *ParseCsv(c.text));
        ASSERT_TRUE(error.has_value());
        const auto* width = std::get_if<TCsvWidthError>(&*error);
        ASSERT_NE(width, nullptr);
        EXPECT_EQ(width->Line, c.line);
        EXPECT_EQ(width->Values, c.values);
        EXPECT_EQ(width->Columns, 3u);
        // A count of 0 shows that rows before the bad one are not kept either.
        EXPECT_EQ(table.RecordCount(), 0u);
    }
}
