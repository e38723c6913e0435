// Placeholders of the template engine: the values of fields, variables and expressions, and
// assignments of variables.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "platform/ascii_case.h"
#include "platform/codec.h"
#include "platform/data_set.h"
#include "platform/error.h"
#include "platform/number_format.h"
#include "platform/text_format.h"
#include "platform/trim.h"
#include "report/html_text.h"
#include "report/report.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

constexpr std::size_t kMaxPlaceholderLength = 255;
constexpr int kDefaultWidth = 8;
constexpr int kDefaultDecimals = 2;

// What one pass over a placeholder tells about its kind.
struct TPlaceholderMarks {
    bool Equals = false;
    bool Operator = false;
    bool Paren = false;
};

// Character classes of placeholders, looked up once per character.
constexpr std::uint8_t kEqualsMark = 1;
constexpr std::uint8_t kOperatorMark = 2;
constexpr std::uint8_t kParenMark = 4;
constexpr std::uint8_t kNameCharacter = 8;         // kept in names, widths and decimals
constexpr std::uint8_t kExpressionCharacter = 16;  // kept in an expression

constexpr std::array<std::uint8_t, 256> kCharacterClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    const auto add = [&classes](std::string_view characters, std::uint8_t mark) {
        for (const char c : characters) classes[static_cast<unsigned char>(c)] |= mark;
    };
    add("=", kEqualsMark);
    add("+-*/^_", kOperatorMark);
    add("(", kParenMark);
    add("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_!#",
        static_cast<std::uint8_t>(kNameCharacter | kExpressionCharacter));
    add("()*+-./", kExpressionCharacter);
    return classes;
}();

std::uint8_t ClassOf(char c) { return kCharacterClasses[static_cast<unsigned char>(c)]; }

TPlaceholderMarks ScanMarks(std::string_view text)
{
    std::uint8_t seen = 0;
    for (const char c : text) seen |= ClassOf(c);
    return {(seen & kEqualsMark) != 0, (seen & kOperatorMark) != 0, (seen & kParenMark) != 0};
}

