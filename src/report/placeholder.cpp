// Placeholders of the template engine: the values of fields, variables and expressions, and
// assignments of variables.
#include <algorithm>
#include <array>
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
#include "report/template_text.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

constexpr std::size_t kMaxPlaceholderLength = 255;
constexpr int kDefaultWidth = 8;
constexpr int kDefaultDecimals = 2;

// A placeholder that holds an operator or a function name directly before "(" is an
// expression.
constexpr std::string_view kOperatorMarkers = "+-*/^_";

bool IsExpression(std::string_view text)
{
    if (std::any_of(text.begin(), text.end(), [](char c) {
            return kOperatorMarkers.find(c) != std::string_view::npos;
        }))
        return true;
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

bool IsNameCharacter(char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           c == '!' || c == '#';
}

bool IsExpressionCharacter(char c)
{
    return IsNameCharacter(c) || std::string_view("()*+-./").find(c) != std::string_view::npos;
}

// Blanks, "^" and every other character outside the part's character set are dropped.
std::string FilterPart(std::string_view part, bool expression)
{
    std::string kept;
    for (const char c : part)
        if (expression ? IsExpressionCharacter(c) : IsNameCharacter(c)) kept += c;
    return kept;
}

std::optional<int> WholeNumber(std::string_view text)
{
    const auto value = TryStrToInt(text);
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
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

// The entry of a variable table named `name` (upper case), or nullptr.
template <typename TTable>
auto* FindEntry(TTable& table, std::string_view name)
{
    const auto it = table.Positions.find(std::string(name));
    return it == table.Positions.end() ? nullptr : &table.Entries[it->second];
}

template <typename TTable, typename TValue>
void SetEntry(TTable& table, std::string name, TValue value)
{
    if (auto* entry = FindEntry(table, name)) {
        entry->Wert = std::move(value);
        return;
    }
    table.Positions.emplace(name, table.Entries.size());
    table.Entries.push_back({std::move(name), std::move(value)});
}

}  // namespace

std::string FormatNumber(int width, int decimals, double x)
{
    if (x < kExprErrorValue) return FormatFixed(x, width, decimals);
    return std::string(static_cast<std::size_t>(std::max(width, 0)), '#');
}

std::string TReport::ExpandPlaceholder(std::string_view text, TExecution& run)
{
    text = SubChars(text, 0, kMaxPlaceholderLength);
    if (text.find('=') != std::string_view::npos) {
        AssignVariable(text);
        run.LineHeldDirective = true;
        return {};
    }
    const bool expression = IsExpression(text);

    // name, width, decimals; further parts are ignored
    std::array<std::string, 3> parts;
    std::size_t partCount = 0;
    for (std::size_t start = 0; partCount < parts.size();) {
        const std::size_t end = FindEither(text, ',', ':', start);
        parts[partCount] = FilterPart(text.substr(start, end - start), expression && partCount == 0);
        ++partCount;
        if (end == text.size()) break;
        start = end + 1;
    }
    std::string& name = parts[0];
    bool conversionError = false;
    if (!name.empty() && IsDigit(name[0])) {
        conversionError = !WholeNumber(name);
        // An expression is still evaluated; a plain name that starts with a digit is nothing.
        if (!expression) name.clear();
    }
    int width = kDefaultWidth;
    int decimals = kDefaultDecimals;
    for (std::size_t i = 1; i < partCount && !conversionError; ++i) {
        const auto value = WholeNumber(parts[i]);
        if (!value) conversionError = true;
        else (i == 1 ? width : decimals) = *value;
    }
    width &= 0xFF;
    decimals &= 0xFF;
    if (expression) return FormatExpr(name, width, decimals);
    if (conversionError || name.empty()) return {};
    return FormatValue(name, width, decimals);
}

void TReport::AssignVariable(std::string_view text)
{
    const std::size_t equals = text.find('=');
    std::string name = UpperAscii(TrimBlanks(text.substr(0, equals)));
    const std::size_t firstQuote = text.find('"');
    if (firstQuote != std::string_view::npos) {
        const std::size_t lastQuote = text.rfind('"');
        const std::size_t length =
            lastQuote > firstQuote ? lastQuote - firstQuote - 1 : std::string_view::npos;
        SetEntry(StrTab, std::move(name), std::string(text.substr(firstQuote + 1, length)));
        return;
    }
    const TExprTree tree = ParseExpr(text.substr(equals + 1));
    if (!tree) return;
    SetEntry(VarTab, std::move(name), EvalExpr(tree.get()));
}

std::string TReport::FormatValue(std::string_view name, int width, int decimals)
{
    const std::string upper = UpperAscii(name);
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
            return HtmlOutput ? EscapeHtml(shown) : std::string(shown);
        }
        case TFieldType::SmallInt:
        case TFieldType::Integer: return FormatFixed(FieldNumber(field, ref->Row), width, 0);
        case TFieldType::Float: return FormatNumber(width, decimals, FieldNumber(field, ref->Row));
        case TFieldType::Date: return FieldText(field, ref->Row);
        }
    }
    if (const TVarEntry* variable = FindEntry(VarTab, upper))
        return FormatFixed(variable->Wert, width, decimals);
    if (const TStrEntry* variable = FindEntry(StrTab, upper)) return variable->Wert;
    return std::string(name);
}

std::string TReport::FormatExpr(std::string_view text, int width, int decimals)
{
    const TExprTree tree = ParseExpr(text);
    if (!tree) return std::string(static_cast<std::size_t>(std::max(width, 0)), '*');
    return FormatNumber(width, decimals, EvalExpr(tree.get()));
}

TReport::TFieldAddress TReport::SplitFieldAddress(std::string_view name) const
{
    const std::size_t hash = name.find('#');
    if (hash == std::string_view::npos) return {name, FDefaultIndex, {}};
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
    if (const TVarEntry* variable = FindEntry(VarTab, name)) return variable->Wert;
    return std::nullopt;
}

TExprTree TReport::ParseExpr(std::string_view text)
{
    return tolvar::ParseExpr(text, [this](std::string_view name) { return GetNumValue(name); });
}

}  // namespace tolvar
