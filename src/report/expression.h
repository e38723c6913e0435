#pragma once
// Arithmetic expressions of templates: parsed from text into a tree, evaluated in extended
// precision with each intermediate result rounded to double.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tolvar {

// The value of an evaluation that fails (division by zero, logarithm of zero, ...).
inline constexpr double kExprErrorValue = 1e30;

// The functions an expression may call; "( )" without a name only groups.
inline constexpr std::array<std::string_view, 7> kExprFunctionNames = {
    "ABS", "EXP", "INT", "LN", "SQR", "SQRT", "SQRT3"};

// Expression texts are short strings; longer texts do not parse. The limit also bounds the
// depth of the recursive parse.
inline constexpr std::size_t kMaxExprLength = 255;

struct ExprNode {
    enum class TKind { Negation, Operator, Call, Number, Value };

    TKind Kind = TKind::Number;
    char Operator = 0;        // Operator: one of + - * / ^ _
    std::string Name;         // Call: ABS, EXP, INT, LN, SQR, SQRT, SQRT3; empty for "( )"
    long double Value = 0;    // Number, Value
    std::unique_ptr<ExprNode> Left;
    std::unique_ptr<ExprNode> Right;  // also the operand of Negation and the argument of Call
};

using TExprTree = std::unique_ptr<ExprNode>;

// The numeric value of a name in an expression (a field or a template variable), or nothing
// when the name is not known.
using TNumValueLookup = std::function<std::optional<double>(std::string_view name)>;

// Parses `text` after turning its ASCII letters into upper case. Names are looked up now,
// while parsing. Nothing when the text does not parse.
TExprTree ParseExpr(std::string_view text, const TNumValueLookup& lookup);

// The value of the tree, or kExprErrorValue when there is no tree or the evaluation fails.
// Throws EUserError when a result leaves the range of double, and when "_" meets an operand
// beyond the 64-bit integer range.
double EvalExpr(const ExprNode* tree);

// ParseExpr and EvalExpr in one: nothing when the text does not parse.
std::optional<double> ComputeExpr(std::string_view text, const TNumValueLookup& lookup);

// Position of the operator of `set` where the text splits: the rightmost one outside
// parentheses that is neither the first character nor directly after "^".
std::optional<std::size_t> FindOperator(std::string_view set, std::string_view s);

// Position of the "(" when the text is a call of a known function, or parentheses alone.
std::optional<std::size_t> FindFunctionCall(std::string_view s);

// The whole text as a decimal number: "." as the decimal point and an optional exponent,
// white space before it, nothing after it. Hexadecimal, INF and NAN are no numbers, so that
// names like these can stand for fields and variables. Independent of the user's locale.
std::optional<long double> ParseNumber(std::string_view s);

}  // namespace tolvar
