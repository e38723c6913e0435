#include "platform/csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "platform/trim.h"

namespace tolvar {
namespace {

constexpr char kSeparator = ';';
constexpr char kQuote = '"';
constexpr char kEscape = '%';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The 1-based lines of ascending offsets into `text`; CR LF, LF and a CR alone each end a line.
std::vector<std::size_t> LineNumbers(std::string_view text, std::vector<std::size_t> offsets)
{
    std::size_t line = 1;
    std::size_t pos = 0;
    for (std::size_t& offset : offsets) {
        for (; pos < offset; ++pos) {
            const bool crAlone =
                text[pos] == '\r' && (pos + 1 == text.size() || text[pos + 1] != '\n');
            if (text[pos] == '\n' || crAlone) ++line;
        }
        offset = line;
    }
    return offsets;
}

}  // namespace

std::optional<TCsvText> ParseCsv(std::string_view text, char separator)
{
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // Plain characters are copied a run at a time: a value grown one character at a time
    // costs an append each, which dominates the reading of long files.
    std::array<bool, 256> endsRunQuoted{};
    endsRunQuoted[static_cast<unsigned char>(kEscape)] = true;
    endsRunQuoted[static_cast<unsigned char>(kQuote)] = true;
    std::array<bool, 256> endsRun = endsRunQuoted;
    for (const char c : {separator, '\r', '\n'}) endsRun[static_cast<unsigned char>(c)] = true;
    TCsvText result;
    // Rows are as wide as the header in any table worth reading: room for that once.
    TCsvRow row;
    const std::string_view firstLine = text.substr(0, std::min(text.find('\r'), text.find('\n')));
    row.reserve(static_cast<std::size_t>(std::ranges::count(firstLine, separator)) + 1);
    std::string value;
    bool quoted = false;
    bool lineHasContent = false;
    std::size_t rowStart = 0;
    const auto endRow = [&] {
        if (lineHasContent) {
            row.push_back(std::move(value));
            // Moved into a row of its exact size, so that `row` keeps its room for the next.
            result.Rows.emplace_back(std::make_move_iterator(row.begin()),
                                     std::make_move_iterator(row.end()));
            result.Lines.push_back(rowStart);
        }
        row.clear();
        value.clear();
        lineHasContent = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!lineHasContent) rowStart = i;
        if (c == kEscape && i + 1 < text.size()) {
            value += text[++i];
        } else if (c == kQuote) {
            quoted = !quoted;
        } else if (!quoted && c == separator) {
            row.push_back(std::move(value));
            value.clear();
        } else if (!quoted && (c == '\r' || c == '\n')) {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endRow();
            continue;
        } else {
            const std::array<bool, 256>& ends = quoted ? endsRunQuoted : endsRun;
            std::size_t end = i + 1;
            while (end < text.size() && !ends[static_cast<unsigned char>(text[end])]) ++end;
            value.append(text, i, end - i);
            i = end - 1;
        }
        lineHasContent = true;
    }
    if (quoted) return std::nullopt;
    endRow();
    result.Lines = LineNumbers(text, std::move(result.Lines));
    return result;
}

std::string FormatCsvRow(const TCsvRow& values)
{
    std::string line;
    // Room for every value quoted and the separators; only escapes make it grow.
    std::size_t size = 2;
    for (const std::string& value : values) size += value.size() + 3;
    line.reserve(size);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += kSeparator;
        line += kQuote;
        // Copied a run of plain characters at a time, as ParseCsv reads them.
        const std::string_view value = values[i];
        for (std::size_t start = 0; start < value.size();) {
            std::size_t end = start;
            while (end < value.size() && value[end] != kQuote && value[end] != kEscape) ++end;
            line.append(value, start, end - start);
            if (end == value.size()) break;
            line += kEscape;
            line += value[end];
            start = end + 1;
        }
        line += kQuote;
    }
    line += "\r\n";
    return line;
}

std::string FormatCsvNumber(double value)
{
    if (!std::isfinite(value)) throw std::domain_error("non-finite number in a table");
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::optional<double> ParseCsvNumber(std::string_view text)
{
    text = TrimChars(text, " ");
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || res.ec != std::errc{} || res.ptr != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace tolvar
