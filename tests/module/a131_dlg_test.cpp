/*
 * Tests for the multi-page A-131 calculation dialog, driven through Qt Test and Google Test. Each
 * fixture test builds a session and a dialog bound to it, writes the mode, goals and active load
 * cases straight into the record the dialog edits, then opens pages and clicks controls. Results
 * are checked both in widget state (enabled pages, captions, focus, visibility) and in the record
 * the dialog writes back. OpenPage's second argument picks the dialog's mode: with 0 the OK button
 * reads "&Fertigstellen" and is hidden on the first page, with 1 it reads "&OK" and shows on every
 * enabled page. The help test builds its own session on a folder holding a copied info table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "data/temp_dir.h"
#include "module/a131_dlg.h"
#include "module/edit_float.h"
#include "module/info_window.h"
#include "module/page_menu_click.h"
#include "module/var_frame.h"
#include "session/a131_pages.h"

using namespace tolvar;
using test::OfferedOnRightClick;

namespace {

// Member order matters: dlg holds the session it is built from, so session is declared first and
// is constructed before it.
class A131Dlg : public ::testing::Test {
protected:
    TA131Session session{""};
    TA131Dlg dlg{session};

    // The record the dialog edits; tests change it before OpenPage so the dialog reads the new
    // values when the page is entered.
    TData& Data() { return session.EditDlgData(); }
    // Looks the widget up by object name and returns null if none matches, so a misspelt name
    // crashes the dereferencing test rather than failing it.
    QPushButton* Button(const char* name) { return dlg.findChild<QPushButton*>(name); }
    template <typename T = QCheckBox>
    T* Control(const char* name) { return dlg.findChild<T*>(name); }

    // Only ORs the Active flag into the listed load cases; cases not listed keep whatever flags
    // they already had.
    void Scope(std::uint8_t modus, std::uint8_t goals, std::initializer_list<int> active)
    {
        Data().F.Modus = modus;
        Data().F.RZ = goals;
        for (const int lc : active) Data().L[lc].Flags |= lcflags::Active;
    }
    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
    // Probes pages 0 to 26, the full range OpenPage accepts; page 27 is rejected in the navigation
    // test.
    std::set<int> Enabled()
    {
        std::set<int> pages;
        for (int p = 0; p < 27; ++p)
            if (dlg.PageEnabled(p)) pages.insert(p);
        return pages;
    }
    // An input row on a page that has no rows of its own yet.
    TVarFrame2* AddRow(int page, const char* name, double value)
    {
        // Parented to the page widget, so the dialog owns the row and name lookups such as
        // FrameByName and AnchorClick can reach it.
        auto* frame = new TVarFrame2(dlg.Page(page));
        frame->setObjectName(name);
        frame->SetValue(value);
        return frame;
    }
};

}  // namespace

TEST_F(A131Dlg, NavigationSkipsThePagesOfInactiveCases)
{
    // With mode 24, goals 7 and cases 1 and 5 listed, page 9 opens and the enabled set leaves out
    // pages 10 to 17 and 20 to 21.
    Scope(24, 7, {1, 5});
    ASSERT_TRUE(dlg.OpenPage(9, 0));
    std::set<int> expected = {0, 1, 2, 6, 7, 8, 9, 18, 19, 22, 23, 24, 25, 26};
    EXPECT_EQ(Enabled(), expected);
    // Case 1 was marked active by Scope, yet the recalculation on opening switches it off again.
    EXPECT_FALSE(IsActive(Data().L[1])) << "stabilisation: no lowest-temperature case";

    // Next from page 9 skips the disabled run and lands on 18, whose load-case index is 5;
    // Previous from 22 skips 20 and 21 and lands on 19.
    Click("BtnNext");
    EXPECT_EQ(dlg.ActivePage(), 18);
    EXPECT_EQ(dlg.AIndex(), 5);
    ASSERT_TRUE(dlg.OpenPage(22, 0));
    Click("BtnPrevious");
    EXPECT_EQ(dlg.ActivePage(), 19);

    // A refused page leaves the active page untouched.
    EXPECT_FALSE(dlg.OpenPage(10, 0)) << "a disabled page is not opened";
    EXPECT_EQ(dlg.ActivePage(), 19);
    EXPECT_FALSE(dlg.OpenPage(27, 0));
}

TEST_F(A131Dlg, OkPerModeAndCaptionPerPage)
{
    Scope(28, 3, {});
    QPushButton* ok = Button("BtnOK");
    ASSERT_TRUE(dlg.OpenPage(0, 0));
    EXPECT_EQ(ok->text(), "&Fertigstellen");
    EXPECT_FALSE(ok->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Berechnung nach ZEV A-131 - Seite 1");
    ASSERT_TRUE(dlg.OpenPage(26, 0));
    EXPECT_TRUE(ok->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Berechnung nach ZEV A-131 - Seite 27");

    ASSERT_TRUE(dlg.OpenPage(0, 1));
    EXPECT_EQ(ok->text(), "&OK");
    // Every enabled page before the last one must show OK in mode 1, unlike mode 0.
    for (int page = 0; page < 26; ++page) {
        if (!dlg.PageEnabled(page)) continue;
        ASSERT_TRUE(dlg.OpenPage(page, 1));
        EXPECT_TRUE(ok->isVisibleTo(&dlg)) << page;
    }
}

TEST_F(A131Dlg, MessageLinksJumpToTheirFields)
{
    Scope(12, 3, {});
    TVarFrame2* tszn = AddRow(3, "VarTSZN", 3.5);
    TVarFrame2* qzn = AddRow(3, "VarQZN", 120);
    AddRow(9, "VarVBB", 2000);

    ASSERT_TRUE(dlg.OpenPage(9, 1));
    // The link text is the field name without the "Var" prefix; the jump selects the edit's text,
    // shown with a decimal comma ("3,5").
    dlg.AnchorClick("TSZN");
    EXPECT_EQ(dlg.ActivePage(), 3);
    EXPECT_EQ(dlg.windowTitle(), "Berechnung nach ZEV A-131 - Seite 4");
    EXPECT_EQ(tszn->Edit->selectedText(), "3,5");

    ASSERT_TRUE(dlg.OpenPage(4, 1));
    dlg.AnchorClick("TSZN");
    // From page 4 the TSZN and VDV links stay put, while QZN still jumps to page 3.
    EXPECT_EQ(dlg.ActivePage(), 4) << "the clarifier's TS link does nothing";
    dlg.AnchorClick("VDV");
    EXPECT_EQ(dlg.ActivePage(), 4);
    dlg.AnchorClick("QZN");
    EXPECT_EQ(dlg.ActivePage(), 3);
    EXPECT_EQ(qzn->Edit->selectedText(), "120");

    // The scope page's message label hands its raw link text to the dialog.
    ASSERT_TRUE(dlg.OpenPage(2, 1));
    // Emitting the label's signal checks that it is connected to the dialog's link handling, not
    // just that AnchorClick works.
    emit Control<QLabel>("MsgLF")->linkActivated("VBB");
    EXPECT_EQ(dlg.ActivePage(), 9);

    // A target on a disabled page is not entered.
    Data().F.Modus = 8;
    ASSERT_TRUE(dlg.OpenPage(9, 1));
    dlg.AnchorClick("QZN");
    EXPECT_EQ(dlg.ActivePage(), 9);

    EXPECT_EQ(dlg.FrameByName("QZN"), qzn);
    // FrameByName matches case-sensitively, unlike FocusByName below.
    EXPECT_EQ(dlg.FrameByName("qzn"), nullptr);
    // The nitrogen page's share, not the operating frames' rows of the same name.
    ASSERT_NE(dlg.FrameByName("VDV"), nullptr);
    EXPECT_TRUE(Control<QWidget>("npNitriDeni")->isAncestorOf(dlg.FrameByName("VDV")));
}

TEST_F(A131Dlg, FocusByNameFindsTheControlOnAPageNotShownYet)
{
    Scope(31, 3, {0});
    ASSERT_TRUE(dlg.OpenPage(0, 1));
    dlg.show();
    // Each case gives the name passed in, the page it must land on, and the object name of the
    // widget expected to end up with focus.
    const struct {
        const char* Name;
        int Page;
        const char* Focused;  // an input row hands the focus to its edit
    } cases[] = {{"varvbb", 9, "VarVBB"}, {"gridOC", 23, "gridOC"}, {"EDTA", 25, "edTa"}};
    for (const auto& c : cases) {
        dlg.FocusByName(c.Name);
        EXPECT_EQ(dlg.ActivePage(), c.Page) << c.Name;
        QWidget* named = dlg.Page(c.Page)->findChild<QWidget*>(c.Focused);
        ASSERT_NE(named, nullptr) << c.Name;
        auto* frame = qobject_cast<TVarFrame*>(named);
        EXPECT_EQ(dlg.focusWidget(), frame ? frame->Edit : named) << c.Name;
    }
    // An unknown name changes nothing, so the dialog stays on the last case's page 25.
    dlg.FocusByName("Unbekannt");
    EXPECT_EQ(dlg.ActivePage(), 25);
}

TEST_F(A131Dlg, GoalBoxesCascadeIntoTheRecord)
{
    Scope(8, 1, {});
    ASSERT_TRUE(dlg.OpenPage(1, 1));
    EXPECT_FALSE(Control("chkNitri")->isChecked());
    EXPECT_FALSE(Control<QComboBox>("cbxDV")->isVisibleTo(&dlg));

    // Ticking denitrification also ticks nitrification and turns goals 1 into 19; it enables page
    // 10 and shows the cascade combo.
    Control("chkDeni")->click();
    EXPECT_EQ(Data().F.RZ, 19);
    EXPECT_TRUE(Control("chkNitri")->isChecked());
    EXPECT_TRUE(dlg.PageEnabled(10)) << "nitrification enables the lowest temperature";
    EXPECT_TRUE(Control<QComboBox>("cbxDV")->isVisibleTo(&dlg));

    // Every case's DV starts at 0x41; choosing index 2 writes 0x42 into each of them and sets
    // nKask to 3.
    for (TLoadCase& lc : Data().L) lc.DV = 0x41;
    auto* dv = Control<QComboBox>("cbxDV");
    dv->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
    // handler.
    emit dv->activated(2);
    for (const TLoadCase& lc : Data().L) EXPECT_EQ(lc.DV, 0x42);
    EXPECT_EQ(Data().F.nKask, 3);

    // Stabilisation raises goals from 19 to 23 and disables page 10 again.
    Control("chkStab")->click();
    EXPECT_EQ(Data().F.RZ, 23);
    EXPECT_TRUE(Control("chkNachStab")->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.PageEnabled(10));
    // Unticking nitrification takes 2 off, 23 to 21, and leaves denitrification and stabilisation
    // set.
    Control("chkNitri")->click();
    EXPECT_EQ(Data().F.RZ, 21) << "unticking nitrification keeps the goals built on it";
}

// A capital umlaut reaches above the font's ascent: a label only as high as its line would
// cut off its dots ("Uberwachung").
TEST_F(A131Dlg, GoalsPageLabelsKeepTheirTextInside)
{
    Scope(8, rz::Denitrification | rz::Precipitation, {});
    ASSERT_TRUE(dlg.OpenPage(1, 1));
    dlg.show();
    QApplication::processEvents();
    int checked = 0;
    // The top pixel row of each visible label must be one colour; any glyph pixel there means the
    // text touches or crosses the top edge.
    for (QLabel* label : dlg.Page(1)->findChildren<QLabel*>()) {
        if (!label->isVisible()) continue;
        const QImage image = label->grab().toImage();
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, 0), image.pixel(0, 0)) << label->text().toStdString();
        ++checked;
    }
    // More than five labels must be checked, so the test cannot pass on a page with hardly any
    // visible labels.
    EXPECT_GT(checked, 5);
}

TEST_F(A131Dlg, ShowingTheGoalsPageWritesWhatTheBoxesChange)
{
    Scope(8, rz::Denitrification, {});
    Data().F.nKask = 4;
    for (TLoadCase& lc : Data().L) lc.DV = dv::Cascade;
    ASSERT_TRUE(dlg.OpenPage(1, 1));
    // Opening the page rewrites goals 16 as 19, and cascade DV with nKask 4 selects combo index 2.
    EXPECT_EQ(Data().F.RZ, 19) << "carbon removal always, nitrification under denitrification";
    EXPECT_EQ(Control<QComboBox>("cbxDV")->currentIndex(), 2);

    // Goals 0 come back as 1 with every goal box unticked.
    Data().F.RZ = 0;
    ASSERT_TRUE(dlg.OpenPage(1, 1));
    EXPECT_EQ(Data().F.RZ, 1);
    for (const char* box : {"chkNitri", "chkDeni", "chkStab", "chkFaell"})
        EXPECT_FALSE(Control(box)->isChecked()) << box;
}

TEST_F(A131Dlg, ConfirmedValueIsStoredAndRecalculated)
{
    Scope(8, 3, {});
    ASSERT_TRUE(dlg.OpenPage(1, 1));
    auto* cod = Control<TEditFloat>("edBDCCSBZ");
    cod->clear();
    // The field takes a decimal comma; Return confirms it, and 6000,5 is stored as 6000.5.
    QTest::keyClicks(cod, "6000,5");
    QTest::keyClick(cod, Qt::Key_Return);
    EXPECT_EQ(Data().F.BDCCSBZ, 6000.5);
}

TEST_F(A131Dlg, FillingDoesNotRecalculateHalfwayThroughTheBoxes)
{
    // Recalculating after the first box would switch the maximum-demand case off before
    // its own box had been set.
    Scope(28, 3, {0, 2, 4});
    ASSERT_TRUE(dlg.OpenPage(2, 1));
    EXPECT_TRUE(IsActive(Data().L[0]));
    EXPECT_TRUE(IsActive(Data().L[2]));
    EXPECT_TRUE(IsActive(Data().L[4]));
    // Case 1 was never listed but comes on by recalculation, while its box stays disabled.
    EXPECT_TRUE(IsActive(Data().L[1])) << "nitrification with the tank: lowest temperature";
    EXPECT_FALSE(Control("chkL1")->isEnabled()) << "its box needs denitrification as well";
}

TEST_F(A131Dlg, ScopeBoxesSwitchCasesAndPages)
{
    Scope(28, 3, {0, 2, 4});
    ASSERT_TRUE(dlg.OpenPage(2, 1));
    // Unticking the clarifier clears its mode bit, disables the tank box and page 3, and switches
    // off case 0; case 2 keeps its state.
    Control("chkNK")->click();
    EXPECT_FALSE(Control("chkBB")->isEnabled());
    EXPECT_FALSE(IsActive(Data().L[0])) << "the design case needs the clarifier box";
    EXPECT_TRUE(IsActive(Data().L[2])) << "the other cases follow the tank box's tick";
    EXPECT_EQ(Data().F.Modus & modus::Clarifier, 0);
    EXPECT_FALSE(dlg.PageEnabled(3));

    // The radio buttons set or clear DailyLoads on every load case, not just the shown one.
    Control<QAbstractButton>("rbFracht")->click();
    for (const TLoadCase& lc : Data().L) EXPECT_TRUE(lc.Flags & lcflags::DailyLoads);
    Control<QAbstractButton>("rbKonz")->click();
    for (const TLoadCase& lc : Data().L) EXPECT_FALSE(lc.Flags & lcflags::DailyLoads);
}

// The aeration belongs to the tank: unticking the tank takes it out of the scope at once.
TEST_F(A131Dlg, UntickingTheTankEndsTheAerationAtOnce)
{
    Scope(28, 3, {0, 2, 4});
    ASSERT_TRUE(dlg.OpenPage(2, 1));
    // Mode 28 with goals 3 starts with aeration ticked and page 23 enabled.
    ASSERT_TRUE(Control("chkAS")->isChecked());
    ASSERT_TRUE(dlg.PageEnabled(23));
    Control("chkBB")->click();
    EXPECT_EQ(Data().F.Modus & modus::Aeration, 0);
    EXPECT_FALSE(Control("chkAS")->isChecked());
    EXPECT_FALSE(Control("chkAS")->isEnabled());
    // The aeration pages 23 to 25 all go with the tank.
    for (const int page : {23, 24, 25}) EXPECT_FALSE(dlg.PageEnabled(page)) << page;

    // Ticked again, the tank brings the aeration back only when it is ticked again too.
    Control("chkBB")->click();
    EXPECT_EQ(Data().F.Modus & modus::Aeration, 0);
    EXPECT_FALSE(dlg.PageEnabled(23));
    Control("chkAS")->click();
    EXPECT_NE(Data().F.Modus & modus::Aeration, 0);
    EXPECT_TRUE(dlg.PageEnabled(23));
}

TEST_F(A131Dlg, PageMenuOffersTheTransferOnLoadPagesOnly)
{
    Scope(28, 3, {2, 3, 4, 5, 6});
    // A marker inflow in the design case shows whether the transfer copied it.
    Data().L[0].QD = 7777;
    dlg.show();
    const QString transfer = "Aus Bemessungslastfall übernehmen";
    ASSERT_TRUE(dlg.OpenPage(9, 1));
    // The helper returns the menu entries joined by "|"; page 9 offers only the journal entry.
    EXPECT_EQ(OfferedOnRightClick(dlg), "Betriebsjournal auswerten...");
    ASSERT_TRUE(dlg.OpenPage(13, 1));
    EXPECT_EQ(OfferedOnRightClick(dlg), "Betriebsjournal auswerten...") << "an operating page";

    ASSERT_TRUE(dlg.OpenPage(12, 1));
    ASSERT_EQ(dlg.AIndex(), 3);
    // Page 12, load-case index 3, also offers the transfer; naming it makes the helper trigger it,
    // and the test expects case 3 to take over 7777.
    EXPECT_EQ(OfferedOnRightClick(dlg, transfer),
              "Aus Bemessungslastfall übernehmen|Betriebsjournal auswerten...");
    EXPECT_EQ(Data().L[3].QD, 7777) << "the special case took over the design inflow";
}

// F1 and "?" open the info text that the page table names for the shown page.
TEST(A131DlgHelp, HelpOpensTheInfoTextOfTheShownPage)
{
    TempDir templates;
    // The info table is copied into a temporary folder so the session reads it from a known place.
    std::filesystem::copy_file(std::string(TOLVAR_TEMPLATES) + "/KVInfo.csv",
                               templates.File("KVInfo.csv"));
    TA131Session session(templates.Folder().string());
    TA131Dlg dlg(session);
    session.EditDlgData().F.Modus = 28;
    session.EditDlgData().F.RZ = 3;
    dlg.show();
    const struct {
        int Page;
        const char* Key;
        bool ByKey;  // F1, else the "?" button
    } cases[] = {{1, "GKRZ", true}, {3, "RSTS", false}, {25, "QLuft", true}, {0, "Home", true},
                 {9, "BemBB", false}, {22, "Home", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Page);
        ASSERT_TRUE(dlg.OpenPage(c.Page, 1));
        // The dialog is made the active window so the F1 key event is handled by it.
        QApplication::setActiveWindow(&dlg);
        if (c.ByKey) QTest::keyClick(&dlg, Qt::Key_F1);
        else QTest::mouseClick(dlg.findChild<QPushButton*>("BtnHelp"), Qt::LeftButton);
        auto* info = dlg.findChild<TFrmInfo*>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->CurrentKey(), c.Key);
        // Each key is checked both literally and against the page table, so the table and the help
        // lookup must agree.
        EXPECT_EQ(info->CurrentKey(), A131Pages()[static_cast<std::size_t>(c.Page)].InfoKey);
    }
}

// A value left unconfirmed in a field is confirmed on its own page; the page entered next is
// filled before anything recalculates it.
TEST_F(A131Dlg, ValueTypedBeforeLeavingThePageStaysWithItsPage)
{
    Scope(28, 19, {0, 2, 4});
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(dlg.OpenPage(1, 1));
    auto* cod = Control<TEditFloat>("edBDCCSBZ");
    cod->setFocus();
    cod->clear();
    // Typed without Return, so the value is confirmed only because the dialog leaves page 1.
    QTest::keyClicks(cod, "700");
    ASSERT_TRUE(dlg.OpenPage(2, 1));
    // The 700 reaches the record before page 2 is filled, and cases 2 and 4 stay active.
    EXPECT_EQ(Data().F.BDCCSBZ, 700);
    EXPECT_TRUE(IsActive(Data().L[2]));
    EXPECT_TRUE(IsActive(Data().L[4]));
}

// The pages are built as they are first shown; the dialog keeps its size from page to page
// and every page gets at least the room it needs.
TEST_F(A131Dlg, KeepsItsSizeFromPageToPage)
{
    Scope(31, 19, {0, 1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(dlg.OpenPage(0, 1));
    dlg.show();
    QApplication::processEvents();
    // The size after the first page is laid out is the reference for every page.
    const QSize size = dlg.size();
    for (const int page : Enabled()) {
        ASSERT_TRUE(dlg.OpenPage(page, 1));
        QApplication::processEvents();
        EXPECT_EQ(dlg.size(), size) << "page " << page;
        const QWidget* shown = dlg.Page(page);
        // A page smaller than its minimum size hint would clip its controls.
        EXPECT_GE(shown->width(), shown->minimumSizeHint().width()) << "page " << page;
        EXPECT_GE(shown->height(), shown->minimumSizeHint().height()) << "page " << page;
    }
    // More than 20 enabled pages guards against the loop passing by visiting only a few pages.
    EXPECT_GT(Enabled().size(), 20u);
}
