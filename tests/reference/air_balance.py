#!/usr/bin/env python3
"""Aeration: the required standard oxygen transfer of the aeration load cases and the air
balance of aerators and compressors. Recomputes and checks the values of
tests/data/aeration_test.cpp:
  ComputeAirBalance.MatchesTheIndependentReference (inputs written out below),
  ComputeAirBalance.MatchesTheIndependentReferenceOnRarePaths (table ReferencePlants, read
    from the test source together with its inputs),
  ComputeAirBalance.OperatingPointEndsAfterTheTenthPass,
  SolveSSOTR.* (the hand-computed passes and guards).

Run: python3 tests/reference/air_balance.py [-v] [--trace] [--mode float|decimal|both]
                                           [--as-written] [--emit]
"""
import re
import sys

from physics import AirPressure, BlowerFlow, OxygenSaturation, VapourPressure
from refcommon import (FAULTS, K, Rec, array_initializer, div, member, nearest_even, num,
                       parse_args, power, run, test_body, to_double, zero)

TEST_FILE = 'tests/data/aeration_test.cpp'
AERATION_LOAD_CASES = (2, 4, 5, 6)
ACTIVE = 1
LARGEST_DOUBLE = 1.7976931348623157e308
TRACE = False

# Choices the program made where the method leaves the matter open or reads otherwise; each is
# applied here so that the scripts reproduce the tests, and listed in README.md.
#  - A sea-level pressure of the highest case that is 0 *or less* is replaced by 1013.25 (the
#    method's text replaces only 0; a negative one would make the site pressure negative and the
#    blower's intake density with it, so the balance would end in a fault).
PA_NOT_ABOVE_ZERO_IS_STANDARD = True
#  - With no active aeration case the lowest and the mean requirement are 0 (not the largest
#    double and -1), so that no air volume is solved for a requirement that does not exist.
NO_ACTIVE_CASE_GIVES_ZERO = True
#  - A compressor whose ID the catalogue lacks, and an empty leak flow, count as 0.


def trace(text):
    if TRACE:
        print('    ' + text)


def Data():
    return Rec(), Rec(), Rec(), [Rec(whole=('Flags',)) for _ in range(7)]


# ---- Small formulas

def AeratorSSOTR(A, q):
    return A.A0 * power(q, A.A1)


def AeratorPressureLoss(A, q):
    return A.B0 * power(q, A.B1)


def PipePressureLoss(A, q):
    if A.qBelMax <= 0:
        return zero()
    r = div(q, A.qBelMax)
    return A.DPL100 * r * r


def CouplingPower(Qth, dP):
    """kW from m³/min and hPa (Qth·dP/600), with 4 % added."""
    return div(Qth * K('1.04') * dP, 600)


# ---- Required standard oxygen transfer of each active aeration case

def ComputeAerationSOTR(F, P, A, L):
    cs20 = OxygenSaturation(num(20))
    f = 1 + div(A.hE * P.fhD, K('10.35'))  # blowing-in depth raises the saturation
    for i in AERATION_LOAD_CASES:
        lc = L[i]
        if not lc.Flags & ACTIVE:
            continue
        fs = 1 + div(K('0.08') * lc.TDS, 1000)
        fc = 1 - div(K('0.01') * lc.TDS, 1000)
        fp = div(AirPressure(lc.Pamb, F.hGeo), K('1013.25')) if lc.Pamb > 0 else num(1)
        lc.cs = OxygenSaturation(lc.T) * f * fp * fc
        if lc.Alpha > 0:
            lc.SOTR_ = div(lc.OVh * f * cs20,
                           power(P.fTheta, lc.T - 20) * lc.Alpha * fs * (lc.cs - lc.cx))


# ---- Air volume at which the aerators deliver a transfer

def SolveSSOTR(A, QL, SOTR, hE, S):
    """Returns (specific transfer, air volume); the air volume QL comes back unchanged when the
    arguments cannot be solved for. A pass that faults (no transfer at all, or one beyond any
    double) ends the iteration with the last finite values."""
    if SOTR <= 0 or hE <= 0 or S <= 0:
        return num(1), QL
    s = num(1)
    for n in range(1, 101):
        s_old = s
        try:
            QL = div(div(SOTR * 1000, hE), s_old)
        except FAULTS:
            return s_old, QL
        try:
            s = AeratorSSOTR(A, div(QL, S))
            to_double(s)  # a transfer beyond any double is a fault
        except FAULTS:
            return s_old, QL
        trace('SolveSSOTR pass %3d: %.10g -> QL %.10g -> %.10g' % (n, s_old, QL, s))
        if abs(s - s_old) < K('0.1'):
            break
    return s, QL


