#include "module/window_placement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace tolvar {
namespace {

// The nearest start at or after `low` from which `length` ends by `high`; `low` where none does.
int Within(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

QPoint OnScreen(const QPoint& at, const QSize& size, const QRect& screen)
{
    return {Within(at.x(), size.width(), screen.x(), screen.x() + screen.width()),
            Within(at.y(), size.height(), screen.y(), screen.y() + screen.height())};
}

QPoint BesidePosition(const QRect& anchor, const QSize& size, const QRect& screen)
{
    const int roomRight = screen.x() + screen.width() - (anchor.x() + anchor.width());
    const int roomLeft = anchor.x() - screen.x();
    const bool right = roomRight >= size.width() || (roomLeft < size.width() && roomRight >= roomLeft);
    const int x = right ? anchor.x() + anchor.width() : anchor.x() - size.width();
    return OnScreen({x, anchor.y()}, size, screen);
}

}  // namespace

void PlaceBeside(QWidget& window, const QWidget& dialog)
{
    // A window shown for the first time takes the size of its contents.
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    const QSize size = window.frameGeometry().size();
    if (dialog.isVisible()) {
        window.move(BesidePosition(dialog.frameGeometry(), size, dialog.screen()->availableGeometry()));
        return;
    }
    const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (owner && !owner->isVisible()) owner = nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect middleOf = owner ? owner->frameGeometry() : area;
    const QPoint centred = middleOf.center() - QPoint(size.width() / 2, size.height() / 2);
    window.move(OnScreen(centred, size, area));
}

}  // namespace tolvar
