// The links of the result page and the side bar: link commands, web and file addresses.
#include "shell/main_form.h"

namespace tolvar {

void TMainForm::ExecURL(const QString& /*url*/) {}

}  // namespace tolvar
