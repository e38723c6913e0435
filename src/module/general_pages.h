#pragma once
// The general pages of the A 131 dialog: documentation (0), size class and process (1),
// calculation scope and load cases (2).
namespace tolvar {

class TA131Dlg;
class TA131Page;

// Page 0, 1 or 2 of the dialog.
TA131Page* NewGeneralPage(TA131Dlg& dlg, int index);

}  // namespace tolvar
