#!/usr/bin/python3
"""Builds the time-change notes from the time-zone database: the seven region
files (sng.gmt, europa.gmt, namerica.gmt, samerica.gmt, africa.gmt, azia.gmt,
austral.gmt) and the overview Times.txt.

The countries, their Russian names, their regions and the zones of their
cities come from the same sources as the city atlases (the atlas tool's
modules: the gazetteer and GeoNames); the clock of each zone from /usr/share/zoneinfo
through Python's zoneinfo.

Notes file: CP1251 text, CR LF line ends, lines of at most 70 characters,
the most the notes window shows whole beside its scroll bar (a rule row of
the summers keeps its dates and times on one line, its size may go to the
next).
  "*" + the country's name as the place lists give it (atlas_write.list_name:
  "США", not "США (Гонолулу)") opens its section; the lines up to the next "*"
  are its body: for each zone of the country (the main place of the zone
  named where a country has several) the standard offsets by period and the
  summer time year by year, runs of years under one rule joined ("1996-2010"
  or "с 1996" for a rule still in force). The standard offset of a day is
  the one the atlases give it, the offset a user enters beside the
  summer-time flag (atlas_zones.user_offset_runs), a period dated by the
  first day whose local noon it holds; summer time is listed on exactly the
  days whose clock stands above it, by what it stands above it. On the days
  of a summer time that is not one hour, where the atlases give the clock
  less the flag's hour, the standard offset is the database's own (the
  STDOFF of its source, read by tzdata_source), so that the summer keeps its
  size (Lord Howe's +30 minutes on +10:30, Britain's +2 hours on GMT); a
  sentence after the zone's summers says what the atlases give on those
  days, as an offset and as the zone field shows it, that the flag is
  ticked, and, for the hours before a change on the day of a change, the
  flag, the value to step the zone field to and, where the arrows' half
  hours cannot reach the day before's offset, by how much to move the
  time entered (odd_summer_lines). A zone of
  the reviewed table BACK_SPELLS lists apart the spells in which its clocks
  go back below its standard time (Morocco's Ramadan), year by year.

Times.txt (lines of at most 80 characters, as Notepad shows it): the day
it stands for in its title, the same countries by region, one line each with the standard
offset of today (three zones of a country, and any other whose offset is no
whole or half hour or whose summer of this year is not one hour; "летнее
время не действует с" the year after the last summer day), then a line of
today's rules: the summer time of this year as a rule of the notes where the
run of years that keeps it began before this year, else this year's dates and
a pointer to the region's notes; this year's spells of BACK_SPELLS likewise.
A line is never broken before a time, nor within the day of a rule.

Usage: make_time_notes.py [--out DIR] [--countries ISO,ISO,...] [--today YYYY-MM-DD]
  --today: the day Times.txt stands for (today's date by default).
"""

import argparse
import bisect
import calendar
import datetime
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import atlas_common  # noqa: E402
import atlas_tables  # noqa: E402
import atlas_gazetteer  # noqa: E402
import atlas_lines  # noqa: E402
import atlas_names  # noqa: E402
import atlas_periods  # noqa: E402
import atlas_sources  # noqa: E402
import atlas_text  # noqa: E402
import atlas_zones  # noqa: E402
import atlas_write  # noqa: E402
import tzdata_source  # noqa: E402
from zoneinfo import ZoneInfo  # noqa: E402

UTC = datetime.timezone.utc
FIRST_YEAR = 1900
# The database writes explicit rules up to 2037; a run reaching it is a rule
# still in force.
LAST_YEAR = 2037
LINE_END = b'\r\n'
# The notes window shows 71 characters of "Courier" of 16 pixels, 70 beside
# its scroll bar; Notepad shows Times.txt.
LINE_WIDTH = 70
OVERVIEW_WIDTH = 80

NOTES_FILES = [('sng.wdt', 'sng.gmt', 'СНГ и Россия'),
               ('europa.wdt', 'europa.gmt', 'Европа'),
               ('namerica.wdt', 'namerica.gmt', 'Северная и Центральная Америка'),
               ('samerica.wdt', 'samerica.gmt', 'Южная Америка'),
               ('africa.wdt', 'africa.gmt', 'Африка'),
               ('azia.wdt', 'azia.gmt', 'Азия'),
               ('austral.wdt', 'austral.gmt', 'Австралия и Океания')]

MONTHS_GENITIVE = ['января', 'февраля', 'марта', 'апреля', 'мая', 'июня', 'июля',
                   'августа', 'сентября', 'октября', 'ноября', 'декабря']
WEEKDAYS = ['пн', 'вт', 'ср', 'чт', 'пт', 'сб', 'вс']


# ---------------------------------------------------------------- the clock

_zones = {}


def clock(zone, moment):
    """(UTC offset in minutes, summer part in minutes, abbreviation) at a UTC
    moment."""
    if zone not in _zones:
        _zones[zone] = ZoneInfo(zone)
    local = moment.astimezone(_zones[zone])
    dst = local.dst() or datetime.timedelta(0)
    return (round(local.utcoffset().total_seconds() / 60), round(dst.total_seconds() / 60),
            local.tzname())


def _same_clock(a, b):
    """Two clocks alike: the same UTC offset and summer part to the minute,
    and both the local mean time or neither (Niue's mean time of -11:19:40
    gave way to a standard -11:20)."""
    return a[:2] == b[:2] and (a[2] == 'LMT') == (b[2] == 'LMT')


_changes = {}
_first_states = {}


