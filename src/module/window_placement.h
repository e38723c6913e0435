#pragma once
// Where the input dialog's companion windows (aerator catalogue, compressor list, info texts)
// and the help open: beside the dialog, on the screen, never over the main window's menus nor
// over the dialog's buttons.
#include <QRect>
#include <QSize>

class QWidget;

namespace tolvar {

// Where a window of frame size `size` goes beside `anchor` on `screen`, level with its top:
// right of it where it fits, else left of it where it fits, else on the side with more room,
// narrowed to that room where it still holds `narrowest`. Where no side holds that, it lies
// across `anchor` at its width, but above or below `keepFree` (the anchor's buttons), where
// there is more room, shortened to that room. Never taller than the screen, and kept on it as
// far as its width allows.
QRect BesideRect(const QRect& anchor, const QRect& keepFree, const QSize& size, const QRect& screen,
                 int narrowest);

// Moves `window`, which is not shown, beside `dialog` as BesideRect places it, the dialog's
// buttons kept free and the window's frame counted. While the dialog is closed, into the middle
// of the window the dialog belongs to (the main window) or of the screen.
void PlaceBeside(QWidget& window, const QWidget& dialog);
// The same; beside the shown dialog the window narrows down to `narrowest` rather than
// overlapping it.
void PlaceBeside(QWidget& window, const QWidget& dialog, int narrowest);

}  // namespace tolvar
