// Template expressions from any text: parsed with a few known names, then evaluated; the
// overflows that end a template by design are caught.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/error.h"
#include "report/expression.h"

using namespace tolvar;

namespace {

struct TName {
    std::string_view Name;
    double Value;
};

// Ordinary, zero, negative, the error value and the largest double.
constexpr TName kNames[] = {
    {"QD", 1234.56}, {"N", 0}, {"M", -2.5}, {"X", kExprErrorValue}, {"BIG", 1.7976931348623157e308},
};

std::optional<double> Lookup(std::string_view name)
{
    for (const TName& n : kNames)
        if (n.Name == name) return n.Value;
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);
    for (const std::string_view set : {"+-", "*/", "^", "_"})
        if (const auto at = FindOperator(set, text)) fuzz::Require(*at < text.size());
    if (const auto at = FindFunctionCall(text)) fuzz::Require(*at < text.size());

    const TExprTree tree = ParseExpr(text, Lookup);
    try {
        EvalExpr(tree.get());
    } catch (const EUserError&) {
        // Overflows and invalid operations end a template by design.
    }
    return 0;
}