# ---- Air balance

def ComputeAirBalance(F, P, A, L, selected, catalogue):
    """selected: list of dicts with ID, n, nmax (QLV and PkV are written); catalogue: dict
    ID -> (Q0, Qv100)."""
    S = A.nBel * A.lBel
    A.SOTRmax_ = 0
    A.SOTRmin_ = LARGEST_DOUBLE
    A.SOTRavg_ = -1
    active = [i for i in AERATION_LOAD_CASES if L[i].Flags & ACTIVE]
    for i in active:
        lc = L[i]
        if lc.SOTR_ > A.SOTRmax_:
            A.SOTRmax_ = lc.SOTR_
            A.Tw = lc.T
            A.Pa = lc.Pamb
        if lc.SOTR_ < A.SOTRmin_:
            A.SOTRmin_ = lc.SOTR_
        if i == 4:
            A.SOTRavg_ = lc.SOTR_
    if not active and NO_ACTIVE_CASE_GIVES_ZERO:
        A.SOTRmin_ = 0
        A.SOTRavg_ = 0

    x = A.hE * A.SSOTR100 * A.qBelMax * A.lBel
    if x > 0:
        A.nBelMin = nearest_even(div(A.SOTRmax_ * 1000, x))

    A.QLmin = A.qBelMin * S
    A.SOTRmin = div(A.QLmin * A.hE * A.SSOTR0, 1000)
    A.SSOTRmin = A.SSOTR0
    if S > 0:
        if A.SOTRmin < A.SOTRmin_:
            _, A.QLmin = SolveSSOTR(A, A.QLmin, A.SOTRmin_, A.hE, S)
            A.SSOTRmin = div(div(A.SOTRmin_, A.hE), A.QLmin) * 1000
        if A.SOTRavg_ > 0:
            _, A.QLavg = SolveSSOTR(A, A.QLavg, A.SOTRavg_, A.hE, S)
            A.SSOTRavg = div(div(A.SOTRavg_, A.hE), A.QLavg) * 1000
        _, A.QLmax_ = SolveSSOTR(A, A.QLmax_, A.SOTRmax_, A.hE, S)

    if A.Pa == 0 or (PA_NOT_ABOVE_ZERO_IS_STANDARD and A.Pa < 0):
        A.Pa = K('1013.25')
    p_site = AirPressure(A.Pa, F.hGeo)
    if S <= 0:
        return

    A.QL = 0
    A.Pk = 0
    A.VCount = len(selected)
    for row_no, row in enumerate(selected):
        Q0, Qv100 = catalogue.get(row['ID'], (0, 0))
        Q0, Qv100 = num(Q0), num(Qv100 if Qv100 is not None else 0)
        n, nmax = row['n'], row['nmax']
        dPi = num(20) if nmax < 1 else 20 * power(div(num(n), num(nmax)), num(2))
        A.dP = K('98.1') * A.hE + 50  # water column over the aerators plus 50 hPa
        for pass_no in range(1, 11):
            Q = 60 * BlowerFlow(Q0, Qv100, A.dP, p_site, A.Ta, div(A.rF, 100), num(n))
            to_normal = div(div(A.Ta + K('273.15'), K('273.15')) * K('1013.25'),
                            p_site - div(VapourPressure(A.Ta) * A.rF, 100))
            QN = div(Q, to_normal)
            q = div(A.QL + QN, S)
            dP_old = A.dP
            A.dP = AeratorPressureLoss(A, q) + K('98.1') * A.hE + PipePressureLoss(A, q) + dPi
            trace('compressor row %d pass %2d: %.10g hPa -> %.10g m3/h -> %.10g hPa'
                  % (row_no + 1, pass_no, dP_old, QN, A.dP))
            if abs(A.dP - dP_old) < 2:
                break
        A.QL = A.QL + QN
        PkV = CouplingPower(div(n * Q0, 1000), A.dP)
        A.Pk = A.Pk + PkV
        row['QLV'] = float(QN)
        row['PkV'] = float(PkV)
    A.QLmax = A.QL
    A.dPmax = A.dP
    A.SSOTRmax = AeratorSSOTR(A, div(A.QLmax, S))
    A.SOTRmax = div(A.QLmax, 1000) * A.SSOTRmax * A.hE


