#!/usr/bin/env python3
"""The plant that tests/shell/new_calculation_test.cpp enters through every page of the input
dialog: all seven load cases, the clarifier, the aeration with an aerator and two compressors of
the shipped catalogues (templates/diffair.csv, templates/comp1.dat). Recomputes every number
the test reads off the result page and checks the test's tables EnteredCases, EnteredTransfer,
EnteredGeneral, EnteredClarifier, EnteredAeration and EnteredCompressors.

Run: python3 tests/reference/entered_plant.py [-v] [--mode float|decimal|both] [--as-written]
                                              [--emit]
"""
import csv
import os

import a131
import air_balance
import plants
from expectations import REL, ABS
from refcommon import ROOT, array_initializer, div, ln, member, num, parse_args, power, run

TEST_FILE = 'tests/shell/new_calculation_test.cpp'
AERATOR = 'Tellerbelüfter TB 9'    # chosen on the aerator page
COMPRESSORS = ('LV 250', 'RV 12/40')  # added from the compressor list, in this order
EMIT = False


def catalogue(name):
    with open(os.path.join(ROOT, 'templates', name), encoding='utf-8', newline='') as f:
        return list(csv.DictReader(f, delimiter=';'))


def power_law(q1, y1, q2, y2):
    """The law y = a·q^b through the points of the mean and the largest load."""
    b = div(ln(num(y2)) - ln(num(y1)), ln(num(q2)) - ln(num(q1)))
    return div(num(y1), power(num(q1), b)), b


def choose_aerator(A, row):
    """The catalogue record copied into the aeration record; a disc aerator counts one."""
    assert row['BAUFORM'] == 'Teller'
    A.lBel = 1
    A.A0, A.A1 = power_law(row['qMITTEL'], row['ssotrMITTEL'], row['qMAX'], row['ssotrMAX'])
    A.B0, A.B1 = power_law(row['qMITTEL'], row['dpMITTEL'], row['qMAX'], row['dpMAX'])
    A.qBelMin, A.SSOTR0 = num(row['qMIN']), num(row['ssotrMIN'])
    A.qBelMax, A.SSOTR100 = num(row['qMAX']), num(row['ssotrMAX'])
    A.SSOTR50 = num(row['ssotrMITTEL'])


def calculated():
    D = plants.entered_plant()
    choose_aerator(D.A, next(r for r in catalogue('diffair.csv') if r['BEZ'] == AERATOR))
    blowers = {r['Typ']: r for r in catalogue('comp1.dat')}
    known = {int(r['ID']): (num(r['Q0']), num(r['Qv100'])) for r in blowers.values()}
    selected = [{'ID': int(blowers[t]['ID']), 'n': int(blowers[t]['nmax']),
                 'nmax': int(blowers[t]['nmax'])} for t in COMPRESSORS]
    a131.CalcAll(D)
    air_balance.ComputeAerationSOTR(D.F, D.P, D.A, D.L)
    air_balance.ComputeAirBalance(D.F, D.P, D.A, D.L, selected, known)
    return D, selected


def check_rows(c, source, table, value_of):
    """Rows {label, &Record::field, decimals, value or {values}} of a test table."""
    rows = array_initializer(source, table)
    if EMIT:
        print('// ' + table)
    for label, ref, decimals, expected in rows:
        got = value_of(member(ref))
        if EMIT:
            values = ', '.join(repr(float(v)) for v in got) if isinstance(got, list) \
                else repr(float(got))
            text = '{%s}' % values if isinstance(got, list) else values
            field = ref if ref.startswith('&') else '"%s"' % ref
            print('    {"%s", %s, %d, %s},' % (label, field, decimals, text))
            continue
        if isinstance(got, list):
            for k, (g, e) in enumerate(zip(got, expected)):
                c.close('%s [%d]' % (label, k), g, e, rel=REL, abs_=ABS)
        else:
            c.close(label, got, expected, rel=REL, abs_=ABS)


def check(c, source):
    D, selected = calculated()
    check_rows(c, source, 'EnteredCases', lambda f: [getattr(D.L[i], f) for i in range(7)])
    check_rows(c, source, 'EnteredTransfer', lambda f: [getattr(D.L[i], f) for i in range(7)])
    check_rows(c, source, 'EnteredGeneral', lambda f: getattr(D.F, f))
    check_rows(c, source, 'EnteredClarifier', lambda f: getattr(D.N, f))
    check_rows(c, source, 'EnteredAeration', lambda f: getattr(D.A, f))
    check_rows(c, source, 'EnteredCompressors', lambda f: [num(row[f]) for row in selected])


def main():
    global EMIT
    args = parse_args()
    a131.apply_options(args)
    EMIT = args.emit
    run('plant entered through the dialog', TEST_FILE, check, args)


if __name__ == '__main__':
    main()
