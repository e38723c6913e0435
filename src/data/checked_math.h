#pragma once
// Arithmetic that fails loudly. The calculation relies on floating-point faults ending a
// computation; these operations throw where a trapping floating-point unit would, so that no
// inf or NaN ever reaches the record.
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

Real Div(Real dividend, Real divisor);
Real Pow(Real base, Real exponent);
Real Sqrt(Real x);
Real Exp(Real x);
Real Log(Real x);

// Narrows an intermediate result for storing; throws when it is not a finite double.
double ToDouble(Real x);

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
