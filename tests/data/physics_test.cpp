#include "data/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/checked_math.h"

namespace tolvar {
namespace {

// Each tolerance is half a unit in the last digit written, so each expected value is the formula's
// result rounded to the digits shown.
TEST(Physics, WorksheetValues) {
    EXPECT_NEAR(OxygenSaturation(20), 9.0954, 5e-5);
    EXPECT_NEAR(OxygenSaturation(10), 11.2899, 5e-5);
    EXPECT_NEAR(VapourPressure(20), 23.367, 5e-4);
    EXPECT_NEAR(VapourPressure(12), 14.016, 5e-4);
    // At height 0 the pressure must come back equal to the input to within a few units in the last
    // place, so the height term has to vanish rather than only come close.
    EXPECT_DOUBLE_EQ(AirPressure(1013.25, 0), 1013.25);
    EXPECT_NEAR(AirPressure(1013.25, 500), 954.59, 5e-3);
    EXPECT_NEAR(BlowerFlow(10, 1, 500, 1013.25, 20, 0.5, 3000), 27.670, 5e-4);
}

// ClampLoad holds its argument within 2400..12000: 1000 rises to 2400, 20000 falls to 12000, and
// values inside pass unchanged. NaN maps to the lower bound instead of passing through.
TEST(Physics, ClampLoadKeepsTheCoveredRange) {
    EXPECT_EQ(ClampLoad(1000), 2400);
    EXPECT_EQ(ClampLoad(2400), 2400);
    EXPECT_EQ(ClampLoad(5000), 5000);
    EXPECT_EQ(ClampLoad(12000), 12000);
    EXPECT_EQ(ClampLoad(20000), 12000);
    EXPECT_EQ(ClampLoad(std::numeric_limits<double>::quiet_NaN()), 2400);
}

// Each of these arguments must end in a fault of the checked math instead of returning an infinite
// or NaN result.
TEST(Physics, OutOfDomainArgumentsThrow) {
    EXPECT_THROW(OxygenSaturation(-45.93), EArithmetic);  // 0 ^ x, then divided by
    EXPECT_THROW(OxygenSaturation(-50), EArithmetic);     // fractional power of a negative
    EXPECT_THROW(VapourPressure(-238.7255), EArithmetic);
    EXPECT_THROW(AirPressure(1013.25, 50000), EArithmetic);
    EXPECT_THROW(BlowerFlow(10, 1, -500, 1013.25, 20, 0.5, 3000), EArithmetic);  // root of < 0
    EXPECT_THROW(BlowerFlow(10, 1, 500, 0, 20, 0, 3000), EArithmetic);           // density 0
}

// messageOf runs an operation and returns the what() text of the EArithmetic it throws, or "no
// fault" when it returns normally, so a missing throw fails with a readable value.
TEST(CheckedMath, FaultsThrowWithTheGermanMessage) {
    const auto messageOf = [](auto&& operation) -> std::string {
        try {
            operation();
        } catch (const EArithmetic& e) {
            return e.what();
        }
        return "no fault";
    };
    EXPECT_EQ(messageOf([] { Div(1, 0); }), "Gleitkommadivision durch Null");
    // 0/0 counts as an invalid operation, unlike 1/0 above, which is a division by zero.
    EXPECT_EQ(messageOf([] { Div(0, 0); }), "Ungültige Gleitkommaoperation");
    EXPECT_EQ(messageOf([] { Sqrt(-1); }), "Ungültige Gleitkommaoperation");
    EXPECT_EQ(messageOf([] { Pow(-8, 1.0L / 3); }), "Ungültige Gleitkommaoperation");
    // A zero base with a negative exponent counts as a division by zero, as does the logarithm of
    // 0.
    EXPECT_EQ(messageOf([] { Pow(0, -1); }), "Gleitkommadivision durch Null");
    EXPECT_EQ(messageOf([] { Log(0); }), "Gleitkommadivision durch Null");
    EXPECT_EQ(messageOf([] { Log(-1); }), "Ungültige Gleitkommaoperation");
    EXPECT_EQ(messageOf([] { Exp(1e6); }), "Gleitkommaüberlauf");
    // Overflow is caught for a huge base, for a huge whole exponent and for a huge fractional
    // exponent alike.
    EXPECT_EQ(messageOf([] { Pow(1e3000L, 2); }), "Gleitkommaüberlauf");
    EXPECT_EQ(messageOf([] { Pow(10, 5000.5L); }), "Gleitkommaüberlauf");
    EXPECT_EQ(messageOf([] { Pow(std::numeric_limits<Real>::quiet_NaN(), 2); }),
              "Ungültige Gleitkommaoperation");
    EXPECT_EQ(messageOf([] { ToDouble(1e308L * 10); }), "Gleitkommaüberlauf");
}

// Store checks a Real before it writes to a double field. On a fault it throws first, so the field
// keeps 7.
TEST(CheckedMath, ValidOperationsAndTheFailedStore) {
    EXPECT_EQ(Pow(-2, 3), -8);  // a whole exponent is fine for a negative base
    EXPECT_EQ(Pow(0, 0), 1);
    EXPECT_EQ(Div(1, 4), 0.25L);
    double field = 7;
    EXPECT_THROW(Store(field, std::numeric_limits<Real>::quiet_NaN()), EArithmetic);
    EXPECT_EQ(field, 7);
    Store(field, 2.5L);
    EXPECT_EQ(field, 2.5);
}

// The calculation's results are stored as double; its powers must agree with the C library's
// far below that: to the bit for the small whole exponents of the temperature factors.
TEST(CheckedMath, PowerAgreesWithTheLibrary) {
    constexpr Real bases[] = {1.072L, 1.103L, 0.4L, 0.35L, 7.5L, 1013.25L, -1.5L};
    for (const Real base : bases) {
        for (int n = -3; n <= 3; ++n) {
            EXPECT_EQ(Pow(base, n), std::pow(base, Real(n))) << base << " ^ " << n;
        }
        // Larger whole exponents, up to 65 and down to -40, allow a relative difference of 1e-17
        // from the library.
        for (const Real n : {-40.0L, -5.0L, 4.0L, 5.0L, 25.0L, 64.0L, 65.0L}) {
            const Real expected = std::pow(base, n);
            EXPECT_LE(std::fabs(Pow(base, n) - expected), 1e-17L * std::fabs(expected))
                << base << " ^ " << n;
        }
        // A negative base with a fractional exponent faults, so fractional exponents are tried
        // only for the non-negative bases.
        if (base < 0) continue;
        for (const Real y : {0.68L, 1.0L / 3, 1.31403L, 5.255L, -0.5L, 2.5L}) {
            const Real expected = std::pow(base, y);
            EXPECT_LE(std::fabs(Pow(base, y) - expected), 1e-17L * expected) << base << " ^ " << y;
            // Pow may differ from the library by the tolerance, but ExactPow must equal it.
            EXPECT_EQ(ExactPow(base, y), expected);
        }
    }
    constexpr Real nan = std::numeric_limits<Real>::quiet_NaN();
    constexpr Real inf = std::numeric_limits<Real>::infinity();
    // These inputs keep a defined result. One to any power and any base to the power 0 give 1,
    // even with NaN. A zero base with a positive exponent, or an infinite base with a negative
    // one, gives 0.
    EXPECT_EQ(Pow(1, nan), 1);
    EXPECT_EQ(Pow(0, 0.5L), 0);
    EXPECT_EQ(Pow(inf, -0.5L), 0);
    EXPECT_EQ(Pow(nan, 0), 1);
    // Powers of 2 are exact, so even past 64 the result must match exactly, with the sign of the
    // odd exponent.
    EXPECT_EQ(Pow(-2, 65), std::pow(-2.0L, 65.0L));
}

}  // namespace
}  // namespace tolvar
