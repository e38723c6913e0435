/*
 * Checks how ReadJournalDays turns a semicolon journal into days and how EvaluateJournalDays makes
 * five rows from them: a design row from 85th percentiles, the cold and heavy 14-day windows, the
 * flow-weighted mean and the light window; JournalResultText writes these rows as JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/error.h"
#include "tools/journal_statistics.h"

namespace tolvar {
namespace {

using V = TJournalValue;

// Every data line follows this field order, and missing trailing fields count as empty.
constexpr const char* Header = "Datum;Code;Temp;Qd;QtMin;QtMax;CCSB;SCSB;CN;SNH4;SNO3;CP\r\n";

// Three days with different inflows, a gap in the nitrogen and one in the temperature, so
// that a plain mean of concentrations and a flow-weighted one differ.
std::string ThreeDays()
{
    // Daily loads in kg are inflow times concentration over 1000: COD 500, 400 and 300, and
    // nitrogen 50 and 60 on the first and third day.
    return std::string(Header) +
           "01.03.2026;0;10;1000;20;80;500;;50;;;\r\n"
           "\"02.03.2026\";1;14,0;2000;30;90;200;;;;;\r\n"
           "03.03.2026;2;;1000;10;70;300;;60;;;8,5\r\n";
}

TEST(JournalDays, ReadsValuesWithEitherSeparatorAndSkipsWhatDoesNotCount)
{
    const std::string text = std::string(Header) +
                             "\"01.03.2026\";0;12,5;1000.5;;;400;;;;;\r\n"
                             "02.03.2026;;;;;;;;;;;\r\n"             // blanked by the filter
                             "\"02.03.202;;;;;;;;;;;\r\n"             // blanked, quoted date
                             "03.03.2026;3;12;900;;;400;;;;;\r\n"   // excluded, not filtered
                             "\r\n"
                             "04.03.2026;0;11\r\n"                  // no inflow
                             "05.03.2026;0;10;800\r\n";
    // Only the first and last lines count; the blanked lines, code 3, the empty line and the line
    // without inflow are dropped.
    const std::vector<TJournalDay> days = ReadJournalDays(text);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].Date, "01.03.2026");
    // A decimal comma and a decimal point are both read, and the quotes around a date are removed.
    EXPECT_DOUBLE_EQ(*days[0][V::Temp], 12.5);
    EXPECT_DOUBLE_EQ(*days[0][V::Qd], 1000.5);
    EXPECT_FALSE(days[0][V::QtMin]);
    EXPECT_DOUBLE_EQ(*days[0][V::CCSB], 400);
    EXPECT_EQ(days[1].Date, "05.03.2026");
    EXPECT_FALSE(days[1][V::CCSB]);
}

TEST(JournalDays, AValueThatIsNoNumberNamesItsLine)
{
    try {
        ReadJournalDays(std::string(Header) + "01.03.2026;0;12;1000\r\n02.03.2026;0;n.b.;900\r\n");
        FAIL() << "no error";
    } catch (const EUserError& error) {
        EXPECT_STREQ(error.what(), "Zeile 3: 'n.b.' ist keine gültige Zahl.");
    }
}

TEST(JournalEvaluation, MeanRowWeighsConcentrationsWithTheInflow)
{
    const std::vector<TJournalRow> rows = EvaluateJournalDays(ReadJournalDays(ThreeDays()));
    ASSERT_EQ(rows.size(), 5u);
    const TJournalRow& mean = rows[3];
    EXPECT_EQ(mean.Id, 4);
    EXPECT_EQ(mean.Days, 3u);
    // Mean inflow is 4000 m³ over 3 days; temperature and phosphorus are plain means of the days
    // that have them.
    EXPECT_DOUBLE_EQ(*mean.Qd, 4000.0 / 3);
    EXPECT_DOUBLE_EQ(*mean.Temp, 12);            // the day without temperature left out
    EXPECT_DOUBLE_EQ(*mean.QtMin, 10);
    EXPECT_DOUBLE_EQ(*mean.QtMax, 90);
    EXPECT_DOUBLE_EQ(*mean.CCSB, 300);           // 1200 kg / 4000 m³
    EXPECT_DOUBLE_EQ(*mean.CN, 55);              // 110 kg / 2000 m³ of the days measured
    EXPECT_DOUBLE_EQ(*mean.CP, 8.5);
    EXPECT_FALSE(mean.SCSB);
    // Mean loads are averaged over the days measured: 1200 kg / 3 = 400, 110 kg / 2 = 55.
    EXPECT_DOUBLE_EQ(*mean.BdCSB, 400);
    EXPECT_DOUBLE_EQ(*mean.BdN, 55);
    EXPECT_DOUBLE_EQ(*mean.BdP, 8.5);
}

TEST(JournalEvaluation, DesignRowTakesThe85thPercentileOfTheDailyLoads)
{
    const TJournalRow design = EvaluateJournalDays(ReadJournalDays(ThreeDays()))[0];
    EXPECT_EQ(design.Id, 1);
    // COD loads 300, 400, 500 kg/d: rank 1.7 between 400 and 500.
    EXPECT_DOUBLE_EQ(*design.BdCSB, 470);
    // The design concentration is the design load over the mean inflow.
    EXPECT_DOUBLE_EQ(*design.CCSB, 470 * 1000 / (4000.0 / 3));
    // Nitrogen loads 50 and 60 kg/d on days of 1000 m³.
    EXPECT_DOUBLE_EQ(*design.BdN, 58.5);
    EXPECT_DOUBLE_EQ(*design.CN, 58.5);
    // The rank is 0.85 times one less than the count into the sorted values: 0,10,20,30,40 gives
    // rank 3.4, so 30 plus 0.4 of 10 = 34; a single value is returned as it is.
    EXPECT_DOUBLE_EQ(Percentile85({7}), 7);
    EXPECT_DOUBLE_EQ(Percentile85({10, 0, 20, 30, 40}), 34);
}

TEST(JournalEvaluation, WindowsOfFourteenDaysPickTheirExtremes)
{
    // Days 1 to 15 of 1000 m³: day 1 is warm and light, day 15 cold and heavy.
    std::string text = Header;
    for (int day = 1; day <= 15; ++day) {
        const char* temp = day == 15 ? "5" : "12";
        const char* cod = day == 1 ? "200" : day == 15 ? "1800" : "400";
        text += std::to_string(day) + ";0;" + temp + ";1000;;;" + cod + "\r\n";
    }
    const std::vector<TJournalRow> rows = EvaluateJournalDays(ReadJournalDays(text));
    const TJournalRow& cold = rows[1];
    // The cold window is days 2 to 15, which takes in day 15 at 5 degrees.
    EXPECT_EQ(cold.From, "2");
    EXPECT_EQ(cold.To, "15");
    EXPECT_DOUBLE_EQ(*cold.Temp, (13 * 12 + 5) / 14.0);
    const TJournalRow& heavy = rows[2];
    EXPECT_EQ(heavy.From, "2");
    // Heavy window: 13 days of 400 kg plus 1800 kg gives 7000 kg over 14 days, which is 500 g/m³
    // at 1000 m³ a day.
    EXPECT_DOUBLE_EQ(*heavy.BdCSB, 7000 / 14.0);
    EXPECT_DOUBLE_EQ(*heavy.CCSB, 500);
    const TJournalRow& light = rows[4];
    EXPECT_EQ(light.Id, 5);
    EXPECT_EQ(light.From, "1");
    EXPECT_EQ(light.To, "14");
    // The light window keeps day 1 at 200 kg and leaves out day 15: 200 + 13 × 400 = 5400.
    EXPECT_DOUBLE_EQ(*light.BdCSB, 5400 / 14.0);
    EXPECT_EQ(rows[3].Days, 15u);
}

TEST(JournalEvaluation, AJournalWithoutDaysIsRefused)
{
    // A journal whose only day is blanked leaves no day and is refused.
    EXPECT_THROW(EvaluateJournalDays(ReadJournalDays(std::string(Header) + "01.03.2026;;;;;;;;;;;\r\n")),
                 EUserError);
}

TEST(JournalEvaluation, ResultIsOneLineOfJsonNumbersInRowOrder)
{
    const std::string text = JournalResultText(EvaluateJournalDays(ReadJournalDays(ThreeDays())));
    ASSERT_EQ(text.find("\r\n"), text.size() - 2);
    const auto rows = nlohmann::json::parse(text);
    ASSERT_EQ(rows.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[i]["Id"], i + 1);
    EXPECT_TRUE(rows[3]["CCSB"].is_number());
    EXPECT_EQ(rows[3]["CCSB"], 300.0);
    // The concentration is also written under the key with a leading underscore, and a value
    // without data is JSON null.
    EXPECT_EQ(rows[3]["_CN"], rows[3]["CN"]);
    EXPECT_TRUE(rows[3]["SCSB"].is_null());
}

}  // namespace
}  // namespace tolvar
