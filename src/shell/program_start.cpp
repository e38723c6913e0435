/*
 * Sets the application names and fills the shared ProgramFolders from the running program file and
 * the environment. Only then does it create and show the main window, which the caller then owns.
 */
#include "shell/program_start.h"

#include <QApplication>
#include <QMessageBox>

#include "module/guard.h"
#include "module/qt_string.h"
#include "resources/texts.h"
#include "shell/main_form.h"
#include "shell_core/program_folders.h"

namespace tolvar {

std::unique_ptr<TMainForm> ShowMainWindow(const QStringList& arguments)
{
    QApplication::setApplicationName("Tolvar4");
    QApplication::setOrganizationName("ZEV");
    try {
        // Any exception, of whatever type, is shown in a message box, and the start ends with
        // null.
        ProgramFolders = StartProgramFolders(ExecutableFile(), ProcessEnvironment());
    } catch (...) {
        QMessageBox::critical(nullptr, ToQString(texts::errors::Caption),
                              ErrorMessage(std::current_exception()));
        return nullptr;
    }
    auto form = std::make_unique<TMainForm>(arguments);
    form->show();
    return form;
}

}  // namespace tolvar
