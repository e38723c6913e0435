#!/usr/bin/env python3
"""Whole-record calculation of the five plants of tests/data/independent_reference_test.cpp
(cascade, selector, recirculation, stabilisation, unused codes); checks every listed value and
the status words, and reports every field the calculation here changes that the test does not
list (the test fails on any such write of the program).

Run: python3 tests/reference/independent_reference.py [-v] [--mode float|decimal|both]
                                                       [--as-written] [--emit]
"""
import a131
import expectations
import plants
from expectations import check_cases, check_fields, check_status, unlisted_writes
from refcommon import parse_args, run

TEST_FILE = 'tests/data/independent_reference_test.cpp'
PLANTS = (('CascadePlant', plants.cascade_plant), ('SelectorPlant', plants.selector_plant),
          ('RecirculationPlant', plants.recirculation_plant),
          ('StabilisationPlant', plants.stabilisation_plant),
          ('UnusedCodesPlant', plants.unused_codes_plant))
RECORD_TYPES = {'F': 'TFData', 'N': 'TNData', 'E': 'TEData', 'P': 'TParam'}


def check(c, source):
    for name, make in PLANTS:
        before = make()
        D = before.copy()
        a131.CalcAll(D)
        listed = {'L': check_cases(c, name, D, source, name + 'Cases')}
        for sub, record_type in RECORD_TYPES.items():
            listed[sub] = check_fields(c, name, getattr(D, sub), source, name + sub, record_type)
        check_status(c, name, D, source, name + 'Status')
        for write in unlisted_writes(before, D, listed):
            if expectations.EMIT:
                print('// also changed: ' + write)
            else:
                c.note('%s: changes %s, which the test does not list' % (name, write))


def main():
    args = parse_args()
    a131.apply_options(args)
    expectations.EMIT = args.emit
    run('independent reference plants', TEST_FILE, check, args)


if __name__ == '__main__':
    main()
