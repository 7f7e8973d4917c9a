#!/usr/bin/python3
"""Checks of the time-change notes: a sample regenerated from the installed
gazetteer and time-zone database, read back section by section as the notes
window reads them, and the layout of the committed files."""

import datetime
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import make_atlas  # noqa: E402
import make_time_notes  # noqa: E402

COMMITTED = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'System'))
NOTES = [name for _, name, _ in make_time_notes.NOTES_FILES]


def read_lines(path):
    with open(path, 'rb') as f:
        data = f.read()
    if not data:
        return []
    assert data.endswith(b'\r\n'), path + ': the last line lacks CR LF'
    assert b'\n' not in data.replace(b'\r\n', b''), path + ': a bare LF'
    assert b'\r' not in data.replace(b'\r\n', b''), path + ': a bare CR'
    return [line for line in data[:-2].split(b'\r\n')]


def sections(lines):
    """{name: body lines} as the notes window finds them: a '*' line opens a
    section, the lines up to the next one are its body."""
    found = {}
    current = None
    for line in lines:
        text = line.decode('cp1251')
        if text.startswith('*'):
            current = text[1:]
            found.setdefault(current, [])
        elif current is not None:
            found[current].append(text)
    return found


class SampleNotes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        make_time_notes.generate(cls.temp.name, only={'FR', 'IE', 'AU', 'UA', 'JP'},
                                 today=datetime.date(2026, 12, 13))
        cls.files = {name: sections(read_lines(os.path.join(cls.temp.name, name))) for name in NOTES}
        with open(os.path.join(cls.temp.name, 'Times.txt'), 'rb') as f:
            cls.overview = f.read().decode('cp1251').split('\r\n')

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def test_known_offsets_and_rules(self):
        cases = [
            # France kept +2 and +1 from 1940 to 1945: +1 with summer time
            # as the atlas gives it, not a standard offset of 0 in 1944-45.
            ('europa.gmt', 'Франция', '   с 15.06.1940    GMT+01:00'),
            ('europa.gmt', 'Франция', '   1945       02.04 02:00 - 16.09 03:00  (+1 ч)'),
            ('europa.gmt', 'Франция', '   с 1996     посл. вс марта 02:00 - посл. вс октября 03:00  (+1 ч)'),
            ('europa.gmt', 'Франция', '   1916       14.06 23:00 - 01.10 24:00  (+1 ч)'),
            ('sng.gmt', 'Украина', '   с 21.06.1930    GMT+03:00'),
            ('sng.gmt', 'Украина', '   1985-1989  посл. вс марта 02:00 - посл. вс сентября 03:00  (+1 ч)'),
            # Ireland's winter clock is its standard time, summer adds an hour.
            ('europa.gmt', 'Ирландия', '   с 31.10.1971    GMT+00:00'),
            ('europa.gmt', 'Ирландия', '   с 1999     посл. вс марта 01:00 - посл. вс октября 02:00  (+1 ч)'),
            # A southern summer runs into the next year.
            ('austral.gmt', 'Австралия',
             '   с 2008     1-е вс октября 02:00 - 1-е вс апреля 03:00 след. г.  (+1 ч)'),
            ('azia.gmt', 'Япония', '   с 1900          GMT+09:00'),
        ]
        for file_name, country, line in cases:
            with self.subTest(country=country, line=line):
                self.assertIn(country, self.files[file_name])
                self.assertIn(line, self.files[file_name][country])

    def test_no_negative_summer_time(self):
        for name, found in self.files.items():
            for country, body in found.items():
                for line in body:
                    self.assertNotIn('(-', line, '%s %s' % (name, country))

    def test_several_zones_named(self):
        body = self.files['austral.gmt']['Австралия']
        zones = [line for line in body if line.startswith(' ') and 'Australia/' in line]
        self.assertGreaterEqual(len(zones), 3)
        self.assertTrue(any('Сидней' in line for line in zones))

    def test_overview(self):
        text = '\n'.join(self.overview)
        self.assertIn('   ЕВРОПА', self.overview)
        i = next(i for i, line in enumerate(self.overview) if line.startswith('   Франция '))
        self.assertTrue(self.overview[i].endswith('GMT+01:00'))
        self.assertIn('летнее (с 1996): посл. вс марта 02:00 - посл. вс октября 03:00', self.overview[i + 1])
        self.assertIn('Япония', text)
        j = next(i for i, line in enumerate(self.overview) if line.startswith('   Япония '))
        self.assertIn('не действует с 1952 г.', self.overview[j + 1])

    def test_long_lines_are_broken_not_cut(self):
        words = 'слово ' * 30
        parts = make_time_notes.encode_lines('   ' + words.strip())
        self.assertGreater(len(parts), 1)
        self.assertTrue(all(len(p) <= 80 for p in parts))
        self.assertEqual(b' '.join(p.strip() for p in parts).decode('cp1251'), words.strip())


