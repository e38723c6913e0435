#pragma once
// Ends the process once the first window has been painted: the paint of every widget in that
// pass, then the process ends at once, as its end is not part of its start.
#include <cstdlib>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class TEndAfterFirstPaint : public QObject {
public:
    TEndAfterFirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !FPainted) {
            FPainted = true;
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    bool FPainted = false;
};
