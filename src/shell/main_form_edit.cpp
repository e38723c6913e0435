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
        // The edit counts as ended with OK.
        ShowFailedCalculation(std::current_exception());
        return true;
    }
    if (ok) RefreshResult();
    return ok;
}

// A calculation that fails raises once the inputs are stored: the pages show them, marked,
// before the fault is told.
void TMainForm::ShowFailedCalculation(const std::exception_ptr& fault)
{
    RunGuarded(this, [this] { RefreshResult(); });
    ReportError(this, fault);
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
