#pragma once
// The result pages of the A 131 dialog with the load cases side by side: oxygen demand (22)
// and acid capacity (26).
namespace tolvar {

class TA131Dlg;
class TA131Page;

// Page `index` (22 or 26) of the dialog.
TA131Page* NewBalanceGridPage(TA131Dlg& dlg, int index);

}  // namespace tolvar
