/*
 * Tests that ParseDD, which reads daily values given as JSON into the dD data set, refuses a whole
 * text when any number lies beyond the allowed range. The message must start by naming the record
 * and the field, and the rows held before the call must stay unchanged. Fifteen-digit values are
 * shown to pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/journal_result.h"
#include "data/record_data_sets.h"
#include "platform/error.h"

using namespace tolvar;

namespace {

// Turns each record into one line of field texts, each followed by a semicolon, so that two
// snapshots compare as whole tables.
std::vector<std::string> Rows(const TDataSet& set)
{
    std::vector<std::string> rows;
    for (std::size_t row = 0; row < set.RecordCount(); ++row) {
        std::string text;
        for (std::size_t i = 0; i < set.FieldCount(); ++i) text += set.Fields(i).AsStringAt(row) + ";";
        rows.push_back(text);
    }
    return rows;
}

}  // namespace

// The daily values go into a load case's inputs; a number that no plant reaches was taken and
// only the save of the calculation refused it.
TEST(JournalResult, ANumberThatNoPlantReachesRefusesTheWholeResult)
{
    // Each text holds one value out of range. The lower-case key "temp" is matched to the field
    // Temp. A nested Rows entry and the entry of a second array both count as record 2, so
    // numbering runs through every record read.
    const struct {
        const char* text;
        const char* said;
    } cases[] = {
        {R"([{"Id":1,"Qd":5000},{"Id":2,"Qd":1.2e18}])", "Datensatz 2: 1,2E18 ist kein gültiger Wert für Feld 'Qd'"},
        {R"([{"Id":1,"temp":1e300}])", "Datensatz 1: 1E300 ist kein gültiger Wert für Feld 'Temp'"},
        {R"([{"Id":1,"CCSB":"-1E15"}])", "Datensatz 1: -1E15 ist kein gültiger Wert für Feld 'CCSB'"},
        {R"([{"Id":1,"Rows":[{"SNH4":1e16}]}])", "Datensatz 2: 1E16 ist kein gültiger Wert für Feld 'SNH4'"},
        {R"([{"Id":1}] [{"BdP":1e20}])", "Datensatz 2: 1E20 ist kein gültiger Wert für Feld 'BdP'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TDataSet dD{"dD", DailyValueFields()};
        // A valid row is loaded first, so the check at the end can see that a refused text left it
        // in place.
        ASSERT_TRUE(ParseDD(R"([{"Id":7,"Qd":300}])", dD));
        const std::vector<std::string> before = Rows(dD);
        try {
            (void)ParseDD(c.text, dD);
            ADD_FAILURE() << "taken";
        } catch (const EUserError& e) {
            // rfind with position 0 matches only at the start, so a result of 0 means the message
            // begins with the expected text.
            EXPECT_EQ(std::string(e.what()).rfind(c.said, 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find("keine Anlage erreicht"), std::string::npos);
        }
        EXPECT_EQ(Rows(dD), before);
    }

    TDataSet dD{"dD", DailyValueFields()};
    // 999999999999999 lies below 2^53, so a double holds it exactly and the comparison can be
    // exact.
    ASSERT_TRUE(ParseDD(R"([{"Id":1,"Qd":999999999999999,"Temp":-999999999999999}])", dD));
    EXPECT_EQ(dD.FieldByName("Qd").AsFloatAt(0), 999999999999999.0);
}
