#pragma once
// The evaluation of a filtered operating journal: which days count, and the five rows of
// daily values that the A 131 dialog takes for its load cases.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

// The values of a journal day, in the order of the journal's columns after date and code.
enum class TJournalValue : std::size_t { Temp, Qd, QtMin, QtMax, CCSB, SCSB, CN, SNH4, SNO3, CP };
inline constexpr std::size_t JournalValueCount = 10;

struct TJournalDay {
    std::string Date;
    std::array<std::optional<double>, JournalValueCount> Values;

    const std::optional<double>& operator[](TJournalValue v) const
    {
        return Values[static_cast<std::size_t>(v)];
    }
};

// The days of a journal text (UTF-8): the header line is skipped, and so are empty lines,
// days whose code excludes them and days without a daily inflow (blanked in the filtered
// journal). Numbers may use "," or "." as decimal separator. Throws EUserError naming the
// line for a value that is no number.
std::vector<TJournalDay> ReadJournalDays(std::string_view text);

// One row of the result. A value that no day provides stays empty.
struct TJournalRow {
    int Id = 0;
    std::string From, To;  // dates of the first and last day taken
    std::size_t Days = 0;
    std::optional<double> Temp, QtMin, QtMax, Qd;
    // Concentrations, mg/l: load sums over the flow sums of the days that measured them.
    std::optional<double> CCSB, SCSB, CN, SNH4, SNO3, CP;
    // Daily loads, kg/d.
    std::optional<double> BdCSB, BdN, BdP;
};

// Consecutive days that make up a window.
inline constexpr std::size_t JournalWindowDays = 14;

// The five rows: 1 the 85th percentile of the daily loads, 2 the window with the lowest mean
// temperature, 3 the window with the highest COD load, 4 the mean of all days, 5 the window
// with the lowest COD load. Windows are 14 consecutive counted days (all days when there are
// fewer). Throws EUserError when there is no day.
std::vector<TJournalRow> EvaluateJournalDays(const std::vector<TJournalDay>& days);

// The 85th percentile, interpolated linearly between the sorted values (rank 0.85 * (n - 1)).
double Percentile85(std::vector<double> values);

// The result file's text: the rows as one line of JSON (numbers as JSON numbers), CR LF.
std::string JournalResultText(const std::vector<TJournalRow>& rows);

// The whole evaluation from file to file; the result is written atomically. Throws EUserError,
// also for a journal above 64 MB, which is refused unread.
void EvaluateJournalFile(const std::string& journalFile, const std::string& resultFile);

}  // namespace tolvar