class CommittedNotes(unittest.TestCase):
    def test_files_and_sections(self):
        for name in NOTES + ['Times.txt']:
            with self.subTest(file=name):
                lines = read_lines(os.path.join(COMMITTED, name))
                self.assertTrue(all(len(line) <= 80 for line in lines))
                for line in lines:
                    line.decode('cp1251')
                if name == 'Times.txt':
                    continue
                self.assertTrue(lines[0].startswith(b'*'), 'nothing before the first section')
                headers = [line for line in lines if line.startswith(b'*')]
                self.assertGreaterEqual(len(headers), 10)
                self.assertEqual(len(headers), len(set(headers)), 'two sections of one name')
                for body in sections(lines).values():
                    self.assertTrue(any('GMT' in line for line in body))

    def test_regions_hold_their_countries(self):
        cases = [('sng.gmt', 'Россия'), ('sng.gmt', 'Казахстан'), ('europa.gmt', 'Германия'),
                 ('namerica.gmt', 'Мексика'), ('samerica.gmt', 'Бразилия'), ('africa.gmt', 'Египет'),
                 ('azia.gmt', 'Китай'), ('austral.gmt', 'Новая Зеландия'),
                 # countries whose cities only GeoNames gives
                 ('africa.gmt', 'Эфиопия'), ('africa.gmt', 'Южный Судан'), ('azia.gmt', 'Ирак'),
                 ('europa.gmt', 'Андорра')]
        for name, country in cases:
            with self.subTest(country=country):
                found = sections(read_lines(os.path.join(COMMITTED, name)))
                self.assertIn(country, found)


class WholeNotes(unittest.TestCase):
    """The notes of every country and zone of the atlases, as the tool writes
    them today, are the committed ones."""

    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        make_time_notes.generate(cls.temp.name)

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def test_committed_notes_are_what_the_tool_writes(self):
        for name in NOTES:
            with self.subTest(file=name):
                self.assertTrue(read_lines(os.path.join(COMMITTED, name)) ==
                                read_lines(os.path.join(self.temp.name, name)),
                                'regenerate the notes with make_time_notes.py')
        # The overview tells the state of today: its countries and zones are
        # compared, not what the day of writing made of their summer time.
        def names(folder):
            return [line[3:40].rstrip() for line in read_lines(os.path.join(folder, 'Times.txt'))
                    if line.startswith(b'   ') and line[3:4] != b' ']
        self.assertEqual(names(COMMITTED), names(self.temp.name))

    def test_every_zone_header_has_its_notes(self):
        """Each header of an atlas names a country section of its region's
        notes, and a zone's main place where the country has several."""
        for atlas_name, notes_name, _ in make_time_notes.NOTES_FILES:
            with self.subTest(atlas=atlas_name):
                found = sections(read_lines(os.path.join(self.temp.name, notes_name)))
                with open(os.path.join(COMMITTED, atlas_name), 'rb') as f:
                    headers = [line[1:31].decode('cp1251').rstrip() for line in f.read().split(b'\r\n')
                               if line.startswith(b'*')]
                places = {line[1:line.index(' и окрестности')] for body in found.values()
                          for line in body if ' и окрестности (' in line}
                for header in headers:
                    if header in found or header[:29] in {name[:29] for name in found}:
                        continue
                    self.assertIn(' (', header)
                    place = header[header.index(' (') + 2:].rstrip(')')
                    self.assertTrue(any(p.startswith(place) for p in places), header)



# The first day of the zone fields: the notes are compared with the atlases
# from it on.
REGION_FIRST = datetime.date(1924, 5, 1)
RUSSIA_FIRST = datetime.date(1991, 3, 31)
REGION_LIMITS = [REGION_FIRST] + [datetime.date(*d) for d in [
    (1930, 6, 16), (1931, 2, 9), (1956, 12, 1), (1981, 4, 1), (1982, 4, 1), (1989, 3, 26),
    (1990, 3, 25), (1990, 9, 30), (1992, 1, 19), (2011, 3, 27)]]
