#pragma once
// The secondary clarifier's pages of the A 131 dialog: return sludge and sludge concentration
// (3), tank geometry (4) and inlet structure (5).
namespace tolvar {

class TA131Dlg;
class TA131Page;

// Page 3, 4 or 5 of the dialog.
TA131Page* NewClarifierPage(TA131Dlg& dlg, int index);

}  // namespace tolvar
