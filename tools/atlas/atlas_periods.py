"""The dated periods of a header: wherever the offset that the zone fields
and the periods before give a day differs from the one a user enters
(atlas_zones.user_offset_runs), a period with its first day and offset; the
days left to the fields reviewed (LEFT_TO_FIELDS, SHORT_CHANGES)."""

import datetime

import atlas_tables
from atlas_common import D
from atlas_lines import field_offset, format_offset
from atlas_zones import (REGION_FIRST_START, REGION_LIMITS, RUSSIA_LIMITS, SAME_OFFSET,
                         _clock_runs, user_offset_runs, user_offsets, zone_fields)

# Dated periods: after the zone fields a header holds a period, its first
# day and its offset, wherever the offset that the fields and the periods
# before it give a day differs from the offset a user enters that day. The
# days looked at run from the first day a field stands for (1924-05-01; in
# the Russian atlas 1991-03-31) to GROUPS_END; a change that the database
# undoes within SHORTEST_PERIOD days is not a period, unless its days keep a
# summer time that is not one hour.
GROUPS_END = D(2038, 1, 1)
SHORTEST_PERIOD = 30


def first_group_day(russian):
    """The first day a dated period may begin on."""
    return RUSSIA_LIMITS[0] if russian else REGION_FIRST_START


# Days on which the fields give another offset than the one a user enters
# and no dated period is written, reviewed: the reason for each kind.
LOCAL_MEAN_TIME = 'local mean time'
DECREE_DAYS = 'decree time'
UNINHABITED = 'uninhabited'
SHORT_CHANGE = 'short change'
LEFT_TO_FIELDS = {row.kind: row.reason for row in atlas_tables.load('left_to_fields')}
if set(LEFT_TO_FIELDS) != {LOCAL_MEAN_TIME, DECREE_DAYS, UNINHABITED, SHORT_CHANGE}:
    raise SystemExit('tables/left_to_fields.tsv must give the reason of each of: %s' % ', '.join(
        (LOCAL_MEAN_TIME, DECREE_DAYS, UNINHABITED, SHORT_CHANGE)))
DECREE_FIRST, DECREE_END = D(1930, 6, 16), D(1930, 6, 21)
# Changes shorter than SHORTEST_PERIOD days, left to the fields: (zone, first
# day, last day) and why.
SHORT_CHANGES = {(row.zone, atlas_tables.day(row.first), atlas_tables.day(row.last)): row.reason
                 for row in atlas_tables.load('short_changes')}


def _field_limits(russian):
    """(first day as an ordinal or None for an open period, field index) of
    the periods in order."""
    if russian:
        return [(day.toordinal(), i) for i, day in enumerate(RUSSIA_LIMITS)]
    return [(None, 0)] + [(day.toordinal(), i + 1) for i, day in enumerate(REGION_LIMITS)]


def fields_left(zone, russian):
    """The days of [first_group_day, GROUPS_END) the fields are left to give
    for the zone whatever the offset a user enters: runs (first ordinal, end
    ordinal, key of LEFT_TO_FIELDS)."""
    first = first_group_day(russian)
    runs = user_offset_runs(zone, first, GROUPS_END)
    left = []
    for start, end, value, lmt in runs:
        if value is None:
            left.append((start, end, UNINHABITED))
        elif lmt:
            left.append((start, end, LOCAL_MEAN_TIME))
    for (name, start, last), _ in SHORT_CHANGES.items():
        if name == zone and start >= first:
            left.append((start.toordinal(), last.toordinal() + 1, SHORT_CHANGE))
    if first <= DECREE_FIRST:
        # Only where the zone moved its clock on the day the database gives.
        before = user_offsets(zone, DECREE_END - datetime.timedelta(days=1), DECREE_END)
        on = user_offsets(zone, DECREE_END, DECREE_END + datetime.timedelta(days=1))
        if before != on:
            left.append((DECREE_FIRST.toordinal(), DECREE_END.toordinal(), DECREE_DAYS))
    return sorted(left)


def _odd_summer(zone, start, stop):
    """Whether every day of [start, stop) (ordinals) keeps a summer time
    that is not one hour, on which the offset a user enters is the clock
    less the flag's hour: such days are a period however few they are
    (Freetown's four days of 1939), as the fields would give the clock
    less the summer time and the flag's hour would then miss it."""
    runs = _clock_runs(zone, D.fromordinal(start), D.fromordinal(stop))
    return all(value is not None and value[1] > SAME_OFFSET and
               abs(value[1] - 1) > SAME_OFFSET for _, _, value in runs)


_later_cache = {}


def later_periods(zone, russian):
    """The dated periods of a zone's header: ((first day, offset), ...) in
    order, one wherever the offset that the fields and the periods before
    give a day differs from the one a user enters (user_offset_runs), for a
    change that lasts at least SHORTEST_PERIOD days, or on the days of a
    summer time that is not one hour however few (_odd_summer); the days of
    fields_left aside. A shorter change that SHORT_CHANGES does not list
    stops the tool with the zone named."""
    key = (zone, russian)
    if key in _later_cache:
        return _later_cache[key]
    fields = zone_fields(zone, russian)
    first, end = first_group_day(russian).toordinal(), GROUPS_END.toordinal()
    lead = datetime.timedelta(days=SHORTEST_PERIOD)
    runs = user_offset_runs(zone, first_group_day(russian) - lead, GROUPS_END + lead)
    # Stretches of one offset, days marked "-00" within them counted: how
    # long a change lasts.
    stretch = []
    i = 0
    while i < len(runs):
        j = i
        value = runs[i][2]
        while j + 1 < len(runs) and (runs[j + 1][2] is None or value is None or
                                     runs[j + 1][2] == value):
            j += 1
            if value is None:
                value = runs[j][2]
        stretch += [(runs[i][0], runs[j][1])] * (j - i + 1)
        i = j + 1
    left = fields_left(zone, russian)
    limits = _field_limits(russian)
    cuts = {first, end}
    cuts.update(start for start, _, _, _ in runs)
    cuts.update(day for day, _ in limits if day is not None)
    for start, stop, _ in left:
        cuts.update((start, stop))
    cuts = sorted(c for c in cuts if first <= c <= end)
    periods = []
    short = []
    r = 0
    for start, stop in zip(cuts, cuts[1:]):
        while runs[r][1] <= start:
            r += 1
        value = runs[r][2]
        if value is None or any(a <= start < b for a, b, _ in left):
            continue
        limit, field = max((l for l in limits if l[0] is None or l[0] <= start),
                           key=lambda l: -1 if l[0] is None else l[0])
        # The text that stands for the day: its field's, or the last dated
        # period's where that began later.
        text = field_offset(fields[field])
        if periods and (limit is None or periods[-1][0] >= limit):
            text = format_offset(periods[-1][1])
        if format_offset(value).strip() == text.strip():
            continue
        a, b = stretch[r]
        if b - a >= SHORTEST_PERIOD or b >= end + SHORTEST_PERIOD or \
                _odd_summer(zone, start, stop):
            periods.append((start, value))
        else:
            short.append('%s %s..%s: %s instead of %s' % (
                zone, D.fromordinal(start), D.fromordinal(stop - 1),
                format_offset(value).strip(), text.strip()))
    if short:
        raise SystemExit('changes shorter than %d days the fields do not give; review them '
                         'in tables/short_changes.tsv:\n  %s'
                         % (SHORTEST_PERIOD, '\n  '.join(short)))
    _later_cache[key] = tuple((D.fromordinal(day), value) for day, value in periods)
    return _later_cache[key]
