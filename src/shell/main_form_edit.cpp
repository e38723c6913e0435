// The edit commands: the module's input dialog, parameters and aerator data.
#include "module/main_dlg.h"
#include "shell/dlg_path.h"
#include "shell/main_form.h"
#include "shell_core/program_folders.h"

namespace tolvar {

bool TMainForm::EditModule(int mode, int page, const std::string& field)
{
    if (!MainDlg) return false;
    const bool ok = Dialogs.Edit(*MainDlg, field, mode, page);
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
