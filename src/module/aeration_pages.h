#pragma once
// The aeration pages of the A 131 dialog: oxygen transfer (23), aeration system (24), air
// volume and blowers (25).
namespace tolvar {

class TA131Dlg;
class TA131Page;

TA131Page* NewAerationPage(TA131Dlg& dlg, int index);

}  // namespace tolvar
