/*
 * Tests that TData and TLoadCase keep the file format's byte sizes, that TShortString stores UTF-8
 * text as one Windows-1252 byte per character with a 255-character limit and '?' for unmappable
 * characters, that storing identical text again leaves every byte unchanged, and that SameRecord
 * compares whole records.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/record.h"

using namespace tolvar;

TEST(Record, HasTheSizeOfTheFileFormat)
{
    // Any change to a field or its padding shows up here as a size mismatch.
    EXPECT_EQ(sizeof(TData), 13168u);
    EXPECT_EQ(sizeof(TLoadCase), 1472u);
}

TEST(ShortString, StoresUmlautsAsSingleWindows1252Bytes)
{
    TShortString text{};
    text.Set("Sonderlastfall für Belüftung ß€");
    // 31 characters in 31 bytes: ü becomes 0xFC, ß 0xDF and € 0x80.
    ASSERT_EQ(text.Length, 31);
    EXPECT_EQ(std::string(text.Chars, 31), "Sonderlastfall f\xFCr Bel\xFC" "ftung \xDF\x80");
    EXPECT_EQ(text.Get(), "Sonderlastfall für Belüftung ß€");
}

TEST(ShortString, ReplacesWhatWindows1252LacksWithQuestionMarks)
{
    TShortString text{};
    text.Set("a✓b");
    EXPECT_EQ(text.Get(), "a?b");
}

TEST(ShortString, CutsAfter255Characters)
{
    // Multi-byte UTF-8 characters count once each.
    const std::string exact = std::string(254, 'x') + "ä";
    TShortString text{};
    text.Set(exact);
    EXPECT_EQ(text.Length, 255);
    EXPECT_EQ(text.Get(), exact);

    // 254 plus three umlauts makes 257 characters, so only ä fits and ö, ü are dropped.
    text.Set(std::string(254, 'y') + "äöü");
    EXPECT_EQ(text.Length, 255);
    EXPECT_EQ(text.Get(), std::string(254, 'y') + "ä");
}

TEST(ShortString, StoringTheSameTextAgainChangesNoByte)
{
    // Bytes past the length are not significant; a file may carry anything there.
    TShortString text;
    // Filling with 0x5A makes the bytes past the length non-zero, so memcmp catches any difference
    // between the two Set calls.
    std::memset(&text, 0x5A, sizeof text);
    text.Set("Bemessung");
    TShortString again = text;
    again.Set("Bemessung");
    EXPECT_EQ(std::memcmp(&text, &again, sizeof text), 0);
    EXPECT_EQ(text.Get(), "Bemessung");

    text.Set("");
    EXPECT_EQ(text.Length, 0);
    EXPECT_EQ(text.Get(), "");
}

TEST(Record, SameRecordComparesEveryByte)
{
    TData a{};
    TData b{};
    EXPECT_TRUE(SameRecord(a, b));
    b.P.Reserved312[23] = 1;  // the last byte of the record
    EXPECT_FALSE(SameRecord(a, b));
}
