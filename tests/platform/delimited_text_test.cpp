/*
 * Tests how SplitDelimitedText cuts one row into fields, with ';' as delimiter and '"' as quote,
 * and how its overload reports a quote left open at the row's end. Joining fields with
 * AppendDelimitedField and splitting them again must give back the same fields. Besides the
 * delimiter, runs of blanks, tabs and carriage returns outside quotes also separate fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/delimited_text.h"

using namespace tolvar;

TEST(DelimitedText, SplitsAtDelimitersAndAtBlanksOutsideQuotes)
{
    const struct {
        std::string row;
        std::vector<std::string> fields;
    } cases[] = {
        {"", {}},
        {" \t ", {}},
        {"a;b", {"a", "b"}},
        {"a b;c", {"a", "b", "c"}},
        {"  a ; b  ", {"a", "b"}},
        {"a;;b", {"a", "", "b"}},
        {"a; ;b", {"a", "", "b"}},
        {";a", {"", "a"}},
        {"a;", {"a", ""}},
        {"a; ", {"a"}},
        {R"("a b;c";d)", {"a b;c", "d"}},
        {R"("say ""hi""";x)", {R"(say "hi")", "x"}},
        {R"("";"")", {"", ""}},
        {R"("ab"cd;e)", {"ab", "cd", "e"}},
        {R"("open;rest)", {"open;rest"}},
        {"Kläranlage Süd;ÄÖÜß", {"Kläranlage", "Süd", "ÄÖÜß"}},
        {"a\rb", {"a", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitDelimitedText(c.row, ';', '"'), c.fields) << c.row;
}

// A row cut short inside a quoted field is told as such; everything else closes its quotes.
TEST(DelimitedText, TellsAQuoteLeftOpen)
{
    const struct {
        std::string row;
        bool open;
    } cases[] = {
        {R"("open;rest)", true},
        {R"(a;"b";")", true},
        {R"("say ""hi"")", true},
        {R"("a";"b")", false},
        {R"("say ""hi""")", false},
        {R"("ab"cd;e)", false},
        {R"(a"b;c)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // Starting from the opposite of the expected value proves that the call really sets the
        // flag.
        bool open = !c.open;
        SplitDelimitedText(c.row, ';', '"', open);
        EXPECT_EQ(open, c.open) << c.row;
    }
}

namespace {

std::string Join(const std::vector<std::string>& fields)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) row += ';';
        // Each field is quoted and each quote inside it doubled, so blanks, delimiters and quotes
        // come back intact.
        AppendDelimitedField(row, fields[i], '"');
    }
    return row;
}

}  // namespace

TEST(DelimitedText, JoinedFieldsSplitBackUnchanged)
{
    const std::vector<std::vector<std::string>> cases = {
        {""},
        {"", "", ""},
        {"a b", " lead", "trail ", "semi;colon"},
        {R"(a "quoted" word)", R"(")", R"("")"},
        {"Prüfung ä", "x|y"},
    };
    for (const auto& fields : cases) {
        const std::string row = Join(fields);
        EXPECT_EQ(SplitDelimitedText(row, ';', '"'), fields) << row;
    }
    // The empty last field still gets its own pair of quotes, so the row keeps three fields.
    EXPECT_EQ(Join({"a", R"(b"c)", ""}), R"("a";"b""c";"")");
}
