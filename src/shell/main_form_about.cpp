// The about box.
#include "shell/about_box.h"
#include "shell/main_form.h"
#include "shell_core/program_folders.h"

namespace tolvar {

// The active module's version, or an empty one when no module is active (MainMode starts at -1) or
// the mode lies beyond the loaded modules.
void TMainForm::HelpAbout1Execute()
{
    const std::string moduleVersion =
        MainMode >= 0 && MainMode < static_cast<int>(Modules.size())
            ? Modules[static_cast<std::size_t>(MainMode)].Descriptor.Version
            : std::string();
    TAboutBox box(ReadAboutSettings(ProgramFolders.IniFileName, moduleVersion), this);
    box.exec();
}

}  // namespace tolvar
