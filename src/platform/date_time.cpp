/*
 * Converts between calendar dates and serial day numbers counted from 30 December 1899, and
 * formats and parses them through the settings' short date format. Encoding and decoding go
 * through std::chrono calendar types within the years 1 to 9999. DateToStr decodes before
 * formatting. TryStrToDate encodes through SerialDate and reads Today, and so the clock that
 * SetClock installs, to place two-digit years.
 */
#include "platform/date_time.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

#include "resources/texts.h"

namespace tolvar {
namespace {

using namespace std::chrono;

// Day 0 of the serial dates.
constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};

TClock& ClockSlot()
{
    // An empty function here means the system clock; Today tests for that on every call.
    static TClock clock;
    return clock;
}

// Both bounds are negative or positive day counts as doubles, e.g. 1 January 1900 encodes as 2, so
// DecodeDate compares the truncated input directly.
constexpr double kFirstDay = (sys_days{year{1} / January / 1} - kEpoch).count();
constexpr double kLastDay = (sys_days{year{9999} / December / 31} - kEpoch).count();

// The serial number of an existing date in the years 1 to 9999; the range checks come first
// because the calendar types keep only the low bits of a day, month or year beyond them.
std::optional<double> SerialDate(int y, int m, int d)
{
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)},
                              day{static_cast<unsigned>(d)}};
    if (!date.ok()) return std::nullopt;
    return static_cast<double>((sys_days{date} - kEpoch).count());
}

std::string TwoDigits(unsigned v)
{
    // Only the last two decimal digits survive: 2024 gives "24", 7 gives "07".
    return std::string(1, char('0' + v / 10 % 10)) + char('0' + v % 10);
}

}  // namespace

double EncodeDate(int y, int m, int d)
{
    if (const auto date = SerialDate(y, m, d)) return *date;
    throw std::invalid_argument(std::string(texts::data::NoSuchDate));
}

TDateParts DecodeDate(double date)
{
    // The whole part counts the days; the fraction is the time of that day, whatever the sign.
    const double whole = std::trunc(date);
    // Written negated so that NaN, for which every comparison is false, is refused too.
    if (!(whole >= kFirstDay && whole <= kLastDay))
        throw std::invalid_argument(std::string(texts::data::NoSuchDate));
    const year_month_day ymd{kEpoch + days{static_cast<long>(whole)}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

void SetClock(TClock clock)
{
    ClockSlot() = std::move(clock);
}

double Today()
{
    const auto now = ClockSlot() ? ClockSlot()() : system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string DateToStr(double date, const TFormatSettings& fs)
{
    const TDateParts p = DecodeDate(date);
    const std::string& f = fs.ShortDateFormat;
    std::string out;
    for (std::size_t i = 0; i < f.size();) {
        // Counts the repeats of one letter, so "dd.MM.yyyy" is read as runs of 2, 1, 2, 1 and 4
        // characters.
        std::size_t run = 1;
        while (i + run < f.size() && f[i + run] == f[i]) ++run;
        const char c = f[i];
        if (c == 'd' || c == 'M') {
            const unsigned v = static_cast<unsigned>(c == 'd' ? p.Day : p.Month);
            out += run >= 2 ? TwoDigits(v) : std::to_string(v);
        } else if (c == 'y') {
            const auto y = static_cast<unsigned>(p.Year);
            // Three or more y give four digits, year 5 as "0005"; fewer give the last two, 2024 as
            // "24".
            out += run >= 3 ? TwoDigits(y / 100) + TwoDigits(y) : TwoDigits(y);
        } else {
            out += std::string(run, c);
        }
        i += run;
    }
    return out;
}

std::optional<double> TryStrToDate(std::string_view text, const TFormatSettings& fs)
{
    int parts[3] = {};
    int digitCounts[3] = {};
    int count = 0;
    bool inNumber = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // A fourth number anywhere in the text refuses it.
            if (!inNumber && count++ == 3) return std::nullopt;
            inNumber = true;
            int& part = parts[count - 1];
            // Stops a part before it grows past five digits, so the int never overflows;
            // SerialDate refuses any year over 9999 anyway.
            if (part > 9999) return std::nullopt;
            part = part * 10 + (c - '0');
            ++digitCounts[count - 1];
        } else {
            inNumber = false;
        }
    }
    if (count != 3) return std::nullopt;
    // The order of the parts is the order in which d, M and y first appear in the format.
    const std::string& f = fs.ShortDateFormat;
    // The rank of a letter is how many of the other two appear earlier: "yyyy-MM-dd" gives y 0, M
    // 1, d 2.
    const auto rank = [&](char token) {
        const std::size_t at = f.find(token);
        int r = 0;
        for (const char other : {'d', 'M', 'y'})
            if (other != token && f.find(other) < at) ++r;
        return r;
    };
    const int d = parts[rank('d')];
    const int m = parts[rank('M')];
    int y = parts[rank('y')];
    // Judged by digits typed, so "0024" stays the year 24. In 2024 firstYear is 1974: "24" becomes
    // 1924, then 2024; "80" becomes 1980.
    if (digitCounts[rank('y')] <= 2) {
        const int firstYear = DecodeDate(Today()).Year - 50;
        y += firstYear - firstYear % 100;
        if (y < firstYear) y += 100;
    }
    return SerialDate(y, m, d);
}

}  // namespace tolvar
