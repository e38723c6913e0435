/*
 * The base paged wizard dialog: the pages sit in a QStackedWidget, and five actions (OK, Cancel,
 * Next, Previous, Refresh) drive it through flat buttons that mirror their actions. Execute turns
 * a command word into a TModuleCommand, checks the parameter's kind and passes both to the virtual
 * RunCommand. UpdatePages finds the first and last enabled pages, and UpdateNavigation then sets
 * the buttons. Next and Previous first confirm the edit being typed in, then go to the nearest
 * enabled page, run PageChanged and focus its first field. Most virtuals here do nothing or give a
 * fixed answer until a module overrides them.
 */
#include "module/module_dialog.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "module/edit_float.h"
#include "module/guard.h"
#include "module/help_request.h"
#include "session/page_navigation.h"
#include "module/qt_string.h"
#include "module/standard_icon.h"
#include "module/var_frame.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

QAction* NewAction(QObject* parent, std::string_view caption, QStyle::StandardPixmap icon)
{
    return new QAction(StandardIcon(icon), ToQString(caption), parent);
}

// A flat button that never takes the focus: the field being edited keeps it, for the action
// to confirm its value. The button follows its action's caption, hint, state and visibility.
QPushButton* FlatButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton* ActionButton(QAction* action, QWidget* parent)
{
    QPushButton* button = FlatButton(parent);
    // `follow` copies the action's state to the button; it runs once now and again on every change
    // of the action.
    const auto follow = [button, action] {
        button->setText(action->text());
        button->setIcon(action->icon());
        button->setToolTip(action->toolTip());
        button->setStatusTip(action->statusTip());
        button->setEnabled(action->isEnabled());
        button->setVisible(action->isVisible());
    };
    follow();
    ConnectGuarded(action, &QAction::changed, button, follow);
    // A click triggers the action, so the same slot runs as for any other trigger of that action.
    ConnectGuarded(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

}  // namespace

TMainDlg::TMainDlg(QWidget* parent)
    : QDialog(parent),
      PageControl1(new QStackedWidget(this)),
      DlgOK(NewAction(this, texts::module::ActionOK, QStyle::SP_DialogOkButton)),
      DlgCancel(NewAction(this, texts::module::ActionCancel, QStyle::SP_DialogCancelButton)),
      DlgNext(NewAction(this, texts::module::ActionNext, QStyle::SP_ArrowRight)),
      DlgPrevious(NewAction(this, texts::module::ActionPrevious, QStyle::SP_ArrowLeft)),
      DlgRefresh(NewAction(this, texts::module::ActionRefresh, QStyle::SP_BrowserReload)),
      FTitle(texts::module::GenericTitle),
      FFileExt(".~gd")
{
    setWindowTitle(ToQString(texts::module::DialogCaption));
    // Refresh is hidden until a module shows it.
    DlgRefresh->setVisible(false);
    ConnectGuarded(DlgOK, &QAction::triggered, this, &TMainDlg::DlgOKExecute);
    ConnectGuarded(DlgCancel, &QAction::triggered, this, &TMainDlg::DlgCancelExecute);
    ConnectGuarded(DlgNext, &QAction::triggered, this, &TMainDlg::DlgNextExecute);
    ConnectGuarded(DlgPrevious, &QAction::triggered, this, &TMainDlg::DlgPreviousExecute);
    ConnectGuarded(DlgRefresh, &QAction::triggered, this, &TMainDlg::RefreshPage);
    // F1 calls the virtual ShowHelp, so a module's override answers it.
    ConnectGuarded(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
                   &TMainDlg::ShowHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(CreateNavigationBar());
}

TMainDlg::~TMainDlg() = default;

QWidget* TMainDlg::CreateNavigationBar()
{
    auto* pnlNavigate = new QWidget(this);
    auto* row = new QHBoxLayout(pnlNavigate);
    row->setContentsMargins(0, 0, 0, 0);
    QPushButton* help = FlatButton(pnlNavigate);
    help->setText(ToQString(texts::module::HelpButton));
    help->setToolTip(ToQString(texts::module::HelpButtonHint));
    help->setObjectName("BtnHelp");
    ConnectGuarded(help, &QPushButton::clicked, this, &TMainDlg::ShowHelp);
    row->addWidget(help);
    row->addStretch(1);
    // After the stretch the buttons run left to right in this order: Cancel, Previous, Next, OK.
    const std::pair<QAction*, const char*> buttons[] = {{DlgCancel, "BtnCancel"},
                                                        {DlgPrevious, "BtnPrevious"},
                                                        {DlgNext, "BtnNext"},
                                                        {DlgOK, "BtnOK"}};
    for (const auto& [action, name] : buttons) {
        QPushButton* button = ActionButton(action, pnlNavigate);
        button->setObjectName(name);
        row->addWidget(button);
    }
    return pnlNavigate;
}

bool TMainDlg::Execute(std::string_view aCmd, const TCommandParam& aParam, int aMode, int aPage)
{
    const auto command = FindCommand(aCmd);
    // An unknown word or a parameter of the wrong kind returns before RunCommand, so nothing
    // changes.
    if (!command) return false;
    const auto args = CommandArgs(*command, aParam, aMode, aPage);
    if (!args) return false;
    return RunCommand(*command, *args);
}

bool TMainDlg::RunCommand(TModuleCommand, const TCommandArgs&) { return true; }

// "####" is the answer for a name the module has no value for.
std::string TMainDlg::GetData(const std::string&) { return "####"; }

int TMainDlg::PageLoadCase(int) { return 0; }

bool TMainDlg::ShowTopicMessages(const std::string&) { return false; }

bool TMainDlg::CollectMessages(std::vector<std::string>& lines)
{
    lines.emplace_back(texts::module::NoMessages);
    return true;
}

void TMainDlg::ShowPage() {}

void TMainDlg::RefreshPage() {}

void TMainDlg::ShowHelp() { RequestHelp(this, "MainDlg"); }

int TMainDlg::AddPage(QWidget* page) { return PageControl1->addWidget(page); }

int TMainDlg::PageCount() const { return PageControl1->count(); }

int TMainDlg::ActivePage() const { return PageControl1->currentIndex(); }

void TMainDlg::SetActivePage(int page)
{
    // Only a valid index is built first.
    if (page >= 0 && page < PageCount()) EnsurePage(page);
    PageControl1->setCurrentIndex(page);
}

void TMainDlg::EnsurePage(int) {}

bool TMainDlg::PageEnabled(int page) const
{
    const QWidget* widget = PageControl1->widget(page);
    // A page counts as enabled unless it or an ancestor below the stack is disabled; an index with
    // no page counts as disabled.
    return widget && widget->isEnabledTo(PageControl1);
}

std::vector<bool> TMainDlg::EnabledPages() const
{
    std::vector<bool> enabled;
    for (int i = 0; i < PageCount(); ++i) enabled.push_back(PageEnabled(i));
    return enabled;
}

void TMainDlg::UpdatePages()
{
    const TPageRange range = ActivePageRange(EnabledPages());
    FirstActivePage = range.FirstActivePage;
    LastActivePage = range.LastActivePage;
    UpdateNavigation();
}

void TMainDlg::UpdateNavigation()
{
    // Mode is passed on, so editing a calculation can show OK on pages where the wizard would hide
    // it.
    const TNavigationState state =
        NavigationState({FirstActivePage, LastActivePage}, ActivePage(), Mode);
    DlgPrevious->setEnabled(state.PreviousEnabled);
    DlgNext->setEnabled(state.NextEnabled);
    DlgOK->setVisible(state.OkVisible);
}

void TMainDlg::PageChanged()
{
    UpdateNavigation();
    // APage is remembered so that showing the dialog again returns to this page.
    APage = ActivePage();
    ShowPage();
    RefreshPage();
}

int TMainDlg::PageOfControl(const QWidget* control) const
{
    // The walk starts at the control's parent and stops at the stack's direct child, which is the
    // page. A page passed in itself therefore gives -1.
    for (const QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w->parentWidget() == PageControl1) return PageControl1->indexOf(w);
    return -1;
}

// A page holds its controls only once it is built: the pages are searched in order, each
// built when the search reaches it.
void TMainDlg::FocusByName(const QString& name)
{
    for (int page = 0; page < PageCount(); ++page) {
        EnsurePage(page);
        for (QWidget* control : PageControl1->widget(page)->findChildren<QWidget*>()) {
            // Names match without regard to case; the first match in page order, then in child
            // order, wins.
            if (control->objectName().compare(name, Qt::CaseInsensitive) != 0) continue;
            FocusOnPage(control);
            return;
        }
    }
}

void TMainDlg::FocusOnPage(QWidget* control)
{
    const int page = PageOfControl(control);
    if (page < 0) return;
    SetActivePage(page);
    // For a float input row the focus goes to its Edit.
    if (auto* frame = qobject_cast<TVarFrame*>(control)) control = frame->Edit;
    control->setFocus(Qt::OtherFocusReason);
}

void TMainDlg::showEvent(QShowEvent* event)
{
    // Each time the dialog is shown it reopens on APage, building that page first if needed.
    RunGuarded(this, [this] { SetActivePage(APage); });
    QDialog::showEvent(event);
}

void TMainDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    // Escape, Return and Enter are consumed, so QDialog neither rejects the dialog nor presses a
    // default button.
    case Qt::Key_Enter: event->accept(); return;
    default: QDialog::keyPressEvent(event);
    }
}

