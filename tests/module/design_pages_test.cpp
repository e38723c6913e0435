/*
 * Drives the design dialog's pages through their real widgets: each test changes the session's
 * edited record, opens a page with OpenPage, types into named frames with simulated keys, and
 * compares what labels, stacked widgets and grids show against its own calculation of the same
 * record. SetUp fills the edit copy from the test plant, sets goals and procedure, and calculates
 * it once, so every test starts from a calculated record. It also swaps in an error presenter that
 * collects messages, and TearDown fails the test on any message the dialog reported. Expected
 * numbers come from Calculated, which runs CalcLoadCase on case 0 of a copy, and are turned to
 * text with FormatFixed so that text is compared with text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include "data/calculation.h"
#include "module/a131_dlg.h"
#include "module/edit_float.h"
#include "module/guard.h"
#include "module/var_frame.h"
#include "platform/number_format.h"
#include "session/frame_plant.h"

using namespace tolvar;

namespace {

// Exact RGB values that the edits' Base palette colour is compared with; a shade that is merely
// close would not match.
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);

class DesignPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.EditDlgData() = test::FramePlant();
        Data().F.RZ = rz::CarbonRemoval | rz::Nitrification | rz::Denitrification;
        for (TLoadCase& lc : Data().L) lc.DV = dv::Upstream;
        // As a record read or edited before: calculated.
        CalcAll(Data());
        // The previous presenter is kept so TearDown can restore it and later tests do not write
        // into this fixture's vector.
        previous = SetErrorPresenter([this](QWidget*, const QString& message) {
            errors.push_back(message.toStdString());
        });
    }
    void TearDown() override
    {
        SetErrorPresenter(previous);
        // The streamed message is only evaluated when the expectation fails, that is when errors
        // is non-empty, so front() never reads an empty vector.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    TData& Data() { return session.EditDlgData(); }
    // An ASSERT inside a helper returns only from Open, not from the test; after a failed open the
    // test goes on and its lookups fail on their own.
    void Open(int page) { ASSERT_TRUE(dlg.OpenPage(page, 1)); }
    // On the page shown: the load-case frames have rows of the same names.
    template <typename T = QLabel>
    T* Control(const char* name)
    {
        // findChild searches the whole subtree of the active page by object name and returns the
        // first match; the name is streamed so a failed lookup says which control was missing.
        T* control = dlg.Page(dlg.ActivePage())->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString Shown(const char* name) { return Control(name)->text(); }
    TEditFloat* Edit(const char* frame) { return Control<TVarFrame>(frame)->Edit; }
    // Types `text` over the whole content and confirms it with Enter.
    void Type(const char* frame, const char* text)
    {
        TEditFloat* edit = Edit(frame);
        // Without the selection the keys would be inserted at the cursor into the text already
        // there instead of replacing it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QColor Background(const char* frame)
    {
        // The Base role is the background of the edit field, the colour the dialog sets to flag a
        // value.
        return Edit(frame)->palette().color(QPalette::Base);
    }
    // The design case calculated on a copy of the working copy as it is now.
    TData Calculated() const
    {
        // Working on a copy keeps the calculation from touching the record the dialog shows, and
        // lets the method stay const.
        TData copy = session.DlgData();
        CalcLoadCase(copy, 0);
        return copy;
    }
    static QString Fixed(double value, int width, int decimals)
    {
        return QString::fromStdString(FormatFixed(value, width, decimals));
    }

    // The session is declared before the dialog because the dialog is built on it: members are
    // constructed in declaration order and destroyed in reverse, so the session outlives the
    // dialog.
    TA131Session session{""};
    TA131Dlg dlg{session};
    std::vector<std::string> errors;
    TErrorPresenter previous;
};

TEST_F(DesignPages, NitrogenNotebookPageFollowsTheGoals)
{
    struct Case {
        std::uint8_t rz;
        const char* page;
    } cases[] = {
        {rz::CarbonRemoval, "npCAbbau"},
        {rz::CarbonRemoval | rz::Nitrification, "npNitri"},
        {rz::CarbonRemoval | rz::Nitrification | rz::Denitrification, "npNitriDeni"},
        {rz::CarbonRemoval | rz::Nitrification | rz::Stabilisation, "npNitri"},
        {rz::CarbonRemoval | rz::Nitrification | rz::Stabilisation | rz::Denitrification,
         "npNitriDeni"},
    };
    // The page is reopened for every goal set so it is rebuilt from the goals just written; only
    // the Denitrification bit switches to npNitriDeni, and Stabilisation changes nothing here.
    for (const Case& c : cases) {
        Data().F.RZ = c.rz;
        Open(7);
        EXPECT_EQ(Control<QStackedWidget>("nbNBilanz")->currentWidget()->objectName(), c.page)
            << int(c.rz);
    }
}

TEST_F(DesignPages, NitrogenInputsLandInTheirCasesAndTheBalanceFollows)
{
    Open(7);
    // The comma is the decimal separator of the formatted numbers used throughout these tests, as
    // the expected texts show.
    Type("VarSorgNan_2", "2,5");
    Type("VarSNH4an_2", "1");
    // A value typed on this page must reach every load case, not only the design case.
    for (const TLoadCase& lc : Data().L) {
        EXPECT_EQ(lc.SorgNan, 2.5);
        EXPECT_EQ(lc.SNH4an_, 1);
    }
    // The share is typed in percent and stored as a fraction: 35 becomes 0.35.
    Type("VarVDV", "35");
    EXPECT_DOUBLE_EQ(Data().L[0].VdV, 0.35);
    EXPECT_NE(Background("VarVDV"), Red);
    Type("VarVDV", "65");
    EXPECT_DOUBLE_EQ(Data().L[0].VdV, 0.65);
    EXPECT_EQ(Background("VarVDV"), Red) << "above 60 %";

    const TData calculated = Calculated();
    const TLoadCase& lc = calculated.L[0];
    EXPECT_EQ(Shown("stNN2"), Fixed(lc.SNH4n, 4, 1));
    EXPECT_EQ(Shown("stDeniKap"), Fixed(lc.SNO3dmax, 4, 1));
    // This line is not a field of the calculation but a sum of three: inflow nitrate plus
    // nitrified nitrogen minus the nitrate target.
    EXPECT_EQ(Shown("st_SNO3d"), Fixed(lc.SNO3zb + lc.SNH4n - lc.SNO3an_, 4, 1));
    EXPECT_EQ(Shown("stSNO3AN2"), Fixed(lc.SNO3an, 4, 1));
    // Width 4 with one decimal pads 2,5 to four characters with a leading blank.
    EXPECT_EQ(Shown("storgNan2"), " 2,5");
    // A positive factor is asserted first so the percentage comparison below does not pass
    // trivially on zero.
    ASSERT_GT(lc.RF_, 0);
    EXPECT_EQ(Shown("st_RF"), Fixed(lc.RF_ * 100, 4, 0));
    EXPECT_TRUE(Control<QStackedWidget>("pcDeni")->isVisibleTo(&dlg));
    // With the upstream procedure set in SetUp the procedure area shows its tsDeniV sheet.
    EXPECT_EQ(Control<QStackedWidget>("pcDeni")->currentWidget()->objectName(), "tsDeniV");
}

// A new calculation reaches the nitrogen page before the volume page: its balance is the one
// the volume the design asks for gives, and stays when the user enters that volume.
TEST_F(DesignPages, NitrogenPageBeforeTheVolumeShowsTheBalanceOfTheDesignVolume)
{
    TData fresh = test::FramePlant();
    fresh.F.RZ = Data().F.RZ;
    for (TLoadCase& lc : fresh.L) lc.DV = dv::Upstream;
    // A volume of zero stands for a record where no tank volume has been entered yet.
    fresh.F.VBB = 0;
    Data() = fresh;
    // The inflow typed on the page before, as the user goes through the pages.
    Open(6);
    TEditFloat* inflow = Control<TEditFloat>("edQD");
    inflow->selectAll();
    QTest::keyClicks(inflow, "5000");
    QTest::keyClick(inflow, Qt::Key_Return);
    const char* const balance[] = {"stNXi2", "stNBM2", "stNN2", "stDeniKap", "stSNO3AN2", "st_RF"};
    const auto shownBalance = [&] {
        std::vector<QString> texts;
        for (const char* name : balance) texts.push_back(Shown(name));
        return texts;
    };

    Open(7);
    // The texts are captured before the volume page is ever visited, and compared at the end with
    // what is shown after the volume has been entered.
    const std::vector<QString> beforeVolume = shownBalance();
    const TData calculated = Calculated();
    const TLoadCase& lc = calculated.L[0];
    ASSERT_GT(lc.XNBM, 0);
    EXPECT_EQ(Shown("stNBM2"), Fixed(lc.XNBM, 4, 1));
    EXPECT_EQ(Shown("st_RF"), Fixed(lc.RF_ * 100, 4, 0));

    Open(9);
    // The volume the design asks for, F.VBB_, is formatted without width or decimals so the same
    // text can be found in the hint and typed back.
    const QString required = Fixed(Data().F.VBB_, 0, 0);
    EXPECT_TRUE(Control<TVarFrame3>("VarVBB")->Hinweis().contains(required));
    Type("VarVBB", required.toUtf8().constData());
    ASSERT_GT(Data().F.VBB, 0);
    Open(7);
    // Entering exactly the volume the design asked for must leave every line of the balance as it
    // was shown before.
    EXPECT_EQ(shownBalance(), beforeVolume);
}

// Before a tank volume is entered the share sets the sludge age, and with it the nitrogen bound
// in inert particles: the line follows the share at once, so that the balance adds up to the
// nitrified nitrogen shown.
TEST_F(DesignPages, NitrogenBalanceAddsUpAfterTheShareChanges)
{
    Data().F.VBB = 0;
    // A share other than the one typed below, calculated once, so a balance left over from the old
    // share would differ from the expected one.
    for (TLoadCase& lc : Data().L) lc.VdV = 0.1;
    CalcAll(Data());
    Open(7);
    Type("VarVDV", "50");
    const TData calculated = Calculated();
    const TLoadCase& lc = calculated.L[0];
    const struct {
        const char* Line;
        double Value;
    } balance[] = {
        {"stKNZB2", lc.CTKNzb}, {"stNHRx2", lc.SNH4r},    {"stNXi2", lc.XNI},
        {"stNBM2", lc.XNBM},    {"storgNan2", lc.SorgNan}, {"stNH4AN2", lc.SNH4an},
        {"stNN2", lc.SNH4n},
    };
    // Each line is compared with its own field, so a failure names the label that did not follow
    // the share.
    for (const auto& line : balance) EXPECT_EQ(Shown(line.Line), Fixed(line.Value, 4, 1)) << line.Line;
}

TEST_F(DesignPages, ProcedureLineAreaAndDosedCarbonRow)
{
    // Simultaneous denitrification hides both the procedure area and the dosed-carbon row, with no
    // carbon type chosen.
    for (TLoadCase& lc : Data().L) lc.DV = dv::Simultaneous;
    Open(7);
    EXPECT_FALSE(Control<QStackedWidget>("pcDeni")->isVisibleTo(&dlg));
    EXPECT_FALSE(Control<TVarFrame>("VarExtC")->isVisibleTo(&dlg)) << "no carbon dosed";

    for (TLoadCase& lc : Data().L) lc.DV = dv::Alternating;
    // Alternating operation selects the tsDeniAI sheet, and a carbon type makes the dosed-carbon
    // row appear.
    Data().F.CT = ct::Methanol;
    Open(7);
    EXPECT_TRUE(Control<QStackedWidget>("pcDeni")->isVisibleTo(&dlg));
    EXPECT_EQ(Control<QStackedWidget>("pcDeni")->currentWidget()->objectName(), "tsDeniAI");
    EXPECT_TRUE(Control<TVarFrame>("VarExtC")->isVisibleTo(&dlg));
    Type("VarExtC", "30");
    EXPECT_EQ(Data().L[0].SCSBdos, 30);
    // Unlike the nitrogen inputs, the dosed carbon is written to the design case alone.
    EXPECT_NE(Data().L[1].SCSBdos, 30) << "the design case only";
}

TEST_F(DesignPages, NitrateTargetBelowTheUpstreamFloorTurnsRed)
{
    Open(7);
    // The typed target lies below the floor and is still stored; the field is only coloured.
    Type("Var_SNO3an", "1");
    EXPECT_EQ(Data().L[0].SNO3an_, 1);
    EXPECT_EQ(Background("Var_SNO3an"), Red);
    // In the test plant the floor lies above 1 and at most at 1,01, so this value clears it.
    Type("Var_SNO3an", "1,01");
    EXPECT_NE(Background("Var_SNO3an"), Red);

    // Adding the RM flag to the upstream procedure lifts the check, so the same value stays
    // uncoloured.
    for (TLoadCase& lc : Data().L) lc.DV = dv::Upstream | dv::RM;
    Open(7);
    Type("Var_SNO3an", "1");
    EXPECT_NE(Background("Var_SNO3an"), Red) << "recirculation over the mixing tank";
}

TEST_F(DesignPages, MetalDoseForIronAndAluminium)
{
    Data().F.RZ |= rz::Precipitation;
    for (TLoadCase& lc : Data().L) lc.PFlag = pflag::Precipitation;
    std::vector<double> atomicMasses;
    // The page is reopened for each precipitant so the dose is rebuilt from the chosen type; the
    // two atomic masses are kept to prove the type really changes the calculation.
    for (const std::uint8_t precipitant : {ft::TrivalentIron, ft::Aluminium}) {
        Data().F.FT = precipitant;
        Open(8);
        EXPECT_EQ(Control<QStackedWidget>("nbPElim1")->currentWidget()->objectName(), "npFaell");
        const TData calculated = Calculated();
        const TLoadCase& lc = calculated.L[0];
        ASSERT_GT(lc.XPF, 0);
        atomicMasses.push_back(calculated.F.aFM);
        // The dose is recomputed from inflow, precipitated phosphorus and the atomic mass with the
        // factors the page is expected to use, at width 5 and one decimal.
        EXPECT_EQ(Shown("stFM_1"),
                  Fixed(lc.QD * lc.XPF / 1000 * calculated.F.aFM / 31 * 1.5, 5, 1));
        EXPECT_EQ(Shown("stPF_1"), Fixed(lc.XPF, 5, 2));
        EXPECT_EQ(Shown("stSPO4an_1"), Fixed(lc.SPO4an, 5, 2));
    }
    EXPECT_NE(atomicMasses[0], atomicMasses[1]);

    // This types into the page opened for the last precipitant; like the carbon dose the phosphate
    // target reaches only the design case.
    Type("Var_SPO4an_1", "0,4");
    EXPECT_EQ(Data().L[0].SPO4an_, 0.4);
    EXPECT_NE(Data().L[1].SPO4an_, 0.4);
}

TEST_F(DesignPages, MixingTankVolumeAgainstItsGuideRange)
{
    Data().F.VE |= ve::MixingTank;
    // The flow set on the design case is what the guide range of the mixing tank volume is judged
    // against.
    Data().L[0].QT = 500;
    Open(8);
    EXPECT_EQ(Control<QStackedWidget>("nbPElim")->currentWidget()->objectName(), "npBioP");
    struct Case {
        const char* typed;
        bool yellow;
    } cases[] = {{"800", true}, {"400", true}, {"600", false}};
    for (const Case& c : cases) {
        Type("VarVMB_0", c.typed);
        // The frame named VarVMB_0 writes the field F.VAB.
        EXPECT_EQ(Data().F.VAB, std::stod(c.typed));
        // With this flow 800 and 400 both lie outside the guide range and 600 inside it.
        EXPECT_EQ(Background("VarVMB_0") == Yellow, c.yellow) << c.typed;
    }
}

TEST_F(DesignPages, ATankVolumeTypedOnTheVolumePageIsCalculatedAtOnce)
{
    Data().F.RZ = rz::CarbonRemoval | rz::Nitrification;
    Open(9);
    // Captured before typing, to show below that this label is not refreshed by a new volume.
    const QString solidsOnEntering = Shown("stTSBB");
    Type("VarVBB", "4500");
    EXPECT_EQ(Data().F.VBB, 4500);

    const TData calculated = Calculated();
    const TLoadCase& lc = calculated.L[0];
    ASSERT_GT(lc.TTS, 0);
    EXPECT_EQ(Shown("stTTS"), Fixed(lc.TTS, 4, 2));
    EXPECT_EQ(Shown("st_TTS"), Fixed(calculated.F.TTS_, 4, 2));
    EXPECT_EQ(Shown("stSF"), Fixed(lc.PF, 4, 2));
    // Loads per solids mass: carbon load alone in the first line, the sum of the five loads in the
    // second, both over TTS.
    EXPECT_EQ(Shown("stUesC"), Fixed(lc.MH / lc.TTS, 6, 0));
    EXPECT_EQ(Shown("stUes"), Fixed((lc.MH + lc.MX + lc.MI + lc.MP + lc.MF) / lc.TTS, 6, 0));
    // The volume left to nitrification is the part of 4500 not given to denitrification.
    EXPECT_EQ(Shown("stVN0"), Fixed((1 - lc.VdV) * 4500, 6, 0));
    EXPECT_EQ(Shown("stTSBB"), solidsOnEntering) << "written on entering only";
    EXPECT_TRUE(Control<TVarFrame3>("VarVBB")->Hinweis().contains(
        Fixed(calculated.F.VBB_, 6, 0)));
    // With nitrification and no aerobic selector the sludge-factor group shows and the selector
    // group does not.
    EXPECT_TRUE(Control<QWidget>("pnlSF0")->isVisibleTo(&dlg));
    EXPECT_FALSE(Control<QWidget>("pnlVAS")->isVisibleTo(&dlg));
}

TEST_F(DesignPages, ATankVolumeLeftWithTabIsCalculatedAtOnce)
{
    // The tank volume is the page's only input: the focus has nowhere else to go.
    Data().F.RZ = rz::CarbonRemoval | rz::Nitrification;
    Open(9);
    // The dialog is shown and made active because a focus change only produces a focus-out in an
    // active window; the assert stops the test where the platform refuses it.
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(dlg.isActiveWindow());
    // Both directions are tried with different volumes, so the second pass would fail if only the
    // first had been taken.
    for (const auto& [key, typed] : {std::pair{Qt::Key_Tab, "4500"}, std::pair{Qt::Key_Backtab, "5200"}}) {
        TEditFloat* edit = Edit("VarVBB");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, key);
        EXPECT_EQ(Data().F.VBB, std::stod(typed));
        const TData calculated = Calculated();
        // The expectation is built from the calculated volume rather than from the typed text, so
        // it also checks that the record and the label agree.
        EXPECT_EQ(Shown("stVN0"), Fixed((1 - calculated.L[0].VdV) * calculated.F.VBB, 6, 0)) << typed;
        EXPECT_EQ(Shown("stTTS"), Fixed(calculated.L[0].TTS, 4, 2)) << typed;
    }
}

TEST_F(DesignPages, AVolumeLinkInTheNitrogenMessagesSelectsTheTankVolume)
{
    Open(7);
    // The anchor name of a message link opens the page holding the frame and selects the whole
    // text of its edit.
    dlg.AnchorClick("VBB");
    EXPECT_EQ(dlg.ActivePage(), 9);
    EXPECT_EQ(Edit("VarVBB")->selectedText(), "6000");
    // FrameByName resolves the same anchor name to the very frame found on the page.
    EXPECT_EQ(dlg.FrameByName("VBB"), Control<TVarFrame>("VarVBB"));
}

TEST_F(DesignPages, SelectorGroupComesFirstAndCarriesItsOxygenLine)
{
    Data().F.VE |= ve::AerobicSelector;
    Data().F.RZ = rz::CarbonRemoval;
    Open(9);
    // The dialog is sized and shown so the layout places its groups; x() and isVisible would mean
    // nothing on a hidden widget.
    dlg.resize(900, 700);
    dlg.show();
    QWidget* tank = Control<QWidget>("pnlVBB");
    QWidget* selector = Control<QWidget>("pnlVAS");
    EXPECT_TRUE(selector->isVisible());
    EXPECT_LT(selector->x(), tank->x());
    Type("VarVAS", "300");
    EXPECT_EQ(Data().F.VAS, 300);
    // The oxygen line of the selector follows the typed selector volume at once, formatted with
    // two decimals.
    EXPECT_EQ(Shown("stOCAS"), "1200,00");
    EXPECT_FALSE(Control<QWidget>("pnlSF0")->isVisible()) << "carbon removal only";
    EXPECT_FALSE(Control<QWidget>("pnlVNVD0")->isVisible());

    Data().F.VE = 0;
    Open(9);
    // The selector pointer taken above is checked again after reopening, so the page keeps its
    // widgets and only hides them.
    EXPECT_FALSE(selector->isVisible());
    EXPECT_FALSE(Control<QWidget>("pnlOCAS")->isVisible());
}

TEST_F(DesignPages, GridsPlaceTheCasesInTheirColumnsAndLeaveInactiveOnesEmpty)
{
    Data().F.Modus = modus::Tank | modus::Aeration;
    // Cases 0, 2 and 4 are made active and case 3 inactive, then calculated, so the grid has both
    // kinds of columns.
    for (int lc : {0, 2, 4}) Data().L[lc].Flags |= lcflags::Active;
    Data().L[3].Flags &= ~lcflags::Active;
    CalcAll(Data());
    Open(22);
    auto* ov = Control<QTableWidget>("gridOV");
    // Row 0 of each grid holds headers; columns follow the cases as the expectations below fix
    // them, case 0 in column 1, case 2 in column 4, case 4 in column 5.
    EXPECT_EQ(ov->item(1, 4)->text(), Fixed(Data().L[2].OVc, 6, 0)) << "case 2 in column 4";
    EXPECT_EQ(ov->item(3, 4)->text(), Fixed(Data().L[2].OVd, 6, 0));
    EXPECT_EQ(ov->item(5, 1)->text(), Fixed(Data().L[0].OVh, 6, 1));
    // Column 3 belongs to the inactive case; all its number rows stay empty while its header is
    // still written.
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(ov->item(row, 3)->text(), "") << row;
    EXPECT_EQ(ov->item(0, 3)->text(), "Sonder-\nlastf. 1");
    EXPECT_FALSE(Control<QScrollArea>("MsgBoxOV")->isVisibleTo(&dlg));

    Open(26);
    auto* ks = Control<QTableWidget>("gridKS");
    EXPECT_EQ(ks->item(7, 4)->text(), Fixed(Data().L[2].SKSan, 5, 2));
    EXPECT_EQ(ks->item(7, 5)->text(), Fixed(Data().L[4].SKSan, 5, 2));
    for (int row = 1; row <= 7; ++row) EXPECT_EQ(ks->item(row, 3)->text(), "") << row;
    // An empty cell must not be read as a low number and flagged.
    EXPECT_NE(ks->item(7, 3)->background().color(), Yellow) << "an empty cell is no number";
}

// The outflow colour judges what the cell shows: 1,495 rounds to 1,50 and is not low.
TEST_F(DesignPages, OutflowAcidCapacityIsYellowBelowOneAndAHalfAsShown)
{
    Data().L[0].Flags |= lcflags::Active;
    struct Case {
        double outflow;
        const char* shown;
        bool yellow;
    } cases[] = {{1.4949, " 1,49", true}, {1.4951, " 1,50", false}};
    for (const Case& c : cases) {
        // Calculated is called anew each pass, so the inflow is shifted by the current gap between
        // wanted and calculated outflow, leaving the outflow at the wanted value.
        Data().L[0].SKSzb += c.outflow - Calculated().L[0].SKSan;
        Open(26);
        QTableWidgetItem* cell = Control<QTableWidget>("gridKS")->item(7, 1);
        // 1,4949 shows as 1,49 and is flagged; 1,4951 shows as 1,50 and is not, so the colour
        // follows the rounded text, not the raw number.
        EXPECT_EQ(cell->text(), c.shown);
        EXPECT_EQ(cell->background().color() == Yellow, c.yellow) << c.shown;
    }
    EXPECT_TRUE(Control<QScrollArea>("MsgBoxKS")->isVisibleTo(&dlg)) << "the low outflow";
}

}  // namespace
