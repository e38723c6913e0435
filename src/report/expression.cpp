#include "report/expression.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "platform/ascii_case.h"
#include "platform/codec.h"
#include "platform/error.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

constexpr long double kTiny = 1e-30L;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool HasLeadingSign(std::string_view s) { return !s.empty() && (s[0] == '+' || s[0] == '-'); }

// Skips the digits from `i` on and tells how many there were.
std::size_t SkipDigits(std::string_view s, std::size_t& i)
{
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i - start;
}

// A sign, digits with at most one ".", at least one digit among them, and an optional
// exponent of "E" or "e", a sign and digits; nothing else.
bool IsDecimalNumber(std::string_view s)
{
    std::size_t i = HasLeadingSign(s) ? 1 : 0;
    std::size_t digits = SkipDigits(s, i);
    if (i < s.size() && s[i] == '.') digits += SkipDigits(s, ++i);
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (HasLeadingSign(s.substr(i))) ++i;
        if (SkipDigits(s, i) == 0) return false;
    }
    return i == s.size();
}

// Digits with at most one point, after white space: a number that parses as nothing but
// itself, as most assigned values are, so that it needs no tree.
bool IsPlainNumber(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && IsCSpace(s[i])) ++i;
    std::size_t digits = SkipDigits(s, i);
    if (i < s.size() && s[i] == '.') digits += SkipDigits(s, ++i);
    return digits > 0 && i == s.size();
}

// The binary operators from the loosest binding to the tightest; a leading sign binds
// between the second and the third.
constexpr std::array<std::string_view, 4> kOperatorSets = {"+-", "*/", "^", "_"};
constexpr std::uint8_t kSignLevel = 2;
constexpr std::uint8_t kNoOperator = 0xFF;

// Each character's level in kOperatorSets, looked up once per character.
constexpr std::array<std::uint8_t, 256> kOperatorLevels = [] {
    std::array<std::uint8_t, 256> levels{};
    levels.fill(kNoOperator);
    for (std::uint8_t level = 0; level < kOperatorSets.size(); ++level)
        for (const char c : kOperatorSets[level]) levels[static_cast<unsigned char>(c)] = level;
    return levels;
}();

struct TOperatorAt {
    std::uint8_t Level;
    std::size_t Position;
};

// The rightmost operator of the loosest level that occurs where the text may split (see
// FindOperator); `levelOf` gives a character's level or kNoOperator. The scan ends at the
// first operator of level 0: nothing binds looser, so a chain of sums is not read again at
// every split.
template <typename TLevelOf>
std::optional<TOperatorAt> FindLoosestOperator(std::string_view s, TLevelOf levelOf)
{
    TOperatorAt loosest{kNoOperator, 0};
    int depth = 0;
    for (std::size_t k = s.size(); k-- > 1;) {
        const char c = s[k];
        if (c == ')') {
            ++depth;
        } else if (c == '(') {
            --depth;
        } else if (depth == 0 && s[k - 1] != '^') {
            const std::uint8_t level = levelOf(c);
            if (level >= loosest.Level) continue;
            loosest = {level, k};
            if (level == 0) break;
        }
    }
    if (loosest.Level == kNoOperator) return std::nullopt;
    return loosest;
}

// Builds the tree by splitting the text at its loosest-binding operator; nothing on failure.
class TExprParser {
public:
    explicit TExprParser(const TNumValueLookup& lookup) : Lookup(lookup) {}

