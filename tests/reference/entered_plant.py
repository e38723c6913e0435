#!/usr/bin/env python3
"""The plant that tests/shell/new_calculation_test.cpp enters through every page of the input
dialog: all seven load cases, the clarifier, the aeration with an aerator and two compressors of
the shipped catalogues (templates/diffair.csv, templates/comp1.dat). Recomputes every number
the test reads off the result page and checks the test's tables EnteredCases,
EnteredHourlyDemand, EnteredTransfer, EnteredGeneral, EnteredClarifier, EnteredAeration and EnteredCompressors.

Run: python3 tests/reference/entered_plant.py [-v] [--mode float|decimal|both] [--as-written]
                                              [--emit]
"""
import os

import a131
import air_balance
import calc_file
import plants
from examples_reference import TEMPLATES, choose_aerator
from expectations import REL, ABS
from refcommon import array_initializer, member, num, parse_args, run

TEST_FILE = 'tests/shell/new_calculation_test.cpp'
AERATOR = 'Tellerbelüfter TB 9'    # chosen on the aerator page
COMPRESSORS = ('LV 250', 'RV 12/40')  # added from the compressor list, in this order
EMIT = False


def calculated():
    D = plants.entered_plant()
    choose_aerator(D.A, AERATOR)
    blowers = {r['Typ']: r for r in calc_file.read_table(os.path.join(TEMPLATES, 'comp1.dat'))}
    known = {int(r['ID']): (float(r['Q0']), float(r['Qv100'] or 0)) for r in blowers.values()}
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
    check_rows(c, source, 'EnteredHourlyDemand',
               lambda f: [getattr(D.L[i], f) for i in range(7)])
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