# ---- The test's plants

REL = 1e-12  # ExpectRelative in aeration_test.cpp


def check_main_reference(c, source):
    """ComputeAirBalance.MatchesTheIndependentReference: three aeration cases, two compressors."""
    F, P, A, L = Data()
    F.hGeo = 350
    P.fTheta = K('1.024')
    P.fhD = K('0.5')
    for name, value in (('hE', 5.5), ('nBel', 600), ('lBel', 0.5), ('qBelMin', 2),
                        ('qBelMax', 10), ('SSOTR0', 20), ('SSOTR100', 16.5), ('A0', 24),
                        ('A1', -0.18), ('B0', 30), ('B1', 0.25), ('DPL100', 20), ('Ta', 18),
                        ('rF', 60)):
        setattr(A, name, value)
    for lc, T, OVh, Alpha, cx, TDS, Pamb in ((2, 20, 150, 0.6, 2, 500, 1013.25),
                                             (4, 15, 110, 0.65, 2, 500, 0),
                                             (5, 12.5, 60, 0.7, 1.5, 800, 1020)):
        L[lc].Flags = ACTIVE
        L[lc].T, L[lc].OVh, L[lc].Alpha, L[lc].cx, L[lc].TDS, L[lc].Pamb = T, OVh, Alpha, cx, TDS, Pamb
    catalogue = {7: (4, 0.5), 3: (12, 0.9), 5: (15, 1.1)}
    selected = [{'ID': 3, 'n': 2800, 'nmax': 3600}, {'ID': 5, 'n': 3000, 'nmax': 3000}]

    ComputeAerationSOTR(F, P, A, L)
    ComputeAirBalance(F, P, A, L, selected, catalogue)

    body = test_body(source, 'ComputeAirBalance', 'MatchesTheIndependentReference')
    values = {'cs2': L[2].cs, 'SOTR2': L[2].SOTR_, 'cs4': L[4].cs, 'SOTR4': L[4].SOTR_,
              'cs5': L[5].cs, 'SOTR5': L[5].SOTR_,
              'QLV1': selected[0]['QLV'], 'PkV1': selected[0]['PkV'],
              'QLV2': selected[1]['QLV'], 'PkV2': selected[1]['PkV']}
    for expected, label in re.findall(r'ExpectRelative\([^,]+,\s*([-\d.e+]+),\s*"(\w+)"\)', body):
        got = values[label] if label in values else getattr(A, label)
        c.close('reference plant: ' + label, got, float(expected), rel=REL)
    for field, expected in re.findall(r'EXPECT_EQ\(a\.(\w+),\s*([-\d.e+]+)\)', body):
        c.close('reference plant: ' + field, getattr(A, field), float(expected))


def check_rare_paths(c, source):
    """ComputeAirBalance.MatchesTheIndependentReferenceOnRarePaths: the ReferencePlants table."""
    results = [member(r[1]) for r in array_initializer(source, 'BalanceResults')]
    for plant in array_initializer(source, 'ReferencePlants'):
        (name, hGeo, fTheta, fhD, cases, aerators, cat_rows, sel_rows, cs, sotr, expected,
         rows) = plant
        F, P, A, L = Data()
        F.hGeo, P.fTheta, P.fhD = hGeo, fTheta, fhD
        for k, case in enumerate(cases):
            active, T, OVh, Alpha, cx, TDS, Pamb, SOTR = case
            lc = L[AERATION_LOAD_CASES[k]]
            lc.Flags = ACTIVE if active == 'true' else 0
            lc.T, lc.OVh, lc.Alpha, lc.cx, lc.TDS, lc.Pamb, lc.SOTR_ = T, OVh, Alpha, cx, TDS, Pamb, SOTR
        for field, value in aerators:
            setattr(A, member(field), value)
        catalogue = {}
        for id_, Q0, Qv100 in cat_rows:
            catalogue.setdefault(int(id_), (Q0, None if Qv100 == 'std::nullopt' else Qv100))
        selected = [{'ID': int(i), 'n': int(n), 'nmax': int(m)} for i, n, m in sel_rows]

        try:
            ComputeAerationSOTR(F, P, A, L)
            ComputeAirBalance(F, P, A, L, selected, catalogue)
        except FAULTS as e:
            c.note('%s: the balance ends in an arithmetic fault (%s)' % (name, e))
            continue

        for k, lc_no in enumerate(AERATION_LOAD_CASES):
            c.close('%s: cs of load case %d' % (name, lc_no), L[lc_no].cs, cs[k], rel=REL)
            c.close('%s: _SOTR of load case %d' % (name, lc_no), L[lc_no].SOTR_, sotr[k], rel=REL)
        for field, value in zip(results, expected):
            c.close('%s: %s' % (name, field), getattr(A, field), value, rel=REL)
        if len(rows) != len(selected):
            c.note('%s: %d compressor rows, the test holds %d' % (name, len(selected), len(rows)))
        for k, (QLV, PkV) in enumerate(rows):
            c.close('%s: QLV of row %d' % (name, k + 1), selected[k].get('QLV', 0), QLV, rel=REL)
            c.close('%s: PkV of row %d' % (name, k + 1), selected[k].get('PkV', 0), PkV, rel=REL)


