#pragma once
// The program's main window: the side bar, the result pages built from the chosen screen
// template, the message page, and the file, edit, view and help commands. It hosts the
// calculation modules and talks to the active one only through its commands and data sets.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QStringList>
#include <QUrl>

#include "platform/byte_stream.h"
#include "report/report.h"
#include "session/module_command.h"
#include "shell/module_descriptor.h"
#include "report/template_catalogue.h"
#include "shell/main_form_dialogs.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;
class QTextBrowser;
class QTextDocument;
class QWidget;

namespace tolvar {

class TA131Session;
class TDataSet;
class THelpWindow;
class TMainDlg;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // `arguments`: the command line without the program name; the first one is opened.
    explicit TMainForm(const QStringList& arguments, TMainFormDialogs dialogs = {},
                       QWidget* parent = nullptr);
    ~TMainForm() override;

    // Actions, in the order of their table.
    QAction* FileNew;
    QAction* FileOpen;
    QAction* FileSave;
    QAction* FileSaveAs;
    QAction* FileImport;
    QAction* FileExport;
    QAction* FilePrint;
    QAction* FileExit;
    QAction* EditCopy;
    QAction* EditMain;
    QAction* EditParam;
    QAction* EditBeluefter;
    QAction* EditVerdichter;
    QAction* cmdEditDlg;
    QAction* ViewResult;
    QAction* ViewMessages;
    QAction* ViewTools;
    QAction* SetTemplates;
    QAction* SetPaths;
    QAction* HelpContents1;
    QAction* HelpOnHelp1;
    QAction* HelpTopicSearch1;
    QAction* Homepage;
    QAction* HelpAbout1;

    QComboBox* cbxScreenTpl;
    QTextBrowser* SideBar;
    QStackedWidget* pcResult;
    QWidget* tsHTM;
    QWidget* tsTEXT;
    QWidget* tsMsg;
    QTextBrowser* ResultPage;
    QPlainTextEdit* TextPage;
    QScrollArea* MsgBoxAll;
    QLabel* MsgAll;
    QMenu* RecentFiles;

    // Module loading and switching.
    int LoadModule(const std::string& fileName);
    int SetMainMode(int aMode);
    void AddDataSet(TDataSet* dataSet);
    int MainMode = -1;
    TMainDlg* MainDlg = nullptr;
    std::vector<TDataSet*> DataSets;
    std::vector<TModuleEntry> Modules;
    std::string SLng;

    // Pages.
    void LoadTemplateList(const std::string& name);
    void cbxScreenTplChange();
    void LoadTemplate(const std::string& templateFile, const std::string& dictionaryFile);
    void RefreshResult();
    // The largest result page that the HTML view lays out; a larger one is offered for export.
    // Laying out tables costs the view about two seconds a megabyte, with the window standing
    // still; pages of the shipped templates are a few dozen KB.
    static constexpr std::size_t HtmlViewLimit = 512 * 1024;
    // The side bar alone, as it stands beside hidden result pages.
    void RefreshSideBar();
    void BuildMessages();
    // The message page as built, which the export writes; its label reads the font sizes in it
    // as points.
    const std::string& MessagesHtml() const { return FMessagesHtml; }
    std::string Template;

    // File commands.
    // False when the file was ignored or refused; what refuses it is told.
    bool OpenCalcFile(const std::string& fileName);
    bool AskSave();
    bool EditModule(int mode, int page, const std::string& field);
    const std::string& FileId() const { return FFileId; }
    void SetFileId(const std::string& fileId);
    // "Tolvarin", with " - " and the file when there is one, and " *" for unsaved changes.
    void UpdateCaption();
    bool FileFlag = false;
    std::string ExpFileExt = "htm";

    // Files dropped on the window: the first is opened, without the save question.
    bool FilesDropped(const QList<QUrl>& urls);

    // Link commands, recent files and the about box.
    void ExecURL(const QString& url);
    // Runs one link command ("FILEOPEN name", "EDITDLG 3", ...); false for a text whose first
    // word is no command word.
    bool ExecCommand(const std::string& command);
    // Field values from a text file into the active module's data sets, then into its record,
    // which is calculated as OK calculates an edit; the pages follow.
    void ImportData(const std::string& fileName);
    // The status bar shows the target of the link under the mouse in the result view.
    void ShowLinkTarget();
    void MruLoad();
    void MruAdd(const std::string& fileName);
    void HelpAbout1Execute();
    // The help window on a section of the help ("kataloge.html#belueftung").
    void ShowHelp(const std::string& section);
    THelpWindow* HelpWindow = nullptr;

    // Enables what an open calculation needs; run after every command.
    void UpdateActions();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Link clicks in the result view and the side bar, taken raw.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    QWidget* CreateTopPanel();
    QWidget* CreateResultPages();
    void ConnectAction(QAction* action, void (TMainForm::*handler)());
    void RestoreRect();
    void StoreRect() const;

    bool SaveCalc();
    bool SaveCalcAs();
    // Saves the calculation as `fileName`, after asking when another program changed that
    // file since it was opened or saved; false when the user keeps the other's file.
    bool SaveTo(const std::string& fileName);
    std::string ExportText() const;
    void FileNewExecute();
    void FileOpenExecute();
    void FileSaveExecute();
    void FileSaveAsExecute();
    void FileExportExecute();
    void FilePrintExecute();
    QString PdfFileName() const;
    void FileExitExecute();
    void EditCopyExecute();
    void EditMainExecute();
    void EditParamExecute();
    void EditBeluefterExecute();
    void EditVerdichterExecute();
    void ViewResultExecute();
    void ViewMessagesExecute();
    void SetTemplatesExecute();
    void SetPathsExecute();
    void HelpContents1Execute();
    void HomepageExecute();

    // A module command to the active module; false without one.
    bool Run(std::string_view command, const TCommandParam& param = {}, int mode = 0,
             int page = 0);
    std::string ScratchFile() const;
    void ShowFailedCalculation(const std::exception_ptr& fault);
    // The mark above a result page whose results belong partly to earlier inputs.
    std::optional<std::string> ResultNotice() const;
    // A web address or file outside the program; throws EUserError when none could be opened.
    void OpenOutside(const QUrl& url);
    // A file named in a template, the catalogue or a link: as given, else in the template folder.
    std::string TemplateFile(const std::string& name) const;

    TMainFormDialogs Dialogs;
    std::string FFileId;
    bool FirstShown = false;
    TTemplateList ScreenTemplates;
    TReport ReportBuilder;
    TMemoryStream SScreen;
    TMemoryStream SNavBar;
    TMemoryStream SResult;
    bool HaveScreen = false;
    // The result page's HTML as the template made it, for the export.
    std::string HtmlSource;
    std::string FMessagesHtml;
    // The open dialog starts where the last file was picked.
    std::string OpenFolder;
    std::uint8_t Idx = 0;
    std::vector<std::string> MsgBuffer;
    // The session of the active module when it is a built-in one, else none.
    TA131Session* ActiveA131Session() const;
    // The built-in modules: each session outlives its dialog.
    std::vector<std::unique_ptr<TA131Session>> A131Sessions;
    std::vector<std::unique_ptr<TMainDlg>> A131Dialogs;
};

}  // namespace tolvar
