#include "data/checked_math.h"

#include <cmath>
#include <string>

#include "resources/texts.h"

namespace tolvar {

namespace {

[[noreturn]] void Fail(std::string_view message) { throw EArithmetic(std::string(message)); }

// NaN arises only from an invalid operation (or an invalid operand); inf from an overflow.
Real Checked(Real x) {
    if (std::isnan(x)) Fail(texts::arithmetic::InvalidOperation);
    if (std::isinf(x)) Fail(texts::arithmetic::Overflow);
    return x;
}

}  // namespace

Real Div(Real dividend, Real divisor) {
    if (divisor == 0) {
        Fail(dividend == 0 || std::isnan(dividend) ? texts::arithmetic::InvalidOperation
                                                   : texts::arithmetic::ZeroDivide);
    }
    return Checked(dividend / divisor);
}

Real Pow(Real base, Real exponent) {
    if (base < 0 && std::trunc(exponent) != exponent) Fail(texts::arithmetic::InvalidOperation);
    if (base == 0 && exponent < 0) Fail(texts::arithmetic::ZeroDivide);
    return Checked(std::pow(base, exponent));
}

Real Sqrt(Real x) {
    if (x < 0) Fail(texts::arithmetic::InvalidOperation);
    return Checked(std::sqrt(x));
}

Real Exp(Real x) { return Checked(std::exp(x)); }

Real Log(Real x) {
    if (x < 0) Fail(texts::arithmetic::InvalidOperation);
    if (x == 0) Fail(texts::arithmetic::ZeroDivide);
    return Checked(std::log(x));
}

double ToDouble(Real x) {
    const double narrowed = static_cast<double>(Checked(x));
    if (std::isinf(narrowed)) Fail(texts::arithmetic::Overflow);
    return narrowed;
}

}  // namespace tolvar