def check_ten_passes(c):
    """ComputeAirBalance.OperatingPointEndsAfterTheTenthPass."""
    F, P, A, L = Data()
    A.hE, A.B0, A.B1 = 5, 5, 3
    A.nBel, A.lBel, A.Ta, A.rF = 100, 1, 20, 50
    selected = [{'ID': 1, 'n': 3000, 'nmax': 3000}]
    ComputeAirBalance(F, P, A, L, selected, {1: (10, 10)})
    c.close('ten passes: QLV', selected[0]['QLV'], 117.16878743496832, rel=REL)
    c.close('ten passes: dPmax', A.dPmax, 518.5427729905451, rel=REL)
    c.close('ten passes: PkV', selected[0]['PkV'], 30 * 1.04 * 518.5427729905451 / 600, rel=REL)


def check_solve_ssotr(c):
    """SolveSSOTR.*: the hand-computed passes and the guards."""
    A = Rec(A0=40, A1=-0.5)
    s, QL = SolveSSOTR(A, zero(), num(100), num(5), num(100))
    c.close('SolveSSOTR settles: transfer', s, 7.935281, abs_=1e-6)
    c.close('SolveSSOTR settles: air volume', QL, 2540.9458, abs_=1e-4)
    s, QL = SolveSSOTR(Rec(A0=2, A1=1), zero(), num(10), num(5), num(1000))
    c.close('SolveSSOTR 100 passes: transfer', s, 1.0)
    c.close('SolveSSOTR 100 passes: air volume', QL, 10.0 * 1000 / 5 / 4, rel=4 * 2.0 ** -52)
    for SOTR, hE, S in ((0, 5, 100), (100, 0, 100), (100, 5, 0), (-1, 5, 100), (100, -5, 100),
                        (100, 5, -100)):
        s, QL = SolveSSOTR(A, num(123), num(SOTR), num(hE), num(S))
        c.close('SolveSSOTR guard %r: transfer' % ((SOTR, hE, S),), s, 1.0)
        c.close('SolveSSOTR guard %r: air volume' % ((SOTR, hE, S),), QL, 123.0)
    s, QL = SolveSSOTR(Rec(A0=0, A1=-0.5), num(123), num(100), num(5), num(100))
    c.close('SolveSSOTR without transfer: transfer', s, 0.0)
    c.close('SolveSSOTR without transfer: air volume', QL, 20000.0)
    s, QL = SolveSSOTR(Rec(A0=1e300, A1=5), num(123), num(100), num(5), num(100))
    c.close('SolveSSOTR beyond a double: transfer', s, 1.0)
    c.close('SolveSSOTR beyond a double: air volume', QL, 20000.0)


def check(c, source):
    for part in (check_main_reference, check_rare_paths):
        _guarded(c, part, source)
    for part in (check_ten_passes, check_solve_ssotr):
        _guarded(c, part)


def _guarded(c, part, *args):
    try:
        part(c, *args)
    except FAULTS as e:
        c.note('%s: arithmetic fault (%s)' % (part.__doc__.split(':')[0].strip(), e))


def main():
    global TRACE, PA_NOT_ABOVE_ZERO_IS_STANDARD, NO_ACTIVE_CASE_GIVES_ZERO
    TRACE = '--trace' in sys.argv
    if TRACE:
        sys.argv.remove('--trace')
    args = parse_args()
    if args.as_written:
        PA_NOT_ABOVE_ZERO_IS_STANDARD = NO_ACTIVE_CASE_GIVES_ZERO = False
    run('air balance', TEST_FILE, check, args)


if __name__ == '__main__':
    main()
