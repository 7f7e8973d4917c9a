#!/usr/bin/python3
"""Builds the time-change notes from the time-zone database: the seven region
files (sng.gmt, europa.gmt, namerica.gmt, samerica.gmt, africa.gmt, azia.gmt,
austral.gmt) and the overview Times.txt.

The countries, their Russian names, their regions and the zones of their
cities come from the same sources as the city atlases (the atlas tool's
modules: the gazetteer and GeoNames); the clock of each zone from /usr/share/zoneinfo
through Python's zoneinfo.

Notes file: CP1251 text, CR LF line ends, lines of at most 80 characters.
  "*" + the country's name opens its section; the lines up to the next "*"
  are its body: for each zone of the country (the main place of the zone
  named where a country has several) the standard offsets by period and the
  summer time year by year, runs of years under one rule joined ("1996-2010"
  or "с 1996" for a rule still in force). The standard offset of a day is
  the one the atlases give it, the offset a user enters beside the
  summer-time flag (atlas_zones.user_offset_runs), a period dated by the
  first day whose local noon it holds; summer time is listed on exactly the
  days whose clock stands above it, by what it stands above it.

Times.txt: the same countries by region, one line each with the standard
offset of today and whether summer time is kept.

Usage: make_time_notes.py [--out DIR] [--countries ISO,ISO,...]
"""

import argparse
import bisect
import calendar
import datetime
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import atlas_common  # noqa: E402
import atlas_gazetteer  # noqa: E402
import atlas_names  # noqa: E402
import atlas_sources  # noqa: E402
import atlas_text  # noqa: E402
import atlas_zones  # noqa: E402
import atlas_write  # noqa: E402
from zoneinfo import ZoneInfo  # noqa: E402

UTC = datetime.timezone.utc
FIRST_YEAR = 1900
# The database writes explicit rules up to 2037; a run reaching it is a rule
# still in force.
LAST_YEAR = 2037
LINE_END = b'\r\n'
LINE_WIDTH = 80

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


_changes = {}
_first_states = {}


def changes(zone):
    """[(UTC moment, clock before, clock after)] from 1900 to the end of
    LAST_YEAR + 1, each moment found to the minute, a clock being (UTC
    offset, summer part, abbreviation) in minutes. The summer part is what
    the clock stands above the offset a user enters beside the summer-time
    flag, as the atlases give it (user_state): Ireland's winter clock is its
    standard time and the rest of the year summer time, Amsterdam's +2 of
    1940-42 is summer time on +1."""
    if zone not in _changes:
        raw = _raw_changes(zone)
        moments = [moment for moment, _, _ in raw] + [None]
        start = datetime.datetime(FIRST_YEAR, 1, 1, tzinfo=UTC)
        before = user_state(zone, start, clock(zone, start), moments[0])
        _first_states[zone] = before
        out = []
        for k, (moment, raw_before, after) in enumerate(raw):
            state = user_state(zone, moment, after, moments[k + 1], held_offset(raw_before))
            if state[:2] != before[:2]:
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
    for good) with its summer part taken as what it stands above the offset
    a user enters on the first day whose local noon it holds (noon_day; the
    clock before it offset_before, minutes); the database's own summer part
    where it holds no noon or the day is marked "-00"."""
    offset, dst, name = state
    day = noon_day(moment, offset, offset_before)
    noon = datetime.datetime(day.year, day.month, day.day, 12, tzinfo=UTC) - \
        datetime.timedelta(minutes=offset)
    standard = None
    if until is None or noon < until:
        standard = user_minutes(zone, day)
    if standard is None:
        standard = offset - dst
    return (offset, offset - standard, name)


def _raw_changes(zone):
    out = []
    one_day = datetime.timedelta(days=1)
    t = datetime.datetime(FIRST_YEAR, 1, 1, tzinfo=UTC)
    end = datetime.datetime(LAST_YEAR + 2, 1, 1, tzinfo=UTC)
    before = clock(zone, t)
    while t < end:
        nxt = t + one_day
        after = clock(zone, nxt)
        if after[:2] != before[:2]:
            lo, hi = t, nxt
            while hi - lo > datetime.timedelta(minutes=1):
                mid = lo + (hi - lo) / 2
                if clock(zone, mid)[:2] == before[:2]:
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


def format_save(minutes):
    if minutes % 60 == 0:
        return '%+d ч' % (minutes // 60)
    return '%+d мин' % minutes


# ---------------------------------------------------------------- periods

def standard_periods(zone):
    """[(first UTC moment or None, standard offset in minutes, abbreviation,
    first day or None)]: the standard clock (summer part left out), when
    each began and the first day whose local noon it holds, as the atlases
    count a day."""
    off, dst, name = first_state(zone)
    periods = [(None, off - dst, name, None)]
    for moment, before, after in changes(zone):
        standard = after[0] - after[1]
        if standard != periods[-1][1]:
            periods.append((moment, standard, after[2],
                            noon_day(moment, after[0], held_offset(before))))
    return [p for p in periods if p[2] != '-00' or p is periods[-1]]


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
    the n-th weekday of the month, the last weekday of the month."""
    rules = {('date', day.month, day.day)}
    n = (day.day - 1) // 7 + 1
    rules.add(('nth', day.month, day.weekday(), n))
    if day.day + 7 > calendar.monthrange(day.year, day.month)[1]:
        rules.add(('last', day.month, day.weekday()))
    return rules


