#!/usr/bin/env python3
"""Runs every reference script in both number modes and exits non-zero when one of them finds a
value that differs from its test beyond the test's tolerance.

Run: python3 tests/reference/run_all.py
"""
import os
import subprocess
import sys

SCRIPTS = ('physics.py', 'air_balance.py', 'calculation_reference.py', 'independent_reference.py',
           'examples_reference.py')


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    failed = []
    for script in SCRIPTS:
        result = subprocess.run([sys.executable, os.path.join(here, script)] + sys.argv[1:])
        if result.returncode != 0:
            failed.append(script)
    print('\n' + ('all reference values agree' if not failed else 'differences in: ' +
                  ', '.join(failed)))
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
