#pragma once
// Our UTF-8 texts in the windows.
#include <string_view>

#include <QString>

namespace tolvar {

inline QString ToQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace tolvar
