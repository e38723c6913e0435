"""Comparison of a calculated record with the expectation tables of the calculation tests
(tests/data/reference_expectations.h: relative tolerance 1e-6 plus 1e-12)."""
from refcommon import array_initializer, case_table, field_table

REL, ABS = 1e-6, 1e-12
EMIT = False  # print the rows with the computed values instead of comparing


def emit_rows(table, rows):
    print('// %s' % table)
    for row in rows:
        print('    ' + row)


def check_cases(c, plant, D, source, table):
    listed = set()
    rows = []
    for label, field, values in case_table(source, table):
        rows.append('{"%s", &TLoadCase::%s, {%s}},' % (
            label, field, ', '.join(repr(float(getattr(D.L[i], field))) for i in range(7))))
        listed.add(field)
        if EMIT:
            continue
        for i, value in enumerate(values):
            c.close('%s: %s of load case %d' % (plant, label, i), getattr(D.L[i], field), value,
                    rel=REL, abs_=ABS)
    if EMIT:
        emit_rows(table, rows)
    return listed


def check_fields(c, plant, rec, source, table, record_type):
    listed = set()
    rows = []
    for label, field, value in field_table(source, table):
        rows.append('{"%s", &%s::%s, %r},' % (label, record_type, field, float(getattr(rec, field))))
        listed.add(field)
        if not EMIT:
            c.close('%s: %s' % (plant, label), getattr(rec, field), value, rel=REL, abs_=ABS)
    if EMIT:
        emit_rows(table, rows)
    return listed


def check_status(c, plant, D, source, table):
    if EMIT:
        emit_rows(table, ['{%s}' % ', '.join(str(D.L[i].Status) for i in range(7))])
        return
    for i, value in enumerate(array_initializer(source, table)):
        c.equal('%s: Status of load case %d' % (plant, i), D.L[i].Status, int(value))


def unlisted_writes(before, after, listed):
    """Fields whose value the calculation changed although no table lists them, as
    (sub-record, field) pairs; listed maps a sub-record name ('L', 'F', ...) to field names."""
    found = []
    for name in 'FPNERA':
        found += _changed(name, getattr(before, name), getattr(after, name), listed.get(name, ()))
    for i in range(7):
        found += _changed('L[%d]' % i, before.L[i], after.L[i], listed.get('L', ()) | {'Status'})
    return found


def _changed(name, old, new, listed):
    out = []
    for field in sorted(set(old.fields()) | set(new.fields())):
        if field in listed:
            continue
        a, b = getattr(old, field), getattr(new, field)
        if a != b or str(float(a)) != str(float(b)):  # also -0.0 against 0.0
            out.append('%s.%s: %r -> %r' % (name, field, float(a), float(b)))
    return out
