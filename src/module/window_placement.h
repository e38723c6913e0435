#pragma once
// Where the input dialog's companion windows (aerator catalogue, compressor list, info texts)
// open: beside the dialog, on the screen, never over the main window's menus.
class QPoint;
class QRect;
class QSize;
class QWidget;

namespace tolvar {

// The top-left corner for a window of `size` beside `anchor`, level with its top: right of it
// where it fits, else left of it where it fits, else on the side with more room. Moved onto
// `screen` as far as the window's size allows.
QPoint BesidePosition(const QRect& anchor, const QSize& size, const QRect& screen);

// Moves `window`, which is not shown, beside `dialog`; while the dialog is closed, into the
// middle of the window the dialog belongs to (the main window) or of the screen.
void PlaceBeside(QWidget& window, const QWidget& dialog);

}  // namespace tolvar
