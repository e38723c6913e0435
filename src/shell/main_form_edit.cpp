// The edit commands: the module's input dialog, parameters and aerator data.
#include "module/guard.h"
#include "module/module_dialog.h"
#include "shell/folders_dialog.h"
#include "shell/main_form.h"
#include "shell_core/program_folders.h"

namespace tolvar {

bool TMainForm::EditModule(int mode, int page, const std::string& field)
{
    if (!MainDlg) return false;
    bool ok = false;
    MainDlg->setResult(QDialog::Rejected);
    try {
        ok = Dialogs.Edit(*MainDlg, field, mode, page);
    } catch (...) {
        if (MainDlg->result() != QDialog::Accepted) throw;
        // A calculation that fails on OK raises once the inputs are stored: they are shown,
        // and the edit counts as ended with OK.
        RunGuarded(this, [this] { RefreshResult(); });
        ReportError(this, std::current_exception());
        return true;
    }
    if (ok) RefreshResult();
    return ok;
}

void TMainForm::EditMainExecute()
{
    if (!FileFlag) FileNewExecute();
    EditModule(1, 1, {});
}

void TMainForm::EditParamExecute() { Run("EditParams"); }

void TMainForm::EditBeluefterExecute() { Run("EditBeluefter"); }

void TMainForm::EditVerdichterExecute() { Run("EditVerdichter"); }

void TMainForm::SetPathsExecute()
{
    TDlgPath dialog(ProgramFolders, this);
    Dialogs.RunModal(dialog);
}

}  // namespace tolvar
