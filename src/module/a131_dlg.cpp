#include "module/a131_dlg.h"

#include <algorithm>
#include <span>

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "module/edit_float.h"
#include "module/group_panel.h"
#include "module/guard.h"
#include "module/journal_run.h"
#include "module/load_frame_window.h"
#include "module/notes_edit.h"
#include "module/qt_string.h"
#include "module/var_frame.h"
#include "platform/error.h"
#include "resources/texts.h"
#include "session/a131_pages.h"

namespace tolvar {
namespace {

namespace t = texts::a131;

// Sets a flag for the lifetime of the scope and then restores it, also when the scope ends
// by a fault: a page built while another is being filled must not end the filling.
class TFlagScope {
public:
    explicit TFlagScope(bool& flag) : FFlag(flag), FBefore(flag) { FFlag = true; }
    ~TFlagScope() { FFlag = FBefore; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
    bool FBefore;
};

// Each menu entry's action, shared by the page area's context menu and the load pages' "≡"
// menus; the context menu holds the first ones.
struct TMenuEntryAction {
    TPageMenuEntry Entry;
    const char* Name;
    std::string_view Text;
};
constexpr TMenuEntryAction MenuEntryActions[] = {
    {TPageMenuEntry::TransferFromDesignCase, "TransL0", t::TransL0},
    {TPageMenuEntry::EvaluateJournal, "EvalJNL", t::EvalJNL},
    {TPageMenuEntry::EvaluatePeakFactors, "EvalPF", texts::frames::EvaluatePeakFactors},
};
static_assert(std::ranges::equal(PageMenuEntries,
                                 std::span(MenuEntryActions).first(PageMenuEntries.size()),
                                 {}, {}, &TMenuEntryAction::Entry));

QLabel* TitleLabel(const TA131PageInfo& info, QWidget* parent)
{
    auto* title = new QLabel(ToQString(info.Title), parent);
    title->setObjectName(QStringLiteral("Title") + ToQString(info.Name).mid(4));
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    title->setFont(font);
    return title;
}

}  // namespace

TA131Page::TA131Page(TA131Dlg& dlg, int index)
    : Dlg(dlg), FIndex(index), FBody(new QVBoxLayout)
{
    const TA131PageInfo& info = A131Pages().at(static_cast<std::size_t>(index));
    setObjectName(ToQString(info.Name));
    auto* column = new QVBoxLayout(this);
    column->addWidget(TitleLabel(info, this));
    column->addLayout(FBody, 1);
}

QWidget* TA131Page::AddGroup(std::string_view title) { return AddGroupPanel(this, FBody, title); }

bool TA131Page::ShowPageTopics() const
{
    return Dlg.ShowTopicMessages(std::string(PageTopics(Dlg.DlgData(), FIndex)));
}

TA131Dlg::TA131Dlg(TA131Session& session, QWidget* parent)
    : TMainDlg(parent), FSession(session)
{
    CreatePageSlots();
    // The pages are built when first shown, so the dialog cannot take its size from them all:
    // it opens at a size that holds the largest page, measured in lines of its font, and
    // grows only for a page that needs more with other fonts.
    const int line = fontMetrics().height();
    resize(54 * line, 50 * line);
    CreateContextMenu();
    DlgCancel->setToolTip(ToQString(t::CancelHint));
    DlgPrevious->setToolTip(ToQString(t::PreviousHint));
    DlgNext->setToolTip(ToQString(t::NextHint));
    DlgOK->setToolTip(ToQString(t::OKHint));
    SetTitle(std::string(t::Title));
    SetFileExt(".gde");
    DataSets = session.DataSets();
    DataChanges = session.DataChanges();
    // The shell reads the flag after every command, also after one that failed half-way, and
    // after an edit, also a cancelled one that changed the compressor list.
    FSubscription = session.Subscribe(
        Guarded(this, [this](TSessionChange) { DataChanges = FSession.DataChanges(); }));
    setAcceptDrops(true);
}

TA131Dlg::~TA131Dlg() { FSession.Unsubscribe(FSubscription); }

// Building all 27 pages takes longer than the rest of the program's start; a page is built
// when it is first shown or asked for.
void TA131Dlg::CreatePageSlots()
{
    for (int index = 0; index < A131PageCount; ++index) {
        auto* slot = new QWidget;
        auto* layout = new QVBoxLayout(slot);
        layout->setContentsMargins(0, 0, 0, 0);
        AddPage(slot);
    }
    FPages.assign(A131PageCount, nullptr);
}

TA131Page* TA131Dlg::Page(int index)
{
    TA131Page*& page = FPages.at(static_cast<std::size_t>(index));
    if (page) return page;
    TFlagScope creating(NoRefresh);
    const TA131PageFactory factory = A131PageFactories()[static_cast<std::size_t>(index)];
    QWidget* slot = PageControl1->widget(index);
    page = factory ? factory(*this, index) : new TA131Page(*this, index);
    // Takes the free height only while nothing on the page asks for it with a stretch of its
    // own (a shown message area): the groups keep their height either way.
    page->Body()->addStretch();
    slot->layout()->addWidget(page);
    page->show();
    return page;
}

void TA131Dlg::EnsurePage(int page) { Page(page); }

// An edit shows the stored notes; the page may be built only during it.
void TA131Dlg::SetNotesEdit(TNotesEdit* memo)
{
    FNotesEdit = memo;
    FNotesEdit->SetNotes(FSession.Notes());
}

TNotesEdit* TA131Dlg::NotesEdit()
{
    Page(0);
    return FNotesEdit;
}

// The page area's own menu: its entries, enabled where the shown page offers them.
void TA131Dlg::CreateContextMenu()
{
    PageControl1->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const TMenuEntryAction& entry : MenuEntryActions) {
        auto* action = new QAction(ToQString(entry.Text), this);
        action->setObjectName(entry.Name);
        if (std::ranges::find(PageMenuEntries, entry.Entry) != PageMenuEntries.end())
            PageControl1->addAction(action);
        ConnectGuarded(action, &QAction::triggered, this,
                       [this, which = entry.Entry] { RunMenuEntry(which); });
        FMenuActions.push_back(action);
    }
}

QAction* TA131Dlg::MenuAction(TPageMenuEntry entry) const
{
    return FMenuActions.at(static_cast<std::size_t>(
        std::ranges::find(MenuEntryActions, entry, &TMenuEntryAction::Entry) - MenuEntryActions));
}

void TA131Dlg::UpdateContextMenu()
{
    for (std::size_t i = 0; i < FMenuActions.size(); ++i)
        FMenuActions[i]->setEnabled(PageMenuOffers(ActivePage(), MenuEntryActions[i].Entry));
}

void TA131Dlg::RunMenuEntry(TPageMenuEntry entry)
{
    switch (entry) {
    case TPageMenuEntry::TransferFromDesignCase:
        // Acts on the load frame shown last, wherever the user is.
        if (AFrame) AFrame->CopyFromL0();
        return;
    case TPageMenuEntry::EvaluateJournal: EvaluateJournal(*this, AIndex()); return;
    case TPageMenuEntry::EvaluatePeakFactors: return;  // never offered
    }
}

bool TA131Dlg::OpenPage(int page, int mode)
{
    if (page < 0 || page >= PageCount()) return false;
    UpdatePages();
    if (!PageEnabled(page)) return false;
    ConfirmFocusedEdit();
    SetActivePage(page);
    Mode = mode;
    DlgOK->setText(ToQString(mode == 1 ? t::ActionOK : t::ActionFinish));
    UpdatePages();
    PageChanged();
    return true;
}

int TA131Dlg::PageLoadCase(int page) { return tolvar::PageLoadCase(page); }

// Called where the scope or the goals may have changed: the lowest-temperature case follows
// them before the pages follow the cases.
void TA131Dlg::UpdatePages()
{
    ApplyLowestTemperatureCase(DlgData());
    const std::vector<bool> enabled = tolvar::EnabledPages(DlgData());
    for (int i = 0; i < PageCount(); ++i)
        PageControl1->widget(i)->setEnabled(enabled[static_cast<std::size_t>(i)]);
    TMainDlg::UpdatePages();
}

void TA131Dlg::PageChanged()
{
    TMainDlg::PageChanged();
    UpdateContextMenu();
    setWindowTitle(ToQString(A131Caption(ActivePage())));
}

void TA131Dlg::ShowPage()
{
    SetAIndex(static_cast<std::uint8_t>(PageLoadCase(APage)));
    FInfoKey = std::string(PageInfoKey(APage));
    TFlagScope filling(NoRefresh);
    InflowAsLoads = (DlgData().L[0].Flags & lcflags::DailyLoads) != 0;
    if (APage >= 0 && APage < static_cast<int>(FPages.size())) Page(APage)->Show();
}

void TA131Dlg::RefreshPage()
{
    const int page = ActivePage();
    if (page >= 0 && page < static_cast<int>(FPages.size())) Page(page)->Refresh();
}

void TA131Dlg::CheckBeforeOK()
{
    const std::optional<TUnsoundPlace> place = FSession.JudgeEdit();
    if (!place) return;
    if (place->Input && PageEnabled(place->Page)) {
        if (auto* field = Page(place->Page)->findChild<QWidget*>(ToQString(place->Name))) {
            SetActivePage(place->Page);
            PageChanged();
            FocusOnPage(field);
            if (auto* edit = qobject_cast<TEditFloat*>(focusWidget())) edit->selectAll();
        }
    }
    throw EUserError(UnsoundPlaceMessage(*place));
}

void TA131Dlg::InputChanged()
{
    if (!NoRefresh) RefreshPage();
}

void TA131Dlg::StoreField(const TFieldSpec& spec, double shown)
{
    StoreShownValue(spec, DlgData(), AIndex(), shown);
    InputChanged();
}

void TA131Dlg::SetMessageArea(QLabel* label) { ActiveMsg = label; }

bool TA131Dlg::ShowTopicMessages(const std::string& topics)
{
    MsgBuffer = {topics};
    const bool any = CollectMessages(MsgBuffer);
    if (any && ActiveMsg) {
        std::string html;
        for (const std::string& line : MsgBuffer) html += line + "\n";
        ActiveMsg->setText(ToQString(html));
    }
    return any;
}

bool TA131Dlg::CollectMessages(std::vector<std::string>& lines)
{
    return CheckTopicLines(DlgData(), AIndex(), lines);
}

QScrollArea* TA131Dlg::NewMessageArea(QWidget* parent, const QString& boxName,
                                      const QString& labelName, bool links)
{
    auto* box = new QScrollArea(parent);
    box->setObjectName(boxName);
    box->setWidgetResizable(true);
    auto* label = new QLabel(box);
    label->setObjectName(labelName);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(false);
    label->setMargin(4);
    box->setWidget(label);
    box->setVisible(false);
    // The link text as written: a QUrl would re-encode it.
    if (links) ConnectGuarded(label, &QLabel::linkActivated, this, &TA131Dlg::AnchorClick);
    return box;
}

TVarFrame* TA131Dlg::FrameByName(std::string_view field)
{
    const auto target = FrameOfField(field);
    // Searched on its page only: the load-case frames have rows of the same names.
    return target ? Page(target->Page)->findChild<TVarFrame*>(ToQString(target->Frame)) : nullptr;
}

// A target on a disabled page is not offered: the page could not be shown.
void TA131Dlg::AnchorClick(const QString& link)
{
    const auto target = ResolveMessageLink(link.toStdString(), ActivePage());
    if (!target || !PageEnabled(target->Page)) return;
    TVarFrame* frame = Page(target->Page)->findChild<TVarFrame*>(ToQString(target->Frame));
    if (!frame) return;
    ConfirmFocusedEdit();
    SetActivePage(target->Page);
    PageChanged();
    frame->Edit->setFocus(Qt::OtherFocusReason);
    frame->Edit->selectAll();
}

void TA131Dlg::AttachEditEnter(TEditFloat* edit) { edit->installEventFilter(this); }

// A mouse click that gives the focus would place the cursor after the selection; selecting
// once the event has been handled keeps the whole text selected.
bool TA131Dlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* edit = qobject_cast<TEditFloat*>(watched))
            SingleShotGuarded(0, edit, [edit] { edit->selectAll(); });
    }
    return TMainDlg::eventFilter(watched, event);
}

}  // namespace tolvar
