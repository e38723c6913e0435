#include <gtest/gtest.h>

#include <QRect>

#include "module/window_placement.h"

using namespace tolvar;

// A window beside a dialog: on the side that holds it, narrowed to the roomier side where
// that still holds the narrowest width; otherwise across the dialog, but clear of its buttons.
// Never taller than the screen nor beyond it.
TEST(BesideRect, BesideTheDialogOrClearOfItsButtonsAndAlwaysOnTheScreen)
{
    const QRect large(0, 0, 1600, 1000);
    const QRect low(0, 0, 1280, 860);
    const QSize help(820, 680);
    // The help with its frame, and a template manager of 620 px in the middle of the low screen.
    const QSize framed(824, 710);
    const QRect manager(330, 230, 620, 400);
    const struct {
        const char* What;
        QRect Screen;
        QRect Dialog;
        QRect Buttons;
        int Narrowest;
        QSize Size;
        QRect Expected;
    } cases[] = {
        {"right", large, {100, 50, 500, 400}, {}, 400, help, {600, 50, 820, 680}},
        {"left, the right has no room", large, {900, 50, 500, 400}, {}, 400, help,
         {80, 50, 820, 680}},
        {"narrowed to the right", large, {500, 50, 500, 400}, {}, 400, help, {1000, 50, 600, 680}},
        {"narrowed to the left", large, {700, 50, 500, 400}, {}, 400, help, {0, 50, 700, 680}},
        {"too little room on either side, no buttons: full width on the screen", large,
         {400, 50, 900, 400}, {}, 401, help, {0, 50, 820, 680}},
        {"never narrowed below the window's width", large, {500, 50, 500, 400}, {}, 820, help,
         {780, 50, 820, 680}},
        {"low on the screen: moved up to fit", large, {100, 600, 500, 400}, {}, 400, help,
         {600, 320, 820, 680}},
        {"taller than the screen: as tall as it", low, {100, 50, 500, 400}, {}, 400, {820, 900},
         {600, 0, 680, 860}},
        {"no side holds it: above the buttons at the foot", low, manager, {340, 590, 600, 30},
         400, framed, {456, 0, 824, 590}},
        {"no side holds it: below buttons high up", low, manager, {340, 250, 600, 30}, 400,
         framed, {456, 280, 824, 580}},
        {"no side holds it, clear of the buttons already", low, manager, {340, 590, 100, 30},
         400, framed, {456, 150, 824, 710}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BesideRect(c.Dialog, c.Buttons, c.Size, c.Screen, c.Narrowest), c.Expected)
            << c.What;
}
