"""Shared pieces of the reference scripts: two number modes, checked arithmetic, records whose
fields are stored as doubles, a reader for the expectation tables of the C++ tests, and the
comparison that sets the exit status.

Every formula is run twice: in binary double precision ("float") and in 40-digit decimal
arithmetic ("decimal"). Inputs are the exact values of the doubles the tests put into the
record; every value written into a record field is rounded to a double, as the program stores
it. Constants inside formulas are written as decimal strings, K('1.42'), and taken as the double
nearest to them in both modes, as a program written in doubles has them: so that, for instance,
-45.93 + 45.93 is exactly 0 in both modes.
"""
import decimal
import math
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))

decimal.getcontext().prec = 40
decimal.getcontext().traps[decimal.Inexact] = False

_mode = 'float'


def set_mode(mode):
    global _mode
    assert mode in ('float', 'decimal')
    _mode = mode


def mode():
    return _mode


class Fault(ArithmeticError):
    """An arithmetic fault of the calculation (division by zero, invalid operation, overflow)."""


# Everything a guard of the calculation catches.
FAULTS = (ArithmeticError, ValueError)


def K(text):
    """A constant of a formula, given as its decimal text: the nearest double."""
    return num(float(text))


def num(x):
    """An input value: the double x in the current mode (exactly)."""
    if _mode == 'float':
        return float(x)
    return decimal.Decimal(float(x))


def zero():
    return num(0)


def is_finite(x):
    return math.isfinite(x) if isinstance(x, float) else x.is_finite()


def finite(x):
    if not is_finite(x):
        raise Fault('non-finite result')
    return x


def div(a, b):
    if b == 0:
        raise Fault('division by zero' if a != 0 else 'invalid operation 0/0')
    return finite(a / b)


def sqrt(x):
    if x < 0:
        raise Fault('root of a negative number')
    return x.sqrt() if isinstance(x, decimal.Decimal) else math.sqrt(x)


def exp(x):
    if isinstance(x, decimal.Decimal):
        return finite(x.exp())
    try:
        return math.exp(x)
    except OverflowError as e:
        raise Fault('overflow') from e


def ln(x):
    if x <= 0:
        raise Fault('logarithm of a number not above 0')
    return x.ln() if isinstance(x, decimal.Decimal) else math.log(x)


def power(base, exponent):
    """The general real power: a whole exponent by repeated multiplication (any base), a base of
    0 with a fractional exponent gives 0, a negative base with a fractional exponent is a fault,
    0 to a negative whole power divides by zero."""
    if exponent == int(exponent):
        n = int(exponent)
        if n < 0:
            if base == 0:
                raise Fault('division by zero')
            return finite(num(1) / _whole_power(base, -n))
        return finite(_whole_power(base, n))
    if base == 0:
        return zero()
    if base < 0:
        raise Fault('fractional power of a negative number')
    if isinstance(base, decimal.Decimal):
        return finite(base ** exponent)
    try:
        return math.pow(base, exponent)
    except OverflowError as e:
        raise Fault('overflow') from e


def _whole_power(base, n):
    result = num(1)
    factor = base
    while n:
        if n & 1:
            result = result * factor
        n >>= 1
        if n:
            factor = factor * factor
    return result


def nearest_even(x):
    """The nearest whole number, a half to the even neighbour."""
    if isinstance(x, decimal.Decimal):
        return x.to_integral_value(rounding=decimal.ROUND_HALF_EVEN)
    return float(round(x))


def trunc(x):
    return int(x)


def to_double(x):
    """The double nearest to x (float conversion of a Decimal rounds correctly)."""
    d = float(x)
    if not math.isfinite(d):
        raise Fault('overflow on store')
    return d


def stored(x):
    """x as a record field holds it: rounded to a double, then back in the current mode."""
    return num(to_double(x))


class Rec:
    """A sub-record: fields not set read as 0; a field set is stored as a double (whole-number
    fields listed in `whole` are kept as integers); a non-finite value is a fault and is not
    stored."""

    def __init__(self, whole=(), **fields):
        object.__setattr__(self, '_whole', frozenset(whole))
        object.__setattr__(self, '_fields', {})
        for name, value in fields.items():
            setattr(self, name, value)

    def __getattr__(self, name):
        if name.startswith('__'):
            raise AttributeError(name)
        fields = object.__getattribute__(self, '_fields')
        if name in fields:
            return fields[name]
        return 0 if name in self._whole else zero()

    def __setattr__(self, name, value):
        if name in self._whole:
            self._fields[name] = int(value)
        else:
            self._fields[name] = stored(value)

    def fields(self):
        return dict(self._fields)

    def copy(self):
        other = Rec(self._whole)
        other._fields.update(self._fields)
        return other


# ---- Expectation tables of the C++ tests

def read_source(relative):
    with open(os.path.join(ROOT, relative), encoding='utf-8') as f:
        return f.read()


_TOKEN = re.compile(r'''\s*(?:(//[^\n]*)|("(?:[^"\\]|\\.)*")|([{}(),])|([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)|(&?[A-Za-z_][\w:]*))''')


