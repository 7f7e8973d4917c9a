"""Zones by date: the standard offset of a zone on a day, the zone fields of
a header's fixed periods and the offset a user enters beside the summer-time
flag day by day."""

import bisect
import collections
import datetime
from zoneinfo import ZoneInfo

from atlas_common import D

# Limits of the periods F2..F11 of the non-Russian atlases (F1 before the first).
REGION_LIMITS = [D(1930, 6, 16), D(1931, 2, 9), D(1956, 12, 1), D(1981, 4, 1),
                 D(1982, 4, 1), D(1989, 3, 26), D(1990, 3, 25), D(1990, 9, 30),
                 D(1992, 1, 19), D(2011, 3, 27)]
REGION_FIRST_START = D(1924, 5, 1)
# Limits of the periods F1..F7 of the Russian atlas.
RUSSIA_LIMITS = [D(1991, 3, 31), D(1992, 1, 19), D(1993, 5, 23), D(1993, 5, 28),
                 D(2002, 5, 1), D(2010, 3, 28), D(2011, 3, 27)]


_zone_cache = {}

DAY_SECONDS = 86400
NOON_SECONDS = 12 * 3600
EPOCH_ORDINAL = D(1970, 1, 1).toordinal()


def _noon_by_zoneinfo(zone, ordinal):
    """(UTC offset, summer-time part, abbreviation) at local noon of the day
    of the ordinal, in hours, as the standard library's zoneinfo gives it."""
    if zone not in _zone_cache:
        _zone_cache[zone] = ZoneInfo(zone)
    day = D.fromordinal(ordinal)
    moment = datetime.datetime(day.year, day.month, day.day, 12, tzinfo=_zone_cache[zone])
    dst = moment.dst() or datetime.timedelta(0)
    return (moment.utcoffset().total_seconds() / 3600.0, dst.total_seconds() / 3600.0,
            moment.tzname())


def _hours(info):
    """A clock of zoneinfo's reading of a compiled file as (UTC offset,
    summer-time part, abbreviation) in hours."""
    dst = info.dstoff or datetime.timedelta(0)
    return (info.utcoff.total_seconds() / 3600.0, dst.total_seconds() / 3600.0, info.tzname)


# The standard library's own reading of a zone's compiled file: the local
# wall times (walls) and the UTC moments (utc), seconds since 1970, at which
# the file changes its clock, the clock from each wall time on (clocks), the
# clock before the first (before), and the clock after the last (after), or
# None where the file's closing rule may change it every year.
ZoneFile = collections.namedtuple('ZoneFile', 'walls clocks before after utc')
_zone_files = {}


def zone_file(zone):
    """The zone's compiled file as ZoneFile, read once; None where this
    Python's library does not give it."""
    if zone not in _zone_files:
        try:
            from zoneinfo import _zoneinfo
            data = _zoneinfo.ZoneInfo.no_cache(zone)
            walls = list(data._trans_local[0])
            table = ZoneFile(walls, [_hours(info) for info in data._ttinfos],
                             _hours(data._tti_before) if walls else None,
                             _hours(data._tz_after)
                             if isinstance(data._tz_after, _zoneinfo._ttinfo) else None,
                             sorted(data._trans_utc))
        except (ImportError, AttributeError, TypeError, ValueError, OSError):
            table = None
        _zone_files[zone] = table
    return _zone_files[zone]


def _noon_clock(zone, ordinal):
    """(UTC offset, summer-time part, abbreviation) at local noon of the day
    of the ordinal, in hours: zoneinfo's lookup of a wall time (the clock
    from the last change of the file at or before it), made by bisection on
    the file's changes; past the last of them under a closing rule that
    changes the clock, and where the library gives no changes, through
    zoneinfo itself."""
    table = zone_file(zone)
    if table is None:
        return _noon_by_zoneinfo(zone, ordinal)
    walls, clocks, before, after, _ = table
    moment = (ordinal - EPOCH_ORDINAL) * DAY_SECONDS + NOON_SECONDS
    if not walls or moment > walls[-1]:
        return after if after is not None else _noon_by_zoneinfo(zone, ordinal)
    if moment < walls[0]:
        return before
    return clocks[bisect.bisect_right(walls, moment) - 1]