// A placeholder that holds an operator or a function name directly before "(" is an
// expression.
bool IsExpression(std::string_view text, const TPlaceholderMarks& marks)
{
    if (marks.Operator) return true;
    if (!marks.Paren) return false;
    for (std::size_t paren = text.find('('); paren != std::string_view::npos;
         paren = text.find('(', paren + 1)) {
        const std::string_view before = text.substr(0, paren);
        if (std::any_of(kExprFunctionNames.begin(), kExprFunctionNames.end(),
                        [before](std::string_view name) { return before.ends_with(name); }))
            return true;
    }
    return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parts of a placeholder between "," or ":": name (or expression), width and decimals,
// each through its character filter. Blanks, "^" and every other character outside a part's
// set are dropped; what passes is ASCII, so all parts together fit the placeholder's length.
struct TPlaceholderParts {
    std::array<char, kMaxPlaceholderLength> Kept;
    std::array<std::string_view, 3> Parts;
    std::size_t Count = 0;
};

// Further parts are ignored.
TPlaceholderParts SplitPlaceholder(std::string_view text, bool expression)
{
    TPlaceholderParts split;
    const std::uint8_t firstPartClass = expression ? kExpressionCharacter : kNameCharacter;
    std::size_t kept = 0;
    std::size_t partStart = 0;
    for (std::size_t i = 0;; ++i) {
        if (i == text.size() || text[i] == ',' || text[i] == ':') {
            split.Parts[split.Count++] =
                std::string_view(split.Kept.data() + partStart, kept - partStart);
            if (i == text.size() || split.Count == split.Parts.size()) return split;
            partStart = kept;
        } else if (ClassOf(text[i]) & (split.Count == 0 ? firstPartClass : kNameCharacter)) {
            split.Kept[kept++] = text[i];
        }
    }
}

// A filtered part holds neither blanks nor signs, so digits alone make a whole number.
std::optional<int> WholeNumber(std::string_view part)
{
    if (part.empty()) return std::nullopt;
    int value = 0;
    for (const char c : part) {
        if (!IsDigit(c) || value > (std::numeric_limits<int>::max() - (c - '0')) / 10)
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool HasRow(TField& field, std::size_t row) { return row < field.DataSet().RecordCount(); }

// A field of an empty data set reads as empty text or 0.
std::string FieldText(TField& field, std::size_t row)
{
    return HasRow(field, row) ? field.AsStringAt(row) : std::string();
}

double FieldNumber(TField& field, std::size_t row)
{
    return HasRow(field, row) ? field.AsFloatAt(row) : 0.0;
}

}  // namespace

std::string FormatNumber(int width, int decimals, double x)
{
    std::string text;
    AppendNumber(text, width, decimals, x);
    return text;
}

void AppendNumber(std::string& out, int width, int decimals, double x)
{
    if (x < kExprErrorValue) return AppendFixed(out, x, width, decimals);
    out.append(static_cast<std::size_t>(std::max(width, 0)), '#');
}

void TReport::ExpandPlaceholder(std::string_view text, TExecution& run)
{
    // No more characters than bytes: a short text needs no counting.
    if (text.size() > kMaxPlaceholderLength) text = SubChars(text, 0, kMaxPlaceholderLength);
    const TPlaceholderMarks marks = ScanMarks(text);
    if (marks.Equals) {
        AssignVariable(text);
        run.LineHeldDirective = true;
        return;
    }
    const bool expression = IsExpression(text, marks);
    const TPlaceholderParts split = SplitPlaceholder(text, expression);
    std::string_view name = split.Parts[0];
    bool conversionError = false;
    if (!name.empty() && IsDigit(name[0])) {
        conversionError = !WholeNumber(name);
        // An expression is still evaluated; a plain name that starts with a digit is nothing.
        if (!expression) name = {};
    }
    int width = kDefaultWidth;
    int decimals = kDefaultDecimals;
    for (std::size_t i = 1; i < split.Count && !conversionError; ++i) {
        const auto value = WholeNumber(split.Parts[i]);
        if (!value) conversionError = true;
        else (i == 1 ? width : decimals) = *value;
    }
    width &= 0xFF;
    decimals &= 0xFF;
    if (expression) return FormatExpr(name, width, decimals, run.Line);
    if (conversionError || name.empty()) return;
    FormatValue(name, width, decimals, run.Line);
}

void TReport::AssignVariable(std::string_view text)
{
    const std::size_t equals = text.find('=');
    const TUpperAscii upper(TrimBlanks(text.substr(0, equals)));
    const std::string_view name = upper.View();
    const std::uint64_t hash = VarTab.Hash(name);
    const std::size_t firstQuote = text.find('"');
    if (firstQuote != std::string_view::npos) {
        const std::size_t lastQuote = text.rfind('"');
        const std::size_t length =
            lastQuote > firstQuote ? lastQuote - firstQuote - 1 : std::string_view::npos;
        StrTexts.Store(StrTab.Entry(name, hash), text.substr(firstQuote + 1, length));
        return;
    }
    // The variable's slot loads while the value is computed.
    VarTab.Prefetch(hash);
    if (const auto value = ComputeExpr(text.substr(equals + 1))) VarTab.Entry(name, hash) = *value;
}

void TReport::FormatValue(std::string_view name, int width, int decimals, std::string& out)
{
    const TUpperAscii upperName(name);
    const std::string_view upper = upperName.View();
    const TFieldAddress address = SplitFieldAddress(upper);
    if (!address.Index)
        throw EUserError(FormatText(texts::data::InvalidInteger, {address.IndexText}));
    if (const auto ref = FindField(address.Field, *address.Index)) {
        TField& field = *ref->Field;
        switch (field.DataType()) {
        case TFieldType::String: {
            const std::string text = FieldText(field, ref->Row);
            const std::string_view shown =
                decimals == 0 ? TrimBlanks(text)
                              : SubChars(text, static_cast<std::size_t>(decimals - 1),
                                         static_cast<std::size_t>(width));
            AppendPageText(out, shown, FieldMarkup);
            return;
        }
        case TFieldType::SmallInt:
        case TFieldType::Integer: return AppendFixed(out, FieldNumber(field, ref->Row), width, 0);
        case TFieldType::Float:
            return AppendNumber(out, width, decimals, FieldNumber(field, ref->Row));
        case TFieldType::Date: out += FieldText(field, ref->Row); return;
        }
    }
    const std::uint64_t hash = VarTab.Hash(upper);
    if (const double* value = VarTab.Find(upper, hash))
        return AppendFixed(out, *value, width, decimals);
    if (const TTextStore::TRef* text = StrTab.Find(upper, hash)) {
        out += StrTexts.Text(*text);
        return;
    }
    out += name;
}

void TReport::FormatExpr(std::string_view text, int width, int decimals, std::string& out)
{
    const auto value = ComputeExpr(text);
    if (!value) {
        out.append(static_cast<std::size_t>(std::max(width, 0)), '*');
        return;
    }
    AppendNumber(out, width, decimals, *value);
}

TReport::TFieldAddress TReport::SplitFieldAddress(std::string_view name) const
{
    // Names are short: a plain loop beats a library search.
    const std::size_t hash =
        static_cast<std::size_t>(std::ranges::find(name, '#') - name.begin());
    if (hash == name.size()) return {name, FDefaultIndex, {}};
    const std::string_view digit = SubChars(name.substr(hash + 1), 0, 1);
    std::optional<std::size_t> index;
    if (digit.size() == 1 && IsDigit(digit[0])) index = static_cast<std::size_t>(digit[0] - '0');
    return {name.substr(0, hash), index, digit};
}

std::optional<TReport::TFieldRef> TReport::FindField(std::string_view fieldName, std::size_t index)
{
    TField* field = LMap.Find(fieldName);
    if (!field) return std::nullopt;
    // An index beyond the rows reads the first row.
    const std::size_t count = field->DataSet().RecordCount();
    return TFieldRef{field, index < count ? index : 0};
}

std::optional<double> TReport::GetNumValue(std::string_view name)
{
    // Inside an expression a bad record index only makes the name unknown.
    const TFieldAddress address = SplitFieldAddress(name);
    if (!address.Index) return std::nullopt;
    if (const auto ref = FindField(address.Field, *address.Index))
        return ref->Field->IsNumeric() ? FieldNumber(*ref->Field, ref->Row) : 0.0;
    if (const double* value = VarTab.Find(name)) return *value;
    return std::nullopt;
}

TNumValueLookup TReport::NumValueLookup()
{
    return [this](std::string_view name) { return GetNumValue(name); };
}

TExprTree TReport::ParseExpr(std::string_view text)
{
    return tolvar::ParseExpr(text, NumValueLookup());
}

std::optional<double> TReport::ComputeExpr(std::string_view text)
{
    return tolvar::ComputeExpr(text, NumValueLookup());
}

}  // namespace tolvar
