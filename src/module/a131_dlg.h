#pragma once
// The A 131 input dialog: 27 pages over the session's working copy. The dialog fills the
// shown page, recalculates it after every confirmed input, shows its message lines and
// follows their links; the pages themselves come from the page table (a131_page_set).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "module/field_page.h"
#include "module/module_dialog.h"
#include "session/a131_pages.h"
#include "session/a131_session.h"

class QAction;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tolvar {

class TA131Dlg;
class TEditFloat;
class TFrameLoad;
class TNotesEdit;
class TVarFrame;

// One page: its title label over the body that the page fills.
class TA131Page : public QWidget {
    Q_OBJECT

public:
    TA131Page(TA131Dlg& dlg, int index);

    int Index() const { return FIndex; }
    // Below the title; the page's groups go here.
    QVBoxLayout* Body() const { return FBody; }
    // A group panel at the end of the body: a header bar with `title` over a white body,
    // which is returned for the group's controls.
    QWidget* AddGroup(std::string_view title);
    // The message lines of the page's topics (page table) into the named message area; true
    // when there are any.
    bool ShowPageTopics() const;

    // Writes the working copy into the controls and names the page's message area. Runs with
    // recalculation suppressed, after the dialog set the page's load case and info key and
    // InflowAsLoads.
    virtual void Show() {}
    // Recalculates the page on the working copy and shows results and messages.
    virtual void Refresh() {}

protected:
    TA131Dlg& Dlg;

private:
    int FIndex;
    QVBoxLayout* FBody;
};

// Makes page `index` of the dialog. A page whose entry in the table is empty is a page with
// its title only.
using TA131PageFactory = TA131Page* (*)(TA131Dlg& dlg, int index);
std::span<const TA131PageFactory> A131PageFactories();

class TA131Dlg : public TMainDlg, public TFieldHost {
    Q_OBJECT

public:
    explicit TA131Dlg(TA131Session& session, QWidget* parent = nullptr);
    ~TA131Dlg() override;

    TA131Session& Session() const { return FSession; }
    TData& DlgData() const { return FSession.EditDlgData(); }
    // The load case of the page shown last (the session's, for CHECKTOPICS as well).
    std::uint8_t AIndex() const { return FSession.ShownLoadCase(); }
    void SetAIndex(std::uint8_t loadCase) { FSession.SetShownLoadCase(loadCase); }

    // Key of the info text for the shown page, from the page table.
    const std::string& InfoKey() const { return FInfoKey; }
    // Inflow given as daily loads: bit 7 of load case 0's flags, taken at every show.
    bool InflowAsLoads = false;
    // The load frame of the frame page shown last.
    TFrameLoad* AFrame = nullptr;

    // Page `page` (from 0) in edit mode `mode`: the OK caption for the mode, the enabled
    // pages, then the page filled and recalculated. False when the page is out of range or
    // disabled; then nothing changes.
    bool OpenPage(int page, int mode);

    // An input changed the working copy: the shown page is recalculated, unless it is being
    // filled.
    void InputChanged();
    void UpdatePages() override;
    bool ShowTopicMessages(const std::string& topics) override;
    // The message area that ShowTopicMessages fills.
    void SetMessageArea(QLabel* label);
    // A message area for a page: a scroll box holding a rich-text label. With `links`, a
    // click on a link goes to AnchorClick.
    QScrollArea* NewMessageArea(QWidget* parent, const QString& boxName,
                                const QString& labelName, bool links);
    // A link in the message lines of the shown page: moves to the input it names and selects
    // its text, where the shown page offers that link and the target page is enabled.
    void AnchorClick(const QString& link);
    // The input frame for a field name of the message links ("TSZN", "QZN", "VBB", "VDV").
    TVarFrame* FrameByName(std::string_view field);
    // The whole text of the edit is selected when it receives the focus.
    void AttachEditEnter(TEditFloat* edit);
    // The dialog's action for a menu entry, enabled where the shown page offers the entry.
    QAction* MenuAction(TPageMenuEntry entry) const;

    // The pages are built on first use: at their first show or when something asks for them.
    TA131Page* Page(int index);
    using TMainDlg::ActivePage;
    using TMainDlg::PageEnabled;

    // EDIT without its modal loop. Prepare: the working copy starts as the stored record;
    // with a field name (a message link's target) the page of its input is made the active
    // one and its input focused; otherwise page `page` (counted from 1) is opened in `mode`.
    // True when the dialog is to be shown. Finish: the end of the dialog, OK or not; OK takes
    // the working copy and the notes, anything else also undoes the compressors changed in
    // the dialog. The answer is EDIT's.
    bool EditPrepare(const std::string& field, int mode, int page);
    bool EditFinish(bool ok);
    // The notes field on the first page, which is built for it.
    TNotesEdit* NotesEdit();
    // Takes the notes field, which shows the stored notes; the first page makes it.
    void SetNotesEdit(TNotesEdit* memo);

    std::string GetData(const std::string& aName) override;
    // F1 and the "?" button: the info text of the shown page.
    void ShowHelp() override;

    // The parameter dialog over the stored record's parameters; true when it ended with OK.
    bool EditParams();
    // The aerator catalogue and the compressor list, opened beside the dialog.
    void EditBeluefter();
    void EditVerdichter();
    // The info window on the text of `key`, opened beside the dialog.
    void ShowInfo(const std::string& key);

    // TFieldHost: the rows of the pages edit the working copy for the shown load case.
    TData& FieldData() override { return DlgData(); }
    int FieldLoadCase() const override { return AIndex(); }
    void StoreField(const TFieldSpec& spec, double shown) override;

protected:
    int PageLoadCase(int page) override;
    void EnsurePage(int page) override;
    bool CollectMessages(std::vector<std::string>& lines) override;
    void PageChanged() override;
    void ShowPage() override;
    void RefreshPage() override;
    // The record as saving will judge it: a number it cannot hold keeps the dialog open, on
    // the input where one is to blame.
    void CheckBeforeOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool RunCommand(TModuleCommand command, const TCommandArgs& args) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The compressor list and the info window close with the dialog.
    void hideEvent(QHideEvent* event) override;

private:
    void InitData();
    void ReadData(const std::string& fileName);
    bool EditData(const TCommandArgs& args);
    bool FocusField(const std::string& field);

    void CreatePageSlots();
    void CreateContextMenu();
    void UpdateContextMenu();
    void RunMenuEntry(TPageMenuEntry entry);

    TA131Session& FSession;
    // The session's changes keep DataChanges.
    int FSubscription;
    // Null until built; each page is built into its slot of the page area.
    std::vector<TA131Page*> FPages;
    // One action per menu entry, in the order of the entries.
    std::vector<QAction*> FMenuActions;
    TNotesEdit* FNotesEdit = nullptr;
    std::string FInfoKey = "Home";
};

}  // namespace tolvar
