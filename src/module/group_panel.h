#pragma once
// The group panels of the dialog pages: a blue header bar over a white body.
#include <string_view>

class QVBoxLayout;
class QWidget;

namespace tolvar {

// Appends a group panel titled `title` to `column` and returns its body, which takes the
// group's controls.
QWidget* AddGroupPanel(QWidget* parent, QVBoxLayout* column, std::string_view title);

}  // namespace tolvar
