/*
 * Turns a semicolon-separated operating journal into five statistic rows and writes them as one
 * line of JSON. EvaluateJournalFile reads the file and passes the text to ReadJournalDays, which
 * keeps the counted days that have an inflow. EvaluateJournalDays builds the rows from those days
 * with PercentileRow, RowOf and BestWindow, and JournalResultText serializes them. The helpers
 * work on Days, which are pointers into the day vector, so that vector must outlive every window
 * taken from it.
 */
#include "tools/journal_statistics.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/codec.h"
#include "platform/csv.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace t = texts::journal;
using V = TJournalValue;
using Days = std::vector<const TJournalDay*>;

// Decades of daily rows take a few megabytes; the program's filter refuses a journal above
// the same size.
constexpr std::size_t JournalLimit = std::size_t{64} << 20;

// Column layout: the date comes first, then the code, then the values in TJournalValue order.
constexpr std::size_t DateColumn = 0;
constexpr std::size_t CodeColumn = 1;
constexpr std::size_t FirstValueColumn = 2;

// Fields separated by ";"; double quotes quote a field, a doubled quote inside stands for one.
std::vector<std::string> SplitFields(std::string_view line)
{
    // The list starts with one empty field, so an empty line gives one empty field and a trailing
    // ";" adds an empty last field; `a;"b;c";"d""e"` gives a, b;c and d"e.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::optional<double> ReadNumber(std::string text, std::size_t line)
{
    // Fields are already split on ";", so any comma left is a decimal separator: "12,5" becomes
    // 12.5.
    std::replace(text.begin(), text.end(), ',', '.');
    // A blank field means the day did not measure this value; it is not an error.
    if (text.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
    if (const auto value = ParseCsvNumber(text)) return value;
    throw EUserError(FormatText(t::NotANumber, {std::to_string(line), text}));
}

bool Excluded(const std::vector<std::string>& fields)
{
    if (fields.size() <= CodeColumn) return false;
    const std::optional<double> code = ParseCsvNumber(fields[CodeColumn]);
    // A code above 2 drops the day; a missing or non-numeric code keeps it, so "3" excludes a day
    // and "2" or "" does not.
    return code && *code > 2;
}

// Sums over the days of a quantity weighted by the daily inflow.
struct TLoad {
    long double Load = 0;  // sum of Qd * c, g/d
    long double Flow = 0;  // sum of Qd, m³/d
    std::size_t Days = 0;

    std::optional<double> Concentration() const
    {
        if (Days == 0 || Flow <= 0) return std::nullopt;
        // Flow-weighted mean: Qd 100 at 10 mg/l and Qd 300 at 20 mg/l give Load 7000, Flow 400 and
        // 17.5 mg/l.
        return static_cast<double>(Load / Flow);
    }
    std::optional<double> DailyLoad() const
    {
        if (Days == 0) return std::nullopt;
        // g/d over 1000 gives kg/d, averaged over the days that measured the value; the example
        // above gives 7000 / 1000 / 2 = 3.5 kg/d.
        return static_cast<double>(Load / 1000 / static_cast<long double>(Days));
    }
};

TLoad LoadOf(const Days& days, V concentration)
{
    TLoad sum;
    for (const TJournalDay* day : days) {
        const auto& c = (*day)[concentration];
        // Qd is dereferenced unchecked below; that relies on ReadJournalDays keeping only days
        // with an inflow.
        if (!c) continue;
        sum.Load += static_cast<long double>(*(*day)[V::Qd]) * *c;
        sum.Flow += *(*day)[V::Qd];
        ++sum.Days;
    }
    return sum;
}

std::optional<double> Mean(const Days& days, V value)
{
    long double sum = 0;
    std::size_t count = 0;
    for (const TJournalDay* day : days) {
        if (const auto& v = (*day)[value]) {
            sum += *v;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    return static_cast<double>(sum / static_cast<long double>(count));
}

template <typename Pick>
std::optional<double> Extreme(const Days& days, V value, Pick pick)
{
    std::optional<double> best;
    for (const TJournalDay* day : days) {
        // The first value seeds the search; days without the value are skipped, and none gives an
        // empty result.
        if (const auto& v = (*day)[value]) best = best ? pick(*best, *v) : *v;
    }
    return best;
}

// The row over `days`: means, extremes and the flow-weighted concentrations.
TJournalRow RowOf(int id, const Days& days)
{
    TJournalRow row;
    row.Id = id;
    // front() and back() require at least one day; callers never pass an empty window.
    row.From = days.front()->Date;
    row.To = days.back()->Date;
    // Days counts every day in the window, while each mean and load counts only the days that have
    // its value.
    row.Days = days.size();
    row.Temp = Mean(days, V::Temp);
    row.Qd = Mean(days, V::Qd);
    row.QtMin = Extreme(days, V::QtMin, [](double a, double b) { return std::min(a, b); });
    row.QtMax = Extreme(days, V::QtMax, [](double a, double b) { return std::max(a, b); });
    const auto concentration = [&](V v) { return LoadOf(days, v).Concentration(); };
    row.CCSB = concentration(V::CCSB);
    row.SCSB = concentration(V::SCSB);
    row.CN = concentration(V::CN);
    row.SNH4 = concentration(V::SNH4);
    row.SNO3 = concentration(V::SNO3);
    row.CP = concentration(V::CP);
    row.BdCSB = LoadOf(days, V::CCSB).DailyLoad();
    row.BdN = LoadOf(days, V::CN).DailyLoad();
    row.BdP = LoadOf(days, V::CP).DailyLoad();
    return row;
}

// The design row: every daily load at its 85th percentile, and the concentration that gives
// that load with the mean inflow of the days that measured it.
TJournalRow PercentileRow(const Days& days)
{
    // RowOf supplies dates, temperature and flows as plain means; only concentrations and loads
    // are replaced by percentile values below.
    TJournalRow row = RowOf(1, days);
    const auto percentile = [&](V v, std::optional<double>& concentration,
                                std::optional<double>* load) {
        std::vector<double> loads;
        long double flow = 0;
        for (const TJournalDay* day : days) {
            if (const auto& c = (*day)[v]) {
                // Each day's load in kg/d: Qd in m³/d times mg/l over 1000.
                loads.push_back(*(*day)[V::Qd] * *c / 1000);
                flow += *(*day)[V::Qd];
            }
        }
        // With no measuring day the RowOf values stay, and they are empty too.
        if (loads.empty()) return;
        const double p85 = Percentile85(loads);
        if (load) *load = p85;
        const long double meanFlow = flow / static_cast<long double>(loads.size());
        // The concentration is back-calculated from the percentile load: 6 kg/d at a mean flow of
        // 400 m³/d gives 6 * 1000 / 400 = 15 mg/l.
        concentration = meanFlow > 0 ? std::optional<double>(static_cast<double>(p85 * 1000 / meanFlow))
                                     : std::nullopt;
    };
    percentile(V::CCSB, row.CCSB, &row.BdCSB);
    percentile(V::SCSB, row.SCSB, nullptr);
    percentile(V::CN, row.CN, &row.BdN);
    percentile(V::SNH4, row.SNH4, nullptr);
    percentile(V::SNO3, row.SNO3, nullptr);
    percentile(V::CP, row.CP, &row.BdP);
    return row;
}

// The window of consecutive days whose score `better` prefers; windows without a score do not
// compete, and without any the first window is taken.
Days BestWindow(const Days& days, const std::function<std::optional<double>(const Days&)>& score,
                const std::function<bool(double, double)>& better)
{
    // With fewer days than a window, the single window is all days and the loop below never runs.
    const std::size_t width = std::min(JournalWindowDays, days.size());
    Days best(days.begin(), days.begin() + static_cast<long>(width));
    std::optional<double> bestScore = score(best);
    // Windows slide by one day, so 20 days with width 14 give 7 windows.
    for (std::size_t first = 1; first + width <= days.size(); ++first) {
        Days window(days.begin() + static_cast<long>(first),
                    days.begin() + static_cast<long>(first + width));
        const std::optional<double> s = score(window);
        // The comparison is strict, so on a tie the earliest window is kept.
        if (s && (!bestScore || better(*s, *bestScore))) {
            best = std::move(window);
            bestScore = s;
        }
    }
    return best;
}

std::optional<double> MeanTemperature(const Days& days) { return Mean(days, V::Temp); }
std::optional<double> CodLoad(const Days& days) { return LoadOf(days, V::CCSB).DailyLoad(); }

void Put(nlohmann::ordered_json& object, const char* name, const std::optional<double>& value)
{
    object[name] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

}  // namespace

std::vector<TJournalDay> ReadJournalDays(std::string_view text)
{
    std::vector<TJournalDay> days;
    const std::vector<std::string> lines = SplitLines(text);
    // Index 0 is the header; i + 1 is the 1-based line number used in error texts.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = SplitFields(lines[i]);
        if (Excluded(fields)) continue;
        TJournalDay day;
        // SplitFields always returns at least one field, so the date column exists even on an
        // empty line.
        day.Date = fields[DateColumn];
        for (std::size_t v = 0; v < JournalValueCount; ++v) {
            const std::size_t column = FirstValueColumn + v;
            if (column < fields.size()) day.Values[v] = ReadNumber(fields[column], i + 1);
        }
        // Days without an inflow, including empty lines, are dropped here.
        if (day[V::Qd]) days.push_back(std::move(day));
    }
    return days;
}

double Percentile85(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Ten values give rank 0.85 * 9 = 7.65, so the result is v[7] + 0.65 * (v[8] − v[7]). Callers
    // pass only non-empty vectors.
    const long double rank = 0.85L * static_cast<long double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(rank);
    // With a single value the rank is 0 and below + 1 reaches the size, so the only value is
    // returned.
    if (below + 1 >= values.size()) return values.back();
    const long double share = rank - static_cast<long double>(below);
    return static_cast<double>(values[below] + share * (static_cast<long double>(values[below + 1]) - values[below]));
}

std::vector<TJournalRow> EvaluateJournalDays(const std::vector<TJournalDay>& days)
{
    if (days.empty()) throw EUserError(std::string(t::NoDays));
    Days all;
    // The pointers refer to the caller's vector and stay valid only during this call.
    for (const TJournalDay& day : days) all.push_back(&day);
    const auto lower = [](double a, double b) { return a < b; };
    const auto higher = [](double a, double b) { return a > b; };
    // The vector order matches the Ids 1 to 5; row 4 covers all days, with no window.
    return {
        PercentileRow(all),
        RowOf(2, BestWindow(all, MeanTemperature, lower)),
        RowOf(3, BestWindow(all, CodLoad, higher)),
        RowOf(4, all),
        RowOf(5, BestWindow(all, CodLoad, lower)),
    };
}

std::string JournalResultText(const std::vector<TJournalRow>& rows)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const TJournalRow& row : rows) {
        nlohmann::ordered_json object;
        object["Id"] = row.Id;
        object["Von"] = row.From;
        object["Bis"] = row.To;
        object["Tage"] = row.Days;
        Put(object, "Temp", row.Temp);
        Put(object, "QtMin", row.QtMin);
        Put(object, "QtMax", row.QtMax);
        Put(object, "Qd", row.Qd);
        Put(object, "CCSB", row.CCSB);
        Put(object, "SCSB", row.SCSB);
        Put(object, "CN", row.CN);
        Put(object, "SNH4", row.SNH4);
        Put(object, "SNO3", row.SNO3);
        // "_SC", "_CN" and "_CP" repeat SCSB, CN and CP under a second key.
        Put(object, "_SC", row.SCSB);
        Put(object, "_CN", row.CN);
        Put(object, "CP", row.CP);
        Put(object, "_CP", row.CP);
        Put(object, "BdCSB", row.BdCSB);
        Put(object, "BdN", row.BdN);
        Put(object, "BdP", row.BdP);
        list.push_back(std::move(object));
    }
    // Indent −1 puts the JSON on one line; the replace handler substitutes invalid UTF-8 in the
    // dates instead of throwing.
    return list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\r\n";
}

void EvaluateJournalFile(const std::string& journalFile, const std::string& resultFile)
{
    // An empty result covers both an unreadable file and one above JournalLimit.
    const std::optional<std::string> text = ReadTextFile(journalFile, JournalLimit);
    if (!text) throw EUserError(FormatText(t::JournalNotRead, {journalFile}));
    const std::string result = JournalResultText(EvaluateJournalDays(ReadJournalDays(*text)));
    // The result is built completely before writing, so a parse or evaluation error leaves no
    // result file.
    if (!WriteFileAtomically(resultFile, result))
        throw EUserError(FormatText(t::ResultNotWritten, {resultFile}));
}

}  // namespace tolvar
