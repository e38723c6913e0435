#!/usr/bin/env python3
"""Whole-record calculation of DesignPlant and SmallPlant (tests/data/test_plants.cpp) and the
two clarifiers of their own; checks every value of tests/data/calculation_reference_test.cpp.

Run: python3 tests/reference/calculation_reference.py [-v] [--mode float|decimal|both]
                                                      [--as-written] [--emit]
"""
import a131
import expectations
import plants
from expectations import check_cases, check_fields
from refcommon import parse_args, run

TEST_FILE = 'tests/data/calculation_reference_test.cpp'


def check(c, source):
    for name, make, prefix in (('DesignPlant', plants.design_plant, 'Design'),
                               ('SmallPlant', plants.small_plant, 'SmallPlant')):
        D = make()
        a131.CalcAll(D)
        check_cases(c, name, D, source, prefix + 'Cases')
        check_fields(c, name, D.F, source, prefix + 'General', 'TFData')
        check_fields(c, name, D.P, source, prefix + 'Params', 'TParam')
        check_fields(c, name, D.N, source, prefix + 'Clarifier', 'TNData')
        check_fields(c, name, D.E, source, prefix + 'Inlet', 'TEData')
    for name, make in (('Rectangular', plants.rectangular_clarifier),
                       ('FunnelAboveTheCone', plants.funnel_above_the_cone)):
        D = make()
        a131.CalcClarifier(D, 0)
        check_fields(c, name, D.N, source, name + 'Clarifier', 'TNData')
        check_fields(c, name, D.E, source, name + 'Inlet', 'TEData')


def main():
    args = parse_args()
    a131.apply_options(args)
    expectations.EMIT = args.emit
    run('calculation reference plants', TEST_FILE, check, args)


if __name__ == '__main__':
    main()
