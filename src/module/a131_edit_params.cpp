#include "module/a131_dlg.h"

namespace tolvar {

bool TA131Dlg::EditParams() { return true; }

}  // namespace tolvar
