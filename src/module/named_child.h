#pragma once
// Looking up a widget by the object name the session hands a view.
#include <stdexcept>
#include <string>
#include <string_view>

#include <QObject>

#include "module/qt_string.h"

namespace tolvar {

// The child of `root` named `name`. A name the view lacks is a fault of the program: it is
// reported like any other instead of dropping the value it came with.
template <typename T>
T* NamedChild(const QObject* root, std::string_view name)
{
    if (T* child = root->findChild<T*>(ToQString(name))) return child;
    throw std::logic_error("no field " + std::string(name) + " on " +
                           root->objectName().toStdString());
}

}  // namespace tolvar