    TExprTree ParseSubExpr(std::string_view s)
    {
        if (s.empty()) return nullptr;
        const auto loosest = FindLoosestOperator(
            s, [](char c) { return kOperatorLevels[static_cast<unsigned char>(c)]; });
        if (loosest && loosest->Level < kSignLevel) return Binary(s, loosest->Position);
        if (HasLeadingSign(s)) {
            auto operand = ParseSubExpr(s.substr(1));
            if (!operand || s[0] == '+') return operand;
            auto node = NewNode(ExprNode::TKind::Negation);
            node->Right = std::move(operand);
            return node;
        }
        if (loosest) return Binary(s, loosest->Position);
        if (const auto k = FindFunctionCall(s)) return Call(s, *k);
        if (const auto number = ParseNumber(s)) return Leaf(ExprNode::TKind::Number, *number);
        if (const auto value = Lookup(s)) return Leaf(ExprNode::TKind::Value, *value);
        return nullptr;
    }

private:
    static TExprTree NewNode(ExprNode::TKind kind)
    {
        auto node = std::make_unique<ExprNode>();
        node->Kind = kind;
        return node;
    }

    static TExprTree Leaf(ExprNode::TKind kind, long double value)
    {
        auto node = NewNode(kind);
        node->Value = value;
        return node;
    }

    TExprTree Binary(std::string_view s, std::size_t k)
    {
        auto left = ParseSubExpr(s.substr(0, k));
        if (!left) return nullptr;
        auto right = ParseSubExpr(s.substr(k + 1));
        if (!right) return nullptr;
        auto node = NewNode(ExprNode::TKind::Operator);
        node->Operator = s[k];
        node->Left = std::move(left);
        node->Right = std::move(right);
        return node;
    }

    TExprTree Call(std::string_view s, std::size_t k)
    {
        auto argument = ParseSubExpr(s.substr(k + 1, s.size() - k - 2));
        if (!argument) return nullptr;
        auto node = NewNode(ExprNode::TKind::Call);
        node->Name = std::string(s.substr(0, k));
        node->Right = std::move(argument);
        return node;
    }

    const TNumValueLookup& Lookup;
};

[[noreturn]] void RaiseOverflow() { throw EUserError(std::string(texts::arithmetic::Overflow)); }

[[noreturn]] void RaiseInvalidOperation()
{
    throw EUserError(std::string(texts::arithmetic::InvalidOperation));
}

// Every intermediate result is stored as a double; one that does not fit is an overflow. From
// halfway between the largest double and the next power of two on, rounding gives infinity.
long double RoundToDouble(long double value)
{
    constexpr long double overflowFrom = 0x1.fffffffffffff8p+1023L;
    if (std::isnan(value)) RaiseInvalidOperation();
    if (!(std::fabs(value) < overflowFrom)) RaiseOverflow();
    return static_cast<double>(value);
}

// Cut towards zero; a value outside the 64-bit range cannot be converted.
std::int64_t TruncToInt64(long double value)
{
    constexpr long double limit = 9223372036854775808.0L;  // 2^63
    const long double whole = std::trunc(value);
    if (!(whole >= -limit && whole < limit)) RaiseInvalidOperation();
    return static_cast<std::int64_t>(whole);
}

// Evaluates one tree; after the first failure every node yields NaN, which never reaches the
// result.
class TExprEvaluator {
public:
    bool Failed = false;

    long double EvalNode(const ExprNode& node)
    {
        if (Failed) return std::numeric_limits<long double>::quiet_NaN();
        const long double value = Compute(node);
        return Failed ? value : RoundToDouble(value);
    }

private:
    long double Fail()
    {
        Failed = true;
        return std::numeric_limits<long double>::quiet_NaN();
    }

    long double Compute(const ExprNode& node)
    {
        switch (node.Kind) {
        case ExprNode::TKind::Negation: return -EvalNode(*node.Right);
        case ExprNode::TKind::Operator: return Operator(node);
        case ExprNode::TKind::Call: return Call(node.Name, EvalNode(*node.Right));
        case ExprNode::TKind::Number: return node.Value;
        // A lookup hands over what its source holds; nothing computes with a value that is
        // not finite.
        case ExprNode::TKind::Value: return std::isfinite(node.Value) ? node.Value : Fail();
        }
        return Fail();
    }

