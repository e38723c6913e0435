// The program: the main window over the calculation named on the command line.
#include <QApplication>

#include "shell/main_form.h"
#include "shell/program_start.h"
#include "shell/qt_translations.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tolvar::InstallQtGermanTranslations(app);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const std::unique_ptr<tolvar::TMainForm> form = tolvar::ShowMainWindow(arguments);
    if (!form) return 1;
    return QApplication::exec();
}
