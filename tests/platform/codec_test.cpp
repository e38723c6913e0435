#include <gtest/gtest.h>

#include <algorithm>

#include "platform/codec.h"

using namespace tolvar;

TEST(Codec, EveryWin1252ByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all += char(b);
    const std::string utf8 = Win1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToWin1252(utf8), all);
    // Each byte also at every place of a text read eight bytes at a time where it is ASCII.
    for (int b = 0; b < 256; ++b) {
        for (std::size_t place = 0; place < 17; ++place) {
            std::string text = "Nachklaerbecken 2";
            text[place] = char(b);
            ASSERT_EQ(Utf8ToWin1252(Win1252ToUtf8(text)), text) << b << " at " << place;
        }
    }
}

TEST(Codec, KnownCharacters)
{
    struct Case { std::string win; std::string utf8; };
    const Case cases[] = {
        {"Bel\xFC" "ft.", "Belüft."},
        {"\x80", "€"},
        {"\xDF\xC4\xD6\xDC", "ßÄÖÜ"},
        {"\x84\x93", "„“"},
        {"\x81", "\xC2\x81"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Win1252ToUtf8(c.win), c.utf8);
        EXPECT_EQ(Utf8ToWin1252(c.utf8), c.win);
    }
}

TEST(Codec, UnencodableAndMalformedBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToWin1252("a✓b"), "a?b");
    EXPECT_EQ(Utf8ToWin1252("a\xC3"), "a?");
    EXPECT_EQ(Utf8ToWin1252("\xF0\x9F\x98\x80"), "?");
}

// Into a fixed buffer: cut where it is full, also in the middle of a run of ASCII.
TEST(Codec, ConversionIntoABufferStopsWhereItIsFull)
{
    const std::string text = "Kläranlage Süd, Nachklärbecken 2";
    const std::string whole = Utf8ToWin1252(text);
    ASSERT_EQ(whole.size(), 32u);
    for (const std::size_t capacity : {0u, 3u, 7u, 12u, 31u, 32u, 40u}) {
        SCOPED_TRACE(capacity);
        std::string buffer(capacity, '#');
        const std::size_t written = Utf8ToWin1252(text, buffer);
        EXPECT_EQ(written, std::min<std::size_t>(capacity, whole.size()));
        EXPECT_EQ(buffer.substr(0, written), whole.substr(0, written));
        EXPECT_EQ(buffer.substr(written), std::string(capacity - written, '#'));
    }
}

TEST(Codec, DecodeTextChoosesTheEncodingByValidity)
{
    EXPECT_EQ(DecodeText("K\xE4se"), "Käse");
    EXPECT_EQ(DecodeText("Käse"), "Käse");
    EXPECT_EQ(DecodeText("\xEF\xBB\xBFKäse"), "Käse");
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));       // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));   // surrogate
}

TEST(Codec, CharacterCounting)
{
    EXPECT_EQ(Utf8Length("Kläranlage"), 10u);
    EXPECT_EQ(Utf32ToUtf8(Utf8ToUtf32("€ä")), "€ä");
    EXPECT_EQ(Utf8ToUtf32("Kä").size(), 2u);
}