def _clock(zone, day):
    """(UTC offset, summer-time part, abbreviation) at local noon of the day,
    in hours."""
    return _noon_clock(zone, day.toordinal())


def standard_offset(zone, day):
    """Standard offset (hours, summer time excluded) of the zone at local
    noon of the day; None where the database marks the place as not yet
    inhabited ("-00")."""
    offset, dst, name = _clock(zone, day)
    if name == '-00':
        return None
    return offset - dst


def winter_clock(zone, start, end):
    """Where the database writes a summer time of negative length (Ireland
    since 1971: legal standard time is the summer clock, GMT counts as a
    negative summer time), the clock of those winter days within half a year
    of [start, end), which is the offset a user enters beside a summer-time
    flag; None elsewhere."""
    found = {}
    day = start - datetime.timedelta(days=190)
    while day < end + datetime.timedelta(days=190):
        offset, dst, _ = _clock(zone, day)
        if dst < 0:
            found[offset] = found.get(offset, 0) + 1
        day += datetime.timedelta(days=15)
    if not found:
        return None
    return max(sorted(found), key=lambda v: found[v])


def first_inhabited_offset(zone, day):
    """The first standard offset from the day on that is not "-00"."""
    step = datetime.timedelta(days=30)
    while day.year < 2100:
        value = standard_offset(zone, day)
        if value is not None:
            return value
        day += step
    return 0.0


def prevailing_offset(zone, start, end):
    """The standard offset in force for the greater part of [start, end);
    on a tie the earlier one. Days marked "-00" do not count; a window of
    such days only takes the zone's first offset after it."""
    winter = winter_clock(zone, start, end)
    if winter is not None:
        return winter
    counts = {}
    order = []
    day = start
    one = datetime.timedelta(days=1)
    while day < end:
        value = standard_offset(zone, day)
        if value is not None:
            if value not in counts:
                counts[value] = 0
                order.append(value)
            counts[value] += 1
        day += one
    if not order:
        return first_inhabited_offset(zone, end)
    return max(order, key=lambda v: counts[v])


FIRST_DAYS = datetime.timedelta(days=30)


def _windows(limits, first_start=None):
    """Sampling windows of the periods: the first 30 days of each period (the
    whole period when shorter); an open first period is sampled over
    [first_start, first limit)."""
    windows = []
    if first_start is not None:
        windows.append((first_start, limits[0]))
    for i, start in enumerate(limits):
        end = start + FIRST_DAYS
        if i + 1 < len(limits):
            end = min(end, limits[i + 1])
        windows.append((start, end))
    return windows


REGION_WINDOWS = _windows(REGION_LIMITS, REGION_FIRST_START)
RUSSIA_WINDOWS = _windows(RUSSIA_LIMITS)


_fields_cache = {}


def zone_fields(zone, russian):
    """F1..F11 (F1..F7 for the Russian atlas) of a zone, in hours."""
    key = (zone, russian)
    if key not in _fields_cache:
        windows = RUSSIA_WINDOWS if russian else REGION_WINDOWS
        _fields_cache[key] = tuple(prevailing_offset(zone, a, b) for a, b in windows)
    return _fields_cache[key]


# The clock of a zone is sampled every SAMPLE_STEP days and looked at day by
# day between two samples that differ: no zone of the database changes its
# clock and changes it back within fewer days (the shortest is Freetown's
# summer time of 1 to 4 September 1939, four days), so that the samples
# give the runs that looking at each day gives, wherever they begin.
SAMPLE_STEP = 4
# The days whose clock the tools look at (the notes' from 1900, the atlases'
# to 2037, with the margins of user_offset_runs) are sampled once for each
# zone, and the runs of any days among them are cut from those.
CLOCK_FIRST = D(1898, 1, 1)
CLOCK_END = D(2041, 1, 1)


