#pragma once
// Dates as days since 30 December 1899 (whole days for a date without time), and "today"
// from a clock that tests can replace.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/format_settings.h"

namespace tolvar {

struct TDateParts {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
};

// Dates of the years 1 to 9999; std::invalid_argument for any other, or one that does not exist.
double EncodeDate(int year, int month, int day);
TDateParts DecodeDate(double date);

using TClock = std::function<std::chrono::system_clock::time_point()>;

// Replaces the clock behind Today(); an empty clock restores the system clock.
void SetClock(TClock clock);

// Today's local date without time.
double Today();

// The date part in the settings' short date format, e.g. "05.03.2024"; std::invalid_argument
// for a date that DecodeDate refuses.
std::string DateToStr(double date, const TFormatSettings& fs = FormatSettings);

// Parses a date typed in the order of the settings' short date format: day, month and year
// as numbers separated by any non-digits ("5.3.2024", "05/03/24"). Two-digit years fall in
// the hundred years that begin 50 years before this year. Nothing when the text is no
// existing date.
std::optional<double> TryStrToDate(std::string_view text, const TFormatSettings& fs = FormatSettings);

}  // namespace tolvar
