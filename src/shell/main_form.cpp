/*
 * Builds the program's main window around one calculation, with actions, menus, a toolbar holding
 * the screen-template list, a side bar and three stacked result pages. The constructor creates the
 * actions first, because the menus, the toolbar and a page's context menu add them. It then loads
 * the module, opens a calculation named on the command line and refreshes the side bar. Every
 * action runs through ConnectAction, which calls UpdateActions afterwards. Link clicks in the side
 * bar and the result page reach ExecURL through eventFilter, and dropped files reach OpenCalcFile.
 * The window rectangle is read from the settings file at start and written back on close.
 */
#include "shell/main_form.h"

#include <array>
#include <cstring>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include "module/guard.h"
#include "module/help_request.h"
#include "module/module_dialog.h"
#include "module/qt_string.h"
#include "module/standard_icon.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "resources/texts.h"
#include "session/a131_session.h"
#include "shell_core/help_sections.h"
#include "shell_core/program_folders.h"
#include "shell_core/window_rect.h"

namespace tolvar {
namespace {

namespace T = texts::mainform;

// The window that answers help requests: the one made last, while it lives.
const TMainForm* HelpHost = nullptr;

// The short part of a hint is the tool tip, the long part the status-bar text.
void SetHint(QAction* action, std::string_view hint)
{
    const QString text = ToQString(hint);
    const qsizetype bar = text.indexOf('|');
    // "Open|Opens a calculation" gives the tool tip "Open" and the status tip "Opens a
    // calculation". A hint without '|' is used for both.
    action->setToolTip(bar < 0 ? text : text.left(bar));
    action->setStatusTip(bar < 0 ? text : text.mid(bar + 1));
}

}  // namespace

TMainForm::TMainForm(const QStringList& arguments, TMainFormDialogs dialogs, QWidget* parent)
    : QMainWindow(parent), Dialogs(TMainFormDialogs::Complete(std::move(dialogs)))
{
    setObjectName("MainForm");
    SetFileId({});
    setAcceptDrops(true);
    // This size is what gets centred on screen when no stored rectangle exists.
    resize(921, 665);
    RestoreRect();

    CreateActions();
    CreateMenus();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CreateTopPanel());
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    SideBar = new QTextBrowser(central);
    SideBar->setObjectName("SideBar");
    SideBar->setOpenLinks(false);
    SideBar->setFixedWidth(200);
    // Link clicks are caught on the viewports, because the views follow no links themselves.
    SideBar->viewport()->installEventFilter(this);
    // Alone, while the result pages are hidden, the side bar stays at the left.
    body->addWidget(SideBar, 0, Qt::AlignLeft);
    body->addWidget(CreateResultPages(), 1);
    layout->addLayout(body, 1);
    setCentralWidget(central);
    // Installed only now, since ResultPage is created by CreateResultPages.
    ResultPage->viewport()->installEventFilter(this);
    // Hovering over a link passes its target to ShowLinkTarget.
    ConnectGuarded(ResultPage, &QTextBrowser::highlighted, this, &TMainForm::ShowLinkTarget);
    OpenFolder = ProgramFolders.AppDataDir;
    // The first argument shows in the status bar while it is being opened.
    statusBar()->showMessage(arguments.isEmpty() ? QString() : arguments.front());

    // Actions that need a calculation stay off until one is open, and UpdateActions turns them on
    // once FileFlag is set.
    for (QAction* action : {FileSave, FileSaveAs, FileImport, FileExport, FilePrint, EditCopy,
                            EditMain, EditParam, ViewResult, ViewMessages, ViewTools, cmdEditDlg})
        action->setEnabled(false);
    FileImport->setVisible(false);
    // The help actions are offered only when the help folder holds index.html.
    const bool haveHelp = FileExists(ProgramFolders.HelpPath + "index.html");
    // The home page is the help's start page.
    for (QAction* action : {HelpContents1, HelpOnHelp1, HelpTopicSearch1, Homepage})
        action->setEnabled(haveHelp);

