/*
 * Runs the help browser: a QTextBrowser over local HTML files, with toolbar actions for history,
 * the start page and a search in the shown page. ShowSection turns a section name into a file URL
 * and shows it. Before that it moves the window under any open modal dialog through
 * FollowModalDialog and MoveTo. The event filter installed on that dialog moves the help on, or
 * back to its home window, when the dialog is hidden. FollowLink keeps local pages in this window
 * and hands every other link to the outside handler.
 */
#include "shell/help_window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolBar>
#include <QVBoxLayout>

#include "module/guard.h"
#include "module/qt_string.h"
#include "module/standard_icon.h"
#include "module/window_placement.h"
#include "resources/texts.h"
#include "shell_core/help_sections.h"

namespace tolvar {
namespace {

namespace T = texts::help;

// UnknownKey leaves an action, here Home, without a shortcut.
QAction* NewAction(QWidget* parent, std::string_view caption, QStyle::StandardPixmap icon,
                   QKeySequence::StandardKey key)
{
    auto* action = new QAction(StandardIcon(icon), ToQString(caption), parent);
    action->setShortcut(key);
    return action;
}

}  // namespace

THelpWindow::THelpWindow(std::string helpFolder, std::function<void(const QUrl&)> openOutside,
                         QWidget* parent)
    : QWidget(parent, Qt::Window),
      View(new QTextBrowser(this)),
      Back(NewAction(this, T::Back, QStyle::SP_ArrowBack, QKeySequence::Back)),
      Forward(NewAction(this, T::Forward, QStyle::SP_ArrowForward, QKeySequence::Forward)),
      Home(NewAction(this, T::Home, QStyle::SP_DirHomeIcon, QKeySequence::UnknownKey)),
      FindText(new QLineEdit(this)),
      FHome(parent),
      FHelpFolder(std::move(helpFolder)),
      FOpenOutside(std::move(openOutside))
{
    setObjectName("HelpWindow");
    setWindowTitle(ToQString(T::Caption));
    View->setObjectName("HelpView");
    // Links are followed here: help pages in this window, the rest outside.
    View->setOpenLinks(false);
    // Relative page names resolve against the help folder.
    View->setSearchPaths({QString::fromStdString(FHelpFolder)});
    ConnectGuarded(View, &QTextBrowser::anchorClicked, this, &THelpWindow::FollowLink);

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(Back);
    bar->addAction(Forward);
    bar->addAction(Home);
    bar->addSeparator();
    auto* findLabel = new QLabel(ToQString(T::Find), bar);
    findLabel->setBuddy(FindText);
    bar->addWidget(findLabel);
    FindText->setObjectName("FindText");
    FindText->setClearButtonEnabled(true);
    FindText->setMaximumWidth(240);
    bar->addWidget(FindText);
    // Both start disabled and then follow the browser's history signals.
    Back->setEnabled(false);
    Forward->setEnabled(false);
    ConnectGuarded(Back, &QAction::triggered, View, &QTextBrowser::backward);
    ConnectGuarded(Forward, &QAction::triggered, View, &QTextBrowser::forward);
    ConnectGuarded(View, &QTextBrowser::backwardAvailable, Back, &QAction::setEnabled);
    ConnectGuarded(View, &QTextBrowser::forwardAvailable, Forward, &QAction::setEnabled);
    ConnectGuarded(Home, &QAction::triggered, this, [this] { ShowSection(std::string(HelpStart)); });
    ConnectGuarded(FindText, &QLineEdit::returnPressed, this, [this] {
        // Beeps only when the text is nowhere in the page.
        if (!Find(FindText->text())) QApplication::beep();
    });
    // Added to the window, so the find key works anywhere in it and puts the focus in the search
    // field with its text selected.
    auto* findKey = new QAction(this);
    findKey->setShortcut(QKeySequence::Find);
    addAction(findKey);
    ConnectGuarded(findKey, &QAction::triggered, FindText, [this] {
        FindText->setFocus();
        FindText->selectAll();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(View, 1);
    resize(820, 680);
}

QUrl THelpWindow::SectionUrl(const std::string& section) const
{
    // The part after the first '#' becomes the fragment, so "kataloge.html#belueftung" scrolls to
    // "belueftung".
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(FHelpFolder + HelpSectionFile(section)));
    if (const std::size_t hash = section.find('#'); hash != std::string::npos)
        url.setFragment(QString::fromStdString(section.substr(hash + 1)));
    return url;
}

void THelpWindow::ShowSection(const std::string& section)
{
    // Reparented before it is shown, so it opens as a window of the modal dialog, which Qt leaves
    // usable.
    FollowModalDialog();
    // Shown first, so that the page is laid out at its size before it scrolls to the section.
    show();
    raise();
    activateWindow();
    View->setSource(SectionUrl(section));
}

namespace {

// The modal dialog open now, unless it is `leaving`; none while the help is the modal window.
QWidget* ModalDialog(const QWidget* help, const QObject* leaving = nullptr)
{
    QWidget* modal = QApplication::activeModalWidget();
    // A hidden dialog, the help itself and the dialog now being hidden all count as no dialog.
    return modal && modal != help && modal != leaving && modal->isVisible() ? modal : nullptr;
}

}  // namespace

void THelpWindow::FollowModalDialog()
{
    QWidget* modal = ModalDialog(this);
    QWidget* host = modal ? modal : FHome;
    // Nothing moves while the window already belongs to the right host.
    if (parentWidget() == host) return;
    MoveTo(host);
    // Placed only when beside a dialog; going home keeps the current position.
    if (modal) PlaceBeside(*this, *modal, NarrowestBeside);
}

void THelpWindow::MoveTo(QWidget* host)
{
    // setParent hides the widget, so its visibility and geometry are saved here and restored
    // afterwards.
    const bool shown = isVisible();
    const QRect place = geometry();
    // The home window never carries the filter, so the filter is removed only from a dialog host.
    if (QWidget* previous = parentWidget(); previous && previous != FHome)
        previous->removeEventFilter(this);
    setParent(host, windowFlags());
    // Watching the new dialog lets eventFilter notice when that dialog closes.
    if (host && host != FHome) host->installEventFilter(this);
    if (!shown) return;
    setGeometry(place);
    show();
}

bool THelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Still open when its dialog closes: the help goes with the next modal dialog or home,
    // where it stays as it is.
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched == parentWidget() &&
        watched != FHome)
        RunGuarded(this, [this, watched] {
            // The closing dialog is excluded, so the help does not settle on the window that is
            // going away.
            QWidget* modal = ModalDialog(this, watched);
            MoveTo(modal ? modal : FHome);
        });
    // The event is always passed on and never consumed.
    return QWidget::eventFilter(watched, event);
}

void THelpWindow::FollowLink(const QUrl& link)
{
    // Links resolve against the page shown, so "b.html#x" clicked in ".../help/a.html" becomes
    // ".../help/b.html#x".
    const QUrl target = View->source().resolved(link);
    // The outside handler receives the link as clicked, not resolved. Without a handler, a link
    // that is not a local file is dropped.
    if (target.isLocalFile()) View->setSource(target);
    else if (FOpenOutside) FOpenOutside(link);
}

bool THelpWindow::Find(const QString& text)
{
    // Empty text counts as found, so Enter in an empty field does not beep.
    if (text.isEmpty()) return true;
    if (View->find(text)) return true;
    // From the top again: the search goes round the page.
    View->moveCursor(QTextCursor::Start);
    // A text that appears only above the cursor is found on this second pass.
    return View->find(text);
}

}  // namespace tolvar
