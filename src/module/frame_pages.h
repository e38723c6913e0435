#pragma once
// The pages of the A 131 dialog that carry a load-case frame: the design case's inflow (6)
// and the inflow and operating data of load cases 1 to 6 (10 to 21).
namespace tolvar {

class TA131Dlg;
class TA131Page;

// Page `index` (6 or 10 to 21) of the dialog.
TA131Page* NewFramePage(TA131Dlg& dlg, int index);

}  // namespace tolvar