def _run_clock(clock):
    """The clock of a run: (UTC offset, summer-time part, local mean time or
    not) in hours, or None for a day marked "-00"."""
    offset, dst, name = clock
    if name == '-00':
        return None
    return (offset, dst, name == 'LMT')


def _sampled_runs(zone, start, end):
    """The clock at local noon of the days of ordinals [start, end) as runs
    (first ordinal, end ordinal, clock), sampled every SAMPLE_STEP days."""
    table = zone_file(zone)
    walls = table.walls if table is not None else []
    # Where the file's changes are in order, the samples between two of
    # them show one clock: they are passed over, as if each were taken.
    ordered = table is not None and all(a < b for a, b in zip(walls, walls[1:]))
    fixed_after = table is not None and table.after is not None

    def clock(ordinal):
        return _run_clock(_noon_clock(zone, ordinal))

    def next_change(ordinal):
        """The first day from which the noon may show another clock of the
        file than the day's; None where any day may."""
        moment = (ordinal - EPOCH_ORDINAL) * DAY_SECONDS + NOON_SECONDS
        if not ordered:
            return None
        if walls and moment < walls[-1]:
            change = walls[bisect.bisect_right(walls, moment)]
            return EPOCH_ORDINAL - (NOON_SECONDS - change) // DAY_SECONDS
        if fixed_after and (not walls or moment > walls[-1]):
            return end
        return None

    last_sample = start + (end - 1 - start) // SAMPLE_STEP * SAMPLE_STEP
    runs = []
    run_start, current = start, clock(start)
    sample = start
    while sample < end - 1:
        change = next_change(sample)
        if change is not None:
            # The last sample before the change shows this sample's clock.
            sample = min(sample + (change - 1 - sample) // SAMPLE_STEP * SAMPLE_STEP,
                         last_sample)
            if sample >= end - 1:
                break
        following = min(sample + SAMPLE_STEP, end - 1)
        value = clock(following)
        if value != current:
            for ordinal in range(sample + 1, following + 1):
                day_value = value if ordinal == following else clock(ordinal)
                if day_value != current:
                    runs.append((run_start, ordinal, current))
                    run_start, current = ordinal, day_value
        sample = following
    runs.append((run_start, end, current))
    return runs


_zone_runs_cache = {}


def zone_clock_runs(zone):
    """The runs of _clock_runs over [CLOCK_FIRST, CLOCK_END), sampled once
    for each zone."""
    if zone not in _zone_runs_cache:
        runs = _sampled_runs(zone, CLOCK_FIRST.toordinal(), CLOCK_END.toordinal())
        _zone_runs_cache[zone] = ([run[0] for run in runs], runs)
    return _zone_runs_cache[zone][1]


_clock_runs_cache = {}


def _clock_runs(zone, first, last):
    """The clock at local noon of the days [first, last) as runs
    (first ordinal, end ordinal, clock), the clock being (UTC offset,
    summer-time part, local mean time or not) in hours, or None for days
    marked "-00"."""
    key = (zone, first, last)
    if key in _clock_runs_cache:
        return _clock_runs_cache[key]
    start, end = first.toordinal(), last.toordinal()
    if CLOCK_FIRST <= first and last <= CLOCK_END and start < end:
        zone_clock_runs(zone)
        starts, every = _zone_runs_cache[zone]
        i = bisect.bisect_right(starts, start) - 1
        j = bisect.bisect_left(starts, end)
        runs = [(max(a, start), min(b, end), value) for a, b, value in every[i:j]]
    else:
        runs = _sampled_runs(zone, start, end)
    _clock_runs_cache[key] = runs
    return runs


_user_runs_cache = {}
# Two offsets in hours closer than this are one.
SAME_OFFSET = 1e-9
# A time below the legal standard lasting this many days or more is a
# winter, and the days between two such winters its summer (Ireland's and
# Namibia's winters last 140 days or more); a shorter one is an hour back
# within the standard time (Morocco's Ramadan: 35 to 42 days).
SHORTEST_WINTER = 90


