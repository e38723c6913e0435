#!/usr/bin/env python3
"""The example calculations of examples/: each file's aerator taken again from the aerator
catalogue, every load case, the secondary clarifier and the aeration recomputed from the inputs
the file holds, then compared with the results the program stored in the file and its selected
compressors (".vda"), and with the values of tests/session/examples_reference_test.cpp.

Run: python3 tests/reference/examples_reference.py [-v] [--mode float|decimal|both]
                                                    [--as-written] [--emit]
"""
import csv
import os

import a131
import air_balance
import calc_file
import expectations
from expectations import REL, ABS, check_cases, check_fields
from refcommon import ROOT, div, exp, ln, num, parse_args, run

TEST_FILE = 'tests/session/examples_reference_test.cpp'
EXAMPLES = (('Large', 'Beispiel_20000_Denitrifikation'),
            ('Small', 'Beispiel_Schlammstabilisierung'))
TEMPLATES = os.path.join(ROOT, 'templates')
LAYOUTS = (('F', calc_file.F_FIELDS), ('N', calc_file.N_FIELDS), ('E', calc_file.E_FIELDS),
           ('A', calc_file.A_FIELDS), ('P', calc_file.P_FIELDS))
RECORD_TYPES = (('General', 'F', 'TFData'), ('Clarifier', 'N', 'TNData'),
                ('Inlet', 'E', 'TEData'), ('Aeration', 'A', 'TAData'))


def _number(text):
    return num(float(text)) if text else num(0)


def _power_law(q1, y1, q2, y2):
    """y = a·q^b through the points of the mean and the largest load."""
    b = div(ln(y2) - ln(y1), ln(q2) - ln(q1))
    return div(y1, exp(b * ln(q1))), b


def choose_aerator(A, name):
    """The aeration record's aerator fields from the catalogue row of that name."""
    with open(os.path.join(TEMPLATES, 'diffair.csv'), encoding='utf-8', newline='') as f:
        row = next(r for r in csv.DictReader(f, delimiter=';') if r['BEZ'] == name)
    v = {k: _number(row[k]) for k in row if k not in ('BEZ', 'BAUFORM', 'MATERIAL')}
    size = {'Rohr': div(v['Lbel'], 1000), 'Schlauch': div(v['Lbel'], 1000),
            'Fläche': div(v['Bbel'], 1000) * div(v['Lbel'], 1000),
            'Streifen': div(v['Bbel'], 1000) * div(v['Lbel'], 1000)}.get(row['BAUFORM'], num(1))
    A.lBel = size if size > 0 else 1
    A.A0, A.A1 = _power_law(v['qMITTEL'], v['ssotrMITTEL'], v['qMAX'], v['ssotrMAX'])
    A.B0, A.B1 = _power_law(v['qMITTEL'], v['dpMITTEL'], v['qMAX'], v['dpMAX'])
    A.A2 = A.B2 = 0
    A.qBelMin, A.SSOTR0 = v['qMIN'], v['ssotrMIN']
    A.qBelMax, A.SSOTR100, A.SSOTR50 = v['qMAX'], v['ssotrMAX'], v['ssotrMITTEL']


def compressors(base):
    """The selected compressors (ID, speeds, stored air volume and power) and the catalogue."""
    rows = calc_file.read_table(base + '.vda')
    selected = [dict(ID=int(r['ID']), n=int(r['n']), nmax=int(r['nmax']),
                     stored=(float(r['QLV']), float(r['PkV']))) for r in rows]
    catalogue = {int(r['ID']): (float(r['Q0']), float(r['Qv100'] or 0))
                 for r in calc_file.read_table(os.path.join(TEMPLATES, 'comp1.dat'))}
    return selected, catalogue


def recompute(path):
    """The record of `path` calculated here from its inputs, and its selected compressors."""
    D = calc_file.read_record(path)
    choose_aerator(D.A, calc_file.read_aerator_name(path))
    a131.CalcAll(D)
    selected, catalogue = compressors(os.path.splitext(path)[0])
    air_balance.ComputeAerationSOTR(D.F, D.P, D.A, D.L)
    air_balance.ComputeAirBalance(D.F, D.P, D.A, D.L, selected, catalogue)
    return D, selected


def compare_with_file(c, name, D, stored, selected):
    for sub, layout in LAYOUTS:
        for field in layout:
            c.close('%s file: %s.%s' % (name, sub, field), getattr(getattr(D, sub), field),
                    float(getattr(getattr(stored, sub), field)), rel=REL, abs_=ABS)
    for i in range(7):
        if not stored.L[i].Flags & 1:
            continue
        for field in calc_file.L_FIELDS:
            c.close('%s file: L[%d].%s' % (name, i, field), getattr(D.L[i], field),
                    float(getattr(stored.L[i], field)), rel=REL, abs_=ABS)
    for k, row in enumerate(selected):
        for value, stored_value, what in zip((row['QLV'], row['PkV']), row['stored'],
                                             ('QLV', 'PkV')):
            c.close('%s file: compressor %d %s' % (name, k + 1, what), value, stored_value,
                    rel=REL, abs_=ABS)


def check(c, source):
    for prefix, base in EXAMPLES:
        path = os.path.join(ROOT, 'examples', base + '.gde')
        D, selected = recompute(path)
        compare_with_file(c, base, D, calc_file.read_record(path), selected)
        check_cases(c, base, D, source, prefix + 'Cases')
        for table, sub, record_type in RECORD_TYPES:
            check_fields(c, base, getattr(D, sub), source, prefix + table, record_type)


def main():
    args = parse_args()
    a131.apply_options(args)
    expectations.EMIT = args.emit
    run('example calculations', TEST_FILE, check, args)


if __name__ == '__main__':
    main()
