#include "platform/delimited_text.h"

namespace tolvar {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

void SkipBlanks(std::string_view row, std::size_t& pos)
{
    while (pos < row.size() && IsBlank(row[pos])) ++pos;
}

// The field that begins with the quote at `pos`; `pos` ends after its closing quote.
std::string QuotedField(std::string_view row, std::size_t& pos, char quote)
{
    std::string field;
    ++pos;
    while (pos < row.size()) {
        const char c = row[pos++];
        if (c != quote) {
            field += c;
        } else if (pos < row.size() && row[pos] == quote) {
            field += quote;
            ++pos;
        } else {
            break;
        }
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
    std::vector<std::string> fields;
    std::size_t pos = 0;
    SkipBlanks(row, pos);
    while (pos < row.size()) {
        fields.push_back(row[pos] == quote ? QuotedField(row, pos, quote) : PlainField(row, pos, delimiter));
        SkipBlanks(row, pos);
        if (pos < row.size() && row[pos] == delimiter) {
            ++pos;
            if (pos == row.size()) fields.emplace_back();
            SkipBlanks(row, pos);
        }
    }
    return fields;
}

std::string JoinDelimitedText(const std::vector<std::string>& fields, char delimiter, char quote)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) row += delimiter;
        row += quote;
        for (const char c : fields[i]) {
            row += c;
            if (c == quote) row += quote;
        }
        row += quote;
    }
    return row;
}

}  // namespace tolvar
