#pragma once
// The labels of the dialogs: German HTML texts (units with superscripts, subscripted symbols).
#include <string_view>

class QLabel;
class QWidget;

namespace tolvar {

// A label showing `html` as rich text; `name` becomes its object name when given.
QLabel* RichLabel(QWidget* parent, std::string_view html, const char* name = nullptr);

}  // namespace tolvar
