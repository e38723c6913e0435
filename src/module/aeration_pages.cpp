/*
 * Sends each aeration page index to its page builder and holds two helpers the aeration pages
 * share: a margin-free column for the frames of field rows and the mapping from cell colours to Qt
 * colours.
 */
#include "module/aeration_pages.h"

#include <QVBoxLayout>

#include "module/field_page.h"
#include "module/var_frame.h"

namespace tolvar {

QWidget* RowsWidget(QWidget* parent, const TFieldRows& rows)
{
    auto* widget = new QWidget(parent);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    for (TVarFrame* frame : rows.Frames()) {
        // Reparenting moves each frame into the new widget, which then owns it.
        frame->setParent(widget);
        column->addWidget(frame);
    }
    return widget;
}

QColor ColorOf(TCellColor color)
{
    switch (color) {
    case TCellColor::White: return Qt::white;
    case TCellColor::Yellow: return QColor(255, 255, 0);
    case TCellColor::Green: return QColor(0, 128, 0);
    case TCellColor::Red: return QColor(255, 0, 0);
    case TCellColor::Grid: break;
    }
    return {};
}

TA131Page* NewAerationPage(TA131Dlg& dlg, int index)
{
    switch (index) {
    case 23: return NewOxygenTransferPage(dlg, index);
    case 24: return NewAerationSystemPage(dlg, index);
    // Every index other than 23 and 24 gets the air volume page; the page table sends 25 here.
    default: return NewAirVolumePage(dlg, index);
    }
}

}  // namespace tolvar
