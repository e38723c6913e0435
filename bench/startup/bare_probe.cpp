// The yardstick for the program's start: a Qt program that shows an empty main window of the
// program's size. With "--text", the window has a menu and a line of text: the first text
// drawn loads the fonts, which the empty window never does.
#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "end_after_first_paint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const TEndAfterFirstPaint end;
    QMainWindow form;
    form.resize(921, 665);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        form.menuBar()->addMenu(QStringLiteral("&Datei"));
        form.setCentralWidget(new QLabel(QStringLiteral("Belebungsanlage")));
    }
    form.show();
    return QApplication::exec();
}