RUSSIA_LIMITS = [datetime.date(*d) for d in [
    (1991, 3, 31), (1992, 1, 19), (1993, 5, 23), (1993, 5, 28), (2002, 5, 1), (2010, 3, 28),
    (2011, 3, 27)]]
CHECK_END = datetime.date(2038, 1, 1)


def header_runs(header, russian):
    """[(first ordinal, hours)] of a header as the place window reads it:
    each zone field from the first day of its period, each dated period from
    its day (four characters, or five where the character after the fourth
    is neither a blank nor the end), whichever began last; a period dated on
    a field's first day holds over that field."""
    limits = RUSSIA_LIMITS if russian else REGION_LIMITS
    events = [(day.toordinal(), 0, float(header[32 + 4 * i:36 + 4 * i]))
              for i, day in enumerate(limits)]
    rest = header[32 + 4 * len(limits):]
    while rest:
        width = 15 if len(rest) == 15 or rest[15:16] == ' ' else 16
        group, rest = rest[:width], rest[width:]
        day, month, year = (int(part) for part in group[1:11].split('.'))
        events.append((datetime.date(year, month, day).toordinal(), 1, float(group[11:])))
    return [(day, hours) for day, _, hours in sorted(events)]


def notes_standards(block):
    """[(first ordinal or None, minutes)] of the standard offsets a zone's
    notes list: "до DD.MM.YYYY", "с DD.MM.YYYY" or "с 1900", then
    "GMT+HH:MM"."""
    runs = []
    for line in block:
        words = line.split()
        if len(words) < 3 or words[0] not in ('с', 'до') or not words[2].startswith('GMT'):
            continue
        sign = -1 if words[2][3] == '-' else 1
        hours, minutes = words[2][4:].split(':')
        value = sign * (int(hours) * 60 + int(minutes))
        if words[0] == 'до' or words[1] == '1900':
            runs.append((None, value))
        else:
            day, month, year = (int(part) for part in words[1].split('.'))
            runs.append((datetime.date(year, month, day).toordinal(), value))
    return runs


def summer_runs(spells):
    """[(first ordinal, end ordinal, minutes)] of the summer spells as days
    whose local noon they hold: a spell that begins at noon holds the next
    day's, one that ends at noon the day before's."""
    def day_of(moment, noon_held):
        moment = moment.replace(second=0, microsecond=0)      # found to the minute
        day = moment.date()
        after = moment.time() >= datetime.time(12) if noon_held else \
            moment.time() > datetime.time(12)
        return day + datetime.timedelta(days=1) if after else day
    return [(day_of(start, True).toordinal(),
             (day_of(end, False) if end is not None else CHECK_END).toordinal(), save)
            for start, end, save in spells]


_raw = {}


def clock_runs(zone, first):
    """[(first ordinal, UTC offset in minutes or None for "-00")] of the
    clock at the local noon of each day, from the database's changes as the
    notes find them day by day."""
    start = datetime.datetime(make_time_notes.FIRST_YEAR, 1, 1, tzinfo=make_time_notes.UTC)
    offset, _, name = make_time_notes.clock(zone, start)
    runs = [(first.toordinal() - 100000, None if name == '-00' else offset)]
    if zone not in _raw:
        _raw[zone] = make_time_notes._raw_changes(zone)
    for moment, _, (offset, _, name) in _raw[zone]:
        day = make_time_notes.noon_day(moment.replace(second=0, microsecond=0), offset)
        runs.append((day.toordinal(), None if name == '-00' else offset))
    return runs


