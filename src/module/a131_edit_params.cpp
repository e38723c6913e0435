#include "module/a131_dlg.h"

#include <QCheckBox>

#include "module/a131_par.h"

namespace tolvar {

bool TA131Dlg::EditParams()
{
    // Centred on the main window while the input dialog itself is hidden.
    TA131Par params(isVisible() ? this : parentWidget());
    params.DlgData = Session().Record().P;
    if (!params.Execute()) return false;
    Session().SetParams(params.DlgData, params.chkStdParam->isChecked());
    return true;
}

}  // namespace tolvar
