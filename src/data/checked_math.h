#pragma once
// Arithmetic that fails loudly. The calculation relies on floating-point faults ending a
// computation; these operations throw where a trapping floating-point unit would, so that no
// inf or NaN ever reaches the record. The checks run on every stored value, so the common
// path is inline and only the throwing is not.
#include <cmath>

#include "platform/error.h"

namespace tolvar {

// Intermediate results are carried in the widest floating-point type.
using Real = long double;

// A division by zero, an invalid operation (the root or fractional power of a negative
// number) or an overflow; the message is the German text shown to the user.
class EArithmetic : public EUserError {
public:
    using EUserError::EUserError;
};

namespace checked {
// Throws the fault that produced the non-finite `x`: NaN an invalid operation, inf an overflow.
[[noreturn]] void FailNonFinite(Real x);
// Throws the fault of dividing `dividend` by zero.
[[noreturn]] void FailZeroDivisor(Real dividend);
}  // namespace checked

// `x`, or the fault that produced it when it is not finite.
inline Real Checked(Real x) {
    if (!std::isfinite(x)) [[unlikely]] checked::FailNonFinite(x);
    return x;
}

inline Real Div(Real dividend, Real divisor) {
    if (divisor == 0) [[unlikely]] checked::FailZeroDivisor(dividend);
    return Checked(dividend / divisor);
}

// Agrees with the C library's power far below what a double resolves; a whole exponent below
// 4 gives the library's result to the bit.
Real Pow(Real base, Real exponent);
// The C library's power, to the bit; several times slower. For results that are the small
// difference of two nearly equal powers, where even the last bit shows.
Real ExactPow(Real base, Real exponent);
Real Sqrt(Real x);
Real Exp(Real x);
Real Log(Real x);

// Narrows an intermediate result for storing; throws when it is not a finite double.
inline double ToDouble(Real x) {
    const double narrowed = static_cast<double>(x);
    if (!std::isfinite(narrowed)) [[unlikely]] checked::FailNonFinite(x);
    return narrowed;
}

// Stores `value` into `field` only when it is a finite double, so that a failing step
// leaves the field as it was.
inline void Store(double& field, Real value) { field = ToDouble(value); }

// Runs `steps` under a guard: an arithmetic fault ends them at the failing step, silently;
// what they stored before it stays.
template <typename Steps>
void Guarded(Steps&& steps) {
    try {
        steps();
    } catch (const EArithmetic&) {
    }
}

}  // namespace tolvar
