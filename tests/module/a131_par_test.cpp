/*
 * Drives the A131 parameter dialog through its buttons and edits and checks what DlgData holds
 * after OK or Cancel. Before each test, SetUp loads defaults with several values moved off their
 * standards and then calls FormShow. The tests pin down several outcomes. OK overwrites eleven
 * kinetic constants whatever was loaded. The standard button changes only the edits until OK is
 * pressed. Cancel leaves DlgData identical byte for byte. The three pages are stepped with Next
 * and Previous.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <cstring>

#include "data/data_module.h"
#include "module/a131_par.h"
#include "module/edit_float.h"

using namespace tolvar;

namespace {

// The built-in defaults with every edited and passed-through value moved off its standard.
TParam OddParams()
{
    // InitData supplies the defaults. Each value set below differs from them, so a test can tell a
    // kept input from a reset one.
    TDataModul module;
    module.InitData("");
    TParam p = module.Data.P;
    p.aTh = 1.08;
    p.MUEamax = 0.5;
    p.kS = 7;
    p.fCSB_i = 0.06;
    p.fCSB_oTS = 1.5;
    p.fXPBioP = 0.009;
    p.fXPBioP_D = 0.008;
    p.SorgNe = 2.5;
    p.SNH4e = 1.2;
    return p;
}

class A131Par : public ::testing::Test {
protected:
    void SetUp() override
    {
        // DlgData is assigned before FormShow, so the dialog opens on the shifted values rather
        // than on whatever it held when constructed.
        dlg.DlgData = OddParams();
        dlg.FormShow();
    }
    // findChild returns nullptr when no TEditFloat has that object name.
    TEditFloat* Edit(const char* name) { return dlg.findChild<TEditFloat*>(name); }

    TA131Par dlg;
};

// These are the constants OK stores regardless of the loaded record. aTh and MUEamax were shifted
// in OddParams, so these two show the overwrite.
void ExpectKineticConstants(const TParam& p)
{
    EXPECT_EQ(p.aTh, 1.072);
    EXPECT_EQ(p.Yh, 0.75);
    EXPECT_EQ(p.Bh, 0.17);
    EXPECT_EQ(p.Yhc, 0.67);
    EXPECT_EQ(p.aTa, 1.103);
    EXPECT_EQ(p.Ya, 0.15);
    EXPECT_EQ(p.Ba, 0.17);
    EXPECT_EQ(p.MUEamax, 0.47);
    EXPECT_EQ(p.fTheta, 1.024);
    EXPECT_EQ(p.fhD, 0.5);
    EXPECT_EQ(p.fBeta, 1.0);
}

TEST_F(A131Par, OkWithoutEditsKeepsTheInputsAndForcesTheKineticConstants)
{
    dlg.BtnOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // This is a fresh copy of the loaded values, because OK has already rewritten DlgData.
    const TParam before = OddParams();
    ExpectKineticConstants(dlg.DlgData);
    EXPECT_EQ(dlg.DlgData.kS, 7);
    EXPECT_EQ(dlg.DlgData.fCSB_i, 0.06);
    EXPECT_EQ(dlg.DlgData.fCSB_oTS, 1.5);
    EXPECT_EQ(dlg.DlgData.fXPBioP_D, 0.008);
    EXPECT_EQ(dlg.DlgData.SorgNe, 2.5);
    EXPECT_EQ(dlg.DlgData.SNH4e, 1.2);
    // Neither value is edited here, yet both must come back exactly as loaded.
    EXPECT_EQ(dlg.DlgData.fCSBi_oTS, before.fCSBi_oTS);
    EXPECT_EQ(dlg.DlgData.YhXc, before.YhXc);
}

TEST_F(A131Par, StandardValuesThenCancelChangeNothing)
{
    dlg.btnSetStandard->click();
    // The standard button fills the edits at once, before any OK.
    EXPECT_EQ(static_cast<double>(Edit("edfCSBi")->Value()), 0.05);
    dlg.BtnCancel->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    const TParam before = OddParams();
    // memcmp compares every byte of the struct, so Cancel must leave DlgData wholly untouched even
    // after the edits changed.
    EXPECT_EQ(std::memcmp(&dlg.DlgData, &before, sizeof(TParam)), 0);
}

TEST_F(A131Par, StandardValuesThenOkSetTheElevenStandardsOnly)
{
    dlg.btnSetStandard->click();
    dlg.BtnOK->click();
    const TParam& p = dlg.DlgData;
    const double standards[] = {p.fCSB_i, p.fCSB_A, p.fCSB_B, p.fCSB_B_VK, p.fCSB, p.fCSB_oTS,
                                p.fXNBM, p.fXNi, p.fXPBM, p.fXPBioP, p.fXPBioP_T};
    // The expected values pair index by index with the fields above. The streamed i names the
    // entry that differs.
    const double expected[] = {0.05, 0.3, 0.3, 0.2, 0.2, 1.6, 0.07, 0.03, 0.005, 0.007, 0.005};
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(standards[i], expected[i]) << i;
    // These three fields are not among the standards, so their shifted values survive the standard
    // button plus OK.
    EXPECT_EQ(p.fXPBioP_D, 0.008);
    EXPECT_EQ(p.SorgNe, 2.5);
    EXPECT_EQ(p.SNH4e, 1.2);
    ExpectKineticConstants(p);
}

TEST_F(A131Par, OkTakesTheValueStillBeingTyped)
{
    // The dialog must be shown and active for setFocus to take. The ASSERT stops the test if focus
    // did not land on the edit.
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    TEditFloat* edit = Edit("edfCSB");
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    edit->selectAll();
    // The comma is the decimal separator the edit parses. No Return is sent, so the value is still
    // uncommitted when OK is clicked.
    QTest::keyClicks(edit, "0,15");
    dlg.BtnOK->click();
    EXPECT_EQ(dlg.DlgData.fCSB, 0.15);
}

TEST_F(A131Par, PagesStepWithoutTabs)
{
    EXPECT_FALSE(dlg.BtnPrevious->isEnabled());
    EXPECT_TRUE(dlg.BtnNext->isEnabled());
    dlg.BtnNext->click();
    dlg.BtnNext->click();
    EXPECT_EQ(dlg.pcParam->currentIndex(), 2);
    EXPECT_FALSE(dlg.BtnNext->isEnabled());
    EXPECT_TRUE(dlg.BtnPrevious->isEnabled());
    // The passed-through edXPBioP_D stays hidden even on the last page, and chkStdParam starts
    // unchecked.
    EXPECT_FALSE(Edit("edXPBioP_D")->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.chkStdParam->isChecked());
}

}  // namespace
