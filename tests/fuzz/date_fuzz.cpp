// Dates typed by the user and read from tables. Input: one byte choosing the date format,
// then the text; the first eight bytes also stand for a stored date (a record read from a file
// holds any double there). A date that parses is formatted again and reads back.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "fuzz_support.h"
#include "platform/date_time.h"

using namespace tolvar;

namespace {

// The user's formats and the tables' one; two-digit years and a year first among them.
const TFormatSettings kFormats[] = {
    {',', "dd.MM.yyyy"}, {'.', "dd/MM/yyyy"}, {'.', "M/d/yy"}, {'.', "yyyy-MM-dd"}, {',', "d.M.yy"},
};

bool FourDigitYears(const TFormatSettings& fs)
{
    return fs.ShortDateFormat.find("yyyy") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // "Today" is fixed, so that an input finds the same two-digit years on every day.
    static const bool clockSet = [] {
        SetClock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000)); });
        return true;
    }();
    (void)clockSet;
    if (size == 0) return 0;
    const TFormatSettings& fs = kFormats[data[0] % std::size(kFormats)];
    const std::string text(fuzz::AsText(data + 1, size - 1));

    if (const auto date = TryStrToDate(text, fs)) {
        const std::string shown = DateToStr(*date, fs);
        if (FourDigitYears(fs)) fuzz::Require(TryStrToDate(shown, fs) == date);
    }

    if (size >= sizeof(double)) {
        double stored = 0;
        std::memcpy(&stored, data, sizeof stored);
        try {
            DateToStr(stored, fs);
        } catch (const std::invalid_argument&) {
        }
    }
    return 0;
}