def rule_text(rule):
    if rule[0] == 'date':
        return '%02d.%02d' % (rule[2], rule[1])
    if rule[0] == 'nth':
        return '%d-е %s %s' % (rule[3], WEEKDAYS[rule[2]], MONTHS_GENITIVE[rule[1] - 1])
    return 'посл. %s %s' % (WEEKDAYS[rule[2]], MONTHS_GENITIVE[rule[1] - 1])


def rule_preference(rule):
    # A weekday rule names a yearly rule better than the date it fell on.
    return {'last': 0, 'nth': 1, 'date': 2}[rule[0]]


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
    """(years label, rule text, save minutes) of the summer times:
    consecutive years whose single spell keeps one rule are joined."""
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
                text += ' след. г.'
            entries.append((label, text, key[5]))
        i = j
    return entries


def single_spell_entry(spell):
    key = spell_key(spell)
    start, end, save = spell
    if end is None:
        return ('с %d' % start.year, start.strftime('%d.%m.%Y') + ' ' + key[1], save)
    end_day = end.date() - (datetime.timedelta(days=1) if key[3] == '24:00' else datetime.timedelta(0))
    if end_day.year - start.year > 1:
        # A summer time kept through several years (war time).
        return ('%d-%d' % (start.year, end_day.year),
                start.strftime('%d.%m.%Y') + ' ' + key[1] + ' - ' + end_day.strftime('%d.%m.%Y') + ' ' + key[3],
                save)
    text = start.strftime('%d.%m') + ' ' + key[1] + ' - ' + end_day.strftime('%d.%m') + ' ' + key[3]
    if end_day.year != start.year:
        text += ' след. г.'
    return (str(start.year), text, save)


def summer_lines(spells):
    return ['   ' + label.ljust(10) + ' ' + text + '  (' + format_save(save) + ')'
            for label, text, save in summer_entries(spells)]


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


def zone_lines(zone):
    lines = [' Поясное время (без летнего):']
    lines += period_lines(standard_periods(zone))
    spells = summer_spells(zone)
    if spells:
        lines.append(' Летнее время (начало по поясному, конец по летнему времени):')
        lines += summer_lines(spells)
    else:
        lines.append(' Летнее время не вводилось.')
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
            lines.append(' ' + exemplars(country.iso, zone) + ' и окрестности (' + zone + '):')
        lines += zone_lines(zone)
    lines.append('')
    return lines


