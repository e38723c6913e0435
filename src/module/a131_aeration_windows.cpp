#include "module/a131_dlg.h"
#include "module/aerator_catalogue_window.h"
#include "module/compressor_list_window.h"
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
