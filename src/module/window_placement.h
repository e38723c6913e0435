#pragma once
// Where the input dialog's companion windows (aerator catalogue, compressor list, info texts)
// open: beside the dialog, on the screen, never over the main window's menus.
#include <QRect>
#include <QSize>

class QWidget;

namespace tolvar {

// Where a window of `size` goes beside `anchor` on `screen`, level with its top: right of it
// where it fits, else left of it where it fits, else on the side with more room, narrowed to
// that room where it still holds `narrowest`. Kept on the screen as far as its size allows.
QRect BesideRect(const QRect& anchor, const QSize& size, const QRect& screen, int narrowest);

// Moves `window`, which is not shown, beside `dialog`, level with its top: right of it where it
// fits, else left of it where it fits, else on the side with more room. While the dialog is
// closed, into the middle of the window the dialog belongs to (the main window) or of the
// screen. The window is kept on the screen as far as its size allows.
void PlaceBeside(QWidget& window, const QWidget& dialog);
// The same; beside the shown dialog the window narrows down to `narrowest` rather than
// overlapping it.
void PlaceBeside(QWidget& window, const QWidget& dialog, int narrowest);

}  // namespace tolvar
