/*
 * Checks the 16-byte and hexadecimal forms of a stored window rectangle and how ClampWindowRect
 * brings it back onto a screen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shell_core/window_rect.h"

using namespace tolvar;

namespace {

TEST(WindowRect, SixteenBytesLittleEndianEachEdge)
{
    const TWindowRect rect{-8, 20, 1000, 700};
    const std::string bytes = EncodeWindowRect(rect);
    ASSERT_EQ(bytes.size(), 16u);
    // Each edge is a 32-bit little-endian integer: left -8 gives F8 FF FF FF, bottom 700 gives BC
    // 02 00 00.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xF8\xFF\xFF\xFF", 4));
    EXPECT_EQ(bytes.substr(12, 4), std::string("\xBC\x02\x00\x00", 4));
    EXPECT_EQ(DecodeWindowRect(bytes), rect);
    // Only exactly 16 bytes decode; one byte more or fewer gives nullopt.
    EXPECT_EQ(DecodeWindowRect(bytes + "x"), std::nullopt);
    EXPECT_EQ(DecodeWindowRect(bytes.substr(0, 15)), std::nullopt);

    // In the settings file the bytes are hexadecimal digits.
    EXPECT_EQ(WindowRectText(rect), "F8FFFFFF14000000E8030000BC020000");
    EXPECT_EQ(WindowRectFromText("f8ffffff14000000e8030000bc020000"), rect);
    // Text is read in either case but must be exactly 32 hex digits.
    for (const char* bad : {"", "F8FFFFFF14000000E8030000BC0200", "F8FFFFFF14000000E8030000BC0200XY"})
        EXPECT_EQ(WindowRectFromText(bad), std::nullopt) << bad;
}

TEST(WindowRect, ComesBackOnTheScreen)
{
    const TWindowRect screen{0, 0, 1280, 1024};
    struct TCase {
        TWindowRect Stored, Shown;
    };
    // A rectangle that fits keeps its size and is pushed inside: 921 by 665 at 2000,1500 moves to
    // 1280-921=359 and 1024-665=359; one too large or inverted gives the whole screen.
    const TCase cases[] = {
        {{100, 50, 1021, 715}, {100, 50, 1021, 715}},        // fits
        {{2000, 1500, 2921, 2165}, {359, 359, 1280, 1024}},  // on a screen that is gone
        {{-500, -40, 421, 625}, {0, 0, 921, 665}},
        {{0, 0, 4000, 3000}, {0, 0, 1280, 1024}},            // larger than the screen
        {{300, 300, 200, 200}, {0, 0, 1280, 1024}},          // inverted
    };
    for (const TCase& c : cases) EXPECT_EQ(ClampWindowRect(c.Stored, screen), c.Shown);
}

}  // namespace
