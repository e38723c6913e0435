#pragma once
// Where the input dialog's companion windows (aerator catalogue, compressor list, info texts)
// open: beside the dialog, on the screen, never over the main window's menus.
class QWidget;

namespace tolvar {

// Moves `window`, which is not shown, beside `dialog`, level with its top: right of it where it
// fits, else left of it where it fits, else on the side with more room. While the dialog is
// closed, into the middle of the window the dialog belongs to (the main window) or of the
// screen. The window is kept on the screen as far as its size allows.
void PlaceBeside(QWidget& window, const QWidget& dialog);

}  // namespace tolvar
