#pragma once
// The process-wide number and date format, German unless the shell sets it from the user's locale.
#include <string>

namespace tolvar {

struct TFormatSettings {
    char DecimalSeparator = ',';
    // Tokens: d, dd, M, MM, yy, yyyy; any other character stands for itself.
    std::string ShortDateFormat = "dd.MM.yyyy";
};

inline TFormatSettings FormatSettings;

}  // namespace tolvar
