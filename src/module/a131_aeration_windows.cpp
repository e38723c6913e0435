#include <QHideEvent>

#include "module/a131_dlg.h"
#include "module/aerator_catalogue_window.h"
#include "module/compressor_list_window.h"
#include "module/info_window.h"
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

// The main window's command comes outside an edit: the list shows the catalogue only.
void TA131Dlg::EditVerdichter() { ShowCompressorList(*this, false); }

// What the list adds belongs to the edit, and the info texts to its pages; the aerator
// catalogue is opened from the main window and edits the catalogue only.
void TA131Dlg::hideEvent(QHideEvent* event)
{
    TMainDlg::hideEvent(event);
    if (event->spontaneous()) return;
    const auto direct = Qt::FindDirectChildrenOnly;
    for (QWidget* window : {static_cast<QWidget*>(findChild<TDlgVerd*>("DlgVerd", direct)),
                            static_cast<QWidget*>(findChild<TFrmInfo*>("FrmInfo", direct))})
        if (window) window->close();
}

}  // namespace tolvar
