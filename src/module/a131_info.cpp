#include "module/a131_dlg.h"

namespace tolvar {

void TA131Dlg::ShowInfo(const std::string&) {}

}  // namespace tolvar
