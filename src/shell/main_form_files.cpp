// The file commands: new, open, save, save as, export, print, exit, dropped files.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextDocument>

#include "module/guard.h"
#include "module/module_dialog.h"
#include "module/qt_string.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/text_file.h"
#include "resources/texts.h"
#include "session/a131_session.h"
#include "shell/main_form.h"
#include "shell/print_page.h"
#include "shell_core/calc_file_check.h"
#include "shell_core/program_folders.h"

namespace tolvar {
namespace {

namespace T = texts::mainform;

QString Filter(std::string_view display, const char* patterns)
{
    return ToQString(display) + patterns;
}

}  // namespace

void TMainForm::SetFileId(const std::string& fileId)
{
    FFileId = fileId;
    UpdateCaption();
}

void TMainForm::UpdateCaption()
{
    QString caption = ToQString(T::AppTitle);
    if (!FFileId.empty()) caption += " - " + QString::fromStdString(FFileId);
    // Unsaved changes show in the caption, so that a closing question does not surprise.
    if (MainDlg && MainDlg->DataChanges) caption += " *";
    setWindowTitle(caption);
}

bool TMainForm::OpenCalcFile(const std::string& fileName)
{
    CheckIsFile(fileName);
    const auto head = ReadFileHead(fileName, 1);
    if (!head)
        throw EUserError(ToQString(T::FileUnreadable).arg(QString::fromStdString(fileName)).toStdString());
    if (head->empty())
        throw EUserError(ToQString(T::FileEmpty).arg(QString::fromStdString(fileName)).toStdString());
    const int p = CalcFileExtensionPosition(fileName);
    if (p == 0) return false;
    if (!IsCalcFileMagic(static_cast<unsigned char>(head->front()))) {
        Dialogs.Refuse(this, ToQString(T::NotACalcFile) + '\n' + QString::fromStdString(fileName));
        return false;
    }
    SetMainMode(p / 4);
    // No "InitData" first: the module reads and checks the whole file before anything of the
    // calculation open changes, and a refused file must leave that calculation as it was.
    if (!Run("ReadData", fileName)) return false;
    FileFlag = true;
    SetFileId(fileName);
    pcResult->show();
    // The calculation is open: a fault of the template is told and changes nothing of that.
    RunGuarded(this, [this] { RefreshResult(); });
    return true;
}

bool TMainForm::AskSave()
{
    if (!MainDlg || !MainDlg->DataChanges) return true;
    switch (Dialogs.Question(this, ToQString(T::AskSaveText))) {
    case QMessageBox::Yes: return SaveCalc();
    case QMessageBox::No: return true;
    default: return false;
    }
}

bool TMainForm::SaveCalc()
{
    if (FFileId.empty()) return SaveCalcAs();
    return SaveTo(FFileId);
}

bool TMainForm::SaveCalcAs()
{
    const QString name = Dialogs.SaveFile(
        this, ToQString(T::SaveTitle), QString::fromStdString(ProgramFolders.AppDataDir),
        Filter(T::CalcFiles, "(*.gde);;") + Filter(T::AllFiles, " (*)"), "gde");
    if (name.isEmpty()) return false;
    // A save that fails leaves the window on the file it had: the next Save must not go to a
    // file that holds nothing of this calculation.
    if (!SaveTo(name.toStdString())) return false;
    SetFileId(name.toStdString());
    return true;
}

bool TMainForm::SaveTo(const std::string& fileName)
{
    TA131Session* session = ActiveA131Session();
    if (const auto change = session ? session->ChangedOnDisk(fileName) : std::nullopt) {
        if (!Dialogs.Confirm(this, ToQString(T::ChangedOnDisk).arg(QString::fromStdString(fileName))))
            return false;
        // Yes is the answer to the files the question was about: a save that another program
        // made while it was open is refused, not overwritten unasked.
        session->AcceptChangesOnDisk(*change);
    }
    try {
        Run("SaveData", fileName);
    } catch (...) {
        // Saved, with what went wrong beside it told: the window follows the calculation.
        if (session && session->FileName() == fileName && !session->DataChanges()) SetFileId(fileName);
        throw;
    }
    return true;
}

void TMainForm::FileNewExecute()
{
    if (!AskSave()) return;
    // Cancelled, the new calculation leaves the one held before as it was, with its file name,
    // caption and result pages.
    TA131Session* session = ActiveA131Session();
    const auto before = session ? session->TakeSnapshot() : nullptr;
    const std::string fileId = FFileId;
    SetFileId({});
    // A damaged defaults file or catalogue is told, and the new calculation starts from what
    // could be read.
    bool initialised = true;
    RunGuarded(this, [&] { initialised = Run("InitData", std::string(DefaultsFileName)); });
    const auto keepBefore = [&] {
        if (before) session->PutBack(*before);
        SetFileId(fileId);
    };
    bool finished = false;
    try {
        finished = initialised && EditModule(0, 1, {});
    } catch (...) {
        // A wizard that fails before OK leaves the calculation held before, as Cancel does; a
        // calculation that fails on OK is finished (EditModule).
        keepBefore();
        throw;
    }
    if (!finished) return keepBefore();
    // Its results show at once, as those of a calculation opened do; hidden pages are not
    // built, so EditModule built none.
    FileFlag = true;
    if (!pcResult->isHidden()) return;
    pcResult->show();
    RefreshResult();
}

void TMainForm::FileOpenExecute()
{
    if (!AskSave()) return;
    const QString name = Dialogs.OpenFile(
        this, ToQString(T::OpenTitle), QString::fromStdString(OpenFolder),
        Filter(T::CalcFiles, " (*.gde);;") + Filter(T::AllFiles, " (*)"), "gde");
    if (name.isEmpty()) return;
    const std::string f = name.toStdString();
    OpenFolder = f.substr(0, f.rfind('/') == std::string::npos ? 0 : f.rfind('/'));
    if (OpenCalcFile(f)) MruAdd(f);
}

void TMainForm::FileSaveExecute() { SaveCalc(); }

void TMainForm::FileSaveAsExecute() { SaveCalcAs(); }

void TMainForm::FileExportExecute()
{
    // The text page is offered as text, the HTML and message pages as HTML.
    const bool text = pcResult->currentWidget() == tsTEXT;
    const QString filter = text ? Filter(T::TextFiles, " (*.txt);;")
                                : Filter(T::HtmlFiles, " (*.htm *.html);;");
    const QString name = Dialogs.ExportFile(
        this, ToQString(T::ExportTitle), QString::fromStdString(ProgramFolders.AppDataDir),
        filter + Filter(T::AllFiles, " (*)"), text ? "txt" : QString::fromStdString(ExpFileExt));
    if (name.isEmpty()) return;
    // Told as a failed save is: which file, and why.
    if (const auto problem = WriteFileSafely(name.toStdString(), ExportText())) {
        Dialogs.Refuse(this, ToQString(T::ExportFailed) + '\n' + QString::fromStdString(*problem));
        return;
    }
    Dialogs.Inform(this, ToQString(T::ExportDone).replace("%s", name));
}

// The shown page as it is saved: the result page's HTML or text (UTF-8, CR LF, as editors
// here read it), the message page's HTML.
std::string TMainForm::ExportText() const
{
    if (pcResult->currentWidget() == tsTEXT)
        return TextPage->toPlainText().replace('\n', "\r\n").toStdString();
    if (pcResult->currentWidget() == tsMsg) return FMessagesHtml;
    return HtmlSource;
}

// Beside the calculation and named after it; a new one in the data folder.
QString TMainForm::PdfFileName() const
{
    if (FFileId.empty())
        return ToQString(ProgramFolders.AppDataPath) + ToQString(T::NewCalculationPdf);
    const QFileInfo calculation(ToQString(FFileId));
    return calculation.absolutePath() + "/" + calculation.completeBaseName() + ".pdf";
}

void TMainForm::FilePrintExecute()
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    ProposePdfFile(printer, PdfFileName());
    const std::unique_ptr<QPrintDialog> dialog = NewPrintDialog(printer, this);
    if (!Dialogs.Print(*dialog)) return;
    PrintDocument(*ResultPage->document(), printer);
}

void TMainForm::FileExitExecute() { close(); }

}  // namespace tolvar
