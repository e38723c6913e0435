// The program as it starts, ended once its main window has been painted. A fault it would
// show ends it instead, as nobody is there to answer.
#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "end_after_first_paint.h"
#include "module/guard.h"
#include "shell/main_form.h"
#include "shell/program_start.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tolvar::SetErrorPresenter([](QWidget*, const QString& message) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::exit(2);
    });
    const TEndAfterFirstPaint end;
    const std::unique_ptr<tolvar::TMainForm> form = tolvar::ShowMainWindow({});
    if (!form) return 1;
    return QApplication::exec();
}
