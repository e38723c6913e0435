#include <gtest/gtest.h>

#include <QRect>

#include "module/window_placement.h"

using namespace tolvar;

// A window beside a dialog: on the side that holds it, narrowed to the roomier side where
// that still holds the narrowest width, and otherwise shifted onto the screen at full width.
TEST(BesideRect, TheSideThatHoldsTheWindowElseTheRoomierOneNarrowed)
{
    const QRect screen(0, 0, 1600, 1000);
    const struct {
        const char* What;
        QRect Dialog;
        int Narrowest;
        QRect Expected;
    } cases[] = {
        {"right", {100, 50, 500, 400}, 400, {600, 50, 820, 680}},
        {"left, the right has no room", {900, 50, 500, 400}, 400, {80, 50, 820, 680}},
        {"narrowed to the right", {500, 50, 500, 400}, 400, {1000, 50, 600, 680}},
        {"narrowed to the left", {700, 50, 500, 400}, 400, {0, 50, 700, 680}},
        {"too little room on either side: full width on the screen", {400, 50, 900, 400}, 401,
         {0, 50, 820, 680}},
        {"never narrowed below the window's width", {500, 50, 500, 400}, 820, {780, 50, 820, 680}},
        {"low on the screen: moved up to fit", {100, 600, 500, 400}, 400, {600, 320, 820, 680}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BesideRect(c.Dialog, {820, 680}, screen, c.Narrowest), c.Expected) << c.What;
}
