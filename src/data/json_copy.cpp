#include "data/json_copy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/codec.h"
#include "platform/number_format.h"

namespace tolvar {
namespace {

// Numbers are written the same way whatever the user's locale (`point`); dates in the user's
// format.
std::string ValueText(const TField& field, std::size_t row, const TFormatSettings& point)
{
    if (field.DataType() == TFieldType::Float && !field.IsNullAt(row))
        return FloatToStr(field.AsFloatAt(row), point);
    return field.AsStringAt(row);
}

void AppendRow(std::string& out, const TDataSet& set, const std::size_t* row,
               const TFormatSettings& point)
{
    out += '{';
    for (std::size_t i = 0; i < set.FieldCount(); ++i) {
        const TField& field = set.Fields(i);
        if (i > 0) out += ',';
        out += '"';
        AppendJSONEscaped(out, field.ComponentName());
        out += "\":\"";
        if (row) AppendJSONEscaped(out, ValueText(field, *row, point));
        out += '"';
    }
    out += '}';
}

bool NeedsEscape(char c)
{
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

// True when none of eight bytes needs an escape, found without comparing byte by byte: a byte
// below 0x20 borrows into its high bit, and so does a quote or backslash made zero by the xor.
bool IsPlainWord(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const auto below = [](std::uint64_t w, std::uint64_t n) { return (w - ones * n) & ~w & highs; };
    return (below(word, 0x20) | below(word ^ (ones * '"'), 1) | below(word ^ (ones * '\\'), 1)) == 0;
}

// The end of the run of characters from `i` that go into JSON as they are.
std::size_t EndOfPlainRun(std::string_view text, std::size_t i)
{
    std::uint64_t word = 0;
    while (text.size() - i >= sizeof word) {
        std::memcpy(&word, text.data() + i, sizeof word);
        if (!IsPlainWord(word)) break;
        i += sizeof word;
    }
    while (i < text.size() && !NeedsEscape(text[i])) ++i;
    return i;
}

}  // namespace

void AppendJSONEscaped(std::string& out, std::string_view text)
{
    // A text that did not come through the dialogs, such as a folder name, may be in the
    // system's code page; JSON must be UTF-8.
    if (!IsValidUtf8(text)) return AppendJSONEscaped(out, Win1252ToUtf8(text));
    static constexpr char hex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Most texts need no escape at all: runs of plain characters go in whole.
        const std::size_t plain = i;
        i = EndOfPlainRun(text, i);
        out.append(text, plain, i - plain);
        if (i == text.size()) break;
        switch (const char c = text[i]) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        }
    }
}

std::string DataSetToJSON(const TDataSet& set, std::string_view name)
{
    TFormatSettings point = FormatSettings;
    point.DecimalSeparator = '.';
    std::string out;
    // Names and numbers of some twenty characters: one allocation for the usual copy.
    out.reserve(std::max<std::size_t>(set.RecordCount(), 1) * set.FieldCount() * 32);
    out += '"';
    AppendJSONEscaped(out, name);
    out += "\":[";
    if (set.IsEmpty()) AppendRow(out, set, nullptr, point);
    for (std::size_t row = 0; row < set.RecordCount(); ++row) {
        if (row > 0) out += ',';
        AppendRow(out, set, &row, point);
    }
    out += ']';
    return out;
}

std::string DataSetsToJSON(const TDataSet& d, const TDataSet& dL, const TDataSet& dP,
                           const TDataSet& dX)
{
    return '{' + DataSetToJSON(d, "Common") + ',' + DataSetToJSON(dL, "Loadcases") + ',' +
           DataSetToJSON(dP, "Params") + ',' + DataSetToJSON(dX, "Aeration") + '}';
}

}  // namespace tolvar
