#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include "platform/csv.h"
#include "platform/data_set.h"
#include "platform/data_set_csv.h"
#include "platform/date_time.h"

using namespace tolvar;

TEST(Csv, RowsRoundTripWithQuotesEscapesAndLineBreaks)
{
    const std::vector<TCsvRow> rows = {
        {"ID", "Hersteller", "Typ"},
        {"1", "Gebläse \"Nord\"", "100%; dicht"},
        {"", "zwei\r\nZeilen", "%\"%%"},
    };
    std::string text;
    for (const auto& row : rows) text += FormatCsvRow(row);
    EXPECT_EQ(FormatCsvRow(rows[1]), "\"1\";\"Gebläse %\"Nord%\"\";\"100%%; dicht\"\r\n");
    EXPECT_EQ(ParseCsv(text), rows);
}

TEST(Csv, EveryLineEndEndsARow)
{
    const std::vector<TCsvRow> expected = {{"a", "b"}, {"1", "2"}, {"3", "4"}};
    for (const char* text : {"\"a\";\"b\"\r\"1\";\"2\"\r\"3\";\"4\"\r",
                             "\"a\";\"b\"\n\"1\";\"2\"\n\"3\";\"4\"",
                             "\xEF\xBB\xBF\"a\";\"b\"\r\n\r\n\"1\";\"2\"\r\n\"3\";\"4\"\r\n\r\n",
                             "a;b\r1;2\n3;4"})
        EXPECT_EQ(ParseCsv(text), expected) << text;
}

TEST(Csv, EmptyValuesAndLinesKeepTheirShape)
{
    EXPECT_EQ(ParseCsv(""), std::vector<TCsvRow>{});
    EXPECT_EQ(ParseCsv("\r\n\n"), std::vector<TCsvRow>{});
    EXPECT_EQ(ParseCsv("\"\"\r\n;\r\n"), (std::vector<TCsvRow>{{""}, {"", ""}}));
}

// A quote left open would run every row after it into one value; the text is refused.
TEST(Csv, OddInput)
{
    using Rows = std::vector<TCsvRow>;
    struct Case { const char* text; std::optional<Rows> rows; };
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
    for (const Case& c : cases) EXPECT_EQ(ParseCsv(c.text), c.rows) << c.text;
}

TEST(Csv, NumbersReadBackBitIdentical)
{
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
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        const auto back = ParseCsvNumber(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(v)) << text;
    }
    EXPECT_EQ(FormatCsvNumber(0.1), "0.1");
    EXPECT_EQ(FormatCsvNumber(2500), "2500");
}

TEST(Csv, NumberParsingRejectsWhatIsNotANumber)
{
    EXPECT_EQ(ParseCsvNumber(" 12.5 "), 12.5);
    EXPECT_EQ(ParseCsvNumber("+3e2"), 300.0);
    for (const char* text : {"", " ", "12,5", "1.2.3", "abc", "inf", "nan", "1e999", "0x10", "+-1"})
        EXPECT_FALSE(ParseCsvNumber(text).has_value()) << text;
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
    EXPECT_EQ(text, "\"Datum\";\"Code\"\r\n\"05/03/2024\";\"-7\"\r\n");

    TDataSet back("t", fields);
    EXPECT_EQ(AppendCsvRecords(back, *ParseCsv(text)), std::nullopt);
    EXPECT_EQ(back.FieldByName("Datum").AsDateTime(), EncodeDate(2024, 3, 5));
    EXPECT_EQ(back.FieldByName("Code").AsInteger(), -7);

    const auto error = AppendCsvRecords(back, *ParseCsv("code;x\r\n1;2\r\n40000;3\r\n"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Record, 2u);
    EXPECT_EQ(error->FieldName, "Code");
    EXPECT_EQ(error->Text, "40000");

    // A date the table cannot hold is a wrong value, not a fault that escapes.
    const auto early = AppendCsvRecords(back, *ParseCsv("Datum\r\n05/03/0050\r\n"));
    ASSERT_TRUE(early.has_value());
    EXPECT_EQ(early->FieldName, "Datum");
    EXPECT_EQ(early->Text, "05/03/0050");
}

// Values beyond the header have no field and are dropped; fields without a value stay empty;
// a header alone is a table without rows.
TEST(DataSetCsv, RowsLongerOrShorterThanTheHeader)
{
    const TFieldDef fields[] = {{"ID", TFieldType::Integer}, {"Typ", TFieldType::String},
                                {"Q", TFieldType::Float}};
    TDataSet table("t", fields);
    EXPECT_EQ(AppendCsvRecords(table, *ParseCsv("\"ID\";\"Q\";\"Typ\"\r\n")), std::nullopt);
    EXPECT_EQ(table.RecordCount(), 0u);

    EXPECT_EQ(AppendCsvRecords(table, *ParseCsv("\"q\";\"ID\"\r\n\"2.5\";\"1\";\"K 1\";\"x\"\r\n"
                                                "\"7.5\"\r\n")),
              std::nullopt);
    ASSERT_EQ(table.RecordCount(), 2u);
    const TField& ID = table.FieldByName("ID");
    const TField& Q = table.FieldByName("Q");
    EXPECT_EQ(ID.AsIntegerAt(0), 1);
    EXPECT_EQ(Q.AsFloatAt(0), 2.5);
    EXPECT_TRUE(table.FieldByName("Typ").IsNullAt(0));
    EXPECT_EQ(Q.AsFloatAt(1), 7.5);
    EXPECT_TRUE(ID.IsNullAt(1));
}
