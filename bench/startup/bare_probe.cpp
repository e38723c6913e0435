// The yardstick for the program's start: a Qt program that shows an empty main window of the
// same size, ended as the program's probe ends.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow form;
    form.resize(921, 665);
    form.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
