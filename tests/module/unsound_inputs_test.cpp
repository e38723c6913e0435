// Numbers that a calculation file cannot hold, met in the input dialog: refused where they are
// typed, and judged on OK as saving will judge them, named as the pages show them.
#include <gtest/gtest.h>

#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include "common/shown_errors.h"
#include "module/edit_float.h"
#include "module/example_dialog.h"
#include "session/a131_pages.h"
#include "session/unsound_place.h"

using namespace tolvar;

namespace {

class UnsoundInputs : public test::ExampleDialog {
protected:
    void SetUp() override
    {
        ExampleDialog::SetUp();
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
    }

    // The edit `name` on the shown page.
    TEditFloat* Edit(const char* name) const
    {
        for (auto* edit : dlg->findChildren<TEditFloat*>(name))
            if (dlg->Page(dlg->ActivePage())->isAncestorOf(edit)) return edit;
        return nullptr;
    }
    void Type(TEditFloat* edit, const char* text) const
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void ClickOK() const { QTest::mouseClick(dlg->findChild<QPushButton*>("BtnOK"), Qt::LeftButton); }

    test::TShownErrors errors;
};

// Pasted or typed, a number the record cannot hold does not reach the working copy; OK with
// such a number still in its field stays on it.
TEST_F(UnsoundInputs, TheInflowRefusesWhatTheRecordCannotHold)
{
    ASSERT_TRUE(dlg->OpenPage(6, 1));
    TEditFloat* inflow = Edit("edQD");
    ASSERT_NE(inflow, nullptr);
    const double before = session->DlgData().L[0].QD;

    inflow->setFocus();
    inflow->selectAll();
    QApplication::clipboard()->setText("9,9E20");
    QTest::keyClick(inflow, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(inflow, Qt::Key_Return);
    EXPECT_EQ(session->DlgData().L[0].QD, before);

    Type(inflow, "123456789012345678");
    ClickOK();
    ASSERT_EQ(errors.Shown.size(), 1u);
    EXPECT_EQ(errors.Shown[0].Message, RefusedEntryMessage("123456789012345678"));
    EXPECT_TRUE(dlg->isVisible()) << "the dialog stays open";
    EXPECT_TRUE(inflow->hasFocus());
    EXPECT_EQ(inflow->text(), "123456789012345678") << "as typed, to be corrected";
    EXPECT_EQ(session->DlgData().L[0].QD, before);

    // Cancelled, the text refused ends with the dialog: the next edit opens.
    dlg->EditFinish(false);
    ASSERT_TRUE(dlg->EditPrepare({}, 1, 7));
    EXPECT_EQ(errors.Shown.size(), 1u);
    inflow = Edit("edQD");
    EXPECT_EQ(inflow->Value(), before);

    Type(inflow, "-0");
    QTest::keyClick(inflow, Qt::Key_Return);
    EXPECT_EQ(session->DlgData().L[0].QD, 0);
    EXPECT_FALSE(std::signbit(session->DlgData().L[0].QD));
}

// A design temperature of 1000 (a missed comma) is an input the record can hold, but the
// process factor it gives is not: OK names that result on its page and stays open.
TEST_F(UnsoundInputs, OkNamesAResultOutOfRangeByItsCaptionOnItsPage)
{
    ASSERT_TRUE(dlg->OpenPage(6, 1));
    TEditFloat* temperature = Edit("edT");
    ASSERT_NE(temperature, nullptr);
    Type(temperature, "1000");
    QTest::keyClick(temperature, Qt::Key_Return);
    ASSERT_EQ(session->DlgData().L[0].T, 1000);

    ClickOK();
    ASSERT_EQ(errors.Shown.size(), 1u);
    const std::string& message = errors.Shown[0].Message;
    EXPECT_TRUE(dlg->isVisible()) << "the dialog stays open";
    const std::optional<TUnsoundPlace> place = session->JudgeEdit();
    ASSERT_TRUE(place);
    EXPECT_FALSE(place->Input);
    ASSERT_GE(place->Page, 0);
    EXPECT_FALSE(place->Caption.empty());
    EXPECT_EQ(message, UnsoundPlaceMessage(*place));
    EXPECT_NE(message.find(A131Pages()[static_cast<std::size_t>(place->Page)].Title),
              std::string::npos)
        << message;
    EXPECT_EQ(message.find("'PF'"), std::string::npos) << "never a name of the record";

    // Corrected, OK closes the dialog.
    errors.Shown.clear();
    ASSERT_TRUE(dlg->OpenPage(6, 1));
    Type(Edit("edT"), "10");
    ClickOK();
    EXPECT_TRUE(errors.Shown.empty()) << errors.Shown.front().Message;
    EXPECT_FALSE(dlg->isVisible());
}

// An inflow the record can hold gives daily loads of the inflow that it cannot: OK names the
// load on its page and stays there, on that field.
TEST_F(UnsoundInputs, OkNamesAnInputOutOfRangeByItsCaptionAndPage)
{
    ASSERT_TRUE(dlg->OpenPage(2, 1));
    QTest::mouseClick(dlg->findChild<QAbstractButton*>("rbKonz"), Qt::LeftButton);
    ASSERT_TRUE(dlg->OpenPage(6, 1));
    ASSERT_GT(session->DlgData().L[0].QD, 1000);
    Type(Edit("edCCSBzb"), "99999999999999");
    QTest::keyClick(Edit("edCCSBzb"), Qt::Key_Return);
    ASSERT_TRUE(dlg->OpenPage(9, 1));

    ClickOK();
    ASSERT_EQ(errors.Shown.size(), 1u);
    EXPECT_TRUE(dlg->isVisible()) << "the dialog stays open";
    const std::optional<TUnsoundPlace> place = session->JudgeEdit();
    ASSERT_TRUE(place);
    EXPECT_TRUE(place->Input);
    EXPECT_EQ(place->Page, 6);
    EXPECT_EQ(errors.Shown[0].Message, UnsoundPlaceMessage(*place));
    EXPECT_EQ(dlg->ActivePage(), 6) << "on the page of the input";
}

}  // namespace
