/*
 * Tests the base dialog TMainDlg through TTestDlg, a subclass with plain pages that logs page
 * fills, recalculations, help requests and the last command it ran. The navigation tests enable
 * subsets of pages and check whether Previous, Next and OK can be used for each mode. The command
 * tests check that words match without regard to case and that each word takes only its own
 * parameter kind. The ShownDialog fixture shows an active dialog with one float edit on each page.
 * This lets keys, accelerators and focus moves be checked, including that a value being typed is
 * confirmed once before a page change and dropped on cancel.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include "module/edit_float.h"
#include "module/main_dlg.h"
#include "module/var_frame.h"

using namespace tolvar;

namespace {

// One snapshot of the navigation. Ok is the OK action's visibility, not its enabled state, and the
// defaulted == lets EXPECT_EQ compare whole snapshots.
struct TNavigationSeen {
    bool Previous, Next, Ok;
    bool operator==(const TNavigationSeen&) const = default;
};

// A module with plain pages that records what the dialog asks of it.
class TTestDlg : public TMainDlg {
public:
    // Pages start enabled, so tests narrow the range with EnableOnly or setEnabled.
    explicit TTestDlg(int pages)
    {
        for (int i = 0; i < pages; ++i) AddPage(new QWidget);
    }

    // Every page is disabled first, so an empty list leaves no page enabled.
    void EnableOnly(std::initializer_list<int> pages)
    {
        for (int i = 0; i < PageCount(); ++i) PageControl1->widget(i)->setEnabled(false);
        for (const int page : pages) PageControl1->widget(page)->setEnabled(true);
    }
    // Mode is set before UpdatePages, which uses it to decide OK's visibility. PageChanged then
    // runs the fill and recalculation that Events records; UpdatePages alone runs neither.
    void Start(int page, int mode)
    {
        Mode = mode;
        SetActivePage(page);
        UpdatePages();
        PageChanged();
    }
    QWidget* Page(int page) const { return PageControl1->widget(page); }
    QPushButton* Button(const char* name) const { return findChild<QPushButton*>(name); }

    using TMainDlg::ActivePage;
    using TMainDlg::CollectMessages;
    using TMainDlg::FirstActivePage;
    using TMainDlg::LastActivePage;
    using TMainDlg::PageOfControl;
    using TMainDlg::SetActivePage;
    using TMainDlg::UpdatePages;
    using TMainDlg::DlgCancel;
    using TMainDlg::DlgNext;
    using TMainDlg::DlgOK;
    using TMainDlg::DlgPrevious;
    using TMainDlg::DlgRefresh;

    // Entries in call order: "show N" from ShowPage, "refresh" from RefreshPage, and "validate N"
    // from the fixture's edits.
    std::vector<std::string> Events;
    std::optional<TModuleCommand> LastCommand;
    TCommandArgs LastArgs;
    int HelpShown = 0;
    // The navigation as ShowPage found it, used to prove it is updated before the page is filled.
    TNavigationSeen SeenAtShow{};

protected:
    // Leaves one mark in whichever parameter arrived: the line list grows by one entry and the
    // stream by one byte. A refused word must leave both untouched.
    bool RunCommand(TModuleCommand command, const TCommandArgs& args) override
    {
        LastCommand = command;
        LastArgs = args;
        if (args.Lines) args.Lines->push_back("ran");
        if (args.Stream) args.Stream->Write("x");
        return true;
    }
    void ShowPage() override
    {
        Events.push_back("show " + std::to_string(APage));
        SeenAtShow = {DlgPrevious->isEnabled(), DlgNext->isEnabled(), DlgOK->isVisible()};
    }
    void RefreshPage() override { Events.push_back("refresh"); }
    void ShowHelp() override { ++HelpShown; }
};


// Reads the actions; tests compare the buttons separately.
TNavigationSeen Seen(const TTestDlg& dlg)
{
    return {dlg.DlgPrevious->isEnabled(), dlg.DlgNext->isEnabled(), dlg.DlgOK->isVisible()};
}

// A dialog shown without a modal loop, active, with one float edit on each of three pages.
class ShownDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            Edits[i] = new TEditFloat(Dlg.Page(i));
            Edits[i]->setObjectName(QString("ed%1").arg(i));
            // The index in the log tells which page's edit confirmed its value.
            QObject::connect(Edits[i], &TEditFloat::OnValidate, &Dlg, [this, i] {
                Dlg.Events.push_back("validate " + std::to_string(i));
            });
        }
        // In mode 1, OK is visible on every page.
        Dlg.Start(0, 1);
        Dlg.show();
        // Made active at once, not when the window system gets round to it.
        QApplication::setActiveWindow(&Dlg);
        ASSERT_TRUE(Dlg.isActiveWindow());
        Edits[0]->setFocus();
        ASSERT_TRUE(Edits[0]->hasFocus());
        // The start's own events are dropped, so each test sees only what it caused.
        Dlg.Events.clear();
    }

    TTestDlg Dlg{3};
    // The edits are owned by their pages; these pointers do not own them.
    TEditFloat* Edits[3] = {};
};

}  // namespace

// Seven pages with 0, 1, 2 and 6 enabled, so the first active page is 0 and the last is 6. In mode
// 0, OK shows only on the last one.
TEST(MainDlgNavigation, SkipsDisabledPagesAndShowsOkPerMode)
{
    TTestDlg dlg(7);
    dlg.EnableOnly({0, 1, 2, 6});
    dlg.Start(0, 0);
    EXPECT_EQ(dlg.FirstActivePage, 0);
    EXPECT_EQ(dlg.LastActivePage, 6);
    EXPECT_EQ(Seen(dlg), (TNavigationSeen{false, true, false}));
    dlg.DlgNext->trigger();
    dlg.DlgNext->trigger();
    EXPECT_EQ(dlg.ActivePage(), 2);
    EXPECT_EQ(Seen(dlg), (TNavigationSeen{true, true, false}));

    dlg.Events.clear();
    // From page 2, Next skips the disabled pages 3 to 5 and goes to 6. It fills and recalculates
    // that page once.
    dlg.DlgNext->trigger();
    EXPECT_EQ(dlg.ActivePage(), 6);
    EXPECT_EQ(dlg.Events, (std::vector<std::string>{"show 6", "refresh"}));
    EXPECT_EQ(Seen(dlg), (TNavigationSeen{true, false, true}));
    EXPECT_FALSE(dlg.Button("BtnNext")->isEnabled());
    EXPECT_FALSE(dlg.Button("BtnOK")->isHidden());

    // Back on page 2, OK hides again because that page is not the last.
    dlg.DlgPrevious->trigger();
    EXPECT_EQ(dlg.ActivePage(), 2);
    EXPECT_TRUE(dlg.Button("BtnOK")->isHidden());

    dlg.Start(2, 1);
    EXPECT_EQ(Seen(dlg), (TNavigationSeen{true, true, true}));
}

// With only page 0 enabled, that page is both first and last, so neither direction is open and OK
// shows in both modes.
TEST(MainDlgNavigation, SingleOrNoEnabledPage)
{
    TTestDlg dlg(4);
    dlg.EnableOnly({0});
    for (const int mode : {0, 1}) {
        dlg.Start(0, mode);
        EXPECT_EQ(Seen(dlg), (TNavigationSeen{false, false, true})) << mode;
    }
    dlg.EnableOnly({});
    dlg.UpdatePages();
    // With nothing enabled, the first active page reads as the page count (4) and the last as 0.
    EXPECT_EQ(dlg.FirstActivePage, 4);
    EXPECT_EQ(dlg.LastActivePage, 0);
    // Navigating with no enabled page beyond stays where it is.
    dlg.DlgNext->setEnabled(true);
    dlg.DlgNext->trigger();
    EXPECT_EQ(dlg.ActivePage(), 0);
}

TEST(MainDlgNavigation, OkRecalculatesThenAcceptsAndCancelRejects)
{
    TTestDlg dlg(2);
    dlg.Start(1, 1);
    dlg.Events.clear();
    QSignalSpy finished(&dlg, &QDialog::finished);
    // OK fills and recalculates the shown page before it accepts, and finished reports Accepted.
    dlg.DlgOK->trigger();
    EXPECT_EQ(dlg.Events, (std::vector<std::string>{"show 1", "refresh"}));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Accepted);

    dlg.DlgCancel->trigger();
    EXPECT_EQ(finished.at(1).at(0).toInt(), QDialog::Rejected);
    // Refresh only recalculates; it does not fill the page again.
    dlg.DlgRefresh->trigger();
    EXPECT_EQ(dlg.Events.back(), "refresh");
}

TEST(MainDlgCommands, WordsMatchWithoutCaseAndUnknownOnesAnswerFalse)
{
    TTestDlg dlg(1);
    for (const char* word : {"edit", "Edit", "EDIT", "eDiT"}) {
        dlg.LastCommand.reset();
        // Text, mode and page reach RunCommand unchanged in the arguments.
        EXPECT_TRUE(dlg.Execute(word, std::string("VBB"), 1, 3)) << word;
        EXPECT_EQ(dlg.LastCommand, TModuleCommand::Edit);
        EXPECT_EQ(dlg.LastArgs.Text, "VBB");
        EXPECT_EQ(dlg.LastArgs.Mode, 1);
        EXPECT_EQ(dlg.LastArgs.Page, 3);
    }
    EXPECT_TRUE(dlg.Execute("EditVerdichter"));
    EXPECT_EQ(dlg.LastCommand, TModuleCommand::EditVerdichter);
    dlg.LastCommand.reset();
    // Matching is exact apart from case: no spaces are trimmed and no prefix is taken. A refused
    // word runs nothing.
    for (const char* word : {"EDITX", "", " EDIT", "EDIT ", "EDI", "Calculat"})
        EXPECT_FALSE(dlg.Execute(word, std::string("x"))) << word;
    EXPECT_FALSE(dlg.LastCommand);
}

TEST(MainDlgCommands, ParameterMustBeOfTheCommandsKind)
{
    TTestDlg dlg(1);
    std::vector<std::string> lines{"RZ;VE"};
    TMemoryStream stream;
    struct Case { const char* word; TCommandParam param; bool accepted; };
    // An empty parameter counts as an empty text. Null pointers of the right kind are refused, and
    // commands without a parameter accept any.
    const Case cases[] = {
        {"ReadData", std::string("a.gde"), true},
        {"ReadData", {}, true},                         // no name reads as an empty one
        {"ReadData", &lines, false},
        {"SaveData", &stream, false},
        {"CheckTopics", &lines, true},
        {"CheckTopics", std::string("RZ"), false},
        {"CheckTopics", static_cast<std::vector<std::string>*>(nullptr), false},
        {"PushData", &stream, true},
        {"PopData", &lines, false},
        {"PopData", static_cast<TMemoryStream*>(nullptr), false},
        {"PopData", {}, false},
        {"EditParams", {}, true},
        {"EditParams", std::string("ignored"), true},   // commands without one ignore it
    };
    for (const auto& c : cases) {
        dlg.LastCommand.reset();
        EXPECT_EQ(dlg.Execute(c.word, c.param), c.accepted) << c.word;
        EXPECT_EQ(dlg.LastCommand.has_value(), c.accepted) << c.word;
    }
    dlg.Execute("CHECKTOPICS", &lines);
    EXPECT_EQ(dlg.LastArgs.Lines, &lines);
    dlg.Execute("pushdata", &stream);
    EXPECT_EQ(dlg.LastArgs.Stream, &stream);
    // INITDATA without a parameter receives an empty text.
    dlg.Execute("INITDATA");
    EXPECT_EQ(dlg.LastArgs.Text, "");
}

// The generic module answers CALCULATE but not an unknown word. GetData gives "####" for every
// name, including the empty one.
TEST(MainDlgBase, AnswersOfTheGenericModule)
{
    TMainDlg dlg;
    EXPECT_EQ(dlg.Title(), "*** generic module ***");
    EXPECT_EQ(dlg.FileExt(), ".~gd");
    EXPECT_EQ(dlg.windowTitle(), "Eingabe");
    EXPECT_TRUE(dlg.Execute("CALCULATE"));
    EXPECT_FALSE(dlg.Execute("RECHNEN"));
    EXPECT_EQ(dlg.GetData("QD"), "####");
    EXPECT_EQ(dlg.GetData(""), "####");
    EXPECT_FALSE(dlg.DataChanges);
    dlg.SetHomePath("/opt/tolvar/");
    EXPECT_EQ(dlg.HomePath(), "/opt/tolvar/");

    TTestDlg test(1);
    std::vector<std::string> lines{"RZ"};
    // TTestDlg does not override CollectMessages: the base appends its one line and answers true.
    EXPECT_TRUE(test.CollectMessages(lines));
    EXPECT_EQ(lines.back(), "Keine Meldungen.<br>");
}

TEST(MainDlgFocus, FocusByNameShowsThePageAndFocusesTheEdit)
{
    TTestDlg dlg(10);
    auto* panel = new QWidget(dlg.Page(3));
    auto* edit = new TEditFloat(panel);
    auto* frame = new TVarFrame3(dlg.Page(9));
    frame->setObjectName("VarTSZN");
    // The edit sits inside a panel on page 3 and is still found. Widgets outside the pages, and a
    // page itself, give -1.
    EXPECT_EQ(dlg.PageOfControl(edit), 3);
    EXPECT_EQ(dlg.PageOfControl(dlg.Button("BtnOK")), -1);
    EXPECT_EQ(dlg.PageOfControl(dlg.Page(3)), -1);

    dlg.Start(0, 1);
    dlg.Events.clear();
    // The name matches without regard to case. Focusing a TVarFrame3 puts the focus on its Edit,
    // and switching to page 9 this way runs no fill.
    dlg.FocusByName("vartszn");
    EXPECT_EQ(dlg.ActivePage(), 9);
    EXPECT_EQ(dlg.focusWidget(), frame->Edit);
    EXPECT_TRUE(dlg.Events.empty());  // no page change runs

    // An unknown name leaves both the page and the focus as they were.
    dlg.FocusByName("Unbekannt");
    EXPECT_EQ(dlg.ActivePage(), 9);
    EXPECT_EQ(dlg.focusWidget(), frame->Edit);
}

// Neither key closes the dialog. The value confirmed by Return stays 5 while the edit's text reads
// empty afterwards.
TEST_F(ShownDialog, EnterAndEscapeInAnEditKeepTheDialogOpen)
{
    QSignalSpy finished(&Dlg, &QDialog::finished);
    QTest::keyClicks(Edits[0], "5");
    QTest::keyClick(Edits[0], Qt::Key_Return);
    QTest::keyClick(Edits[0], Qt::Key_Escape);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(Dlg.isVisible());
    EXPECT_EQ(Edits[0]->Value(), 5.0L);
    EXPECT_EQ(Edits[0]->text(), "");
}

// QDialog would normally press a default button on Return and reject on Escape. Here a check box
// and a page button get neither behaviour.
TEST_F(ShownDialog, EnterAndEscapeElsewhereNeitherPressAButtonNorCloseTheDialog)
{
    auto* option = new QCheckBox(Dlg.Page(0));
    auto* pageButton = new QPushButton("Bearbeiten", Dlg.Page(0));
    option->show();
    pageButton->show();
    QSignalSpy clicked(pageButton, &QPushButton::clicked);
    QSignalSpy finished(&Dlg, &QDialog::finished);
    option->setFocus();
    ASSERT_TRUE(option->hasFocus());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(option, key);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(Dlg.isVisible());
}

TEST_F(ShownDialog, ClosingTheWindowIsCancel)
{
    QSignalSpy finished(&Dlg, &QDialog::finished);
    // Closing the window counts as Cancel: finished reports Rejected.
    Dlg.close();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Rejected);
}

TEST_F(ShownDialog, NavigationConfirmsTheValueBeingTypedOnce)
{
    QTest::keyClicks(Edits[0], "42");
    // Next confirms the value before the page change, once, and then puts the focus on the next
    // page's edit.
    Dlg.DlgNext->trigger();
    EXPECT_EQ(Edits[0]->Value(), 42.0L);
    EXPECT_EQ(Dlg.Events, (std::vector<std::string>{"validate 0", "show 1", "refresh"}));
    EXPECT_EQ(QApplication::focusWidget(), Edits[1]);

    Dlg.Events.clear();
    QTest::keyClicks(Edits[1], "7");
    Dlg.DlgPrevious->trigger();
    EXPECT_EQ(Edits[1]->Value(), 7.0L);
    EXPECT_EQ(Dlg.Events, (std::vector<std::string>{"validate 1", "show 0", "refresh"}));

    // Entering a page selects its first field's text, so typing replaces it.
    Dlg.Events.clear();
    QTest::keyClicks(Edits[0], "1");
    // OK on page 0 confirms first, then fills and recalculates page 0 and accepts.
    Dlg.DlgOK->trigger();
    EXPECT_EQ(Edits[0]->Value(), 1.0L);
    EXPECT_EQ(Dlg.Events, (std::vector<std::string>{"validate 0", "show 0", "refresh"}));
    EXPECT_EQ(Dlg.result(), QDialog::Accepted);
}

// Without show() or an active window, the dialog's focus widget is still confirmed before the page
// changes.
TEST(MainDlgNavigation, ValueBeingTypedIsConfirmedAlsoWithoutAnActiveWindow)
{
    TTestDlg dlg(2);
    auto* edit = new TEditFloat(dlg.Page(0));
    int validations = 0;
    QObject::connect(edit, &TEditFloat::OnValidate, [&validations] { ++validations; });
    dlg.Start(0, 0);
    edit->setFocus();
    ASSERT_EQ(dlg.focusWidget(), edit);
    QTest::keyClicks(edit, "42");
    dlg.DlgNext->trigger();
    EXPECT_EQ(edit->Value(), 42.0L);
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(dlg.ActivePage(), 1);
}

TEST_F(ShownDialog, F1AndTheHelpButtonAskForHelp)
{
    // F1 in an edit and the help button both reach ShowHelp.
    QTest::keyClick(Edits[0], Qt::Key_F1);
    EXPECT_EQ(Dlg.HelpShown, 1);
    Dlg.Button("BtnHelp")->click();
    EXPECT_EQ(Dlg.HelpShown, 2);
}

TEST(MainDlgNavigation, StatesAtTheEdgesOfTheEnabledPages)
{
    struct Case {
        std::vector<int> enabled;
        int page, mode;
        TNavigationSeen seen;
    };
    // Each case names the enabled pages, the start page and the mode, and lists Previous, Next and
    // OK as expected.
    const Case cases[] = {
        {{1, 2}, 1, 0, {false, true, false}},   // disabled page before the first
        {{1, 2}, 2, 0, {true, false, true}},    // disabled page after the last
        {{1, 2}, 3, 0, {true, false, false}},   // shown page disabled, beyond the last
        {{0, 3}, 3, 2, {true, false, true}},    // every mode but 1 is the wizard
        {{0, 3}, 0, 2, {false, true, false}},
        {{0, 3}, 0, -1, {false, true, false}},
        {{0, 3}, 0, 1, {false, true, true}},
        {{}, 0, 0, {false, false, true}},       // none enabled: last page counts as 0
        {{}, 2, 0, {false, false, false}},
        {{}, 2, 1, {false, false, true}},
    };
    for (const auto& c : cases) {
        // A fresh dialog for each case, so no state carries over from the one before.
        TTestDlg dlg(4);
        for (int i = 0; i < 4; ++i)
            dlg.Page(i)->setEnabled(std::ranges::find(c.enabled, i) != c.enabled.end());
        dlg.Start(c.page, c.mode);
        EXPECT_EQ(Seen(dlg), c.seen) << c.page << " mode " << c.mode;
        // The buttons must follow their actions' states.
        EXPECT_EQ(dlg.Button("BtnPrevious")->isEnabled(), c.seen.Previous);
        EXPECT_EQ(dlg.Button("BtnNext")->isEnabled(), c.seen.Next);
        EXPECT_EQ(dlg.Button("BtnOK")->isHidden(), !c.seen.Ok);
    }
}

TEST(MainDlgNavigation, PageChangeUpdatesNavigationBeforeFillingAndUpdatePagesFillsNothing)
{
    TTestDlg dlg(3);
    dlg.Start(0, 0);
    dlg.DlgNext->trigger();
    dlg.DlgNext->trigger();
    // Two Next presses from page 0 reach page 2, the last one. ShowPage already saw Previous on,
    // Next off and OK shown there.
    EXPECT_EQ(dlg.SeenAtShow, (TNavigationSeen{true, false, true}));

    // A module disables pages, then takes the new range: the navigation follows at once,
    // the page is neither filled nor recalculated.
    dlg.Events.clear();
    dlg.Page(1)->setEnabled(false);
    dlg.Page(2)->setEnabled(false);
    // A module that disables pages and calls UpdatePages sees the navigation shrink to page 0 at
    // once, without any fill or recalculation.
    dlg.SetActivePage(0);
    dlg.UpdatePages();
    EXPECT_EQ(dlg.LastActivePage, 0);
    EXPECT_EQ(Seen(dlg), (TNavigationSeen{false, false, true}));
    EXPECT_TRUE(dlg.Events.empty());
}

TEST(MainDlgNavigation, ShowingTheDialogShowsTheLastChangedPage)
{
    TTestDlg dlg(3);
    dlg.Start(2, 1);
    // SetActivePage alone does not count as a page change. Showing the dialog brings back page 2,
    // the last one reached through a page change.
    dlg.SetActivePage(0);
    dlg.show();
    EXPECT_EQ(dlg.ActivePage(), 2);
}

TEST(MainDlgCommands, EveryWordTakesItsParameterKindAndTouchesNothingWhenRefused)
{
    enum TKind { None, Text, Lines, Stream };
    // The array order follows TModuleCommand: each index is cast to the expected command.
    const std::pair<const char*, TKind> words[] = {
        {"INITDATA", Text},  {"READDATA", Text},     {"SAVEDATA", Text},
        {"EDITPARAMS", None}, {"SETTODATA", None},   {"CALCULATE", None},
        {"EDIT", Text},      {"PUSHDATA", Stream},   {"POPDATA", Stream},
        {"CHECKTOPICS", Lines}, {"EDITBELUEFTER", None}, {"EXPORTDATA", Text},
        {"EDITVERDICHTER", None}};
    TTestDlg dlg(1);
    for (std::size_t code = 0; code < std::size(words); ++code) {
        const auto [word, kind] = words[code];
        for (const TKind passed : {None, Text, Lines, Stream}) {
            std::vector<std::string> lines{"RZ"};
            TMemoryStream stream;
            // Indexed by TKind, so param[passed] is the parameter of that kind.
            const TCommandParam param[] = {{}, std::string("a.gde"), &lines, &stream};
            // A missing file or field name reads as an empty one.
            const bool accepted = kind == None || kind == passed || (kind == Text && passed == None);
            dlg.LastCommand.reset();
            EXPECT_EQ(dlg.Execute(word, param[passed]), accepted) << word << ' ' << passed;
            EXPECT_EQ(dlg.LastCommand, accepted ? std::optional(TModuleCommand(code)) : std::nullopt);
            const bool linesRan = accepted && kind == Lines;
            const bool streamRan = accepted && kind == Stream;
            // Only an accepted word of the Lines or Stream kind adds its mark. Text words and
            // refused calls leave one line and an empty stream.
            EXPECT_EQ(lines.size(), linesRan ? 2u : 1u) << word << ' ' << passed;
            EXPECT_EQ(stream.Size(), streamRan ? 1u : 0u) << word << ' ' << passed;
        }
    }
}

TEST_F(ShownDialog, FocusByNameOnAHiddenPageConfirmsTheFieldLeftAndFocusesTheNamedOne)
{
    QTest::keyClicks(Edits[0], "8");
    ASSERT_FALSE(Edits[2]->isVisible());
    // Page 2 is hidden, yet FocusByName shows it and focuses its edit. It confirms the 8 typed on
    // page 0, logs only that confirmation and runs no page change.
    Dlg.FocusByName("ED2");
    EXPECT_EQ(Dlg.ActivePage(), 2);
    EXPECT_TRUE(Edits[2]->hasFocus());
    EXPECT_EQ(Edits[0]->Value(), 8.0L);
    EXPECT_EQ(Dlg.Events, std::vector<std::string>{"validate 0"});  // no page change runs

    // A control outside every page is not focused.
    Dlg.FocusByName("BtnNext");
    EXPECT_EQ(Dlg.ActivePage(), 2);
    EXPECT_TRUE(Edits[2]->hasFocus());
}

TEST_F(ShownDialog, AcceleratorsOfTheNavigationConfirmTheValueBeingTyped)
{
    // An accelerator clicks its button a moment later, as a click would: the event loop runs
    // until the action has been triggered.
    const auto press = [this](QAction* action, Qt::Key key) {
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        ASSERT_TRUE(triggered.wait(60000)) << action->text().toStdString();
    };
    QTest::keyClicks(Edits[0], "9");
    press(Dlg.DlgNext, Qt::Key_W);
    EXPECT_EQ(Dlg.ActivePage(), 1);
    EXPECT_EQ(Edits[0]->Value(), 9.0L);
    // After the confirmation the edit shows the confirmed value as its text.
    EXPECT_EQ(Edits[0]->text(), "9");
    press(Dlg.DlgPrevious, Qt::Key_Z);
    EXPECT_EQ(Dlg.ActivePage(), 0);
    QSignalSpy finished(&Dlg, &QDialog::finished);
    press(Dlg.DlgCancel, Qt::Key_A);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Rejected);
}

TEST_F(ShownDialog, CancelDropsTheValueBeingTyped)
{
    QTest::keyClicks(Edits[0], "6");
    Dlg.DlgCancel->trigger();
    // Lets any queued work run before checking that nothing confirmed the 6.
    QApplication::processEvents();
    EXPECT_EQ(Edits[0]->Value(), 0.0L);
    EXPECT_TRUE(Dlg.Events.empty());
}

TEST(MainDlgNavigation, ButtonsFollowTheCaptionsAndHintsAModuleGivesTheActions)
{
    TTestDlg dlg(1);
    EXPECT_EQ(dlg.Button("BtnCancel")->text(), "&Abbruch");
    EXPECT_EQ(dlg.Button("BtnPrevious")->text(), "&Zurück");
    EXPECT_EQ(dlg.Button("BtnNext")->text(), "&Weiter");
    // The OK button takes its caption and tooltip from the action.
    dlg.DlgOK->setText("&Speichern");
    dlg.DlgOK->setToolTip("Eingaben übernehmen");
    EXPECT_EQ(dlg.Button("BtnOK")->text(), "&Speichern");
    EXPECT_EQ(dlg.Button("BtnOK")->toolTip(), "Eingaben übernehmen");
    // Cancel, Previous, Next, OK and Help: five buttons in all.
    EXPECT_EQ(dlg.findChildren<QPushButton*>().size(), 5);  // no button for the hidden refresh
}

TEST_F(ShownDialog, FieldKeepsTheFocusWhenItsValueClosesThePagesAhead)
{
    // Confirming the value closes the pages ahead. The confirmation runs before Next moves, so
    // Next finds nowhere to go: the page stays at 0, the edit keeps the focus and Next ends
    // disabled.
    QObject::connect(Edits[0], &TEditFloat::OnValidate, &Dlg, [this] {
        Dlg.Page(1)->setEnabled(false);
        Dlg.Page(2)->setEnabled(false);
        Dlg.UpdatePages();
    });
    QTest::keyClicks(Edits[0], "3");
    Dlg.DlgNext->trigger();
    EXPECT_EQ(Edits[0]->Value(), 3.0L);
    EXPECT_EQ(Dlg.ActivePage(), 0);
    EXPECT_TRUE(Edits[0]->hasFocus());
    EXPECT_FALSE(Dlg.DlgNext->isEnabled());
}
