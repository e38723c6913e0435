#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codec.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "platform/trim.h"

using namespace tolvar;

TEST(SplitLines, EndsLinesAtLineFeedsAndDropsTheCarriageReturnBeforeThem)
{
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\rb\n", {"a\rb"}},
        {"\r\n", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(FormatText, FillsNumberedPlaceHoldersAndKeepsTheRest)
{
    const struct {
        const char* pattern;
        std::string text;
    } cases[] = {
        {"Datei '%1', Zeile %2.", "Datei 'a.vda', Zeile 7."},
        {"%2 vor %1", "7 vor a.vda"},
        {"%1%2%1", "a.vda7a.vda"},
        {"100% %3 %0 %", "100% %3 %0 %"},
        {"%%1 %10", "%a.vda a.vda0"},
        {"ohne", "ohne"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatText(c.pattern, {"a.vda", "7"}), c.text) << c.pattern;
}

TEST(Trim, BlanksAreControlCharactersAndSpacesWhereCharsTrimOnlyWhatIsNamed)
{
    EXPECT_EQ(TrimBlanks("\t a b\r\n"), "a b");
    EXPECT_EQ(TrimBlanks(" \t "), "");
    EXPECT_EQ(TrimChars("  a\t ", " "), "a\t");
    EXPECT_EQ(TrimChars(" \ta b\t", " \t"), "a b");
    EXPECT_EQ(TrimChars("   ", " "), "");
}

TEST(SubChars, CountsCharactersNotBytes)
{
    EXPECT_EQ(SubChars("Größe", 0, 3), "Grö");
    EXPECT_EQ(SubChars("Größe", 2, 2), "öß");
    EXPECT_EQ(SubChars("Größe", 4, 9), "e");
    EXPECT_EQ(SubChars("Größe", 5, 1), "");
}
