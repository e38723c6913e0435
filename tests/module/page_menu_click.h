#pragma once
// The user's right click on the title of the input dialog's shown page.
#include <string>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "module/a131_dlg.h"

namespace tolvar::test {

// The entries that a right click on the shown page's title offers (enabled), read from the
// menu as it pops up, "|"-separated; `choose`, when offered, is then picked with the keyboard.
inline std::string OfferedOnRightClick(TA131Dlg& dlg, const QString& choose = {})
{
    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (!action->isEnabled()) continue;
            offered << action->text();
            if (action->text() == choose) chosen = action;
        }
        if (!chosen) {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QString page = QString::number(dlg.ActivePage()).rightJustified(2, '0');
    auto* title = dlg.findChild<QLabel*>("Title" + page);
    const QPoint at(2, 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, title->mapToGlobal(at));
    QApplication::sendEvent(title, &click);
    return offered.join('|').toStdString();
}

}  // namespace tolvar::test