def changes(zone):
    """[(UTC moment, clock before, clock after)] from 1900 to the end of
    LAST_YEAR + 1, each moment found to the minute, a clock being (UTC
    offset, summer part, abbreviation) in minutes. The summer part is what
    the clock stands above the offset a user enters beside the summer-time
    flag, as the atlases give it, or above the source's standard offset in
    a summer time that is not one hour (user_state): Ireland's winter clock
    is its standard time and the rest of the year summer time, Amsterdam's
    +2 of 1940-42 is summer time on +1, Lord Howe's +11 of its summers is
    half an hour on +10:30."""
    if zone not in _changes:
        raw = _raw_changes(zone)
        moments = [moment for moment, _, _ in raw] + [None]
        start = datetime.datetime(FIRST_YEAR, 1, 1, tzinfo=UTC)
        before = user_state(zone, start, clock(zone, start), moments[0])
        _first_states[zone] = before
        out = []
        for k, (moment, raw_before, after) in enumerate(raw):
            state = user_state(zone, moment, after, moments[k + 1], held_offset(raw_before))
            if not _same_clock(state, before):
                out.append((moment, before, state))
                before = state
        _changes[zone] = out
    return _changes[zone]


def first_state(zone):
    """The clock of 1900, the one changes starts from."""
    changes(zone)
    return _first_states[zone]


# The days whose offset a user enters are looked up (the atlases' rule).
USER_FIRST = datetime.date(FIRST_YEAR - 1, 12, 1)
USER_END = datetime.date(LAST_YEAR + 2, 1, 1)
_user_runs = {}


def user_minutes(zone, day):
    """The offset a user enters beside the summer-time flag on the day
    (atlas_zones.user_offset_runs, the atlases' rule) in minutes; None for a
    day marked "-00"."""
    if zone not in _user_runs:
        runs = atlas_zones.user_offset_runs(zone, USER_FIRST, USER_END)
        _user_runs[zone] = ([run[0] for run in runs], runs)
    starts, runs = _user_runs[zone]
    i = bisect.bisect_right(starts, day.toordinal()) - 1
    if i < 0 or day.toordinal() >= runs[i][1] or runs[i][2] is None:
        return None
    return round(runs[i][2] * 60)


_source_runs = {}
HOUR_MINUTES = 60


def source_minutes(zone, day):
    """(STDOFF, SAVE) in minutes of the zone line in force at local noon of
    the day, by the database's source."""
    if zone not in _source_runs:
        runs = tzdata_source.default_source().day_runs(zone, USER_FIRST, USER_END)
        _source_runs[zone] = ([run[0] for run in runs], runs)
    starts, runs = _source_runs[zone]
    run = runs[max(bisect.bisect_right(starts, day.toordinal()) - 1, 0)]
    return round(run[2] / 60), round(run[3] / 60)


def standard_minutes(zone, day):
    """The standard offset of the day in minutes: the one a user enters
    (user_minutes), except on a day of a summer time that is not one hour
    on which the atlases give the clock less the flag's hour: there the
    source's STDOFF (Lord Howe's +10:30 under its summers of +30 minutes,
    on which the atlases give +10:00). None for a day marked "-00"."""
    entered = user_minutes(zone, day)
    if entered is None:
        return None
    stdoff, save = source_minutes(zone, day)
    if 0 < save != HOUR_MINUTES and entered == stdoff + save - HOUR_MINUTES:
        return stdoff
    return entered


def held_offset(state):
    """The offset of a clock (offset, ..., abbreviation), None for days
    marked "-00", whose noons no one's clock held."""
    return None if state[2] == '-00' else state[0]


def noon_day(moment, offset, offset_before=None):
    """The first day whose local noon, on a clock of the offset (minutes),
    comes at or after the UTC moment; where the clock before (offset_before)
    held that day's noon already, a minute or more before the moment (found
    to the minute), the clock being put back past it (Kwajalein's 23 hours
    of 1969), the day after."""
    local = moment + datetime.timedelta(minutes=offset)
    day = local.date()
    if local.time() > datetime.time(12):
        day += datetime.timedelta(days=1)
    if offset_before is not None and datetime.datetime(
            day.year, day.month, day.day, 12, tzinfo=UTC) - \
            datetime.timedelta(minutes=offset_before) < moment - datetime.timedelta(minutes=1):
        day += datetime.timedelta(days=1)
    return day


def user_state(zone, moment, state, until, offset_before=None):
    """A clock that stands from the UTC moment until the next change (None:
    for good) with its summer part taken as what it stands above the
    standard offset (standard_minutes: the offset a user enters, the
    source's STDOFF in a summer time that is not one hour) on the first day
    whose local noon it holds (noon_day; the clock before it offset_before,
    minutes); the database's own summer part where it holds no noon or the
    day is marked "-00"."""
    offset, dst, name = state
    day = noon_day(moment, offset, offset_before)
    noon = datetime.datetime(day.year, day.month, day.day, 12, tzinfo=UTC) - \
        datetime.timedelta(minutes=offset)
    standard = None
    if until is None or noon < until:
        standard = standard_minutes(zone, day)
    if standard is None:
        standard = offset - dst
    return (offset, offset - standard, name)


def _file_transitions(zone):
    """(UTC moments in seconds of the transitions the zone's compiled file
    writes, whether its clock stays as it is after the last of them), as the
    standard library's own reader of the file gives them; past the last one
    the file's closing rule holds, which may change the clock every year.
    None where this Python's library does not give them (atlas_zones.zone_file)."""
    table = atlas_zones.zone_file(zone)
    if table is None:
        return None
    return table.utc, table.after is not None


def _raw_changes(zone):
    """[(UTC moment, clock before, clock after)]: the clock looked at day by
    day from 1900 to the end of LAST_YEAR + 1, each change found to the
    minute. Up to the last transition the zone's file writes, the clock
    changes only at those, and after it only where the file's closing rule
    changes it: the days between are passed over, which finds the same
    changes as looking at each."""
    out = []
    one_day = datetime.timedelta(days=1)
    t = datetime.datetime(FIRST_YEAR, 1, 1, tzinfo=UTC)
    end = datetime.datetime(LAST_YEAR + 2, 1, 1, tzinfo=UTC)
    transitions, fixed = _file_transitions(zone) or ([], False)
    before = clock(zone, t)
    while t < end:
        now = t.timestamp()
        k = bisect.bisect_right(transitions, now)
        if k == len(transitions) and fixed:
            break
        if k < len(transitions):
            # The clock of t holds until the next transition: on to the last
            # day before it, as the look at each day would come.
            t += one_day * (math.ceil((transitions[k] - now) / 86400) - 1)
            if t >= end:
                break
        nxt = t + one_day
        after = clock(zone, nxt)
        if after != before and not _same_clock(after, before):
            lo, hi = t, nxt
            while hi - lo > datetime.timedelta(minutes=1):
                mid = lo + (hi - lo) / 2
                if _same_clock(clock(zone, mid), before):
                    lo = mid
                else:
                    hi = mid
            middle = clock(zone, hi)
            out.append((hi, before, middle))
            # Two changes within a day: go on from the found one.
            before = middle
            t = hi
            continue
        before = after
        t = nxt
    return out


