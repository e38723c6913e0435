#!/usr/bin/env python3
"""Physical functions: oxygen saturation, vapour pressure, air pressure at height, blower flow
and the clamp of the COD load; checks the values of tests/data/physics_test.cpp.

Run: python3 tests/reference/physics.py [-v] [--mode float|decimal|both] [--emit]
"""
import re

from refcommon import K, Fault, div, exp, num, parse_args, power, run, sqrt


def OxygenSaturation(T):
    """Clean-water oxygen saturation (mg/l) at T (°C)."""
    return div(K('2234.34'), power(T + K('45.93'), K('1.31403')))


def VapourPressure(T):
    """Saturation vapour pressure of water (hPa) at T (°C): Antoine form in mmHg, times
    1.33322 hPa/mmHg."""
    return exp(K('18.882836') - div(K('4144.548'), T + K('238.7255'))) * K('1.33322')


def AirPressure(p0, h):
    """Air pressure (hPa) at height h (m) above the level where it is p0: p0 less the drop of
    the standard atmosphere from sea level to h."""
    ratio = div(K('288') - K('0.0065') * h, K('288'))
    return p0 - (1 - power(ratio, K('5.255'))) * K('1013.25')


def BlowerFlow(Q0, Qv100, dp, p, T, phi, n):
    """Intake flow (m³/min) of a rotary blower: geometric delivery Q0·n less the leak flow, which
    is Qv100 at 100 hPa and standard density and grows with sqrt(dp / density)."""
    rho = div(K('1.293') * K('273.15') * (p - phi * VapourPressure(T)),
              (K('273.15') + T) * K('1013.25'))
    return Q0 * n / 1000 - Qv100 * sqrt(div(K('1.293') * dp, 100 * rho))


def ClampLoad(B):
    """The COD load limited to 2400 .. 12000 kg/d (a value that is not a number gives 2400)."""
    if B != B or not B >= 2400:
        return num(2400)
    if B > 12000:
        return num(12000)
    return B


FUNCTIONS = {f.__name__: f for f in (OxygenSaturation, VapourPressure, AirPressure, BlowerFlow,
                                     ClampLoad)}

_CALL = r'(\w+)\(([^()]*)\)'
_NUMBER = r'([-+]?[\d.]+(?:e[-+]?\d+)?)'


def _call(name, args_text):
    args = []
    for a in args_text.split(','):
        a = a.strip()
        args.append(num(float('nan')) if 'quiet_NaN' in a else num(float(a)))
    return FUNCTIONS[name](*args)


def check_physics_test(checker, source):
    """Evaluates every EXPECT_NEAR / EXPECT_DOUBLE_EQ / EXPECT_EQ / EXPECT_THROW on a physical
    function in physics_test.cpp."""
    source = source.replace('std::numeric_limits<double>::quiet_NaN()', 'quiet_NaN')
    for name, args, value, tol in re.findall(r'EXPECT_NEAR\(' + _CALL + r',\s*' + _NUMBER +
                                             r',\s*' + _NUMBER + r'\)', source):
        checker.close('%s(%s)' % (name, args), _call(name, args), float(value), abs_=float(tol))
    for name, args, value in re.findall(r'EXPECT_(?:DOUBLE_)?EQ\(' + _CALL + r',\s*' + _NUMBER +
                                        r'\)', source):
        if name in FUNCTIONS:
            # EXPECT_DOUBLE_EQ allows 4 ulp; EXPECT_EQ none
            checker.close('%s(%s)' % (name, args), _call(name, args), float(value),
                          rel=4 * 2.0 ** -52)
    for name, args in re.findall(r'EXPECT_THROW\(' + _CALL + r',\s*EArithmetic\)', source):
        if name not in FUNCTIONS:
            continue
        checker.count += 1
        try:
            result = _call(name, args)
        except (Fault, ArithmeticError, ValueError):
            if checker.verbose:
                print('  %-48s fault, as the test expects' % ('%s(%s)' % (name, args)))
            continue
        checker.note('%s(%s): no fault, result %r; the test expects one' % (name, args,
                                                                             float(result)))


def main():
    run('physical functions', 'tests/data/physics_test.cpp', check_physics_test, parse_args())


if __name__ == '__main__':
    main()
