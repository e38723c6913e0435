#include "module/a131_dlg.h"

namespace tolvar {

void TA131Dlg::EditBeluefter() {}

void TA131Dlg::EditVerdichter() {}

}  // namespace tolvar