def wall(moment, offset_minutes):
    """Local wall clock of a UTC moment under an offset; a change at
    midnight reads as 24:00 of the day before when it ends a period."""
    return moment + datetime.timedelta(minutes=offset_minutes)


def format_offset(minutes):
    sign = '+' if minutes >= 0 else '-'
    minutes = abs(minutes)
    return 'GMT%s%02d:%02d' % (sign, minutes // 60, minutes % 60)


# A blank at which encode_lines never breaks a line ("+1 ч", "след. г."
# stay whole); it is written as a blank.
FIXED_BLANK = '\u00a0'


# "the next year" after an end date, which a line never breaks.
NEXT_YEAR = 'след.' + FIXED_BLANK + 'г.'
# The person entry's choice, named as it reads there and never broken.
SUMMER_CHOICE = '"Летнее' + FIXED_BLANK + 'время"'


def format_save(minutes):
    if minutes % 60 == 0:
        return '%+d' % (minutes // 60) + FIXED_BLANK + 'ч'
    return '%+d' % minutes + FIXED_BLANK + 'мин'


# ---------------------------------------------------------------- periods

# Zones whose clocks go back below their standard time for spells shorter
# than a winter, listed apart from the standard periods: {zone: when, as
# the notes say it}.
BACK_SPELLS = {row.zone: row.when for row in atlas_tables.load('back_spells')}


def standard_periods(zone):
    """[(first UTC moment or None, standard offset in minutes, abbreviation,
    first day or None)]: the standard clock (summer part left out), when
    each began and the first day whose local noon it holds, as the atlases
    count a day; the spells of back_spells left out."""
    return _standard_and_back(zone)[0]


def back_spells(zone):
    """[(start wall clock, end wall clock, minutes back, clock in minutes)]
    of a zone of BACK_SPELLS: the spells, shorter than a winter
    (atlas_zones.SHORTEST_WINTER), in which the clocks stood below the
    standard time before and after them, which the database writes as a
    negative summer time (Morocco's Ramadan). Each reads on the clock before
    its change, as a summer time does. A zone the table does not name that
    has more than one such spell stops the tool."""
    return _standard_and_back(zone)[1]


_standard_cache = {}


def _standard_and_back(zone):
    if zone in _standard_cache:
        return _standard_cache[zone]
    off, dst, name = first_state(zone)
    periods = [(None, off - dst, name, None)]
    for moment, before, after in changes(zone):
        standard = after[0] - after[1]
        if standard != periods[-1][1] or (after[2] == 'LMT') != (periods[-1][2] == 'LMT'):
            periods.append((moment, standard, after[2], noon_day(moment, after[0], held_offset(before))))
    periods = [p for p in periods if p[2] != '-00' or p is periods[-1]]
    kept, back = [], []
    minute = datetime.timedelta(minutes=1)
    k = 0
    while k < len(periods):
        moment, standard = periods[k][:2]
        if kept and k + 1 < len(periods) and standard < kept[-1][1] and \
                periods[k + 1][1] == kept[-1][1] and clock(zone, moment)[1] < 0 and \
                periods[k + 1][0] - moment < datetime.timedelta(days=atlas_zones.SHORTEST_WINTER):
            end = periods[k + 1][0]
            back.append((wall(moment, clock(zone, moment - minute)[0]),
                         wall(end, clock(zone, end - minute)[0]), kept[-1][1] - standard, standard))
            k += 2
            continue
        kept.append(periods[k])
        k += 1
    back = [spell for spell in back if spell[0].year <= LAST_YEAR]
    if zone not in BACK_SPELLS:
        if len(back) > 1:
            raise SystemExit('%s: the clocks go back below the standard time %d times '
                             '(from %s); say when in tables/back_spells.tsv'
                             % (zone, len(back), back[0][0].strftime('%d.%m.%Y')))
        kept, back = periods, []
    _standard_cache[zone] = (kept, back)
    return kept, back


def summer_spells(zone):
    """[(start wall clock, end wall clock, save minutes)] of the summer times
    (an open end at LAST_YEAR is None). The start reads on the clock before
    the change, the end on the summer clock."""
    spells = []
    current = None
    for moment, before, after in changes(zone):
        if before[1] == 0 and after[1] != 0:
            current = [wall(moment, before[0]), None, after[1]]
        elif before[1] != 0 and after[1] == 0 and current is not None:
            current[1] = wall(moment, before[0])
            spells.append(tuple(current))
            current = None
        elif before[1] != 0 and after[1] != 0 and current is not None and after[1] != current[2]:
            # The summer part changes (double summer time): a new spell.
            current[1] = wall(moment, before[0])
            spells.append(tuple(current))
            current = [wall(moment, before[0]), None, after[1]]
    if current is not None:
        spells.append((current[0], None, current[2]))
    return [spell for spell in spells if spell[0].year <= LAST_YEAR]


def day_rules(day):
    """The ways of naming a date that a yearly rule may keep: the fixed date,
    the n-th weekday of the month, the last weekday of the month, a weekday
    before the last Sunday ("пт перед посл. вс марта": the Friday on or
    after 23 March; "сб перед посл. вс октября": midnight before the last
    Sunday), a Sunday as the day after the n-th Saturday ("вс после 1-й сб
    сентября": the Sunday on or after 2 September)."""
    weekday = day.weekday()
    month_end = calendar.monthrange(day.year, day.month)[1]
    rules = {('date', day.month, day.day)}
    n = (day.day - 1) // 7 + 1
    rules.add(('nth', day.month, weekday, n))
    if day.day + 7 > month_end:
        rules.add(('last', day.month, weekday))
    if weekday != SUNDAY:
        # the next Sunday after the day: the last of the month
        sunday = day.day + SUNDAY - weekday
        if sunday <= month_end < sunday + 7:
            rules.add(('before_last_sunday', day.month, weekday))
    elif day.day > 1:
        rules.add(('day_after_nth', day.month, weekday, (day.day - 2) // 7 + 1))
    return rules


SUNDAY = 6
# The genitive of an ordinal before each weekday ("1-й сб", "1-го вс").
ORDINAL_GENITIVE = ['го', 'го', 'й', 'го', 'й', 'й', 'го']


def rule_text(rule):
    """The day of a yearly rule in words, which a line never breaks ("сб
    перед посл. вс октября" stays whole with its time)."""
    return _rule_words(rule).replace(' ', FIXED_BLANK)


def _rule_words(rule):
    month = MONTHS_GENITIVE[rule[1] - 1]
    if rule[0] == 'date':
        return '%02d.%02d' % (rule[2], rule[1])
    if rule[0] == 'nth':
        return '%d-е %s %s' % (rule[3], WEEKDAYS[rule[2]], month)
    if rule[0] == 'before_last_sunday':
        return '%s перед посл. вс %s' % (WEEKDAYS[rule[2]], month)
    if rule[0] == 'day_after_nth':
        before = (rule[2] - 1) % 7
        return '%s после %d-%s %s %s' % (WEEKDAYS[rule[2]], rule[3], ORDINAL_GENITIVE[before],
                                        WEEKDAYS[before], month)
    return 'посл. %s %s' % (WEEKDAYS[rule[2]], month)


def rule_preference(rule):
    # A weekday rule names a yearly rule better than the date it fell on,
    # the plainer the better.
    return {'last': 0, 'nth': 1, 'before_last_sunday': 2, 'day_after_nth': 3, 'date': 4}[rule[0]]


def time_text(moment):
    return '%02d:%02d' % (moment.hour, moment.minute)


def spell_key(spell):
    """Candidates of one spell: (start rules, start time, end rules, end
    time, end in the next year, save)."""
    start, end, save = spell
    if end is None:
        return (day_rules(start.date()), time_text(start), None, None, False, save)
    # An end at midnight reads as 24:00 of the day before.
    end_day, end_time = end.date(), time_text(end)
    if end_time == '00:00':
        end_day -= datetime.timedelta(days=1)
        end_time = '24:00'
    return (day_rules(start.date()), time_text(start), day_rules(end_day), end_time,
            end_day.year != start.year, save)


def summer_entries(spells):
    """(years label, rule text, save minutes, first year, last year) of the
    summer times: consecutive years whose single spell keeps one rule are
    joined; a run reaching LAST_YEAR is a rule still in force ("с 1996")."""
    by_year = {}
    for spell in spells:
        by_year.setdefault(spell[0].year, []).append(spell)
    entries = []
    years = sorted(by_year)
    i = 0
    while i < len(years):
        year = years[i]
        group = by_year[year]
        if len(group) != 1:
            entries += [single_spell_entry(spell) for spell in group]
            i += 1
            continue
        key = spell_key(group[0])
        starts, ends = set(key[0]), set(key[2]) if key[2] is not None else None
        last = year
        j = i + 1
        while ends is not None and j < len(years) and years[j] == last + 1 and len(by_year[years[j]]) == 1:
            other = spell_key(by_year[years[j]][0])
            if other[1] != key[1] or other[3] != key[3] or other[4] != key[4] or other[5] != key[5]:
                break
            if other[2] is None or not starts & other[0] or not ends & other[2]:
                break
            starts, ends = starts & other[0], ends & other[2]
            last = years[j]
            j += 1
        if last == year:
            entries.append(single_spell_entry(group[0]))
        else:
            label = ('с %d' % year) if last >= LAST_YEAR else '%d-%d' % (year, last)
            text = (rule_text(min(starts, key=rule_preference)) + ' ' + key[1] + ' - ' +
                    rule_text(min(ends, key=rule_preference)) + ' ' + key[3])
            if key[4]:
                text += ' ' + NEXT_YEAR
            entries.append((label, text, key[5], year, last))
        i = j
    return entries


def single_spell_entry(spell):
    """The entry of summer_entries of one spell, its dates written out."""
    key = spell_key(spell)
    start, end, save = spell
    if end is None:
        return ('с %d' % start.year, start.strftime('%d.%m.%Y') + ' ' + key[1], save,
                start.year, LAST_YEAR)
    end_day = end.date() - (datetime.timedelta(days=1) if key[3] == '24:00' else datetime.timedelta(0))
    if end_day.year - start.year > 1:
        # A summer time kept through several years (war time).
        return ('%d-%d' % (start.year, end_day.year),
                start.strftime('%d.%m.%Y') + ' ' + key[1] + ' - ' + end_day.strftime('%d.%m.%Y') + ' ' + key[3],
                save, start.year, end_day.year)
    text = start.strftime('%d.%m') + ' ' + key[1] + ' - ' + end_day.strftime('%d.%m') + ' ' + key[3]
    if end_day.year != start.year:
        text += ' ' + NEXT_YEAR
    return (str(start.year), text, save, start.year, start.year)


def whole(text):
    """The text as one piece that encode_lines never breaks."""
    return text.replace(' ', FIXED_BLANK)


def rule_row(label, text):
    """A row of the years and the dates: each date with its time, the start
    with the years, on one line; the end goes on the next line only where
    the row has no room for it ("вс после 3-й сб марта 02:00 - вс после 4-й
    сб октября 03:00")."""
    start, _, end = text.partition(' - ')
    row = '   ' + whole(label.ljust(10) + ' ' + start)
    return row + (FIXED_BLANK + '- ' + whole(end) if end else '')


def summer_lines(spells):
    """The rows of the summers (rule_row), each with its size after the
    dates, on the next line where the line has no room for it."""
    return [rule_row(label, text) + '  (' + format_save(save) + ')'
            for label, text, save, _, _ in summer_entries(spells)]


def back_lines(zone, periods, spells, back):
    """The lines of a zone's spells of back_spells: what the clock stands at
    and when, then the spells year by year."""
    first = back[0][0]
    base = [p for p in periods if p[3] is None or p[3] <= first.date()][-1]
    since = ' с %s' % base[3].strftime('%d.%m.%Y') if base[3] is not None else ''
    summer = any(spell[0] >= first for spell in spells)
    lines = [' Часы%s стоят на %s%s, %s - на %s (перевод - по часам до него; на будущие '
             'годы - прогноз базы часовых поясов):' % (
                 since, format_offset(base[1]), '' if summer else ' без летнего времени',
                 BACK_SPELLS[zone], format_offset(back[0][3]))]
    for start, end, _, _ in back:
        label, text, _, _, _ = single_spell_entry((start, end, 0))
        lines.append(rule_row(label, text))
    return lines


def period_lines(periods):
    lines = []
    for k, (moment, standard, name, day) in enumerate(periods):
        note = ' (местное среднее время)' if name == 'LMT' else ''
        if moment is None:
            if len(periods) == 1:
                lines.append('   ' + 'с 1900'.ljust(16) + format_offset(standard) + note)
            else:
                lines.append('   ' + ('до ' + periods[1][3].strftime('%d.%m.%Y')).ljust(16) +
                             format_offset(standard) + note)
        else:
            lines.append('   ' + ('с ' + day.strftime('%d.%m.%Y')).ljust(16) +
                         format_offset(standard) + note)
    return lines


_odd_cache = {}


def odd_summers(zone):
    """[(first day, last day or None, summer minutes, offset the atlases
    give in minutes)] of the clocks of a summer time that is not one hour
    on whose days, from the first day of the atlases' dated periods
    (1924-05-01) on, the atlases give the clock less the flag's hour (where
    standard_minutes takes the source's STDOFF), by the days whose local
    noon each holds (the last None for a clock kept past LAST_YEAR); the
    days the atlases leave to their zone fields (a short change) aside."""
    if zone in _odd_cache:
        return _odd_cache[zone]
    short = [(first, last) for (name, first, last) in atlas_periods.SHORT_CHANGES
             if name == zone]
    found = []
    found_changes = changes(zone)
    for k, (moment, before, after) in enumerate(found_changes):
        offset, summer = after[0], after[1]
        if summer <= 0 or summer == HOUR_MINUTES:
            continue
        day = max(noon_day(moment, offset, held_offset(before)), atlas_zones.REGION_FIRST_START)
        end = None
        if k + 1 < len(found_changes):
            following = found_changes[k + 1]
            end = noon_day(following[0], following[2][0], held_offset(after))
        if end is not None and day >= end or any(a <= day <= b for a, b in short):
            continue
        if user_minutes(zone, day) == offset - HOUR_MINUTES != standard_minutes(zone, day):
            last = None if end is None or end.year > LAST_YEAR else end - datetime.timedelta(days=1)
            found.append((day, last, summer, offset - HOUR_MINUTES))
    _odd_cache[zone] = found
    return found


def _years_words(years):
    """"1924-1941 гг.", "1944 г.", "1924-1939, 1941 гг."."""
    runs = []
    for year in sorted(set(years)):
        if runs and runs[-1][1] == year - 1:
            runs[-1][1] = year
        else:
            runs.append([year, year])
    text = ', '.join('%d' % a if a == b else '%d-%d' % (a, b) for a, b in runs)
    return text + FIXED_BLANK + ('г.' if len(runs) == 1 and runs[0][0] == runs[0][1] else 'гг.')


def _years_text(first, last):
    """"(с 1985 г.)" for a summer kept past LAST_YEAR (last None),
    "(1941-1947 гг.)", "(1942 г.)"."""
    if last is None:
        return '(с %d%sг.)' % (first, FIXED_BLANK)
    return '(%s)' % _years_words(range(first, last + 1))


def _distinct(values):
    return list(dict.fromkeys(values))


def field_text(hours):
    """The text the place window's zone field shows for an offset in hours:
    one decimal, two where one does not hold it ("5.75"), at most four
    characters ("-10." for -10); None where four characters do not hold it
    (-10.5), which the window replaces by the nearest it holds, telling the
    user how to move the time."""
    def text_of(decimals):
        text = '%.*f' % (decimals, hours)
        return text[1:] if text in ('-0.0', '-0.00') else text

    def holds(text):
        return abs(float(text) - hours) < 1e-9
    text = text_of(1)
    if not holds(text) and len(text_of(2)) <= 4 and holds(text_of(2)):
        text = text_of(2)
    text = text[:4]
    return text if holds(text) else None


def written_hours(minutes):
    """An offset in minutes in hours as the atlases write it (four
    characters, or five where four miss it by more than three minutes)."""
    return float(atlas_lines.format_offset(minutes / 60.0))


def atlas_hours(zone, day):
    """The offset of the day in hours as the atlases write it."""
    return written_hours(user_minutes(zone, day))


def _odd_words(odd):
    """The sizes ("+30 мин"), the offsets the atlases give ("GMT+10:00")
    and the zone field's texts of them ("10.0", None where four characters
    do not hold it) of the odd_summers entries `odd`, each once."""
    sizes = ', '.join(format_save(size) for size in sorted(_distinct(entry[2] for entry in odd)))
    values = _distinct(entry[3] for entry in odd)
    offsets = ', '.join(format_offset(value) for value in values)
    fields = [field_text(written_hours(value)) for value in values]
    return sizes, offsets, fields


def _fields_words(fields):
    """What the zone field shows of the offsets the atlases give on the
    days of a summer time that is not one hour."""
    held = [text for text in fields if text is not None]
    if not held:
        return ('поле пояса не вмещает его: окно выбора города поставит ближайшее значение '
                'и скажет, на сколько сдвинуть время рождения')
    words = 'в поле пояса ' + ', '.join(text or 'не вмещается' for text in fields)
    if len(held) < len(fields):
        words += ('; где не вмещается, окно выбора города поставит ближайшее значение и '
                  'скажет, на сколько сдвинуть время рождения')
    return words


# The largest number of half-hour steps looked at from the zone a day's
# offset fills in.
MOST_STEPS = 6


def change_days(zone):
    """[(first year of the summer, start, summer before, clock before in
    minutes, zone field's hours of the day, of the day before)] of the days
    of a change to or from a summer time that is not one hour (odd_summers)
    on which the clocks moved after the day began: the atlases count a day
    by its local noon and give it the offset after the change, while the
    hours before it kept the day before's clock. start: the day the summer
    begins (else ends); summer before: the minutes by which the clock before
    the change stood above the standard offset (the flag ticked for those
    hours where it did). Where the clock jumped forward in the evening to a
    time of that day, the hours after the change would take the next day's
    offset, which these notes do not word: the tool stops. So it does where
    four characters do not hold the offsets of such a day."""
    odd = odd_summers(zone)
    firsts = {entry[0]: entry[0].year for entry in odd}
    ends = {entry[1] + datetime.timedelta(days=1): entry[0].year for entry in odd
            if entry[1] is not None}
    found = []
    for moment, before, after in changes(zone):
        day = noon_day(moment, after[0], held_offset(before))
        if day not in firsts and day not in ends:
            continue
        # found to the minute
        moment = moment.replace(second=0, microsecond=0)
        clock_before, clock_after = wall(moment, before[0]), wall(moment, after[0])
        if clock_before.date() < day and clock_before < clock_after and \
                clock_after.date() < day:
            raise SystemExit('%s: the clocks moved at %s, in the evening before the day %s, whose '
                             'offset the hours after it take: no words for it' % (
                                 zone, clock_before.strftime('%d.%m.%Y %H:%M'), day))
        if clock_before.date() != day or clock_before.time() == datetime.time(0):
            continue
        hours, hours_before = atlas_hours(zone, day), atlas_hours(zone, day - datetime.timedelta(days=1))
        if field_text(hours) is None or field_text(hours_before) is None:
            raise SystemExit('%s: on %s the zone field does not hold the offsets %g, %g' % (
                zone, day, hours_before, hours))
        start = day in firsts
        found.append((firsts[day] if start else ends[day], start, max(before[1], 0), before[0],
                      hours, hours_before))
    return found


def change_step(hours, hours_before, summer_before, clock_before):
    """(zone field value, minutes the time is entered later, less if
    negative) that give a birth before the change on a change day
    (change_days; summer_before in minutes) the clock before it, with the
    flag ticked where the clock had summer time, by the half-hour steps of
    the zone arrows from the day's offset: the day before's offset where
    the steps reach it; else the value nearest to the clock before, the time
    moved by what it misses."""
    values = [hours + 0.5 * k for k in sorted(range(-MOST_STEPS, MOST_STEPS + 1), key=abs)]
    if any(abs(value - hours_before) < 1e-9 for value in values):
        return hours_before, 0
    values = [value for value in values if field_text(value) is not None]
    flag = HOUR_MINUTES if summer_before > 0 else 0

    def missed(value):
        return round(value * 60) + flag - clock_before
    value = min(values, key=lambda value: abs(missed(value)))
    return value, missed(value)


def change_day_words(zone):
    """What to do for a birth before the change on a day of a change to or
    from a summer time that is not one hour (change_days): the flag as the
    clock before the change had summer time or not, the zone stepped to the
    day before's offset, or, where the arrows' half hours cannot reach it
    (Ghana's summers of 20 minutes, which changed at 02:00), to the value
    change_step gives and the time entered that much later or earlier."""
    days = change_days(zone)
    if not days:
        return ('Часы на такое время и обратно переводили в полночь: весь день перевода идет '
                'по одному времени.')
    units, kept = {}, {}
    for year, start, summer_before, clock_before, hours, hours_before in days:
        value, minutes = change_step(hours, hours_before, summer_before, clock_before)
        if not start and summer_before <= 0:
            raise SystemExit('%s: a summer time that is not one hour ended in %d from no summer '
                             'time' % (zone, year))
        # Where the time is moved, the words name the offsets the arrows
        # do not join.
        case = (field_text(value), minutes, field_text(hours) if minutes else None,
                field_text(hours_before) if minutes else None)
        unit = (not start, summer_before > 0, summer_before if start else 0)
        units.setdefault(unit, {}).setdefault(case, []).append(year)
        # the day's offset is the one to enter already
        kept[unit] = kept.get(unit, True) and abs(value - hours) < 1e-9
    sentences = ['День перевода часов атлас считает по времени после перевода. Для рождения в '
                 'этот день до перевода поставьте кнопочками около времени разницу с Гринвичем '
                 'предыдущего дня.']
    for (end, summer, size), cases in sorted(units.items()):
        when = 'В день его конца' if end else 'В день начала такого летнего времени'
        if not summer:
            flag = 'не отмечайте %s (до перевода его еще не было)' % SUMMER_CHOICE
        elif end:
            flag = 'отметьте %s (до перевода оно еще действовало)' % SUMMER_CHOICE
        else:
            flag = 'отметьте %s (до перевода уже действовало летнее время %s)' % (
                SUMMER_CHOICE, format_save(size))
        several = len(cases) > 1
        reached = [(years, case) for case, years in cases.items() if case[1] == 0]
        missed = [(years, case) for case, years in cases.items() if case[1] != 0]
        parts = []
        for years, (value, _, _, _) in sorted(reached):
            parts.append(('в %s %s' % (_years_words(years), value)) if several else value)
        for years, (value, minutes, given, before) in sorted(missed):
            later = '%d' % abs(minutes) + FIXED_BLANK + 'мин ' + ('позже' if minutes > 0 else 'раньше')
            if several:
                parts.append('%sв %s, когда кнопочки от %s до %s не доходят, %s и введите время '
                             'рождения на %s' % ('а ' if parts else '', _years_words(years),
                                                 given, before, value, later))
            else:
                parts.append('%s, а время рождения введите на %s: кнопочки от %s до %s не '
                             'доходят' % (value, later, given, before))
        verb = 'оставьте' if kept[(end, summer, size)] else 'поставьте'
        sentences.append('%s %s и %s %s.' % (when, flag, verb, ', '.join(parts)))
    return ' '.join(sentences)


def odd_summer_lines(zone):
    """What the atlases give on the days of a summer time that is not one
    hour (odd_summers), as offsets and as the zone field shows them, that
    the flag is ticked there, and what to do for a birth before the change
    on the day of a change to or from such a summer (change_day_words)."""
    odd = odd_summers(zone)
    if not odd:
        return []
    last = None if odd[-1][1] is None else odd[-1][1].year
    sizes, offsets, fields = _odd_words(odd)
    return [' Летнее время %s %s - не один час. В дни такого летнего времени атлас дает %s (%s): '
            'это поясное время плюс летнее минус час. Отметьте при вводе данных %s, и программа '
            'прибавит этот час. %s' % (
                sizes, _years_text(odd[0][0].year, last), offsets, _fields_words(fields),
                SUMMER_CHOICE, change_day_words(zone))]


def zone_lines(zone):
    periods = standard_periods(zone)
    lines = [' Поясное время (без летнего):']
    lines += period_lines(periods)
    spells = summer_spells(zone)
    if spells:
        lines.append(' Летнее время (начало по поясному, конец по летнему времени):')
        lines += summer_lines(spells)
        lines += odd_summer_lines(zone)
    else:
        lines.append(' Летнее время не вводилось.')
    back = back_spells(zone)
    if back:
        lines += back_lines(zone, periods, spells, back)
    return lines


# ---------------------------------------------------------------- countries

def country_zones(country):
    """The zones of the country's cities, the most populated first."""
    counts = {}
    for city in country.cities:
        counts[city.zone] = counts.get(city.zone, 0) + 1
    return sorted(counts, key=lambda z: (-counts[z], z))


def section_lines(country, exemplars):
    zones = country_zones(country)
    lines = []
    for zone in zones:
        if len(zones) > 1:
            if lines:
                lines.append('')
            # The zone's line stays whole: the zone is read from it.
            lines.append(' ' + whole(exemplars(country.iso, zone) + ' и окрестности (' + zone + '):'))
        lines += zone_lines(zone)
    lines.append('')
    return lines


def _dated(entries):
    return ', '.join('%s (%s)' % (text, format_save(save)) if save else text
                     for _, text, save, _, _ in entries)


def last_summer_day(spells):
    """The last day of the last summer time of the spells (closed), a day
    counted by its local noon as the atlas counts it: the day its end falls
    on where it ends after noon, else the day before (Ghana's last summer,
    to 01.01.1956 02:00, ends on 31.12.1955); a summer kept over the New
    Year or over several years ends in a later year than it began."""
    end = spells[-1][1]
    return (end - datetime.timedelta(hours=12, minutes=1)).date()


def today_standard(zone, today):
    """The standard offset in minutes of today's period (standard_periods)."""
    noon = datetime.datetime(today.year, today.month, today.day, 12, tzinfo=UTC)
    return [p[1] for p in standard_periods(zone) if p[0] is None or p[0] <= noon][-1]


def listed_apart(zone, today):
    """Whether the zone gets its own line in Times.txt however many zones
    its country has: its standard offset of today is no whole or half hour
    (Eucla's +8:45), or its summer time of this year is not one hour (Lord
    Howe's 30 minutes)."""
    standard = today_standard(zone, today)
    sizes = {save for start, end, save in summer_spells(zone)
             if start.year <= today.year and (end is None or end.year >= today.year)}
    return standard % 30 != 0 or any(size != 60 for size in sizes)


def today_summary(zone, today, region):
    """(standard offset text, summer-time text) of a zone as it stands
    today: the standard offset of today's period (standard_periods), and
    the summer time of this year's spell as the notes give it, a rule where
    the run of years of summer_entries that holds it began before this
    year, else this year's dates with a pointer to the region's notes, and
    where this year's summer is not one hour, what the atlases give on its
    days (odd_summers) and that the flag is ticked; the spells of
    back_spells of this year likewise, by their dates."""
    standard = today_standard(zone, today)
    year = today.year
    spells = summer_spells(zone)
    entries = [entry for entry in summer_entries(spells) if entry[3] <= year <= entry[4]]
    dated = False
    if not spells:
        summer = 'летнее время не вводилось'
    elif len(entries) == 1 and entries[0][3] < year:
        label, text, save, _, _ = entries[0]
        summer = 'летнее (%s): %s (%s)' % (label, text, format_save(save))
    elif entries:
        summer = 'летнее (%d): %s' % (year, _dated(
            [single_spell_entry(spell) for spell in spells if spell[0].year == year]))
        dated = True
    elif spells[-1][0].year > year:
        summer = 'летнего времени в %d г. нет' % year
        dated = True
    else:
        summer = 'летнее время не действует с %d' % (last_summer_day(spells).year + 1) + \
            FIXED_BLANK + 'г.'
    odd = [entry for entry in odd_summers(zone)
           if entry[0].year <= year and (entry[1] is None or entry[1].year >= year)]
    if odd:
        summer += '; в дни летнего времени %s атлас дает %s - отметьте %s' % (_odd_words(odd)[:2] + (SUMMER_CHOICE,))
    back = back_spells(zone)
    if back:
        this_year = [single_spell_entry((start, end, 0)) for start, end, _, _ in back
                     if start.year == year]
        summer += '; %s - %s (%d: %s)' % (BACK_SPELLS[zone], format_offset(back[0][3]), year,
                                          _dated(this_year) if this_year else 'нет')
        dated = True
    if dated:
        summer += '; по годам - "Изменения' + FIXED_BLANK + 'времени", ' + region
    return format_offset(standard), summer


def encode_lines(text, width=LINE_WIDTH):
    """CP1251 lines of at most `width` bytes: a longer line is broken at a
    blank and goes on two columns further in; never before a time, which
    stays with its date ("15.02 03:00", "посл. вс марта 02:00"), nor after
    the year that leads dates ("(2026: 15.02 03:00 - ..."). A line that no
    blank breaks within the width stops the tool."""
    text = re.sub(r' (?=\d\d:\d\d\b)|(?<=\(\d{4}:) ', FIXED_BLANK, text)
    data = atlas_text.to_cp1251(text)
    indent = len(data) - len(data.lstrip(b' ')) + 2
    out = []
    while len(data) > width:
        cut = data.rfind(b' ', indent, width + 1)
        if cut <= indent:
            raise SystemExit('a line that no blank breaks within %d characters: %s' % (
                width, text.replace(FIXED_BLANK, ' ')))
        out.append(data[:cut].rstrip())
        data = b' ' * indent + data[cut:].lstrip(b' ')
    out.append(data)
    return [part.replace(FIXED_BLANK.encode('cp1251'), b' ') for part in out]


def generate(out_dir, only=None, today=None, overview_zones=None):
    """Writes the seven notes files and Times.txt into out_dir; returns
    {file name: lines as text}. overview_zones, where given, gets {index of
    a line of Times.txt's lines: the zone it gives}. A zone's main place
    named with a Latin letter stops the tool before it writes anything."""
    if today is None:
        today = datetime.date.today()
    translate = atlas_gazetteer.gazetteer_translator()
    countries, _ = atlas_sources.read_cities(translate=translate, only=only)
    named = atlas_names.Exemplars(countries, translate)
    latin = []

    def exemplars(iso, zone):
        name = named(iso, zone)
        if atlas_text.has_latin(name):
            latin.append('%s (%s): %s' % (zone, iso, name))
        return name

    result = {}
    # The title names the day the overview stands for.
    overview = ['', '   Поясное и летнее время по странам мира на %s г.' % today.strftime('%d.%m.%Y'), '',
                '   Поясное время - разница с Гринвичем (GMT) без летнего часа. Летнее время',
                '   прибавляет к нему час (в отдельных странах и годах иное), с начала по',
                '   поясному времени до конца по летнему. Подробно по годам - в разделе',
                '   "Изменения времени" главного меню, по регионам.', '']
    for atlas_name, notes_name, region in NOTES_FILES:
        members = [c for c in countries if atlas_name in atlas_write.atlas_of(c) and c.cities]
        members.sort(key=lambda c: atlas_text._sort_key(atlas_text.to_cp1251(atlas_write.list_name(c))))
        lines = []
        overview += ['', '   ' + region.upper(), '']
        for country in members:
            # The country's name as the place lists give it.
            country_name = atlas_write.list_name(country)
            lines.append('*' + country_name)
            lines += section_lines(country, exemplars)
            zones = country_zones(country)
            # Three zones of a country, and every zone whose clock the
            # summer-time flag and the zone's whole or half hours hold apart.
            shown = zones[:3] + [zone for zone in zones[3:] if listed_apart(zone, today)]
            for k, zone in enumerate(shown):
                offset, summer = today_summary(zone, today, region)
                name = country_name if k == 0 else ''
                if len(zones) > 1:
                    name = (name + ' ' if name else '  ') + '(' + exemplars(country.iso, zone) + ')'
                if overview_zones is not None:
                    overview_zones[len(overview)] = zone
                overview.append('   ' + name[:36].ljust(37) + offset)
                overview.append('     ' + summer)
            if len(zones) > len(shown):
                overview.append('     и еще часовых поясов: %d' % (len(zones) - len(shown)))
        result[notes_name] = lines
    overview.append('')
    result['Times.txt'] = overview
    if latin:
        raise SystemExit("these zones' main places have no Russian name; give it in "
                         'tables/zone_names.tsv:\n  ' + '\n  '.join(sorted(set(latin))))
    os.makedirs(out_dir, exist_ok=True)
    for name, lines in result.items():
        write_lines(os.path.join(out_dir, name), lines,
                    OVERVIEW_WIDTH if name == 'Times.txt' else LINE_WIDTH)
    return {name: [line.replace(FIXED_BLANK, ' ') for line in lines]
            for name, lines in result.items()}


def write_lines(path, lines, width=LINE_WIDTH):
    data = b''.join(part + LINE_END for line in lines for part in encode_lines(line, width))
    temporary = os.path.join(os.path.dirname(path), '.' + os.path.basename(path) + '.new')
    with open(temporary, 'wb') as f:
        f.write(data)
    os.replace(temporary, path)


def main(argv):
    parser = argparse.ArgumentParser(description='Builds the time-change notes.')
    parser.add_argument('--out', default=atlas_common.DEFAULT_OUT)
    parser.add_argument('--countries', default=None, help='only these ISO codes, comma-separated')
    parser.add_argument('--today', default=None, type=datetime.date.fromisoformat,
                        help='the day Times.txt stands for, YYYY-MM-DD (today by default)')
    args = parser.parse_args(argv)
    only = set(args.countries.split(',')) if args.countries else None
    result = generate(args.out, only, today=args.today)
    for name, lines in result.items():
        print('%-13s %4d sections %6d lines' % (name, sum(1 for l in lines if l.startswith('*')), len(lines)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
