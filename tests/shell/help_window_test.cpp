// The program's help: which section each window opens, the help window's navigation and
// search, and the roads to it from the main window.
#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QWindow>

#include "common/click_link.h"
#include "data/temp_dir.h"
#include "module/help_request.h"
#include "module/a131_par.h"
#include "module/info_window.h"
#include "module/module_dialog.h"
#include "module/qt_string.h"
#include "platform/file_io.h"
#include "resources/texts.h"
#include "shell/folders_dialog.h"
#include "shell/help_window.h"
#include "shell/main_form_fixture.h"
#include "shell/template_catalogue_dialog.h"

using namespace tolvar;
namespace fs = std::filesystem;

using tolvar::test::ClickLink;

namespace {

// The help pages sit in a "help" folder beside the templates folder. The two THelpWindow tests
// read them from there, and the MainFormHelp fixture copies them into its own folder.
const fs::path ShippedHelp = fs::path(TOLVAR_TEMPLATES).parent_path() / "help";

// The file the help view shows, without its folder.
std::string Shown(const QTextBrowser& view) { return view.source().fileName().toStdString(); }

}  // namespace

TEST(HelpWindow, FollowsLinksGoesBackAndForthAndFindsText)
{
    // Gathers every URL the window passes to its callback rather than showing it. Only web links
    // should land here, so the page-to-page navigation below must leave it empty.
    std::vector<std::string> outside;
    // The folder is given with a trailing slash, as the fixture's ProgramFolders.HelpPath is, and
    // the sections below are named relative to it.
    THelpWindow help(ShippedHelp.string() + "/",
                     [&](const QUrl& url) { outside.push_back(url.toString().toStdString()); });
    help.ShowSection("index.html");
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(Shown(*help.View), "index.html");
    EXPECT_TRUE(help.View->document()->toHtml().contains("#3a6ea5")) << "the help's style sheet";
    // Back starts disabled because the first page shown leaves nothing in the history.
    EXPECT_FALSE(help.Back->isEnabled());

    ClickLink(*help.View, "Das Hauptfenster");
    EXPECT_EQ(Shown(*help.View), "hauptfenster.html");
    // This link points into kataloge.html at an anchor, and the view's source keeps that anchor as
    // its fragment.
    ClickLink(*help.View, "Vorlagenliste");
    EXPECT_EQ(Shown(*help.View), "kataloge.html");
    EXPECT_EQ(help.View->source().fragment(), "vorlagenliste");
    ASSERT_TRUE(help.Back->isEnabled());
    // Back returns to the page before kataloge.html, and Forward then returns to kataloge.html, so
    // both history directions are checked on the same two pages.
    help.Back->trigger();
    EXPECT_EQ(Shown(*help.View), "hauptfenster.html");
    ASSERT_TRUE(help.Forward->isEnabled());
    help.Forward->trigger();
    EXPECT_EQ(Shown(*help.View), "kataloge.html");
    // Home goes to index.html whatever the history holds.
    help.Home->trigger();
    EXPECT_EQ(Shown(*help.View), "index.html");
    EXPECT_TRUE(outside.empty());

    // The search goes round the page; a text the page does not hold is not found.
    help.ShowSection("vorlagen.html");
    // The first Find selects an occurrence, and the loop below keeps searching until the selection
    // starts there again. If Find stopped at the end of the page, it would return false on the
    // last occurrence, and the check after the loop would fail whenever the word occurs more than
    // once.
    EXPECT_TRUE(help.Find("Wörterbuch"));
    const int first = help.View->textCursor().selectionStart();
    while (help.Find("Wörterbuch") && help.View->textCursor().selectionStart() != first) {}
    EXPECT_EQ(help.View->textCursor().selectionStart(), first);
    // A word the page does not contain makes Find return false.
    EXPECT_FALSE(help.Find("Quadratwurzelbaum"));
}

TEST(HelpWindow, WebLinksGoOutside)
{
    // A help folder of one page whose only link is a web address, so the click can only go
    // outside.
    const TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir.File("index.html"),
                                    "<p><a href=\"https://example.org/a\">Netz</a></p>"));
    std::vector<std::string> outside;
    THelpWindow help(dir.File(""), [&](const QUrl& url) { outside.push_back(url.toString().toStdString()); });
    help.ShowSection("index.html");
    ClickLink(*help.View, "Netz");
    EXPECT_EQ(outside, std::vector<std::string>{"https://example.org/a"});
    // The view still shows index.html because the web link is handed to the callback and not
    // loaded in the view.
    EXPECT_EQ(Shown(*help.View), "index.html");
}