def parse_braces(text):
    """A C++ brace initializer as nested lists: numbers as float, strings without quotes,
    identifiers (true, false, std::nullopt, &T::field) as text."""
    tokens = []
    pos = 0
    while pos < len(text):
        m = _TOKEN.match(text, pos)
        if not m or m.end() == pos:
            if text[pos:].strip() == '':
                break
            raise ValueError('cannot read initializer at: ' + text[pos:pos + 40])
        pos = m.end()
        comment, string, punct, number, ident = m.groups()
        if comment:
            continue
        if string is not None:
            tokens.append(('s', string[1:-1]))
        elif punct:
            tokens.append(('p', punct))
        elif number is not None:
            tokens.append(('n', float(number)))
        elif ident is not None:
            tokens.append(('i', ident))
    stack = [[]]
    for kind, value in tokens:
        if kind == 'p' and value == '{':
            stack.append([])
        elif kind == 'p' and value == '}':
            inner = stack.pop()
            stack[-1].append(inner)
        elif kind == 'p':
            continue
        else:
            stack[-1].append(value)
    if len(stack) != 1:
        raise ValueError('unbalanced braces')
    return stack[0]


def array_initializer(source, name):
    """The initializer list of `... name[] = { ... };` (or `name = { ... };`) in source."""
    m = re.search(r'\b' + re.escape(name) + r'(?:\[\])?\s*(?:=\s*)?\{', source)
    if not m:
        raise KeyError(name)
    start = m.end() - 1
    depth = 0
    for i in range(start, len(source)):
        if source[i] == '{':
            depth += 1
        elif source[i] == '}':
            depth -= 1
            if depth == 0:
                return parse_braces(source[start:i + 1])[0]
    raise ValueError('unterminated initializer ' + name)


def member(ref):
    """'&TLoadCase::RF_' -> 'RF_'."""
    return ref.split('::')[-1]


def case_table(source, name):
    """Rows of a TCaseExpectation table: (label, field, [7 values])."""
    return [(row[0], member(row[1]), row[2]) for row in array_initializer(source, name)]


def field_table(source, name):
    """Rows of a TFieldExpectation table: (label, field, value)."""
    return [(row[0], member(row[1]), row[2]) for row in array_initializer(source, name)]


def test_body(source, suite, name):
    m = re.search(r'TEST\(' + suite + r',\s*' + name + r'\)', source)
    if not m:
        raise KeyError(suite + '.' + name)
    end = source.find('\n}\n', m.end())
    return source[m.end():end]


# ---- Comparison

class Checker:
    """Collects comparisons of computed values with the tests' values and reports them."""

    def __init__(self, title, verbose=False):
        self.title = title
        self.verbose = verbose
        self.count = 0
        self.failures = []
        self.worst = 0.0

    def close(self, what, computed, expected, rel=0.0, abs_=0.0):
        """|computed - expected| <= rel * |expected| + abs_, as the test holds it."""
        self.count += 1
        c = float(computed)
        diff = abs(c - expected)
        limit = rel * abs(expected) + abs_
        scale = abs(expected) if expected != 0 else 1.0
        self.worst = max(self.worst, diff / scale)
        ok = diff <= limit
        if not ok:
            self.failures.append('%s: computed %r, test holds %r (difference %.3g, allowed %.3g)'
                                 % (what, c, expected, diff, limit))
        if self.verbose or not ok:
            print('  %-48s %-24r %-24r %s' % (what, c, expected, 'ok' if ok else 'MISMATCH'))
        return ok

    def equal(self, what, computed, expected):
        self.count += 1
        ok = computed == expected
        if not ok:
            self.failures.append('%s: computed %r, test holds %r' % (what, computed, expected))
        if self.verbose or not ok:
            print('  %-48s %-24r %-24r %s' % (what, computed, expected, 'ok' if ok else 'MISMATCH'))
        return ok

    def note(self, text):
        self.failures.append(text)
        print('  ' + text)

    def summary(self):
        print('%s: %d values compared, %d mismatches; largest relative difference %.3g'
              % (self.title, self.count, len(self.failures), self.worst))
        return not self.failures


class Emitter(Checker):
    """Prints each computed value instead of comparing it."""

    def close(self, what, computed, expected, rel=0.0, abs_=0.0):
        print('  %-48s %r' % (what, float(computed)))
        return True

    def equal(self, what, computed, expected):
        print('  %-48s %r' % (what, computed))
        return True


def finish(checkers):
    ok = all(c.summary() for c in checkers)
    if not ok:
        print('\nMISMATCHES:')
        for c in checkers:
            for f in c.failures:
                print('  [%s] %s' % (c.title, f))
    sys.exit(0 if ok else 1)


def parse_args(argv=None):
    import argparse
    p = argparse.ArgumentParser(description=sys.modules['__main__'].__doc__,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument('-v', '--verbose', action='store_true', help='print every value compared')
    p.add_argument('--mode', choices=('float', 'decimal', 'both'), default='both',
                   help='number mode(s) to compare with the tests (default: both)')
    p.add_argument('--as-written', action='store_true',
                   help="turn off the program's choices listed in README.md and show which "
                        'values the other reading gives')
    p.add_argument('--emit', action='store_true',
                   help='print the expectation rows with the values computed here (double '
                        'precision), in the form of the test source, instead of comparing')
    return p.parse_args(argv)


def modes(args):
    if args.emit:
        return ('float',)
    return ('float', 'decimal') if args.mode == 'both' else (args.mode,)


def run(title, test_file, check, args):
    """Runs check(checker, test source) in each mode of args and exits with the verdict."""
    source = read_source(test_file)
    checkers = []
    for m in modes(args):
        set_mode(m)
        print('== %s, %s' % (title, m))
        kind = Emitter if args.emit else Checker
        c = kind('%s [%s]' % (os.path.basename(test_file), m), args.verbose)
        check(c, source)
        checkers.append(c)
    if args.emit:
        sys.exit(0)
    finish(checkers)
