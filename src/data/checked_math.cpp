#include "data/checked_math.h"

#include <string>

#include "resources/texts.h"

namespace tolvar {

namespace {

[[noreturn]] void Fail(std::string_view message) { throw EArithmetic(std::string(message)); }

// Whole powers up to this size are multiplied out: a few roundings in the wide type, far
// below what storing as double keeps.
constexpr int MaxMultipliedExponent = 64;

// By squaring, in the order the C library takes for small exponents, so that those give the
// library's result to the bit.
Real WholePower(Real base, int exponent) {
    if (exponent < 0) {
        base = 1 / base;
        exponent = -exponent;
    }
    Real result = 1;
    for (;;) {
        if (exponent & 1) result *= base;
        exponent >>= 1;
        if (exponent == 0) return result;
        base *= base;
    }
}

// The library's general power is exact to the last bit of the wide type and many times
// slower; through the base-2 logarithm the result stays within a few units of that last bit
// for the exponents and bases of the calculation.
Real FastPower(Real base, Real exponent) {
    // Tested in double: rounding the wide type to a whole number switches the rounding mode.
    const double narrowed = static_cast<double>(exponent);
    if (narrowed == exponent && std::fabs(narrowed) <= MaxMultipliedExponent) {
        const int whole = static_cast<int>(narrowed);
        if (whole == narrowed) return WholePower(base, whole);
    }
    if (base > 0 && std::isfinite(base) && std::isfinite(exponent)) {
        return std::exp2(exponent * std::log2(base));
    }
    return std::pow(base, exponent);
}

Real LibraryPower(Real base, Real exponent) { return std::pow(base, exponent); }

Real CheckedPower(Real base, Real exponent, Real (*power)(Real, Real)) {
    if (base < 0 && std::trunc(exponent) != exponent) Fail(texts::arithmetic::InvalidOperation);
    if (base == 0 && exponent < 0) Fail(texts::arithmetic::ZeroDivide);
    return Checked(power(base, exponent));
}

}  // namespace

namespace checked {

void FailNonFinite(Real x) {
    Fail(std::isnan(x) ? texts::arithmetic::InvalidOperation : texts::arithmetic::Overflow);
}

void FailZeroDivisor(Real dividend) {
    Fail(dividend == 0 || std::isnan(dividend) ? texts::arithmetic::InvalidOperation
                                               : texts::arithmetic::ZeroDivide);
}

}  // namespace checked

Real Pow(Real base, Real exponent) { return CheckedPower(base, exponent, FastPower); }

Real ExactPow(Real base, Real exponent) { return CheckedPower(base, exponent, LibraryPower); }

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

}  // namespace tolvar
