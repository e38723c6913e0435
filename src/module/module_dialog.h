#pragma once
// The base of every calculation module: a paged input dialog navigated like a wizard, and
// the string commands through which the shell drives the module without knowing its type.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QDialog>

#include "session/module_command.h"

class QAction;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace tolvar {

class TDataSet;

class TMainDlg : public QDialog {
    Q_OBJECT

public:
    explicit TMainDlg(QWidget* parent = nullptr);
    ~TMainDlg() override;

    const std::string& Title() const { return FTitle; }
    void SetTitle(std::string title) { FTitle = std::move(title); }
    const std::string& FileExt() const { return FFileExt; }
    void SetFileExt(std::string ext) { FFileExt = std::move(ext); }

    const std::string& HomePath() const { return FHomePath; }
    const std::string& DataPath() const { return FDataPath; }
    const std::string& TemplPath() const { return FTemplPath; }
    virtual void SetHomePath(const std::string& path) { FHomePath = path; }
    virtual void SetDataPath(const std::string& path) { FDataPath = path; }
    virtual void SetTemplPath(const std::string& path) { FTemplPath = path; }

    // The command word is matched without regard to case. False for a word that is not a
    // command and for a parameter of the wrong kind; both change nothing. Otherwise the
    // module's answer (EDIT: closed with OK; CHECKTOPICS: at least one message line).
    bool Execute(std::string_view aCmd, const TCommandParam& aParam = {}, int aMode = 0,
                 int aPage = 0);

    // A named value for module clients; "####" where the module has none.
    virtual std::string GetData(const std::string& aName);

    // Shows the page of the named control (no page change is run) and focuses it; a float
    // input row hands the focus to its edit. Names match without regard to case; a page not
    // built yet is built for the search.
    void FocusByName(const QString& name);

    // The help the module offers for the shown page, on F1 and the "?" button. The base asks
    // for the input dialog's section of the program's help.
    virtual void ShowHelp();

    // Links of the module's windows that lead out of them (web and file addresses, link
    // commands) go to the program's link handler, which the shell sets.
    std::function<void(const QString& url)> LinkHandler;

    // The data sets the module exposes (report tables, field look-up, import); not owned.
    std::vector<TDataSet*> DataSets;
    // The module's data changed and were not yet saved.
    bool DataChanges = false;

protected:
    // What the module does for a command whose parameter has the right kind. Base: true.
    virtual bool RunCommand(TModuleCommand command, const TCommandArgs& args);

    // The load case shown on a page. Base: 0.
    virtual int PageLoadCase(int page);
    // Takes the first and last enabled page, then updates the navigation; a module enables
    // and disables its pages first.
    virtual void UpdatePages();
    // Puts the message lines of the topic codes (";"-separated) on the shown page. Base: false.
    virtual bool ShowTopicMessages(const std::string& topics);
    // Replaces the topic codes in `lines` by the message lines. Base: "Keine Meldungen.<br>".
    virtual bool CollectMessages(std::vector<std::string>& lines);
    // Index of the page that encloses the control, -1 for none.
    virtual int PageOfControl(const QWidget* control) const;
    virtual void UpdateNavigation();
    // Updates the navigation, remembers the page, fills it and recalculates it.
    virtual void PageChanged();
    // Fills the shown page from the module's working data. Base: nothing.
    virtual void ShowPage();
    // Recalculates the shown page. Base: nothing.
    virtual void RefreshPage();
    // Before OK closes the dialog: an EUserError keeps it open. Base: nothing.
    virtual void CheckBeforeOK() {}

    int AddPage(QWidget* page);
    int PageCount() const;
    int ActivePage() const;
    // Builds the page first where the module builds its pages on first use.
    void SetActivePage(int page);
    // A module that builds its pages on first use builds page `page` here. Base: nothing.
    virtual void EnsurePage(int page);
    // Shows the page of `control` (no page change is run) and focuses it; a float input row
    // hands the focus to its edit. Nothing for a control outside the pages.
    void FocusOnPage(QWidget* control);
    bool PageEnabled(int page) const;

    // A value still being typed is confirmed on the page it was typed on.
    void ConfirmFocusedEdit();

    void showEvent(QShowEvent* event) override;
    // The dialog ends only through its actions and its window's close button: Escape does
    // not cancel it and Enter presses no default button, wherever the focus is.
    void keyPressEvent(QKeyEvent* event) override;

    QStackedWidget* const PageControl1;
    QAction* const DlgOK;
    QAction* const DlgCancel;
    QAction* const DlgNext;
    QAction* const DlgPrevious;
    QAction* const DlgRefresh;

    int APage = 0;
    int FirstActivePage = 0;
    int LastActivePage = 0;
    // 1: editing a calculation, OK on every page; otherwise the wizard for a new one.
    int Mode = 0;
    // Set while a page is being filled, so that input handlers do not recalculate.
    bool NoRefresh = false;
    QLabel* ActiveMsg = nullptr;
    std::vector<std::string> MsgBuffer;

private:
    void DlgOKExecute();
    void DlgCancelExecute();
    void DlgNextExecute();
    void DlgPreviousExecute();
    void GoToPage(int page);
    void GoToPageAfterConfirming(std::optional<int> (*find)(const std::vector<bool>&, int));
    void FocusFirstField();
    std::vector<bool> EnabledPages() const;
    QWidget* CreateNavigationBar();

    std::string FTitle;
    std::string FFileExt;
    std::string FHomePath;
    std::string FDataPath;
    std::string FTemplPath;
};

}  // namespace tolvar
