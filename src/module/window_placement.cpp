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

}  // namespace

QRect BesideRect(const QRect& anchor, const QSize& size, const QRect& screen, int narrowest)
{
    const int roomRight = screen.x() + screen.width() - (anchor.x() + anchor.width());
    const int roomLeft = anchor.x() - screen.x();
    const bool right = roomRight >= size.width() || (roomLeft < size.width() && roomRight >= roomLeft);
    const int room = right ? roomRight : roomLeft;
    const QSize fitted(room < size.width() && room >= narrowest ? room : size.width(), size.height());
    const int x = right ? anchor.x() + anchor.width() : anchor.x() - fitted.width();
    return {OnScreen({x, anchor.y()}, fitted, screen), fitted};
}

void PlaceBeside(QWidget& window, const QWidget& dialog)
{
    // A window shown for the first time takes the size of its contents.
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    PlaceBeside(window, dialog, window.frameGeometry().width());
}

void PlaceBeside(QWidget& window, const QWidget& dialog, int narrowest)
{
    const QSize size = window.frameGeometry().size();
    if (dialog.isVisible()) {
        const QRect place =
            BesideRect(dialog.frameGeometry(), size, dialog.screen()->availableGeometry(), narrowest);
        // The frame keeps its width around the narrower window.
        if (place.width() < size.width())
            window.resize(window.width() - (size.width() - place.width()), window.height());
        window.move(place.topLeft());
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