def disagreements(zone, standards, spells, header, russian):
    """Spans (first day, last day, what) on which the notes of a zone and a
    header holding its cities disagree: the notes' standard offset is not
    the header's (to 0.01 h, or the four characters that stand for it), or
    their summer time is not what the clock stands above that offset. The
    days the atlas leaves to its zone fields (make_atlas.fields_left) aside
    for the standard offset."""
    first = RUSSIA_FIRST if russian else REGION_FIRST
    end = CHECK_END.toordinal()
    atlas = header_runs(header, russian)
    clock = clock_runs(zone, first)
    summers = summer_runs(spells)
    left = make_atlas.fields_left(zone, russian)
    cuts = {first.toordinal(), end}
    cuts.update(day for day, _ in atlas)
    cuts.update(day for day, _ in standards if day is not None)
    cuts.update(run[0] for run in clock)
    for a, b, _ in summers + left:
        cuts.update((a, b))
    cuts = sorted(c for c in cuts if first.toordinal() <= c <= end)
    found = []
    for start, stop in zip(cuts, cuts[1:]):
        listed = [value for day, value in standards if day is None or day <= start]
        given = [hours for day, hours in atlas if day <= start][-1]
        held = [value for day, value in clock if day <= start][-1]
        summer = sum(save for a, b, save in summers if a <= start < b)
        if not listed:
            if held is not None:
                found.append('%s %s: no standard offset listed' % (
                    zone, datetime.date.fromordinal(start)))
            continue
        standard = listed[-1] / 60.0
        what = []
        # The atlas's four characters may miss the offset by three minutes,
        # the notes' minutes by half of one.
        if not any(a <= start < b for a, b, _ in left) and abs(given - standard) > 0.01 and \
                abs(given - standard) * 60 > 3.5:
            what.append('standard %+.2f, the atlas %+.2f' % (standard, given))
        if held is not None:
            above = held - round(standard * 60)
            if summer != max(above, 0):
                what.append('summer time %+d min, the clock %+d min above' % (summer, above))
        if what:
            found.append('%s %s..%s: %s' % (zone, datetime.date.fromordinal(start),
                                             datetime.date.fromordinal(stop - 1), '; '.join(what)))
    return found


class NotesAgreeWithAtlases(unittest.TestCase):
    """For every zone of the notes and every day from 1924-05-01 (in the
    Russian atlas from 1991-03-31), the notes' standard offset is the
    offset of the atlas headers that hold the zone's cities, and the notes
    list summer time on exactly the days whose clock stands above it, by
    what it stands above it."""

    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.zones = {}
        _, cls.countries, _ = make_atlas.generate(cls.temp.name, header_zones=cls.zones)
        make_time_notes.generate(cls.temp.name)

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def headers(self, atlas_name):
        with open(os.path.join(self.temp.name, atlas_name), 'rb') as f:
            lines = f.read().decode('cp1251').split('\r\n')
        return {line[1:30].rstrip(): line for line in lines if line.startswith('*')}

    def test_every_zone_every_day(self):
        checked = 0
        for atlas_name, notes_name, _ in make_time_notes.NOTES_FILES:
            notes = sections(read_lines(os.path.join(self.temp.name, notes_name)))
            for file_name in [atlas_name] + (['rossia.wdt'] if atlas_name == 'sng.wdt' else []):
                russian = file_name == 'rossia.wdt'
                headers = self.headers(file_name)
                for country in self.countries[file_name]:
                    if not country.cities:
                        continue
                    body = notes[country.name_ru]
                    blocks = '\n'.join(body).split(' Поясное время (без летнего):')[1:]
                    zones = make_time_notes.country_zones(country)
                    self.assertEqual(len(blocks), len(zones), country.name_ru)
                    for zone, block in zip(zones, blocks):
                        standards = notes_standards(block.split('\n'))
                        spells = make_time_notes.summer_spells(zone)
                        for name, held in self.zones[file_name].items():
                            if zone not in held:
                                continue
                            header = headers[name.decode('cp1251')]
                            with self.subTest(atlas=file_name, header=header[:30], zone=zone):
                                self.assertEqual(disagreements(zone, standards, spells, header,
                                                               russian), [])
                            checked += 1
        self.assertGreater(checked, 300)

    def test_known_days(self):
        """The faults the rule mends: German summer time on +1 in Kyiv
        1941-43 and Amsterdam 1940-42, Chile's summers on -5."""
        cases = [
            # notes, section, line
            ('sng.gmt', 'Украина', '   с 20.09.1941    GMT+01:00'),
            ('sng.gmt', 'Украина', '   1941       20.09 00:00 - 02.11 03:00 след. г.  (+1 ч)'),
            ('europa.gmt', 'Нидерланды', '   с 16.05.1940    GMT+01:00'),
            ('europa.gmt', 'Нидерланды', '   1940-1942  16.05.1940 00:00 - 02.11.1942 03:00  (+1 ч)'),
            ('samerica.gmt', 'Чили', '   с 01.09.1927    GMT-05:00'),
            ('samerica.gmt', 'Чили', '   с 29.08.1946    GMT-05:00'),
        ]
        for notes_name, country, line in cases:
            with self.subTest(country=country, line=line):
                found = sections(read_lines(os.path.join(self.temp.name, notes_name)))
                self.assertIn(line, found[country])


if __name__ == '__main__':
    unittest.main()
