// The program: its folders, the main window, and the calculation named on the command line.
#include <QApplication>
#include <QMessageBox>

#include "module/guard.h"
#include "module/qt_string.h"
#include "resources/texts.h"
#include "shell/main_form.h"
#include "shell/program_folders.h"

int main(int argc, char** argv)
{
    using namespace tolvar;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tolvar4");
    QApplication::setOrganizationName("ZEV");
    try {
        ProgramFolders = StartProgramFolders(ExecutableFile(), ProcessEnvironment());
    } catch (...) {
        QMessageBox::critical(nullptr, ToQString(texts::errors::Caption),
                              ErrorMessage(std::current_exception()));
        return 1;
    }
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    TMainForm form(arguments);
    form.show();
    return QApplication::exec();
}
