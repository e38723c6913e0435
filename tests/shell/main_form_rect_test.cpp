/*
 * Tests the main window's rectangle in the settings file, and the save question asked on close.
 * The rectangle is written under [Window] when the window closes and is read back on the next
 * start. Cancel keeps the window open, and No lets it close.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QRect>

#include "common/file_bytes.h"
#include "module/a131_dlg.h"
#include "platform/file_io.h"
#include "shell/main_form_fixture.h"

using namespace tolvar;

namespace {

class MainFormRect : public MainFormFixture {};

// The one per-user settings file keeps the rectangle beside the recent files.
TEST_F(MainFormRect, KeptInTheSettingsAcrossRuns)
{
    const std::string& settings = ProgramFolders.IniFileName;
    // The existing [Files] section must survive the close byte for byte, with [Window] appended
    // after it.
    ASSERT_TRUE(WriteFileAtomically(settings, "[Files]\r\n0=/daten/a.gde\r\n"));
    Start();
    form->setGeometry(40, 60, 500, 400);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(test::ReadFileBytes(settings).value_or(""),
              "[Files]\r\n0=/daten/a.gde\r\n[Window]\r\nMainFormRect=280000003C0000001C020000CC010000\r\n");
    Start();
    EXPECT_EQ(form->geometry(), QRect(40, 60, 500, 400));
}

TEST_F(MainFormRect, CancelInTheSaveQuestionKeepsTheWindowOpen)
{
    Start();
    // The editor changes VBB in the dialog and confirms it, so the new calculation has unsaved
    // changes and the close must ask.
    editor = [](TMainDlg& dlg, const std::string&, int, int) {
        auto& a131 = static_cast<TA131Dlg&>(dlg);
        a131.EditPrepare({}, 0, 1);
        a131.DlgData().F.VBB = 1234;
        return a131.EditFinish(true);
    };
    form->FileNew->trigger();
    ASSERT_TRUE(form->FileFlag);
    answers = {QMessageBox::Cancel};
    EXPECT_FALSE(form->close());
    // A cancelled close writes no settings file at all.
    EXPECT_FALSE(FileExists(ProgramFolders.IniFileName));
    answers = {QMessageBox::No};
    EXPECT_TRUE(form->close());
    // Each close attempt asked once.
    EXPECT_EQ(questions.size(), 2u);
}

}  // namespace