// Points the main window's help at a copy of the shipped pages under the fixture folder, where
// ProgramFolders.HelpPath points, and records each URL passed to OpenUrl instead of starting a
// browser.
class MainFormHelp : public MainFormFixture {
protected:
    void SetUp() override
    {
        MainFormFixture::SetUp();
        fs::copy(ShippedHelp, dir.File("help"), fs::copy_options::recursive);
        // The return value is the `browser` field: tests set it to false to make the main window
        // report that no browser started.
        dialogs.OpenUrl = [this](const QUrl& url) {
            opened.push_back(url.toString().toStdString());
            return browser;
        };
    }
    // Gives an empty string when no help window exists or it is hidden, so a closed window never
    // counts as showing a page.
    std::string HelpShown() const
    {
        return form->HelpWindow && form->HelpWindow->isVisible() ? Shown(*form->HelpWindow->View) : "";
    }
    std::vector<std::string> opened;
    bool browser = true;
};

TEST_F(MainFormHelp, MenuSideBarF1AndHelpButtonsOpenTheHelpWindow)
{
    TMainForm& w = Start();
    w.HelpContents1->trigger();
    EXPECT_EQ(HelpShown(), "index.html");
    // Closed so that the next route has to make the window visible again; otherwise HelpShown
    // would still report the earlier page.
    w.HelpWindow->close();

    // The side bar's help link.
    ClickLink(*w.SideBar, "Online-Handbuch");
    EXPECT_EQ(HelpShown(), "index.html");

    // F1 reaches the main window only while it is active, and the assertion stops the test if the
    // window system refused to activate it.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(w.isActiveWindow());
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(HelpShown(), "hauptfenster.html");

    // A module dialog's help button opens the input dialog's page.
    TMainDlg module;
    auto* questionMark = module.findChild<QPushButton*>("BtnHelp");
    ASSERT_NE(questionMark, nullptr);
    questionMark->click();
    EXPECT_EQ(HelpShown(), "eingabedialog.html");

    // A dialog's help button opens its section.
    TDlgPath folders(ProgramFolders, &w);
    auto* button = folders.findChild<QPushButton*>("btnHelp");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), texts::help::HelpButton);
    button->click();
    // The folders dialog's section is an anchor inside a page, so only the fragment is checked.
    EXPECT_EQ(w.HelpWindow->View->source().fragment(), "verzeichnisse");
    // The message after << is only evaluated when the expectation fails, so errors.front() is read
    // only when errors holds an entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // None of these routes went through the browser.
    EXPECT_TRUE(opened.empty());
}

