/*
 * Checks how the first value a calculation file cannot hold is located and reported, starting from
 * a sample record that holds none. Each case spoils one or two values in a copy. It then checks
 * whether an input or a result was found, on which page and under which field name. It also checks
 * that the message names the caption, the page title and the limit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/record_check.h"
#include "session/a131_pages.h"
#include "session/a131_session.h"
#include "session/unsound_place.h"

using namespace tolvar;

namespace {

// Reads the sample file from the examples directory through a session and returns the session's
// record.
TData Example()
{
    TA131Session session("");
    session.ReadData(std::string(TOLVAR_EXAMPLES) + "/Beispiel_20000_Denitrifikation.gde");
    return session.Record();
}

}  // namespace

// Each number a calculation file cannot hold is named where the dialog shows it: inputs
// before results, an input by the page it is typed on, a result by the page that shows it.
TEST(UnsoundPlace, NamedWhereThePagesShowIt)
{
    const TData example = Example();
    ASSERT_EQ(FirstUnsoundField(example), std::nullopt);
    EXPECT_EQ(FirstUnsoundPlace(example), std::nullopt);

    struct TCase {
        const char* What;
        std::function<void(TData&)> Spoil;
        bool Input;
        int Page;
        std::string_view Name;
    };
    // The spoiled process factor is a result, so when an input is spoiled at the same time, the
    // input is named. A value shown on no page gets page -1 and an empty caption.
    const TCase cases[] = {
        {"inflow of the design case", [](TData& d) { d.L[0].QD = 1e20; }, true, 6, "edQD"},
        {"inflow of the special case", [](TData& d) { d.L[3].QD = -1e15; }, true, 12, "edQD"},
        {"tank volume", [](TData& d) { d.F.VBB = 1e16; }, true, 9, "VarVBB"},
        {"input before result", [](TData& d) { d.L[0].PF = 1e20; d.A.hE = 1e20; }, true, 23,
         "VarhD"},
        {"process factor", [](TData& d) { d.L[0].PF = 1e20; }, false, 9, ""},
        {"coupling power", [](TData& d) { d.A.Pk = 1e16; }, false, 25, ""},
        {"shown on no page", [](TData& d) { d.P.aTh = 1e16; }, false, -1, ""},
    };
    for (const TCase& c : cases) {
        TData data = example;
        c.Spoil(data);
        const std::optional<TUnsoundPlace> place = FirstUnsoundPlace(data);
        ASSERT_TRUE(place) << c.What;
        EXPECT_EQ(place->Input, c.Input) << c.What;
        EXPECT_EQ(place->Page, c.Page) << c.What;
        EXPECT_EQ(place->Name, c.Name) << c.What;
        EXPECT_EQ(place->Caption.empty(), c.Page < 0) << c.What;
        EXPECT_EQ(place->Caption.find('<'), std::string::npos) << place->Caption;
        const std::string message = UnsoundPlaceMessage(*place);
        // The message states the limit as 1E15, whether the value is too large or too negative.
        EXPECT_NE(message.find("1E15"), std::string::npos) << message;
        if (c.Page >= 0) {
            EXPECT_NE(message.find("'" + place->Caption + "'"), std::string::npos) << message;
            EXPECT_NE(message.find(A131Pages()[static_cast<std::size_t>(c.Page)].Title),
                      std::string::npos)
                << message;
        }
    }
}