def user_offset_runs(zone, first, last):
    """The offset a user enters beside the summer-time flag over the days
    [first, last), as runs (first ordinal, end ordinal, offset, local mean
    time or not); the offset is None for days marked "-00":
      - a day with summer time: the clock less one hour where the first day
        without summer time after it shows that offset (a zone that moved
        its standard offset on the day its summer time began: Amsterdam in
        1940, Santiago in 1927, Inuvik in 1979, whose summer time the
        database's reader sizes from the offset before the change);
        otherwise the clock less the summer time, where a day without
        summer time before or after shows that offset (Montevideo's half
        hour of 1942-43); otherwise the clock of the days without summer
        time around it; where the clock stands above that offset, by other
        than one hour (a summer time of two hours, of 20, 30 or 90
        minutes), the clock less one hour, so that the flag's hour gives
        the clock (Lord Howe 10:00 on its summers of +30 minutes, Britain
        +1 on its summers of +2);
      - a day with a negative summer time: the clock less an hour where a
        day without summer time before or after shows it (a summer time of
        an hour whose size the database's reader takes from the zone's
        offset before it: the German summer time of 1941-42 in the occupied
        USSR); otherwise its clock (a winter time below the legal standard
        time: Ireland's winter since 1971, Namibia's; Morocco's Ramadan
        hour back);
      - a day without summer time: its clock, except the days between two
        such winter times below it of SHORTEST_WINTER days or more
        (Ireland's summers), which take the winter clock; around shorter
        ones (Morocco's Ramadan) the days keep their clock."""
    key = (zone, first, last)
    if key in _user_runs_cache:
        return _user_runs_cache[key]
    margin = datetime.timedelta(days=400)
    clock = _clock_runs(zone, first - margin, last + margin)
    before = []                     # clock of the last earlier run without summer time
    seen = None
    for _, _, value in clock:
        before.append(seen)
        if value is not None and value[1] == 0:
            seen = value[0]
    after = [None] * len(clock)     # clock of the next later run without summer time
    seen = None
    for i in range(len(clock) - 1, -1, -1):
        after[i] = seen
        if clock[i][2] is not None and clock[i][2][1] == 0:
            seen = clock[i][2][0]
    values = [None] * len(clock)
    winter = [None] * len(clock)    # the standard offset of a winter time below it
    for i, (_, _, value) in enumerate(clock):
        if value is None:
            continue
        offset, dst, _ = value
        neighbours = [v for v in (after[i], before[i]) if v is not None]
        if dst < 0:
            if offset - 1 in neighbours:
                values[i] = offset - 1
            else:
                values[i] = offset
                start, end = clock[i][:2]
                # A run the window cuts counts as long: its days beyond
                # the margin are not looked at.
                if end - start >= SHORTEST_WINTER or i == 0 or i == len(clock) - 1:
                    winter[i] = offset - dst
        elif dst > 0:
            standard = offset - dst
            if after[i] is not None and abs(offset - 1 - after[i]) < SAME_OFFSET:
                # A summer time of an hour on the standard offset of the
                # days after it, whatever size the database's reader gives
                # it from the offset before (Amsterdam's 1:40 of 1940-42).
                values[i] = offset - 1
            elif standard in neighbours or not neighbours:
                values[i] = standard
            else:
                values[i] = before[i] if before[i] is not None else after[i]
            above = offset - values[i]
            if above > SAME_OFFSET and abs(above - 1) > SAME_OFFSET:
                # A summer time that is not one hour (Britain's two hours of
                # 1941-45, Lord Howe's half hour): the flag's hour on the
                # clock less one hour gives the clock.
                values[i] = offset - 1
        else:
            values[i] = offset
    inhabited = [i for i, (_, _, value) in enumerate(clock) if value is not None]
    for k in range(1, len(inhabited) - 1):
        i, earlier, later = inhabited[k], inhabited[k - 1], inhabited[k + 1]
        offset, dst, _ = clock[i][2]
        if dst == 0 and winter[earlier] == offset and winter[later] == offset:
            values[i] = values[later]
    low, high = first.toordinal(), last.toordinal()
    runs = []
    for (start, end, value), user in zip(clock, values):
        start, end = max(start, low), min(end, high)
        if start >= end:
            continue
        lmt = value is not None and value[2]
        if runs and runs[-1][2:] == (user, lmt):
            runs[-1] = (runs[-1][0], end, user, lmt)
        else:
            runs.append((start, end, user, lmt))
    _user_runs_cache[key] = runs
    return runs


