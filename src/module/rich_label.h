#pragma once
// The labels of the dialogs: German HTML texts (units with superscripts, subscripted symbols).
#include <string_view>

#include <QString>

class QLabel;
class QWidget;

namespace tolvar {

// A label showing `html` as rich text; `name` becomes its object name when given.
QLabel* RichLabel(QWidget* parent, std::string_view html, const char* name = nullptr);

// The texts give font sizes in points (size="6"), as the labels they were written for read
// them; Qt's rich text would take them as steps of a relative scale and draw them huge.
QString WithPointSizes(QString html);

}  // namespace tolvar