def today_summary(zone, today):
    """(standard offset text, summer-time text) of a zone as it stands."""
    noon = datetime.datetime(today.year, today.month, today.day, 12, tzinfo=UTC)
    off, dst, _ = first_state(zone)
    for moment, _, after in changes(zone):
        if moment <= noon:
            off, dst = after[0], after[1]
    spells = summer_spells(zone)
    if not spells:
        return format_offset(off - dst), 'летнее время не вводилось'
    if spells[-1][0].year < today.year - 1:
        return format_offset(off - dst), 'летнее время не действует с %d г.' % (spells[-1][0].year + 1)
    label, text, save = summer_entries(spells)[-1]
    return format_offset(off - dst), 'летнее (%s): %s (%s)' % (label, text, format_save(save))


def encode_lines(text):
    """CP1251 lines of at most LINE_WIDTH bytes: a longer line is broken at a
    blank and goes on two columns further in."""
    data = atlas_text.to_cp1251(text)
    indent = len(data) - len(data.lstrip(b' ')) + 2
    out = []
    while len(data) > LINE_WIDTH:
        cut = data.rfind(b' ', indent, LINE_WIDTH + 1)
        if cut <= indent:
            cut = LINE_WIDTH
        out.append(data[:cut].rstrip())
        data = b' ' * indent + data[cut:].lstrip(b' ')
    out.append(data)
    return out


def generate(out_dir, only=None, today=None):
    """Writes the seven notes files and Times.txt into out_dir; returns
    {file name: lines as text}."""
    if today is None:
        today = datetime.date.today()
    translate = atlas_gazetteer.gazetteer_translator()
    countries, _ = atlas_sources.read_cities(translate=translate, only=only)
    exemplars = atlas_names.Exemplars(countries, translate)
    os.makedirs(out_dir, exist_ok=True)
    result = {}
    overview = ['', '   Поясное и летнее время по странам мира', '',
                '   Поясное время - разница с Гринвичем (GMT) без летнего часа. Летнее время',
                '   прибавляет к нему час (в отдельных странах и годах иное), с начала по',
                '   поясному времени до конца по летнему. Подробно по годам - в разделе',
                '   "Изменения времени" главного меню, по регионам.', '']
    for atlas_name, notes_name, region in NOTES_FILES:
        members = [c for c in countries if atlas_name in atlas_write.atlas_of(c) and c.cities]
        members.sort(key=lambda c: atlas_text._sort_key(atlas_text.to_cp1251(c.name_ru)))
        lines = []
        overview += ['', '   ' + region.upper(), '']
        for country in members:
            lines.append('*' + country.name_ru)
            lines += section_lines(country, exemplars)
            zones = country_zones(country)
            for k, zone in enumerate(zones[:3]):
                offset, summer = today_summary(zone, today)
                name = country.name_ru if k == 0 else ''
                if len(zones) > 1:
                    name = (name + ' ' if name else '  ') + '(' + exemplars(country.iso, zone) + ')'
                overview.append('   ' + name[:36].ljust(37) + offset)
                overview.append('     ' + summer)
            if len(zones) > 3:
                overview.append('     и еще часовых поясов: %d' % (len(zones) - 3))
        write_lines(os.path.join(out_dir, notes_name), lines)
        result[notes_name] = lines
    overview.append('')
    write_lines(os.path.join(out_dir, 'Times.txt'), overview)
    result['Times.txt'] = overview
    return result


def write_lines(path, lines):
    data = b''.join(part + LINE_END for line in lines for part in encode_lines(line))
    temporary = os.path.join(os.path.dirname(path), '.' + os.path.basename(path) + '.new')
    with open(temporary, 'wb') as f:
        f.write(data)
    os.replace(temporary, path)


def main(argv):
    parser = argparse.ArgumentParser(description='Builds the time-change notes.')
    parser.add_argument('--out', default=atlas_common.DEFAULT_OUT)
    parser.add_argument('--countries', default=None, help='only these ISO codes, comma-separated')
    args = parser.parse_args(argv)
    only = set(args.countries.split(',')) if args.countries else None
    result = generate(args.out, only)
    for name, lines in result.items():
        print('%-13s %4d sections %6d lines' % (name, sum(1 for l in lines if l.startswith('*')), len(lines)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
