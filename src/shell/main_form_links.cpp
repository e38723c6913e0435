// The links of the result page and the side bar: link commands, web and file addresses, and
// the import of field values that the command FILEIMPORT reaches.
#include <QCursor>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBrowser>
#include <QUrl>

#include "module/module_dialog.h"
#include "module/qt_string.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/text_format.h"
#include "resources/texts.h"
#include "session/a131_session.h"
#include "shell/main_form.h"
#include "shell_core/links.h"

namespace tolvar {

void TMainForm::ExecURL(const QString& url)
{
    const TLinkAction action = ParseLink(url.toStdString());
    switch (action.Kind) {
    case TLinkKind::Command: ExecCommand(action.Target); break;
    case TLinkKind::Web: OpenOutside(QUrl(url)); break;
    case TLinkKind::File: OpenOutside(QUrl::fromLocalFile(QString::fromStdString(action.Target))); break;
    case TLinkKind::Help: ShowHelp(action.Target); break;
    case TLinkKind::Nothing: break;
    }
}

bool TMainForm::ExecCommand(const std::string& command)
{
    const std::optional<TCommandCall> call = ParseCommand(command);
    if (!call) return false;
    const std::string& argument = call->Argument;
    switch (call->Command) {
    case TLinkCommand::FileNew:
        // The result pages stay: a new calculation shows its own, a cancelled one leaves them.
        FileNewExecute();
        break;
    case TLinkCommand::FileOpen:
        // The result pages stay until a file opens; a refused one must leave them as they were.
        if (argument.empty()) FileOpenExecute();
        // A named file replaces the open calculation too: its changes are not dropped unasked.
        else if (AskSave()) OpenCalcFile(argument);
        break;
    case TLinkCommand::FileImport: ImportData(argument); break;
    case TLinkCommand::FileSave:
        if (argument.empty()) FileSaveExecute();
        else SaveTo(argument);
        break;
    case TLinkCommand::EditDlg: EditModule(1, EditDlgPage(argument), {}); break;
    case TLinkCommand::FilePrint:
    case TLinkCommand::Template:
    case TLinkCommand::Calculate:
    case TLinkCommand::SetMode:
    case TLinkCommand::SetIndex:
    case TLinkCommand::FileExec: break;
    }
    return true;
}

void TMainForm::ImportData(const std::string& fileName)
{
    // Only the built-in module has the field map an import file names its fields by.
    TA131Session* session = ActiveA131Session();
    if (!session) return;
    if (!session->Import(fileName))
        throw EUserError(FormatText(
            PathExists(fileName) ? texts::links::ImportUnreadable : texts::links::ImportMissing,
            {fileName}));
    Run("SetToData");
    // As OK calculates an edit, so that no result of the values replaced stays beside them.
    try {
        session->Recalculate();
    } catch (...) {
        ShowFailedCalculation(std::current_exception());
        return;
    }
    RefreshResult();
}

void TMainForm::ShowLinkTarget()
{
    // The raw link text: a QUrl would mangle "FILEOPEN C:\x.gde".
    const QPoint at = ResultPage->viewport()->mapFromGlobal(QCursor::pos());
    statusBar()->showMessage(ResultPage->anchorAt(at));
}

}  // namespace tolvar