    // F1 here and the help of every window of the program open the help window.
    AddHelpKey(this, "MainForm");
    // The window name chooses the section that the help window shows.
    SetHelpRequest([this](QWidget*, std::string_view window) { ShowHelp(HelpSection(window)); });
    HelpHost = this;

    // Keeps the first two characters of the language code.
    SLng = ProgramFolders.LangCode.substr(0, 2);
    ReportBuilder.IncludeFolder = ProgramFolders.TplPath;
    // Without a calculation the window shows the side bar only: no result page is built before
    // a calculation is read, and an open shows the pages.
    pcResult->hide();
    // What fails here is shown; the window opens all the same, with the module's data sets
    // as far as activation got.
    RunGuarded(this, [this] {
        // A throw in LoadModule also skips SetMainMode(0).
        LoadModule(ProgramFolders.ModulePath + "A131.MTX");
        SetMainMode(0);
    });
    // Only the first argument is opened, and any further ones are ignored.
    if (!arguments.isEmpty()) RunGuarded(this, [&] { OpenCalcFile(arguments.front().toStdString()); });
    // The side bar is filled here only when no calculation ended up open, whether there was no
    // argument or the open failed.
    if (!FileFlag) RunGuarded(this, [this] { RefreshSideBar(); });
    UpdateActions();
}

TMainForm::~TMainForm()
{
    // Only the window made last clears the help request, so the handler of a newer window
    // survives.
    if (HelpHost == this) {
        SetHelpRequest({});
        HelpHost = nullptr;
    }
    // A module from a library may outlive the window.
    for (TModuleEntry& module : Modules)
        if (module.Descriptor.Dialog) module.Descriptor.Dialog->LinkHandler = nullptr;
}

void TMainForm::ConnectAction(QAction* action, void (TMainForm::*handler)())
{
    // UpdateActions follows every handler, so the caption and the enabled actions match the new
    // state. A handler that throws skips it.
    ConnectGuarded(action, &QAction::triggered, this, [this, handler] {
        (this->*handler)();
        UpdateActions();
    });
}

