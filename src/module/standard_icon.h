#pragma once
// A standard icon of the application's style that is read when it is first drawn. Reading
// the style's icons costs the start of the program several milliseconds, and most of them,
// those of menus and of dialogs not yet opened, are never drawn.
#include <QIcon>
#include <QStyle>

namespace tolvar {

QIcon StandardIcon(QStyle::StandardPixmap pixmap);

}  // namespace tolvar
