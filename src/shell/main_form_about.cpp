// The about box.
#include "shell/main_form.h"

namespace tolvar {

void TMainForm::HelpAbout1Execute() {}

}  // namespace tolvar
