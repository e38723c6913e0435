#pragma once
// The design case's pages of the A 131 dialog after its inflow: nitrogen balance (7),
// phosphorus removal (8) and volume (9).
namespace tolvar {

class TA131Dlg;
class TA131Page;

// Page `index` (7, 8 or 9) of the dialog.
TA131Page* NewDesignPage(TA131Dlg& dlg, int index);

}  // namespace tolvar
