// The recent-files menu, kept in the settings file.
#include "shell/main_form.h"

namespace tolvar {

void TMainForm::MruLoad() {}

void TMainForm::MruAdd(const std::string& /*fileName*/) {}

}  // namespace tolvar