    long double Operator(const ExprNode& node)
    {
        if (node.Operator == '/') {
            const long double divisor = EvalNode(*node.Right);
            if (Failed || std::fabs(divisor) <= kTiny) return Fail();
            return EvalNode(*node.Left) / divisor;
        }
        const long double left = EvalNode(*node.Left);
        const long double right = EvalNode(*node.Right);
        if (Failed) return left;
        switch (node.Operator) {
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        case '^': return left <= kTiny ? Fail() : std::exp(std::log(left) * right);
        case '_': return static_cast<long double>(TruncToInt64(left) & TruncToInt64(right));
        default: return Fail();
        }
    }

    long double Call(std::string_view name, long double x)
    {
        if (Failed || name.empty()) return x;
        if (name == "ABS") return std::fabs(x);
        if (name == "EXP") return std::exp(x);
        if (name == "INT") return std::trunc(x);
        if (name == "LN") return x <= 0 ? Fail() : std::log(x);
        if (name == "SQR") return x * x;
        if (name == "SQRT") return x <= 0 ? Fail() : std::sqrt(x);
        if (name == "SQRT3") return x <= kTiny ? Fail() : std::exp(std::log(x) / 3);
        return Fail();
    }
};

}  // namespace

std::optional<std::size_t> FindOperator(std::string_view set, std::string_view s)
{
    const auto found = FindLoosestOperator(s, [set](char c) {
        return set.find(c) == std::string_view::npos ? kNoOperator : std::uint8_t{0};
    });
    if (!found) return std::nullopt;
    return found->Position;
}

std::optional<std::size_t> FindFunctionCall(std::string_view s)
{
    const std::size_t k = s.find('(');
    if (k == std::string_view::npos || s.back() != ')') return std::nullopt;
    const std::string_view name = s.substr(0, k);
    if (!name.empty() && std::ranges::find(kExprFunctionNames, name) == kExprFunctionNames.end())
        return std::nullopt;
    return k;
}

std::optional<long double> ParseNumber(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && IsCSpace(s[i])) ++i;
    const std::string_view number = s.substr(i);
    if (!IsDecimalNumber(number)) return std::nullopt;
    // Whole numbers that fit 64 bits are exact in extended precision; they need no decimal
    // conversion.
    const std::string_view digits = number.substr(HasLeadingSign(number) ? 1 : 0);
    std::uint64_t whole = 0;
    if (const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
        res.ec == std::errc() && res.ptr == digits.data() + digits.size())
        return number[0] == '-' ? -static_cast<long double>(whole)
                                : static_cast<long double>(whole);
    // The long double conversion may read its text up to a NUL, so it gets a terminated copy.
    const std::string terminated(number);
    long double value = 0;
    const char* const end = terminated.data() + terminated.size();
    const auto res = std::from_chars(terminated.data() + (number[0] == '+' ? 1 : 0), end, value);
    if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
    return value;
}

TExprTree ParseExpr(std::string_view text, const TNumValueLookup& lookup)
{
    // No more characters than bytes: a short text needs no counting.
    if (text.size() > kMaxExprLength && Utf8Length(text) > kMaxExprLength) return nullptr;
    const TUpperAscii upper(text);
    return TExprParser(lookup).ParseSubExpr(upper.View());
}

std::optional<double> ComputeExpr(std::string_view text, const TNumValueLookup& lookup)
{
    if (text.size() <= kMaxExprLength && IsPlainNumber(text))
        if (const auto number = ParseNumber(text)) return static_cast<double>(*number);
    const TExprTree tree = ParseExpr(text, lookup);
    if (!tree) return std::nullopt;
    return EvalExpr(tree.get());
}

double EvalExpr(const ExprNode* tree)
{
    if (!tree) return kExprErrorValue;
    TExprEvaluator evaluator;
    const long double value = evaluator.EvalNode(*tree);
    return evaluator.Failed ? kExprErrorValue : static_cast<double>(value);
}

}  // namespace tolvar