void TMainForm::CreateActions()
{
    struct TEntry {
        // A reference, so assigning e.Action below sets the member itself.
        QAction*& Action;
        const char* Name;
        const T::TActionText& Text;
        QKeySequence Key;
        void (TMainForm::*Handler)();
    };
    // The count must match the entries. FileImport and ViewTools have no handler, cmdEditDlg
    // shares EditMainExecute, and the three help entries share HelpContents1Execute.
    const std::array<TEntry, 24> table{{
        {FileNew, "FileNew", T::FileNew, QKeySequence::New, &TMainForm::FileNewExecute},
        {FileOpen, "FileOpen", T::FileOpen, QKeySequence::Open, &TMainForm::FileOpenExecute},
        {FileSave, "FileSave", T::FileSave, QKeySequence::Save, &TMainForm::FileSaveExecute},
        {FileSaveAs, "FileSaveAs", T::FileSaveAs, {}, &TMainForm::FileSaveAsExecute},
        {FileImport, "FileImport", T::FileImport, {}, nullptr},
        {FileExport, "FileExport", T::FileExport, {}, &TMainForm::FileExportExecute},
        {FilePrint, "FilePrint", T::FilePrint, {}, &TMainForm::FilePrintExecute},
        {FileExit, "FileExit", T::FileExit, {}, &TMainForm::FileExitExecute},
        {EditCopy, "EditCopy", T::EditCopy, QKeySequence::Copy, &TMainForm::EditCopyExecute},
        {EditMain, "EditMain", T::EditMain, {}, &TMainForm::EditMainExecute},
        {EditParam, "EditParam", T::EditParam, {}, &TMainForm::EditParamExecute},
        {EditBeluefter, "EditBeluefter", T::EditBeluefter, {}, &TMainForm::EditBeluefterExecute},
        {EditVerdichter, "EditVerdichter", T::EditVerdichter, {}, &TMainForm::EditVerdichterExecute},
        {cmdEditDlg, "cmdEditDlg", T::cmdEditDlg, {}, &TMainForm::EditMainExecute},
        {ViewResult, "ViewResult", T::ViewResult, {}, &TMainForm::ViewResultExecute},
        {ViewMessages, "ViewMessages", T::ViewMessages, {}, &TMainForm::ViewMessagesExecute},
        {ViewTools, "ViewTools", T::ViewTools, {}, nullptr},
        {SetTemplates, "SetTemplates", T::SetTemplates, {}, &TMainForm::SetTemplatesExecute},
        {SetPaths, "SetPaths", T::SetPaths, {}, &TMainForm::SetPathsExecute},
        {HelpContents1, "HelpContents1", T::HelpContents1, {}, &TMainForm::HelpContents1Execute},
        {HelpOnHelp1, "HelpOnHelp1", T::HelpOnHelp1, {}, &TMainForm::HelpContents1Execute},
        {HelpTopicSearch1, "HelpTopicSearch1", T::HelpTopicSearch1, {}, &TMainForm::HelpContents1Execute},
        {Homepage, "Homepage", T::Homepage, {}, &TMainForm::HomepageExecute},
        {HelpAbout1, "HelpAbout1", T::HelpAbout1, {}, &TMainForm::HelpAbout1Execute},
    }};
    for (const TEntry& e : table) {
        e.Action = new QAction(ToQString(e.Text.Caption), this);
        e.Action->setObjectName(e.Name);
        e.Action->setShortcut(e.Key);
        SetHint(e.Action, e.Text.Hint);
        // An action without a handler can be shown but does nothing when triggered.
        if (e.Handler) ConnectAction(e.Action, e.Handler);
        // Added to the window, so its shortcut acts anywhere in it, even for actions that are in
        // no menu or toolbar.
        addAction(e.Action);
    }
    FileNew->setIcon(StandardIcon(QStyle::SP_FileIcon));
    FileOpen->setIcon(StandardIcon(QStyle::SP_DialogOpenButton));
    FileSave->setIcon(StandardIcon(QStyle::SP_DialogSaveButton));
    // Falls back to a style icon when the icon theme has no print icon.
    FilePrint->setIcon(QIcon::fromTheme("document-print", StandardIcon(QStyle::SP_ComputerIcon)));
    EditMain->setIcon(StandardIcon(QStyle::SP_FileDialogDetailedView));
    EditParam->setIcon(StandardIcon(QStyle::SP_FileDialogInfoView));
}

void TMainForm::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(ToQString(T::MenuFile));
    file->addAction(FileNew);
    file->addAction(FileOpen);
    RecentFiles = file->addMenu(ToQString(T::MenuRecent));
    RecentFiles->setObjectName("RecentFiles");
    file->addAction(FileSave);
    file->addAction(FileSaveAs);
    file->addSeparator();
    file->addAction(FilePrint);
    file->addSeparator();
    file->addAction(SetTemplates);
    file->addSeparator();
    file->addAction(FileExport);
    file->addAction(FileImport);
    file->addSeparator();
    file->addAction(FileExit);
    QMenu* edit = menuBar()->addMenu(ToQString(T::MenuEdit));
    edit->addAction(EditCopy);
    edit->addSeparator();
    edit->addAction(EditMain);
    edit->addAction(EditParam);
    edit->addAction(EditBeluefter);
    QMenu* view = menuBar()->addMenu(ToQString(T::MenuView));
    view->addAction(ViewResult);
    view->addAction(ViewMessages);
    QMenu* help = menuBar()->addMenu(ToQString(T::MenuHelp));
    help->addAction(HelpContents1);
    help->addSeparator();
    help->addAction(Homepage);
    help->addAction(HelpAbout1);
}