def user_offsets(zone, first, last):
    """The offset a user enters (user_offset_runs) for each day of
    [first, last), None for days marked "-00"."""
    values = []
    for start, end, value, _ in user_offset_runs(zone, first, last):
        values += [value] * (end - start)
    return values


# A zone reviewed for a city: the zone to use and why.
ZoneReview = collections.namedtuple('ZoneReview', 'zone reason')

# The days on which two zones are compared.
ZONE_CHECK_FIRST = D(1924, 5, 1)
ZONE_CHECK_END = D(2038, 1, 1)


def _zones_differ(first, second):
    """Whether two zones give another offset a user enters on some day of
    ZONE_CHECK_FIRST..ZONE_CHECK_END."""
    if first == second:
        return False
    key = (first, second) if first < second else (second, first)
    if key not in _zones_differ_cache:
        a = user_offsets(first, ZONE_CHECK_FIRST, ZONE_CHECK_END)
        b = user_offsets(second, ZONE_CHECK_FIRST, ZONE_CHECK_END)
        _zones_differ_cache[key] = any(x is not None and y is not None and x != y
                                       for x, y in zip(a, b))
    return _zones_differ_cache[key]


_zones_differ_cache = {}


# A span of days on which two clocks differ that is this long or shorter is
# an edge of a change both made, not a clock of its own: the database moves
# one at midnight and the other after local noon, and the day in between
# counts on either side.
EDGE_DAYS = 1


def clock_days_apart(first, second, start, end, aside=()):
    """Spans (first ordinal, end ordinal) of the days [start, end) on which
    the clocks of two zones at local noon (UTC offset, summer time included)
    differ, days marked "-00" in either and the days of aside (spans of
    ordinals) not compared, spans of EDGE_DAYS or fewer left out."""
    a = _clock_runs(first, start, end)
    b = _clock_runs(second, start, end)
    cuts = sorted({run[0] for run in a} | {run[0] for run in b} |
                  {day for span in aside for day in span} | {end.toordinal()})
    cuts = [day for day in cuts if start.toordinal() <= day <= end.toordinal()]
    apart = []
    i = j = 0
    for low, high in zip(cuts, cuts[1:]):
        while a[i][1] <= low:
            i += 1
        while b[j][1] <= low:
            j += 1
        x, y = a[i][2], b[j][2]
        if x is None or y is None or abs(x[0] - y[0]) < SAME_OFFSET or \
                any(p <= low < q for p, q in aside):
            continue
        if apart and apart[-1][1] == low:
            apart[-1] = (apart[-1][0], high)
        else:
            apart.append((low, high))
    return [(low, high) for low, high in apart if high - low > EDGE_DAYS]


def clocks_differ(first, second):
    """Whether two zones give another offset a user enters, or another
    clock, summer time included, on some day of ZONE_CHECK_FIRST..
    ZONE_CHECK_END (spans of EDGE_DAYS aside): a city in one whose
    namesake lies in the other would send a user to another clock's
    summers."""
    if first == second:
        return False
    key = (first, second) if first < second else (second, first)
    if key not in _clocks_differ_cache:
        _clocks_differ_cache[key] = _zones_differ(first, second) or bool(
            clock_days_apart(first, second, ZONE_CHECK_FIRST, ZONE_CHECK_END))
    return _clocks_differ_cache[key]


_clocks_differ_cache = {}
