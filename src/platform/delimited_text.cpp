#include "platform/delimited_text.h"

#include <algorithm>

namespace tolvar {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

void SkipBlanks(std::string_view row, std::size_t& pos)
{
    while (pos < row.size() && IsBlank(row[pos])) ++pos;
}

// The field that begins with the quote at `pos`; `pos` ends after its closing quote. `open`
// is set when the row ends before that quote.
std::string QuotedField(std::string_view row, std::size_t& pos, char quote, bool& open)
{
    open = true;
    std::string field;
    ++pos;
    while (pos < row.size()) {
        // The text up to the next quote belongs to the field as it is.
        const std::size_t next = std::min(row.find(quote, pos), row.size());
        field.append(row, pos, next - pos);
        pos = next;
        if (pos == row.size()) break;
        ++pos;
        if (pos == row.size() || row[pos] != quote) {
            open = false;
            break;
        }
        field += quote;
        ++pos;
    }
    return field;
}

std::string PlainField(std::string_view row, std::size_t& pos, char delimiter)
{
    const std::size_t first = pos;
    while (pos < row.size() && !IsBlank(row[pos]) && row[pos] != delimiter) ++pos;
    return std::string(row.substr(first, pos - first));
}

}  // namespace

std::vector<std::string> SplitDelimitedText(std::string_view row, char delimiter, char quote)
{
    bool quoteLeftOpen = false;
    return SplitDelimitedText(row, delimiter, quote, quoteLeftOpen);
}

std::vector<std::string> SplitDelimitedText(std::string_view row, char delimiter, char quote,
                                            bool& quoteLeftOpen)
{
    quoteLeftOpen = false;
    std::vector<std::string> fields;
    // Mostly one field more than delimiters (blanks may end fields too): room for them at once.
    fields.reserve(static_cast<std::size_t>(std::ranges::count(row, delimiter)) + 1);
    std::size_t pos = 0;
    SkipBlanks(row, pos);
    while (pos < row.size()) {
        fields.push_back(row[pos] == quote ? QuotedField(row, pos, quote, quoteLeftOpen)
                                           : PlainField(row, pos, delimiter));
        SkipBlanks(row, pos);
        if (pos < row.size() && row[pos] == delimiter) {
            ++pos;
            if (pos == row.size()) fields.emplace_back();
            SkipBlanks(row, pos);
        }
    }
    return fields;
}

void AppendDelimitedField(std::string& row, std::string_view field, char quote)
{
    row += quote;
    // Up to and including each quote as it is, and the quote once more.
    for (std::size_t pos = 0; pos < field.size();) {
        const std::size_t next = field.find(quote, pos);
        if (next == std::string_view::npos) {
            row.append(field, pos);
            break;
        }
        row.append(field, pos, next + 1 - pos);
        row += quote;
        pos = next + 1;
    }
    row += quote;
}

}  // namespace tolvar