QWidget* TMainForm::CreateTopPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    panel->setFixedHeight(41);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* bar = new QToolBar(panel);
    bar->setObjectName("ActionToolBar1");
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction* action : {FileNew, FileOpen, FileSave, FilePrint, EditMain, EditParam})
        bar->addAction(action);
    layout->addWidget(bar);
    layout->addSpacing(12);
    auto* label = new QLabel(ToQString(T::TemplateLabel), panel);
    label->setObjectName("Label1");
    layout->addWidget(label);
    cbxScreenTpl = new QComboBox(panel);
    cbxScreenTpl->setObjectName("cbxScreenTpl");
    cbxScreenTpl->setMaxVisibleItems(12);
    cbxScreenTpl->setMinimumWidth(260);
    cbxScreenTpl->setToolTip(ToQString(T::TemplateHint));
    label->setBuddy(cbxScreenTpl);
    // Only a choice of the user loads another template; filling the list does not.
    ConnectGuarded(cbxScreenTpl, &QComboBox::activated, this, [this] {
        cbxScreenTplChange();
        UpdateActions();
    });
    layout->addWidget(cbxScreenTpl);
    layout->addStretch(1);
    return panel;
}

QWidget* TMainForm::CreateResultPages()
{
    pcResult = new QStackedWidget(this);
    pcResult->setObjectName("pcResult");
    pcResult->setFocusPolicy(Qt::NoFocus);
    tsHTM = new QWidget(pcResult);
    tsHTM->setObjectName("tsHTM");
    tsHTM->setWindowTitle(ToQString(T::PageHtml));
    ResultPage = new QTextBrowser(tsHTM);
    ResultPage->setObjectName("ResultPage");
    ResultPage->setOpenLinks(false);
    (new QVBoxLayout(tsHTM))->addWidget(ResultPage);
    tsHTM->layout()->setContentsMargins(0, 0, 0, 0);

    tsTEXT = new QWidget(pcResult);
    tsTEXT->setObjectName("tsTEXT");
    tsTEXT->setWindowTitle(ToQString(T::PageText));
    TextPage = new QPlainTextEdit(tsTEXT);
    TextPage->setObjectName("TextPage");
    TextPage->setReadOnly(true);
    TextPage->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed("Courier");
    fixed.setStyleHint(QFont::Monospace);
    TextPage->setFont(fixed);
    TextPage->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* print = new QAction(ToQString(T::PopupPrint), TextPage);
    // Triggering FilePrint shares its handler and its enabled state, so while FilePrint is
    // disabled this popup entry does nothing.
    connect(print, &QAction::triggered, FilePrint, &QAction::trigger);
    TextPage->addAction(print);
    // The export action itself appears in the popup, with the same handler and the same enabled
    // state.
    TextPage->addAction(FileExport);
    (new QVBoxLayout(tsTEXT))->addWidget(TextPage);
    tsTEXT->layout()->setContentsMargins(0, 0, 0, 0);

    tsMsg = new QWidget(pcResult);
    tsMsg->setObjectName("tsMsg");
    tsMsg->setWindowTitle(ToQString(T::PageMessages));
    MsgBoxAll = new QScrollArea(tsMsg);
    MsgBoxAll->setObjectName("MsgBoxAll");
    MsgBoxAll->setWidgetResizable(true);
    // Gives the scroll area and the label it holds the same background.
    MsgBoxAll->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: rgb(241,241,241); }");
    MsgAll = new QLabel(MsgBoxAll);
    MsgAll->setObjectName("MsgAll");
    MsgAll->setTextFormat(Qt::RichText);
    MsgAll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MsgAll->setWordWrap(true);
    MsgAll->setMargin(6);
    MsgBoxAll->setWidget(MsgAll);
    (new QVBoxLayout(tsMsg))->addWidget(MsgBoxAll);
    tsMsg->layout()->setContentsMargins(0, 0, 0, 0);

    // The stack indexes follow this order: 0 for HTML, 1 for text and 2 for messages.
    for (QWidget* page : {tsHTM, tsTEXT, tsMsg}) pcResult->addWidget(page);
    return pcResult;
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A restore from the task bar shows the window again; only the first show sets it up.
    if (FirstShown) return;
    // Set before the setup runs, so a show during it does not start the setup again.
    FirstShown = true;
    RunGuarded(this, [this] { MruLoad(); });
    // The page of the template in use: a text template fills no HTML page.
    RunGuarded(this, [this] { ViewResultExecute(); });
    // Told over the window, once it is there.
    if (!ProgramFolders.StartNotice.empty())
        SingleShotGuarded(0, this, [this] {
            // Taken out of the folders so the notice is shown only once.
            const std::string notice = std::exchange(ProgramFolders.StartNotice, {});
            if (!notice.empty()) Dialogs.Inform(this, ToQString(notice));
        });
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    // If AskSave throws, mayClose stays false and the window stays open.
    RunGuarded(this, [&] { mayClose = AskSave(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // The rectangle is written only when the close goes ahead.
    RunGuarded(this, [this] { StoreRect(); });
    event->accept();
}

void TMainForm::UpdateActions()
{
    UpdateCaption();
    // UpdateActions only ever enables, so once a calculation is open the actions stay on.
    if (!FileFlag) return;
    for (QAction* action : {FileSave, FileSaveAs, FilePrint, FileExport, EditCopy, EditMain,
                            EditParam, ViewResult, ViewMessages, ViewTools, cmdEditDlg})
        action->setEnabled(true);
}

void TMainForm::RestoreRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, a 1024×768 area is assumed.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const auto rect = WindowRectFromText(
        TIniFile(ProgramFolders.IniFileName).ReadString(WindowRectSection, WindowRectKey, ""));
    if (rect) {
        // QRect's right() and bottom() are inclusive, so adding 1 gives the exclusive edges the
        // stored rectangle uses: an area 1920 pixels wide starting at 0 has right() 1919 and an
        // edge of 1920. The stored rectangle is clamped into that area.
        const TWindowRect fitted = ClampWindowRect(
            *rect, {available.left(), available.top(), available.right() + 1,
                    available.bottom() + 1});
        // The edges become a size, so a clamped Left of 100 and Right of 1020 give a width of 920.
        setGeometry(fitted.Left, fitted.Top, fitted.Right - fitted.Left, fitted.Bottom - fitted.Top);
        return;
    }
    // Without a stored rectangle, the current size is centred in the available area.
    QRect centred(QPoint(), size());
    centred.moveCenter(available.center());
    move(centred.topLeft());
}

void TMainForm::StoreRect() const
{
    const QRect g = geometry();
    TIniFile settings(ProgramFolders.IniFileName);
    // Written with exclusive right and bottom edges, left plus width, matching what RestoreRect
    // reads back.
    settings.WriteString(WindowRectSection, WindowRectKey,
                         WindowRectText({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()}));
    // A rectangle that cannot be kept is not worth a message when the program ends.
    (void)settings.UpdateFile();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (QTextBrowser* view : {SideBar, ResultPage}) {
            // Only a left-button release on the viewport of that view counts.
            if (watched != view->viewport() || mouse->button() != Qt::LeftButton) continue;
            const QString link = view->anchorAt(mouse->position().toPoint());
            // A release beside every anchor does nothing.
            if (link.isEmpty()) continue;
            RunGuarded(this, [&] { ExecURL(link); });
            // Guarded separately, so the actions are updated even when ExecURL throws.
            RunGuarded(this, [this] { UpdateActions(); });
        }
    }
    // Passed on in every case, so the view still handles the release itself.
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Any URL list is accepted here, and dropEvent decides whether it names a local file.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    RunGuarded(this, [&] {
        // The drop is accepted only when FilesDropped takes it.
        if (FilesDropped(event->mimeData()->urls())) event->acceptProposedAction();
    });
}

bool TMainForm::FilesDropped(const QList<QUrl>& urls)
{
    // Only the first URL counts, and only when it is a local file; otherwise the drop is refused.
    if (urls.isEmpty() || !urls.front().isLocalFile()) return false;
    const std::string file = urls.front().toLocalFile().toStdString();
    RunGuarded(this, [&] { OpenCalcFile(file); });
    // Runs even when the open throws, so the caption and the actions match whatever state remains.
    UpdateActions();
    return true;
}

}  // namespace tolvar
