#include "module/window_placement.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <QGuiApplication>
#include <QMargins>
#include <QPushButton>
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

// `across` shortened to the room above or below `keepFree`, whichever is larger.
QRect Clear(const QRect& across, const QRect& keepFree, const QRect& anchor, const QRect& screen)
{
    const int freeTop = keepFree.y();
    const int freeBottom = keepFree.y() + keepFree.height();
    const int above = freeTop - screen.y();
    const int below = screen.y() + screen.height() - freeBottom;
    if (std::max(above, below) <= 0) return across;
    if (above >= below) {
        const int height = std::min(across.height(), above);
        return {across.x(), Within(anchor.y(), height, screen.y(), freeTop), across.width(), height};
    }
    return {across.x(), freeBottom, across.width(), std::min(across.height(), below)};
}

// A window's frame is known once it was shown; before, that of the dialog is the best guess,
// as the window system frames both alike.
QMargins FrameMargins(const QWidget& window, const QWidget& dialog)
{
    const auto margins = [](const QWidget& w) {
        const QRect frame = w.frameGeometry();
        const QRect inner = w.geometry();
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                        frame.right() - inner.right(), frame.bottom() - inner.bottom());
    };
    const QMargins own = margins(window);
    return own.isNull() ? margins(dialog) : own;
}

// The buttons at the foot of the shown `dialog`, on the screen: its row of OK, Cancel and help,
// and those in the lowest third above it (a list's add and remove); empty when it has none.
// Buttons higher up belong to the dialog's pages, which the window may cover.
QRect FootButtons(const QWidget& dialog)
{
    std::vector<QRect> buttons;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isVisible())
            buttons.emplace_back(button->mapToGlobal(QPoint(0, 0)), button->size());
    if (buttons.empty()) return {};
    const int lowest = std::ranges::max(buttons, {}, &QRect::bottom).top();
    QRect foot;
    for (const QRect& button : buttons)
        if (button.bottom() >= lowest - dialog.height() / 3) foot |= button;
    return foot;
}

}  // namespace

QRect BesideRect(const QRect& anchor, const QRect& keepFree, const QSize& size, const QRect& screen,
                 int narrowest)
{
    const QSize fits = size.boundedTo(screen.size());
    const int roomRight = screen.x() + screen.width() - (anchor.x() + anchor.width());
    const int roomLeft = anchor.x() - screen.x();
    const bool right = roomRight >= fits.width() || (roomLeft < fits.width() && roomRight >= roomLeft);
    const int room = right ? roomRight : roomLeft;
    const bool beside = room >= fits.width() || room >= narrowest;
    const QSize placed(beside ? std::min(room, fits.width()) : fits.width(), fits.height());
    const int x = right ? anchor.x() + anchor.width() : anchor.x() - placed.width();
    const QRect place(OnScreen({x, anchor.y()}, placed, screen), placed);
    if (beside || keepFree.isEmpty() || !place.intersects(keepFree)) return place;
    return Clear(place, keepFree, anchor, screen);
}

void PlaceBeside(QWidget& window, const QWidget& dialog)
{
    // A window shown for the first time takes the size of its contents.
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    PlaceBeside(window, dialog, std::numeric_limits<int>::max());
}

void PlaceBeside(QWidget& window, const QWidget& dialog, int narrowest)
{
    const QMargins frame = FrameMargins(window, dialog);
    const QSize size = window.size().grownBy(frame);
    if (dialog.isVisible()) {
        const QRect place = BesideRect(dialog.frameGeometry(), FootButtons(dialog), size,
                                       dialog.screen()->availableGeometry(), narrowest);
        // The frame keeps its size around the smaller window.
        if (place.size() != size) window.resize(place.size().shrunkBy(frame));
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
