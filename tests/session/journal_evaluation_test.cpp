#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/record_data_sets.h"
#include "platform/data_set.h"
#include "session/journal_evaluation.h"

namespace tolvar {
namespace {

TEST(JournalEvaluationRows, ResultFileAndRowsOfTheLoadCases)
{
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
