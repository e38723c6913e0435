#include "module/a131_dlg.h"
#include "module/dlg_bel.h"
#include "module/dlg_verd.h"
#include "module/window_placement.h"

namespace tolvar {

void TA131Dlg::EditBeluefter()
{
    TDlgBel& window = AeratorWindow(*this);
    if (!window.isVisible()) PlaceBeside(window, *this);
    window.show();
    window.raise();
    window.activateWindow();
}

void TA131Dlg::EditVerdichter() { AddVerdExecute(*this); }

}  // namespace tolvar