TEST_F(MainFormHelp, WebLinksGoToTheBrowserAndAMissingBrowserIsReported)
{
    TMainForm& w = Start();
    // ExecURL hands the address to dialogs.OpenUrl; with `browser` true, nothing is reported.
    w.ExecURL("https://example.org/tolvarin");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/tolvarin"});
    EXPECT_TRUE(errors.empty());

    // With `browser` false, OpenUrl reports failure, and the main window shows BrowserNotStarted
    // with the address filled in.
    browser = false;
    RunGuarded(&w, [&] { w.ExecURL("https://example.org/tolvarin"); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], ToQString(texts::help::BrowserNotStarted).arg("https://example.org/tolvarin").toStdString());

    // A web link in the help window takes the same road.
    w.HelpContents1->trigger();
    // Emitting anchorClicked stands for a click on a web link. `browser` is still false, so the
    // same report is added as the second error.
    RunGuarded(&w, [&] { w.HelpWindow->View->anchorClicked(QUrl("https://example.org/hilfe")); });
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(MainFormHelp, TheInfoWindowsOutsideLinksReachTheLinkHandler)
{
    TMainForm& w = Start();
    ASSERT_NE(w.MainDlg, nullptr);
    TFrmInfo info;
    // The info window's handler is forwarded to the module dialog's LinkHandler, and the URL ends
    // up in `opened` through OpenUrl.
    info.SetLinkHandler([&](const QString& url) { w.MainDlg->LinkHandler(url); });
    info.FollowLink("https://example.org/info");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/info"});
}

TEST_F(MainFormHelp, AWindowMadeLaterAnswersTheHelpWhileItLives)
{
    Start();
    auto second = std::make_unique<TMainForm>(QStringList(), dialogs);
    // Destroying the first window leaves the second one as the only window that can answer
    // RequestHelp.
    form.reset();
    RequestHelp(nullptr, "DlgBel");
    ASSERT_NE(second->HelpWindow, nullptr);
    EXPECT_EQ(Shown(*second->HelpWindow->View), "kataloge.html");
}

TEST_F(MainFormHelp, WithoutTheHelpPagesTheUserIsTold)
{
    // The help folder is removed before Start, so ShowHelp finds no page and must report exactly
    // one error that names it.
    fs::remove_all(dir.File("help"));
    TMainForm& w = Start();
    RunGuarded(&w, [&] { w.ShowHelp("index.html"); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("index.html"), std::string::npos);
}

// Qt blocks every window but a modal dialog's own. The help asked for from a modal dialog
// opens beside it, takes clicks through the window system while the dialog stays open, and
// outlives the dialog.
TEST_F(MainFormHelp, HelpFromAModalDialogOpensBesideItAndTakesClicks)
{
    TMainForm& w = Start();
    // The available geometry leaves out panels and task bars, so the placement checks below refer
    // to the usable area.
    const QRect screen = w.screen()->availableGeometry();
    // The dialog at the left: the help has room at its right where the dialog is narrow.
    const auto showModal = [&](QDialog& dialog) {
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setGeometry(screen.x() + 10, screen.y() + 40, 320, 300);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    };
    const auto expectUsableBeside = [&](QDialog& dialog) {
        THelpWindow* help = w.HelpWindow;
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(help->isVisible());
        // The room beside the dialog is the wider of its gaps to the screen's right and left
        // edges. Only when that room reaches NarrowestBeside must the help keep clear of the
        // dialog.
        const QRect beside = dialog.frameGeometry();
        if (std::max(screen.right() - beside.right(), beside.left() - screen.left()) >=
            THelpWindow::NarrowestBeside) {
            EXPECT_FALSE(help->frameGeometry().intersects(beside)) << "help over the dialog";
            EXPECT_TRUE(screen.contains(help->frameGeometry()));
        }
        // "Inhalt" clicked as the window system delivers it, which a blocked window ignores.
        QToolButton* home = nullptr;
        // Finds the tool-bar button that carries the Home action, so the click can hit a real
        // widget position.
        for (auto* button : help->findChildren<QToolButton*>())
            if (button->defaultAction() == help->Home) home = button;
        ASSERT_NE(home, nullptr);
        // The click goes to the help's QWindow, so it takes the window-system path on which Qt
        // drops input to windows blocked by a modal dialog. The button's centre is mapped into the
        // help window's coordinates.
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                          home->mapTo(help, home->rect().center()));
        EXPECT_EQ(HelpShown(), "index.html") << "the click reached the help";
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog) << "the dialog stays modal";
    };

    {
        // The block ends the dialog's life before the checks at the lines after it.
        TA131Par params(&w);
        showModal(params);
        QTest::keyClick(&params, Qt::Key_F1);
        EXPECT_EQ(HelpShown(), "eingabedialog.html");
        expectUsableBeside(params);
    }
    ASSERT_NE(w.HelpWindow, nullptr);
    EXPECT_TRUE(w.HelpWindow->isVisible()) << "the help outlives the dialog it was asked from";
    w.HelpWindow->close();

    // The fixture's RunModal calls this lambda in place of running the dialog, so the templates
    // dialog opened by SetTemplates is handled here.
    modal = [&](QDialog& dialog) {
        showModal(dialog);
        auto* button = dialog.findChild<QPushButton*>("btnHelp");
        EXPECT_NE(button, nullptr);
        if (button) QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(HelpShown(), "kataloge.html");
        expectUsableBeside(dialog);
        dialog.close();
        return false;
    };
    w.SetTemplates->trigger();
    ASSERT_NE(w.HelpWindow, nullptr);
    EXPECT_TRUE(w.HelpWindow->isVisible());
    // Once the dialog is gone, the help window is parented to the main window again.
    EXPECT_EQ(w.HelpWindow->parentWidget(), &w) << "back with the main window";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// With no room beside the dialog the help lies across it, but whole on the screen, frame and
// all, and clear of the dialog's buttons, which stay to be clicked.
TEST_F(MainFormHelp, HelpBesideACrowdedDialogStaysOnTheScreenAndLeavesItsButtonsFree)
{
    TMainForm& w = Start();
    const QRect screen = w.screen()->availableGeometry();
    modal = [&](QDialog& dialog) {
        dialog.setWindowModality(Qt::ApplicationModal);
        // The dialog is 620 × 400 and centred, so each side leaves little room, and the help has
        // to be placed across the dialog.
        dialog.resize(620, 400);
        dialog.move(screen.center() - dialog.rect().center());
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnHelp"), Qt::LeftButton);
        THelpWindow* help = w.HelpWindow;
        EXPECT_TRUE(help && help->isVisible());
        if (!help) return false;
        const QRect placed = help->frameGeometry();
        EXPECT_TRUE(screen.contains(placed)) << "on the screen";
        // Keeping clear of the buttons must not shrink the help to a strip.
        EXPECT_GT(help->height(), 200) << "still of use";
        for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
            // Each button's screen rectangle is its global top-left corner plus its size, and the
            // help's frame must overlap none of them.
            const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_FALSE(placed.intersects(at)) << button->text().toStdString();
        }
        dialog.close();
        return false;
    };
    w.SetTemplates->trigger();
    EXPECT_TRUE(errors.empty()) << errors.front();
}
