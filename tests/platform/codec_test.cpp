/*
 * Tests the codec that converts between Windows-1252 and UTF-8, decodes text of unknown encoding
 * into UTF-8, and tells UTF-16 and UTF-32 apart from other bytes. The tests start with round trips
 * and characters with known codes. They then cover replacing what cannot be encoded and writing
 * into a fixed-size buffer. They end with choosing the encoding by byte order mark and validity,
 * and with counting characters. Each test builds its own input and shares no state, so the tests
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/codec.h"

using namespace tolvar;

TEST(Codec, EveryWin1252ByteSurvivesTheRoundTrip)
{
    // Holds every byte value from 0 to 255, so the round trip covers the whole code page,
    // including 0x81, which has no character of its own.
    std::string all;
    for (int b = 0; b < 256; ++b) all += char(b);
    const std::string utf8 = Win1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToWin1252(utf8), all);
    // Each byte also at every place of a text read eight bytes at a time where it is ASCII.
    for (int b = 0; b < 256; ++b) {
        // 17 is the length of "Nachklaerbecken 2", so each byte replaces each position in turn,
        // including the first, the last and every place inside an eight-byte block.
        for (std::size_t place = 0; place < 17; ++place) {
            std::string text = "Nachklaerbecken 2";
            text[place] = char(b);
            // ASSERT stops at the first failing combination, so one fault gives one message naming
            // the byte and its place rather than thousands.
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
    // Each case is checked in both directions, so these characters map one to one. 0x81 travels as
    // the control character U+0081, the bytes C2 81.
    for (const auto& c : cases) {
        EXPECT_EQ(Win1252ToUtf8(c.win), c.utf8);
        EXPECT_EQ(Utf8ToWin1252(c.utf8), c.win);
    }
}

TEST(Codec, UnencodableAndMalformedBecomeQuestionMarks)
{
    // A character outside the code page, a cut-off sequence and a whole four-byte character each
    // become a single question mark.
    EXPECT_EQ(Utf8ToWin1252("a✓b"), "a?b");
    EXPECT_EQ(Utf8ToWin1252("a\xC3"), "a?");
    EXPECT_EQ(Utf8ToWin1252("\xF0\x9F\x98\x80"), "?");
}

// Into a fixed buffer: cut where it is full, also in the middle of a run of ASCII.
TEST(Codec, ConversionIntoABufferStopsWhereItIsFull)
{
    const std::string text = "Kläranlage Süd, Nachklärbecken 2";
    const std::string whole = Utf8ToWin1252(text);
    // 32 bytes: the text has 32 characters, and each of its three umlauts takes two bytes in UTF-8
    // but one in Windows-1252.
    ASSERT_EQ(whole.size(), 32u);
    // 0 writes nothing, 7 and 12 cut inside ASCII runs, 31 is one short, 32 is exact, and 40
    // leaves bytes over.
    for (const std::size_t capacity : {0u, 3u, 7u, 12u, 31u, 32u, 40u}) {
        SCOPED_TRACE(capacity);
        // The '#' filler shows whether anything is written past the returned count.
        std::string buffer(capacity, '#');
        const std::size_t written = Utf8ToWin1252(text, buffer);
        EXPECT_EQ(written, std::min<std::size_t>(capacity, whole.size()));
        EXPECT_EQ(buffer.substr(0, written), whole.substr(0, written));
        EXPECT_EQ(buffer.substr(written), std::string(capacity - written, '#'));
    }
}

TEST(Codec, DecodeTextChoosesTheEncodingByValidity)
{
    // E4 alone is invalid UTF-8 and is read as Windows-1252. Valid UTF-8 is kept as it is, and a
    // leading UTF-8 mark is dropped.
    EXPECT_EQ(DecodeText("K\xE4se"), "Käse");
    EXPECT_EQ(DecodeText("Käse"), "Käse");
    EXPECT_EQ(DecodeText("\xEF\xBB\xBFKäse"), "Käse");
    // Windows-1252 that is valid UTF-8 as well: where this program writes UTF-8 itself without
    // the mark, UTF-8; elsewhere told by its characters.
    EXPECT_EQ(DecodeText("Ma\xDF\xB2"), "Maß²");
    // DF B2 is also valid UTF-8 for U+07F2. By default its characters decide and Windows-1252
    // wins, while TUnmarkedText::Utf8 or a mark forces UTF-8.
    EXPECT_EQ(DecodeText("Ma\xDF\xB2", TUnmarkedText::Utf8), "Ma\u07F2");
    EXPECT_EQ(DecodeText("\xEF\xBB\xBFMa\xDF\xB2"), "Ma\u07F2");
    // Validation also refuses overlong forms and encoded surrogates, although their lead and
    // continuation bytes look well formed.
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));       // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));   // surrogate
}

// UTF-16 code units as bytes in either order, with or without the byte order mark.
std::string Utf16(std::u16string_view units, bool bigEndian, bool mark = true)
{
    // The mark is FE FF for big endian and FF FE for little endian. Each unit is split into its
    // high and low byte and written high first for big endian.
    std::string bytes;
    if (mark) bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : units) {
        const char high = char(unit >> 8), low = char(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

TEST(Codec, Utf16WithAByteOrderMarkIsDecodedInEitherOrder)
{
    const struct {
        const char* what;
        std::u16string units;
        std::string utf8;
    } cases[] = {
        {"letters, umlauts, euro", u"Maß² = 3 €\r\n", "Maß² = 3 €\r\n"},
        {"a pair of surrogates", u"a\U0001F600b", "a\U0001F600b"},
        {"a high surrogate alone", u"a\xD83D" u"b", "a\uFFFDb"},
        {"a low surrogate alone, at the end", u"a\xDE00", "a\uFFFD"},
        {"the mark alone", u"", ""},
    };
    for (const auto& c : cases) {
        for (const bool bigEndian : {false, true}) {
            EXPECT_EQ(DecodeText(Utf16(c.units, bigEndian)), c.utf8) << c.what << bigEndian;
            std::string converted;
            // The overload that also takes a string must return the same text as the plain one.
            EXPECT_EQ(DecodeText(Utf16(c.units, bigEndian), converted), c.utf8) << c.what;
        }
    }
    // A byte left over at the end of the file.
    EXPECT_EQ(DecodeText(Utf16(u"ab", false) + "c"), "ab\uFFFD");
    // A UTF-8 mark goes also before bytes that are no UTF-8.
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF" "K\xE4se;1"), "Käse;1");
}

TEST(Codec, Utf16WithoutAByteOrderMarkIsToldFromOtherBytes)
{
    const struct {
        const char* what;
        std::string bytes;
        bool utf16;
    } cases[] = {
        {"little endian", Utf16(u"QD;1234,5\r\nKläranlage\r\n", false, false), true},
        {"big endian", Utf16(u"QD;1234,5\r\n", true, false), true},
        {"one letter", Utf16(u"A", false, false), true},
        {"with a few characters beyond Latin-1",
         Utf16(u"Preis 5 € – „Becken“ Länge 20 m, Breite 10 m", false, false), true},
        {"with its mark", Utf16(u"QD;1234,5", false), false},
        {"empty", "", false},
        {"UTF-8", "Kläranlage;1\r\n", false},
        {"Windows-1252 with a stray zero byte", std::string("K\xE4se\0;1\r\n", 10), false},
        {"a binary table of an earlier version",
         std::string("\x01\x00\x00\x00SelectedBlowers\x00\x11\x00ID\x00\x04\x00\x00\x00", 29), false},
        {"zeros in every place", std::string(64, '\0'), false},
    };
    // Only unmarked text counts. Marked UTF-16 returns false because its mark already identifies
    // it, and stray zero bytes, a binary table or all zeros must not be taken for UTF-16.
    for (const auto& c : cases) EXPECT_EQ(IsUnmarkedUtf16(c.bytes), c.utf16) << c.what;
}

// UTF-32 is told with its mark and without, and never taken for UTF-16, binary tables or text
// with a stray zero byte.
TEST(Codec, Utf32IsToldFromOtherBytes)
{
    // Writes each code point as four bytes, shifting by 8*k for little endian and by 8*(3-k) for
    // big endian.
    const auto utf32 = [](std::u32string_view text, bool bigEndian) {
        std::string bytes;
        for (const char32_t c : text)
            for (int k = 0; k < 4; ++k) bytes += char(c >> 8 * (bigEndian ? 3 - k : k));
        return bytes;
    };
    const struct {
        const char* what;
        std::string bytes;
        bool utf32;
    } cases[] = {
        {"little endian with its mark", utf32(U"\uFEFFQD;1", false), true},
        {"big endian with its mark", utf32(U"\uFEFFQD;1", true), true},
        {"little endian", utf32(U"QD;1234,5\r\nKläranlage € 😀\r\n", false), true},
        {"big endian", utf32(U"QD;1\r\n", true), true},
        {"one letter", utf32(U"A", false), true},
        {"UTF-16 with its mark", Utf16(u"QD;1234,5", false), false},
        {"UTF-16 without a mark", Utf16(u"QD;1234,5", false, false), false},
        {"UTF-16 of characters beyond Latin-1", Utf16(u"€€€€", true, false), false},
        {"empty", "", false},
        {"UTF-8", "Kläranlage;1\r\n", false},
        {"a binary table of an earlier version",
         std::string("\x01\x00\x00\x00SelectedBlowers\x00\x11\x00ID\x00\x04\x00\x00\x00", 29), false},
        {"zeros in every place", std::string(64, '\0'), false},
    };
    // Covers both directions: UTF-32 with and without its mark is recognized, and UTF-16 or stray
    // zero bytes never count as UTF-32.
    for (const auto& c : cases) EXPECT_EQ(IsUtf32(c.bytes), c.utf32) << c.what;
}

TEST(Codec, CharacterCounting)
{
    EXPECT_EQ(Utf8Length("Kläranlage"), 10u);
    EXPECT_EQ(Utf32ToUtf8(Utf8ToUtf32("€ä")), "€ä");
    // One element per character, so "Kä" gives 2 although its UTF-8 is 3 bytes.
    EXPECT_EQ(Utf8ToUtf32("Kä").size(), 2u);
}
