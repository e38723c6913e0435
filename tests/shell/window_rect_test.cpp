/*
 * Checks the window-rectangle encoding and its correction back onto the screen, the
 * calculation-file name and first-byte tests, and that the main form keeps its rectangle in the
 * settings file across runs. The codec turns four edges into sixteen bytes and those into
 * hexadecimal text. The main-form tests start the form through MainFormFixture, close it and read
 * the settings file it left behind.
 */
#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "platform/ini_file.h"

#include "shell/calc_file_check.h"
#include "module/a131_dlg.h"
#include "shell/main_form_fixture.h"
#include "shell/window_rect.h"

using namespace tolvar;

namespace {

TEST(WindowRect, SixteenBytesLittleEndianEachEdge)
{
    // Each edge is a 32-bit little-endian value: -8 gives F8 FF FF FF and 700 gives BC 02 00 00.
    // Decoding takes exactly sixteen bytes; one more or one fewer gives nullopt.
    const TWindowRect rect{-8, 20, 1000, 700};
    const std::string bytes = EncodeWindowRect(rect);
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xF8\xFF\xFF\xFF", 4));
    EXPECT_EQ(bytes.substr(12, 4), std::string("\xBC\x02\x00\x00", 4));
    EXPECT_EQ(DecodeWindowRect(bytes), rect);
    EXPECT_EQ(DecodeWindowRect(bytes + "x"), std::nullopt);
    EXPECT_EQ(DecodeWindowRect(bytes.substr(0, 15)), std::nullopt);

    // In the settings file the bytes are hexadecimal digits.
    EXPECT_EQ(WindowRectText(rect), "F8FFFFFF14000000E8030000BC020000");
    // Reading accepts lower-case digits; empty text, too few digits or non-hex digits give
    // nullopt.
    EXPECT_EQ(WindowRectFromText("f8ffffff14000000e8030000bc020000"), rect);
    for (const char* bad : {"", "F8FFFFFF14000000E8030000BC0200", "F8FFFFFF14000000E8030000BC0200XY"})
        EXPECT_EQ(WindowRectFromText(bad), std::nullopt) << bad;
}

TEST(WindowRect, ComesBackOnTheScreen)
{
    const TWindowRect screen{0, 0, 1280, 1024};
    struct TCase {
        TWindowRect Stored, Shown;
    };
    // A rectangle that does not fit is moved back by its own size: 921 by 665 placed at 2000,1500
    // ends flush with the far edges at 359,359. One larger than the screen, or with right and
    // bottom before left and top, becomes the whole screen.
    const TCase cases[] = {
        {{100, 50, 1021, 715}, {100, 50, 1021, 715}},        // fits
        {{2000, 1500, 2921, 2165}, {359, 359, 1280, 1024}},  // on a screen that is gone
        {{-500, -40, 421, 625}, {0, 0, 921, 665}},
        {{0, 0, 4000, 3000}, {0, 0, 1280, 1024}},            // larger than the screen
        {{300, 300, 200, 200}, {0, 0, 1280, 1024}},          // inverted
    };
    for (const TCase& c : cases) EXPECT_EQ(ClampWindowRect(c.Stored, screen), c.Shown);
}

TEST(CalcFileCheck, ExtensionWithinGdeAndFirstByte)
{
    struct TCase {
        const char* Name;
        int Position;
    };
    // Position 1 when the last path component ends in a dot followed by a case-insensitive prefix
    // of gde, even an empty one; 0 otherwise, including a dot in a folder name or a longer
    // extension.
    for (const TCase& c : {TCase{"/a/x.gde", 1}, TCase{"X.GDE", 1}, TCase{"x.gd", 1},
                           TCase{"x.g", 1}, TCase{"x.", 1}, TCase{"x.txt", 0},
                           TCase{"x", 0}, TCase{"/a.gde/x", 0}, TCase{"x.gdex", 0}})
        EXPECT_EQ(CalcFileExtensionPosition(c.Name), c.Position) << c.Name;
    // All 256 byte values are tried and only 1, 2 and 241 count.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(IsCalcFileMagic(static_cast<unsigned char>(b)), b == 1 || b == 2 || b == 241) << b;
}

class MainFormRect : public MainFormFixture {};

// The one per-user settings file keeps the rectangle beside the recent files.
TEST_F(MainFormRect, KeptInTheSettingsAcrossRuns)
{
    const std::string& settings = ProgramFolders.IniFileName;
    // The settings file already holds a recent-files section with CRLF line ends.
    ASSERT_TRUE(WriteFileAtomically(settings, "[Files]\r\n0=/daten/a.gde\r\n"));
    Start();
    form->setGeometry(40, 60, 500, 400);
    ASSERT_TRUE(form->close());
    // The window section is appended after the existing lines. The edges are 40 (28), 60 (3C), 540
    // (21C) and 460 (1CC), so right and bottom are left plus width and top plus height.
    EXPECT_EQ(ReadFileBytes(settings).value_or(""),
              "[Files]\r\n0=/daten/a.gde\r\n[Window]\r\nMainFormRect=280000003C0000001C020000CC010000\r\n");
    Start();
    EXPECT_EQ(form->geometry(), QRect(40, 60, 500, 400));
}

TEST_F(MainFormRect, CancelInTheSaveQuestionKeepsTheWindowOpen)
{
    Start();
    // The editor stub fills the A131 dialog and changes one value, so the new document counts as
    // modified and closing asks whether to save.
    editor = [](TMainDlg& dlg, const std::string&, int, int) {
        auto& a131 = static_cast<TA131Dlg&>(dlg);
        a131.EditPrepare({}, 0, 1);
        a131.DlgData().F.VBB = 1234;
        return a131.EditFinish(true);
    };
    form->FileNew->trigger();
    ASSERT_TRUE(form->FileFlag);
    // Answering Cancel keeps the form open, and nothing, not even the rectangle, is written to the
    // settings file.
    answers = {QMessageBox::Cancel};
    EXPECT_FALSE(form->close());
    EXPECT_FALSE(FileExists(ProgramFolders.IniFileName));
    answers = {QMessageBox::No};
    EXPECT_TRUE(form->close());
    // Each of the two close attempts asked once.
    EXPECT_EQ(questions.size(), 2u);
}

}  // namespace