// A value still being typed counts as confirmed before the page changes or the dialog
// closes; otherwise it would be lost with the page.
void TMainDlg::ConfirmFocusedEdit()
{
    auto* edit = qobject_cast<TEditFloat*>(focusWidget());
    if (!edit || !PageControl1->isAncestorOf(edit)) return;
    // A number that cannot be taken keeps the user on it, as typed.
    edit->CheckText();
    if (edit->hasFocus()) PageControl1->setFocus(Qt::OtherFocusReason);  // leaving confirms
    else edit->Validate();
}

// The confirmed value may have disabled the pages ahead; then the field keeps the focus.
void TMainDlg::GoToPageAfterConfirming(std::optional<int> (*find)(const std::vector<bool>&, int))
{
    // The field is kept before confirming, because confirming moves the focus to the stack.
    QWidget* field = focusWidget();
    ConfirmFocusedEdit();
    // `find` gets the enabled flags and the current page; an empty result means there is no
    // enabled page in that direction.
    if (const auto page = find(EnabledPages(), ActivePage())) GoToPage(*page);
    else if (field && focusWidget() == PageControl1) field->setFocus(Qt::OtherFocusReason);
}

void TMainDlg::FocusFirstField()
{
    QWidget* page = PageControl1->currentWidget();
    // Only focus resting on the stack itself, as left by ConfirmFocusedEdit, is moved to a field;
    // any other focus stays where it is.
    if (!page || focusWidget() != PageControl1) return;
    // The walk goes along the focus chain from the page and stops when it comes back to the page.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TMainDlg::GoToPage(int page)
{
    SetActivePage(page);
    // SetActivePage runs no page change on its own; PageChanged fills the page and recalculates
    // it.
    PageChanged();
    FocusFirstField();
}

void TMainDlg::DlgNextExecute() { GoToPageAfterConfirming(NextEnabledPage); }

void TMainDlg::DlgPreviousExecute() { GoToPageAfterConfirming(PreviousEnabledPage); }

void TMainDlg::DlgOKExecute()
{
    ConfirmFocusedEdit();
    PageChanged();
    // An EUserError thrown here skips accept and leaves the dialog open.
    CheckBeforeOK();
    accept();
}

// Cancel rejects without confirming the value being typed.
void TMainDlg::DlgCancelExecute() { reject(); }

}  // namespace tolvar
