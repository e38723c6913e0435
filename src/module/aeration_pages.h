#pragma once
// The aeration pages of the A 131 dialog: oxygen transfer (23), aeration system (24), air
// volume and blowers (25), and what they share.
#include <QColor>
#include <QWidget>

#include "session/aeration_pages.h"

namespace tolvar {

class TA131Dlg;
class TA131Page;
class TFieldRows;

TA131Page* NewAerationPage(TA131Dlg& dlg, int index);

TA131Page* NewOxygenTransferPage(TA131Dlg& dlg, int index);
TA131Page* NewAerationSystemPage(TA131Dlg& dlg, int index);
TA131Page* NewAirVolumePage(TA131Dlg& dlg, int index);

// The frames of `rows` in one column, without margins.
QWidget* RowsWidget(QWidget* parent, const TFieldRows& rows);
// Invalid for the grid's own colour.
QColor ColorOf(TCellColor color);

}  // namespace tolvar
