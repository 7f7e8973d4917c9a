#!/usr/bin/python3
"""Checks of the time-change notes: a sample regenerated from the installed
gazetteer and time-zone database, read back section by section as the notes
window reads them, and the layout of the committed files."""

import bisect
import collections
import calendar
import datetime
import os
import re
import sys
import tempfile
import unittest
import unittest.mock

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import atlas_inputs  # noqa: E402
import atlas_test  # noqa: E402
import make_atlas  # noqa: E402
import make_time_notes  # noqa: E402
import tzdata_source  # noqa: E402   the database's own source, read apart from the tool

COMMITTED = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'System'))
NOTES = [name for _, name, _ in make_time_notes.NOTES_FILES]


class WholeRun:
    """The notes of every country and zone, written once per run (it takes
    most of the run's time) into a temporary folder that every check of
    them reads: folder, the lines generate returns, the zone of each line
    of Times.txt's lines, and the day they were written for."""
    temp = None

    @classmethod
    def get(cls):
        if cls.temp is None:
            cls.temp = tempfile.TemporaryDirectory()
            cls.folder = cls.temp.name
            cls.today = datetime.date.today()
            cls.zones = {}
            cls.result = make_time_notes.generate(cls.folder, today=cls.today,
                                                  overview_zones=cls.zones)
        return cls


def tearDownModule():
    if WholeRun.temp is not None:
        WholeRun.temp.cleanup()
    atlas_test.tearDownModule()


def read_lines(path):
    with open(path, 'rb') as f:
        data = f.read()
    if not data:
        return []
    assert data.endswith(b'\r\n'), path + ': the last line lacks CR LF'
    assert b'\n' not in data.replace(b'\r\n', b''), path + ': a bare LF'
    assert b'\r' not in data.replace(b'\r\n', b''), path + ': a bare CR'
    return [line for line in data[:-2].split(b'\r\n')]


def local(seconds, offset):
    """The wall clock of a moment of the database's source (universal
    seconds, tzdata_source) on a clock of the offset (seconds)."""
    days, rest = divmod(seconds + offset, tzdata_source.DAY)
    return datetime.datetime.fromordinal(days) + datetime.timedelta(seconds=rest)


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


def atlases_with_notes(folder):
    """(atlas file name, the sections of its region's notes in `folder`,
    the first day checked, whether it is the Russian atlas) of each atlas:
    the Russian atlas with the CIS notes, from 1991-03-31."""
    for atlas_name, notes_name, _ in make_time_notes.NOTES_FILES:
        notes = sections(read_lines(os.path.join(folder, notes_name)))
        for file_name in [atlas_name] + (['rossia.wdt'] if atlas_name == 'sng.wdt' else []):
            russian = file_name == 'rossia.wdt'
            yield file_name, notes, RUSSIA_FIRST if russian else REGION_FIRST, russian


def rows(body):
    """The body's lines with each line broken off a row (five blanks in:
    its end date or its size) joined to it again, blanks squeezed."""
    joined = []
    for line in body:
        if line.startswith('     ') and joined:
            joined[-1] += ' ' + line.strip()
        else:
            joined.append(line)
    return [re.sub(' +', ' ', line.rstrip()) for line in joined]


class SampleNotes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.result = make_time_notes.generate(
            cls.temp.name, only={'FR', 'IE', 'AU', 'UA', 'JP', 'MA', 'EH', 'IL', 'LB', 'GL', 'CL',
                                 'PS', 'NU', 'AR', 'IN', 'GB', 'UY'},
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
            # as the atlas gives it, but for the database's two hours of
            # summer time on GMT in 1945, whose size the notes keep.
            ('europa.gmt', 'Франция', '   с 15.06.1940    GMT+01:00'),
            ('europa.gmt', 'Франция', '   с 02.04.1945    GMT+00:00'),
            ('europa.gmt', 'Франция', '   1944       03.04 02:00 - 08.10 01:00  (+1 ч)'),
            ('europa.gmt', 'Франция', '   1945       02.04 02:00 - 16.09 03:00  (+2 ч)'),
            ('europa.gmt', 'Франция', '   с 16.09.1945    GMT+01:00'),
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
            # Niue's -11:20 of 1952-64 was a standard time, not its mean time
            ('austral.gmt', 'Ниуе', '   до 16.10.1952   GMT-11:20 (местное среднее время)'),
            ('austral.gmt', 'Ниуе', '   с 16.10.1952    GMT-11:20'),
            # a zone's main place in Russian
            ('samerica.gmt', 'Аргентина', ' Тукуман и окрестности (America/Argentina/Tucuman):'),
            # the rules of weekdays the database keeps
            ('azia.gmt', 'Израиль',
             '   с 2013     пт перед посл. вс марта 02:00 - посл. вс октября 02:00  (+1 ч)'),
            ('azia.gmt', 'Ливан',
             '   с 1999     посл. вс марта 00:00 - сб перед посл. вс октября 24:00  (+1 ч)'),
            # Morocco: +1 without summer time since 28.10.2018
            ('africa.gmt', 'Марокко', '   с 28.10.2018    GMT+01:00'),
            ('africa.gmt', 'Западная Сахара', '   до 01.01.1934   GMT-00:53 (местное среднее время)'),
            ('africa.gmt', 'Западная Сахара', '   с 14.04.1976    GMT+00:00'),
            ('africa.gmt', 'Западная Сахара', '   с 28.10.2018    GMT+01:00'),
        ]
        for file_name, country, line in cases:
            with self.subTest(country=country, line=line):
                self.assertIn(country, self.files[file_name])
                self.assertIn(re.sub(' +', ' ', line), rows(self.files[file_name][country]))

    def test_summers_that_are_not_one_hour(self):
        """The notes keep the size of a summer time that is not one hour on
        the database's standard offset, and say what the atlas gives on its
        days (the clock less the flag's hour), that the flag is ticked, and
        that on the day of a change the hours before it take the day
        before's offset."""
        advice = ('это поясное время плюс летнее минус час. Отметьте при вводе данных "Летнее '
                  'время", и программа прибавит этот час.')
        cases = [
            # notes, section, a zone's place or None, lines, the words
            ('austral.gmt', 'Австралия', 'Лорд-Хау',
             ['   с 01.03.1981    GMT+10:30',
              '   1985       27.10 02:00 - 16.03 02:00 след. г.  (+30 мин)',
              '   с 2008     1-е вс октября 02:00 - 1-е вс апреля 02:00 след. г.  (+30 мин)'],
             'Летнее время +30 мин (с 1985 г.) - не один час. В дни такого летнего времени атлас '
             'дает GMT+10:00 (в поле пояса 10.0): '),
            ('europa.gmt', 'Соединённое Королевство', None,
             ['   до 27.10.1968   GMT+00:00',
              '   1942       05.04 02:00 - 09.08 03:00  (+2 ч)',
              '   1942       09.08 03:00 - 04.04 02:00 след. г.  (+1 ч)',
              '   1947       13.04 02:00 - 10.08 03:00  (+2 ч)'],
             'Летнее время +2 ч (1941-1947 гг.) - не один час. В дни такого летнего времени атлас '
             'дает GMT+01:00 (в поле пояса 1.0): '),
            ('europa.gmt', 'Франция', None, [],
             'Летнее время +2 ч (1945 г.) - не один час. В дни такого летнего времени атлас дает '
             'GMT+01:00 (в поле пояса 1.0): '),
            ('samerica.gmt', 'Уругвай', None,
             ['   1974       13.01 00:00 - 09.03 24:00  (+90 мин)',
              '   1974       10.03 00:00 - 31.08 24:00  (+30 мин)'],
             'Летнее время +30 мин, +90 мин (1924-1974 гг.) - не один час. В дни такого летнего '
             'времени атлас дает GMT-04:00, GMT-03:30, GMT-02:30 (в поле пояса -4.0, -3.5, -2.5): '),
        ]
        for file_name, country, place, lines, words in cases:
            with self.subTest(country=country, place=place):
                body = self.files[file_name][country]
                if place is not None:
                    start = body.index(' %s и окрестности (Australia/Lord_Howe):' % place)
                    body = body[start:body.index('', start)]
                for line in lines:
                    self.assertIn(re.sub(' +', ' ', line), rows(body))
                text = ' '.join(line.strip() for line in body)
                self.assertIn(words + advice, text)
        # the person entry's choice the words name stays whole on its line
        for name, found in list(self.files.items()) + [('Times.txt', {'': self.overview})]:
            for country, body in found.items():
                for line in body:
                    with self.subTest(notes=name, country=country):
                        self.assertFalse(line.rstrip().endswith('"Летнее'), line)
        # a zone whose summers are all of one hour says nothing of the kind
        australia = '\n'.join(self.files['austral.gmt']['Австралия'])
        self.assertEqual(australia.count('не один час'), 1)
        self.assertNotIn('не один час', '\n'.join(self.files['europa.gmt']['Ирландия']))

    def test_ramadan_days(self):
        """Morocco's and Western Sahara's clocks stand at +1 without summer
        time since 28.10.2018, at GMT in Ramadan: the notes list each year's
        days as the database's source has them (its first hour back and the
        hour forward after it, each on the clock before it)."""
        source = tzdata_source.default_source()
        for country, zone in [('Марокко', 'Africa/Casablanca'), ('Западная Сахара', 'Africa/El_Aaiun')]:
            body = self.files['africa.gmt'][country]
            self.assertFalse(any(line.startswith('   с 05.05.2019') for line in body))
            self.assertTrue(any(line.startswith(' Часы с 28.10.2018 стоят на GMT+01:00 без летнего '
                                                'времени, в Рамадан -') for line in body))
            self.assertIn('Часы с 28.10.2018 стоят на GMT+01:00 без летнего времени, в Рамадан - на '
                          'GMT+00:00', ' '.join(line.strip() for line in body))
            segments = source.segments(zone)
            for year in (2020, 2026, 2037):
                with self.subTest(country=country, year=year):
                    spells = [(first, after) for first, after in zip(segments, segments[1:])
                              if first[2] < 0 and local(first[0], first[1]).year == year]
                    self.assertEqual(len(spells), 1)
                    (start, stdoff, save, _), (end, _, _, _) = spells[0]
                    before = [segment for segment in segments if segment[0] < start][-1]
                    line = '   %d       %s - %s' % (
                        year, local(start, before[1] + before[2]).strftime('%d.%m %H:%M'),
                        local(end, stdoff + save).strftime('%d.%m %H:%M'))
                    self.assertIn(line, body)
        self.assertIn('   2020       19.04 03:00 - 31.05 02:00', self.files['africa.gmt']['Марокко'])

    def test_todays_rules_of_the_zones_named(self):
        """The line of today's rules of Times.txt: the rule in force, as the
        notes write it, for the zones whose lines named a year ahead; this
        year's dates where the run of a rule begins this year (Palestine)
        or the dates follow none (Morocco's Ramadan)."""
        overview = self.result['Times.txt']
        cases = [
            ('   Израиль ', 'летнее (с 2013): пт перед посл. вс марта 02:00 - посл. вс октября '
                           '02:00 (+1 ч)'),
            ('   Гренландия (Нуук) ', 'летнее (с 2024): сб перед посл. вс марта 23:00 - сб перед '
                                     'посл. вс октября 24:00 (+1 ч)'),
            ('     (Скорсбисунн) ', 'летнее (с 2025): сб перед посл. вс марта 23:00 - сб перед '
                                   'посл. вс октября 24:00 (+1 ч)'),
            ('   Чили (Сантьяго) ', 'летнее (с 2023): вс после 1-й сб сентября 00:00 - 1-е сб '
                                   'апреля 24:00 след. г. (+1 ч)'),
            ('   Ливан ', 'летнее (с 1999): посл. вс марта 00:00 - сб перед посл. вс октября '
                         '24:00 (+1 ч)'),
            ('   Палестина (Хеврон) ', 'летнее (2026): 28.03 02:00 - 24.10 02:00 '
                                     '(+1 ч); по годам - "Изменения времени", Азия'),
            ('     (Газа) ', 'летнее (2026): 28.03 02:00 - 24.10 02:00 (+1 ч); по годам - '
                            '"Изменения времени", Азия'),
            ('   Марокко ', 'летнее время не действует с 2019 г.; в Рамадан - GMT+00:00 (2026: '
                           '15.02 03:00 - 22.03 02:00); по годам - "Изменения времени", Африка'),
            # the year after the last summer day: India's war time to
            # 15.10.1945, Buenos Aires's summer to 14.03.2009
            ('   Индия ', 'летнее время не действует с 1946 г.'),
            ('   Аргентина (Буэнос-Айрес) ', 'летнее время не действует с 2010 г.'),
        ]
        for start, rule in cases:
            with self.subTest(line=start):
                i = next(i for i, line in enumerate(overview) if line.startswith(start))
                self.assertEqual(overview[i + 1], '     ' + rule)
        i = next(i for i, line in enumerate(overview) if line.startswith('   Марокко '))
        self.assertTrue(overview[i].endswith('GMT+01:00'))

    def test_zones_apart_listed_beside_three(self):
        """Australia lists three zones and its others by their number, but
        Eucla's +08:45 and Lord Howe's summer of 30 minutes each get their
        lines."""
        overview = self.result['Times.txt']
        first = next(i for i, line in enumerate(overview) if line.startswith('   Австралия ('))
        end = next(i for i in range(first + 1, len(overview)) if overview[i][3:4].strip())
        block = overview[first:end]
        eucla = next(i for i, line in enumerate(block) if line.startswith('     (Юкла) '))
        self.assertTrue(block[eucla].endswith('GMT+08:45'))
        lord_howe = next(i for i, line in enumerate(block) if line.startswith('     (Лорд-Хау) '))
        self.assertTrue(block[lord_howe].endswith('GMT+10:30'))
        self.assertIn('(+30 мин)', block[lord_howe + 1])
        self.assertEqual(sum(1 for line in block if re.search(r'  GMT[+-]\d\d:\d\d$', line)), 5)
        self.assertRegex(block[-1], r'^     и еще часовых поясов: \d+$')

    def test_a_place_in_latin_letters_stops_the_tool(self):
        names = {key: name for key, name in make_time_notes.atlas_names.ZONE_NAMES.items()
                 if key != 'America/Argentina/Tucuman'}
        out = os.path.join(self.temp.name, 'stopped')
        with unittest.mock.patch.object(make_time_notes.atlas_names, 'ZONE_NAMES', names):
            with self.assertRaises(SystemExit) as stop:
                make_time_notes.generate(out, only={'AR'})
        self.assertIn('America/Argentina/Tucuman (AR): Tucuman', str(stop.exception))
        self.assertIn('tables/zone_names.tsv', str(stop.exception))
        self.assertFalse(os.path.exists(out))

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
        width = make_time_notes.LINE_WIDTH
        words = 'слово ' * 30
        parts = make_time_notes.encode_lines('   ' + words.strip())
        self.assertGreater(len(parts), 1)
        self.assertTrue(all(len(p) <= width for p in parts))
        self.assertEqual(b' '.join(p.strip() for p in parts).decode('cp1251'), words.strip())
        # a size is never cut across two lines, though its blank falls at
        # the break
        # nor "the next year" after an end date, nor a year and its "г.",
        # nor a date or the day of a rule and its time
        for end, shown in [('(' + make_time_notes.format_save(60) + ')', '(+1 ч)'),
                           ('(' + make_time_notes.format_save(30) + ')', '(+30 мин)'),
                           (make_time_notes.NEXT_YEAR, 'след. г.'),
                           ('15.02 03:00', '15.02 03:00'), ('31.12.1935 24:00', '31.12.1935 24:00'),
                           (make_time_notes.rule_text(('before_last_sunday', 10, 5)) + ' 24:00',
                            'сб перед посл. вс октября 24:00')]:
            with self.subTest(end=shown):
                start = width - 1 - shown.index(' ')     # the end's first blank in the last column
                text = '     ' + 'а' * (start - 6) + ' ' + end
                self.assertEqual(text.replace(make_time_notes.FIXED_BLANK, ' ')[width - 1], ' ')
                parts = make_time_notes.encode_lines(text)
                self.assertEqual([p.decode('cp1251').strip() for p in parts][-1], shown)


class ChangesFound(unittest.TestCase):
    """The changes of a clock found by passing over the days between the
    transitions of the zone's file are those found by looking at each day:
    zones whose file writes transitions beyond the last year looked at
    (Gaza), whose clock stays after its last transition (Tokyo), or follows
    a closing rule (Paris, Nuuk), and Morocco's."""

    def test_same_as_day_by_day(self):
        zones = ['Asia/Gaza', 'Asia/Tokyo', 'Europe/Paris', 'America/Nuuk', 'Africa/Casablanca']
        found = {zone: make_time_notes._raw_changes(zone) for zone in zones}
        with unittest.mock.patch.object(make_time_notes, '_file_transitions', lambda zone: None):
            for zone in zones:
                with self.subTest(zone=zone):
                    self.assertEqual(found[zone], make_time_notes._raw_changes(zone))
                    self.assertTrue(found[zone])
                    self.assertLess(found[zone][-1][0].year, make_time_notes.LAST_YEAR + 2)


class CommittedNotes(unittest.TestCase):
    def test_sizes_whole_and_places_in_russian(self):
        """No size cut across two lines ("(+30" / "мин)"), nor "the next
        year" ("след." / "г. (+1 ч)"), nor a year and its "г.", nor a date
        and its time ("(2026: 15.02" / "03:00 - 22.03 02:00)"), nor the year
        that leads dates and the first of them ("(2026:" / "15.02 03:00"), nor
        the window's name ("\"Изменения" / "времени\""); no place named in
        Latin letters."""
        for name in NOTES + ['Times.txt']:
            with self.subTest(file=name):
                lines = [line.decode('cp1251') for line in read_lines(os.path.join(COMMITTED, name))]
                cut = [line for line in lines if re.search(r'(\([+-]\d+|след\.|\d{4}|\(\d{4}:|"Изменения)$', line) or
                       re.match(r'\s*(ч|мин)\)|\s*г\.|\s*\d\d:\d\d', line)]
                self.assertEqual(cut, [])
                latin = [line for line in lines if ' и окрестности (' in line and
                         re.search('[A-Za-z]', line[:line.index(' и окрестности (')])]
                self.assertEqual(latin, [])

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

    def test_lines_the_notes_window_shows_whole(self):
        """"Изменения времени" shows 70 characters of a line beside its
        scroll bar: no notes line is longer; a row of the summers keeps each
        date with its time, and the start with its years, on its line, only
        its end or its size going on to the next. Times.txt, which Notepad
        shows, keeps lines of 80."""
        summer_list = ' Летнее время (начало по поясному, конец по летнему времени):'
        date = r'(\d\d\.\d\d(\.\d{4})?|\S+( \S+)*) \d\d:\d\d'
        size = r'\([+-]\d+ (ч|мин)\)'
        row = re.compile(r'   (\d{4}|\d{4}-\d{4}|с \d{4}) +%s( -| - %s( след\. г\.)?)?(  %s)?' % (
            date, date, size))
        broken_off = re.compile(r'     (%s( след\. г\.)?)?( *%s)?' % (date, size))
        for name in NOTES + ['Times.txt']:
            with self.subTest(file=name):
                lines = read_lines(os.path.join(COMMITTED, name))
                width = 80 if name == 'Times.txt' else 70
                self.assertEqual([line for line in lines if len(line) > width], [])
                if name == 'Times.txt':
                    continue
                listing = False
                for line in (line.decode('cp1251') for line in lines):
                    if line == summer_list:
                        listing = True
                    elif listing and line.startswith('     '):
                        self.assertRegex(line, broken_off.pattern + '$')
                        self.assertTrue(line.strip(), line)
                    elif listing and line.startswith('   '):
                        self.assertRegex(line, '^' + row.pattern + '$')
                    else:
                        listing = False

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


class CommittedOverview(unittest.TestCase):
    """Times.txt stands for the day its title names: written by the tool for
    that day, it is the committed one byte for byte (its countries, the
    zones it lists and counts, its rules and where its lines break)."""

    def test_written_for_its_day_is_the_committed_one(self):
        with open(os.path.join(COMMITTED, 'Times.txt'), 'rb') as f:
            committed = f.read()
        title = re.search(r'   Поясное и летнее время по странам мира на (\d\d)\.(\d\d)\.(\d{4}) г\.\r\n',
                          committed.decode('cp1251'))
        self.assertIsNotNone(title, 'the title names no day')
        day, month, year = (int(part) for part in title.groups())
        with tempfile.TemporaryDirectory() as folder:
            make_time_notes.generate(folder, today=datetime.date(year, month, day))
            with open(os.path.join(folder, 'Times.txt'), 'rb') as f:
                written = f.read()
        self.assertTrue(written == committed, 'regenerate the notes with make_time_notes.py')


class WholeNotes(unittest.TestCase):
    """The notes of every country and zone of the atlases, as the tool writes
    them today, are the committed ones."""

    @classmethod
    def setUpClass(cls):
        cls.folder = WholeRun.get().folder

    def test_committed_notes_are_what_the_tool_writes(self):
        for name in NOTES:
            with self.subTest(file=name):
                self.assertTrue(read_lines(os.path.join(COMMITTED, name)) ==
                                read_lines(os.path.join(self.folder, name)),
                                'regenerate the notes with make_time_notes.py')
        # The overview tells the state of today: its countries and zones are
        # compared, not what the day of writing made of their summer time.
        def names(folder):
            return [line[3:40].rstrip() for line in read_lines(os.path.join(folder, 'Times.txt'))
                    if line.startswith(b'   ') and line[3:4] != b' ']
        self.assertEqual(names(COMMITTED), names(self.folder))

    def test_countries_named_as_the_place_lists_name_them(self):
        """Each section of the notes, and each country of Times.txt, is a
        country's name in its region's place lists: the whole name of a
        header, or the name before the bracket of a zone's place that the
        country's headers share ("США (Гонолулу)": "США"; the bracket of
        "Острова Кокос (Килинг)" is the name's own). Each header is a
        section's name, or a section's name with one of its zones' places
        in brackets where the section lists several zones."""
        def headers_of(atlas_name):
            with open(os.path.join(COMMITTED, atlas_name), 'rb') as f:
                return [line[1:31].decode('cp1251').rstrip() for line in f.read().split(b'\r\n')
                        if line.startswith(b'*')]
        named = set()
        for atlas_name, notes_name, _ in make_time_notes.NOTES_FILES:
            found = sections(read_lines(os.path.join(self.folder, notes_name)))
            named.update(found)
            headers = headers_of(atlas_name) + (headers_of('rossia.wdt') if atlas_name == 'sng.wdt' else [])
            places = {name: [line[1:line.index(' и окрестности (')] for line in body
                             if ' и окрестности (' in line] for name, body in found.items()}
            for name in found:
                with self.subTest(notes=notes_name, section=name):
                    self.assertTrue(name in headers or any(h.startswith(name + ' (') for h in headers))
            for header in headers:
                with self.subTest(atlas=atlas_name, header=header):
                    self.assertTrue(header in found or any(
                        header.startswith(name + ' (') and header.endswith(')') and
                        any(place.startswith(header[len(name) + 2:-1]) for place in places[name])
                        for name in found), header)
        # Times.txt: the country opens its first line, its zone's place in
        # brackets after it where it has several.
        countries = [line[3:40].rstrip() for line in read_lines(os.path.join(self.folder, 'Times.txt'))
                     if line.startswith(b'   ') and line[3:4] != b' ' and
                     re.search(rb' GMT[+-]\d\d:\d\d$', line)]
        countries = [line.decode('cp1251') for line in countries]
        self.assertGreater(len(countries), 200)
        for line in countries:
            with self.subTest(times=line):
                self.assertTrue(line in named or any(line.startswith(name + ' (') for name in named))
        for name in ['США', 'ДР Конго', 'Маршалловы о-ва', 'Папуа-Н. Гвинея', 'Микронезия',
                     'Фр. Полинезия', 'Центральноафриканская Респ.', 'Острова Кокос (Килинг)']:
            self.assertIn(name, named)



# The notes' words for the days of a yearly rule, read apart from the tool.
WEEKDAY_WORDS = ['пн', 'вт', 'ср', 'чт', 'пт', 'сб', 'вс']
MONTH_WORDS = ['января', 'февраля', 'марта', 'апреля', 'мая', 'июня', 'июля', 'августа',
               'сентября', 'октября', 'ноября', 'декабря']


def rule_day(words, year):
    """The day that the words of a rule name in the year: "28.03", "2-е вс
    марта", "посл. вс марта", "пт перед посл. вс марта", "вс после 1-й сб
    сентября"."""
    if len(words) == 1:
        day, month = (int(part) for part in words[0].split('.'))
        return datetime.date(year, month, day)
    month = MONTH_WORDS.index(words[-1]) + 1
    days = [datetime.date(year, month, d) for d in range(1, calendar.monthrange(year, month)[1] + 1)]

    def of(name):
        return [day for day in days if day.weekday() == WEEKDAY_WORDS.index(name)]
    if len(words) == 3 and words[0] == 'посл.':
        return of(words[1])[-1]
    if len(words) == 3:
        return of(words[1])[int(words[0].split('-')[0]) - 1]
    if words[1:4] == ['перед', 'посл.', 'вс']:
        sunday = of('вс')[-1]
        return max(day for day in of(words[0]) if day < sunday)
    if words[1] == 'после':
        anchor = of(words[3])[int(words[2].split('-')[0]) - 1]
        return min(day for day in of(words[0]) if day > anchor)
    raise ValueError('no rule of days: %r' % ' '.join(words))


def rule_spell(text, year):
    """(start, end) wall clocks a rule's text "<day> HH:MM - <day> HH:MM[
    след. г.]" gives in the year; 24:00 is midnight after the day."""
    first, last = text.split(' - ')
    next_year = last.endswith(' след. г.')
    if next_year:
        last = last[:-len(' след. г.')]

    def moment(words, year):
        hours, minutes = (int(part) for part in words[-1].split(':'))
        return datetime.datetime.combine(rule_day(words[:-1], year), datetime.time()) + \
            datetime.timedelta(hours=hours, minutes=minutes)
    return moment(first.split(), year), moment(last.split(), year + next_year)


def dated_spells(text, year):
    """[(start, end, save in minutes or None)] of a line's dates: "28.03
    02:00 - 24.10 02:00 (+1 ч), ..."."""
    spells = []
    for part in text.split(', '):
        save = None
        found = re.fullmatch(r'(.*) \(([+-]\d+) (ч|мин)\)', part)
        if found:
            part = found.group(1)
            save = int(found.group(2)) * (60 if found.group(3) == 'ч' else 1)
        spells.append(rule_spell(part, year) + (save,))
    return spells


class SourceSpells:
    """A zone's clock by the database's own source (tzdata_source) and the
    reviewed days of the atlas test: its summer times, where the clock
    stands above the offset a user enters, and its hours back within the
    standard time (a negative SAVE whose clock a user enters, between days
    that are no summer time), as (start, end, minutes) of wall clocks, each
    read on the clock before its change."""

    FIRST, END = datetime.date(1900, 1, 1), datetime.date(2039, 1, 1)
    # Minutes by which a clock may miss the offset entered, as the reviewed
    # days hold a mean time (Paramaribo's -3:40:52 as -3.7).
    NEAR = 5

    def __init__(self, zone):
        source = tzdata_source.default_source()
        runs = atlas_test.reviewed().expected_runs(zone, self.FIRST, self.END)
        starts = [run[0] for run in runs]
        segments = source.segments(zone)

        def entered(segment):
            day = local(max(segment[0], self.FIRST.toordinal() * tzdata_source.DAY),
                        segment[1] + segment[2]).date() + datetime.timedelta(days=1)
            value = runs[bisect.bisect_right(starts, day.toordinal()) - 1][2]
            return None if value is None else round(value * 60)
        clocks = [(segment[0], (segment[1] + segment[2]) // 60, segment[2], entered(segment))
                  for segment in segments]
        summer = [user is not None and clock > user + self.NEAR for _, clock, _, user in clocks]
        self.summers, self.backs = [], []
        for i in range(1, len(clocks)):
            moment, clock, save, user = clocks[i]
            before = clocks[i - 1][1]
            if summer[i] and not summer[i - 1]:
                end = next((k for k in range(i + 1, len(clocks)) if not summer[k]), None)
                self.summers.append((local(moment, before * 60), None if end is None else
                                     local(clocks[end][0], clocks[end - 1][1] * 60), clock - before))
            if save < 0 and abs(clock - user) <= self.NEAR and clock < before and i + 1 < len(clocks) and \
                    not summer[i - 1] and not summer[i + 1]:
                self.backs.append((local(moment, before * 60), local(clocks[i + 1][0], clock * 60),
                                   before - clock))
        self._runs, self._starts = runs, starts
        self._segments = segments

    def entered(self, day):
        return self._runs[bisect.bisect_right(self._starts, day.toordinal()) - 1][2]

    def standard(self, day):
        """The source's own standard offset (STDOFF) at the day's noon, in
        minutes: an offset the atlas's four characters cannot hold
        (Chatham's +12:45, entered as 12.8) stands here as it is."""
        noon = self._noon(day)
        return None if noon is None else round(noon[1] / 60)

    def save(self, day):
        """The source's SAVE at the day's noon, in minutes."""
        noon = self._noon(day)
        return 0 if noon is None else round(noon[2] / 60)

    def _noon(self, day):
        noon = None
        for segment in self._segments:
            moment = day.toordinal() * tzdata_source.DAY + 12 * 3600 - segment[1] - segment[2]
            if segment[0] is None or segment[0] <= moment:
                noon = segment
        return noon

    def summers_of(self, year):
        return [spell for spell in self.summers if spell[0].year == year]

    def backs_of(self, year):
        return [spell for spell in self.backs if spell[0].year == year]


def size_text(minutes):
    """A size of summer time as the notes write it: "+1 ч", "+30 мин"."""
    return '%+d ч' % (minutes // 60) if minutes % 60 == 0 else '%+d мин' % minutes


def times_disagreements(zone, offset, line, today):
    """What the two lines of Times.txt for a zone ("<name> GMT+HH:MM" and
    the line of today's rules) say that the database's source does not: the
    standard offset of today; a rule of summer time ("летнее (с 2013): ...",
    "(1999-2010)") that does not give the source's spell, start, end and
    size of every year it claims, or claims years that do not hold this
    year; this year's dates ("летнее (2026): ..."), the summer time not kept
    since a year, the hours back of this year ("в Рамадан - GMT+00:00
    (2026: ...)"), where they are not the source's; a pointer to the
    region's notes where dates are given, and only there."""
    year = today.year
    spells = SourceSpells(zone)
    found = []
    parts = line.strip().split('; ')
    pointer = parts[-1].startswith('по годам - "Изменения времени", ')
    if pointer:
        parts.pop()
    summer, back = parts[0], parts[1:]
    # The summers of this year that are not one hour, from the first day
    # the atlas gives them on, and what the atlas gives on their days.
    odd = [(spell[2], round(spells.entered(spell[0].date() + datetime.timedelta(days=1)) * 60))
           for spell in spells.summers
           if spell[2] != 60 and spell[0].date() >= REGION_FIRST and
           (spell[0].year == year or spell[0].year < year and
            (spell[1] is None or spell[1].year >= year))]
    flag = [part for part in back if part.startswith('в дни летнего времени ')]
    back = [part for part in back if part not in flag]
    if odd:
        expected = 'в дни летнего времени %s атлас дает %s - отметьте "Летнее время"' % (
            ', '.join(size_text(size) for size in sorted(set(size for size, _ in odd))),
            ', '.join(dict.fromkeys('GMT%s%02d:%02d' % ('-' if value < 0 else '+', abs(value) // 60,
                                                       abs(value) % 60) for _, value in odd)))
        if flag != [expected]:
            found.append('%s: the source %s' % (flag, expected))
    elif flag:
        found.append('%s: no summer time that is not one hour this year' % flag)
    noon = datetime.datetime.combine(today, datetime.time(12))
    in_back = [spell for spell in spells.backs if spell[0] <= noon < spell[1]]
    standard = round(spells.entered(today) * 60)
    exact, save = spells.standard(today), spells.save(today)
    if exact is not None and (abs(exact - standard) <= SourceSpells.NEAR or 0 < save != 60 and
                              abs(exact + save - 60 - standard) <= SourceSpells.NEAR):
        # the source's own, also in a summer time that is not one hour,
        # whose clock less the flag's hour the atlas gives
        standard = exact
    standard += sum(spell[2] for spell in in_back)
    if offset != 'GMT%s%02d:%02d' % ('-' if standard < 0 else '+', abs(standard) // 60,
                                      abs(standard) % 60):
        found.append('standard %s, the source %+d min' % (offset, standard))
    dated = bool(back)
    rule = re.fullmatch(r'летнее \((с \d{4}|\d{4}-\d{4}|\d{4})\): (.*)', summer)
    if summer == 'летнее время не вводилось':
        if spells.summers:
            found.append('never kept, the source from %s' % spells.summers[0][0])
    elif summer.startswith('летнее время не действует с '):
        # No summer day on or after 01.01 of the year named, one in the
        # year before, a day counted by its local noon: a summer kept over
        # the New Year or over years counts to its end, read on the summer
        # clock; one that ends in the small hours of 01.01 ends the year
        # before.
        since = int(summer.split()[-2])
        first = datetime.datetime(since, 1, 1, 12)
        later = [spell for spell in spells.summers if spell[1] is None or spell[1] > first]
        before = [spell for spell in spells.summers if spell[1] is not None and
                  datetime.datetime(since - 1, 1, 1, 12) < spell[1] <= first]
        if later or not before or since > year:
            found.append('%s: the source keeps it %s' % (summer, [
                (spell[0].strftime('%d.%m.%Y'), spell[1] and spell[1].strftime('%d.%m.%Y'))
                for spell in (later or spells.summers[-1:])]))
    elif summer == 'летнего времени в %d г. нет' % year:
        dated = True
        if spells.summers_of(year) or not [s for s in spells.summers if s[0].year > year]:
            found.append(summer)
    elif rule and rule.group(1) == str(year):
        dated = True
        given = dated_spells(rule.group(2), year)
        if given != spells.summers_of(year):
            found.append('%s: the source %s' % (summer, spells.summers_of(year)))
    elif rule:
        label = rule.group(1)
        first = int(label[-4:] if label.startswith('с ') else label[:4])
        last = make_time_notes.LAST_YEAR if label.startswith('с ') else int(label[-4:])
        if not first < year <= last:
            found.append('%s: the rule of years that do not hold this year' % summer)
        text, size = re.fullmatch(r'(.*) \((\+\d+ (?:ч|мин))\)', rule.group(2)).groups()
        for each in range(first, last + 1):
            given = dated_spells('%s (%s)' % (text, size), each)
            if given != spells.summers_of(each):
                found.append('%s in %d: the source %s' % (summer, each, spells.summers_of(each)))
                break
    else:
        found.append('unread: %s' % summer)
    for part in back:
        words = re.fullmatch(r'.* - GMT([+-])(\d\d):(\d\d) \((\d{4}): (.*)\)', part)
        if not words or int(words.group(4)) != year:
            found.append('unread: %s' % part)
            continue
        clock = (1 if words.group(1) == '+' else -1) * (int(words.group(2)) * 60 + int(words.group(3)))
        given = [] if words.group(5) == 'нет' else dated_spells(words.group(5), year)
        source = spells.backs_of(year)
        if [spell[:2] for spell in given] != [spell[:2] for spell in source] or \
                any(clock != standard - spell[2] for spell in source):
            found.append('%s: the source %s' % (part, source))
    if pointer != dated:
        found.append('a pointer to the notes %s' % ('without dates' if pointer else 'missing'))
    return found


LORD_HOWE_RULE = 'летнее (с 2008): 1-е вс октября 02:00 - 1-е вс апреля 02:00 след. г. (+30 мин)'


class TodaysRules(unittest.TestCase):
    """Every zone Times.txt gives, as the tool writes it today: its standard
    offset of today and the rules of today as the database's own source
    gives them (times_disagreements)."""

    def test_every_zone(self):
        run = WholeRun.get()
        overview = run.result['Times.txt']
        found = []
        for index, zone in sorted(run.zones.items()):
            offset = overview[index].split()[-1]
            found += ['%s (%s): %s' % (overview[index].strip(), zone, what)
                      for what in times_disagreements(zone, offset, overview[index + 1], run.today)]
        self.assertEqual(found, [])
        self.assertGreater(len(run.zones), 250)

    def test_zones_apart_have_their_lines(self):
        """Every zone whose standard offset of today, by the database's
        source, is no whole or half hour, or whose summer time of this year
        is not one hour, has its line, however many zones its country
        lists."""
        run = WholeRun.get()
        listed = set(run.zones.values())
        year = run.today.year
        found = []
        for name in NOTES:
            for country, body in sections(read_lines(os.path.join(run.folder, name))).items():
                for line in body:
                    zone = re.fullmatch(r' .* и окрестности \((.*)\):', line)
                    if not zone or zone.group(1) in listed:
                        continue
                    spells = SourceSpells(zone.group(1))
                    standard = spells.standard(run.today)
                    sizes = [spell[2] for spell in spells.summers if spell[0].year <= year and
                             (spell[1] is None or spell[1].year >= year)]
                    if standard is not None and standard % 30 or any(size != 60 for size in sizes):
                        found.append('%s %s: %s, summer %s' % (country, zone.group(1), standard, sizes))
        self.assertEqual(found, [])
        self.assertTrue({'Australia/Eucla', 'Australia/Lord_Howe'} <= listed)

    def test_lord_howe_whatever_the_day(self):
        """Lord Howe's line of today's rules gives its standard +10:30 and
        what the atlas gives in its summers, in a summer as in a winter."""
        for today in (datetime.date(2026, 1, 15), datetime.date(2026, 7, 15),
                      datetime.date(2026, 12, 13)):
            with self.subTest(today=today):
                offset, summer = make_time_notes.today_summary('Australia/Lord_Howe', today,
                                                               'Австралия')
                summer = summer.replace(make_time_notes.FIXED_BLANK, ' ')
                self.assertEqual(offset, 'GMT+10:30')
                self.assertIn('атлас дает GMT+10:00 - отметьте "Летнее время"', summer)
                self.assertEqual(times_disagreements('Australia/Lord_Howe', offset, summer, today),
                                 [])

    def test_faults_found(self):
        """The check finds a rule that names a year ahead, a rule whose
        dates are not this year's, dates of another year, a pointer
        missing, what the atlas gives in a summer time that is not one hour
        missing or wrong, or given for a summer of one hour, a standard
        offset of such a summer less than the source's."""
        today = datetime.date(2026, 12, 13)
        cases = [
            ('Asia/Jerusalem', 'летнее (с 2013): пт перед посл. вс марта 02:00 - посл. вс '
                               'октября 02:00 (+1 ч)', True),
            ('Asia/Jerusalem', 'летнее (с 2034): 4-е пт марта 02:00 - посл. вс октября '
                               '02:00 (+1 ч)', False),
            ('Asia/Jerusalem', 'летнее (с 2013): посл. пт марта 02:00 - посл. вс октября '
                               '02:00 (+1 ч)', False),
            ('Asia/Beirut', 'летнее (2037): 29.03 00:00 - 24.10 24:00 (+1 ч)', False),
            ('Asia/Gaza', 'летнее (2026): 28.03 02:00 - 24.10 02:00 (+1 ч); по годам - '
                          '"Изменения времени", Азия', True),
            ('Asia/Gaza', 'летнее (2026): 28.03 02:00 - 24.10 02:00 (+1 ч)', False),
            ('Africa/Casablanca', 'летнее время не действует с 2019 г.; в Рамадан - GMT+00:00 '
                                  '(2026: 15.02 03:00 - 22.03 02:00); по годам - "Изменения '
                                  'времени", Африка', True),
            ('Africa/Casablanca', 'летнее время не действует с 2019 г.; в Рамадан - GMT+00:00 '
                                  '(2026: 23.02 03:00 - 06.04 02:00); по годам - "Изменения '
                                  'времени", Африка', False),
            ('Africa/Casablanca', 'летнее (2037): 15.11 02:00 - 26.09 03:00 след. г. (+1 ч)',
             False),
            ('Europe/Dublin', 'летнее (с 1999): посл. вс марта 01:00 - посл. вс октября 02:00 '
                              '(+1 ч)', True),
            ('Asia/Tokyo', 'летнее время не действует с 1952 г.', True),
            ('Asia/Tokyo', 'летнее время не вводилось', False),
            # A summer kept over years (India's war time to 1945,
            # Singapore's to 31.12.1935) or over a New Year (Buenos Aires's
            # to 14.03.2009, Namibia's to 02.04.2017): the year after its
            # last day, not after its first.
            ('Asia/Kolkata', 'летнее время не действует с 1946 г.', True),
            ('Asia/Kolkata', 'летнее время не действует с 1943 г.', False),
            ('Asia/Kolkata', 'летнее время не действует с 1947 г.', False),
            ('Asia/Singapore', 'летнее время не действует с 1936 г.', True),
            ('Asia/Singapore', 'летнее время не действует с 1934 г.', False),
            ('America/Argentina/Buenos_Aires', 'летнее время не действует с 2010 г.', True),
            ('America/Argentina/Buenos_Aires', 'летнее время не действует с 2009 г.', False),
            ('Africa/Windhoek', 'летнее время не действует с 2018 г.', True),
            ('Africa/Windhoek', 'летнее время не действует с 2017 г.', False),
            # the last summer ended at 02:00 on 01.01.1956
            ('Africa/Accra', 'летнее время не действует с 1956 г.', True),
            ('Africa/Accra', 'летнее время не действует с 1957 г.', False),
            ('America/Santiago', 'летнее (с 2023): вс после 1-й сб сентября 00:00 - 1-е сб '
                                 'апреля 24:00 след. г. (+1 ч)', True),
            ('America/Santiago', 'летнее (с 2031): 1-е вс сентября 00:00 - 1-е сб апреля '
                                 '24:00 след. г. (+1 ч)', False),
            # a summer time of half an hour: what the atlas gives and the flag
            ('Australia/Lord_Howe', LORD_HOWE_RULE + '; в дни летнего времени +30 мин атлас дает '
                                    'GMT+10:00 - отметьте "Летнее время"', True),
            ('Australia/Lord_Howe', LORD_HOWE_RULE, False),
            ('Australia/Lord_Howe', LORD_HOWE_RULE + '; в дни летнего времени +30 мин атлас дает '
                                    'GMT+10:30 - отметьте "Летнее время"', False),
            ('Australia/Sydney', 'летнее (с 2008): 1-е вс октября 02:00 - 1-е вс апреля 03:00 '
                                 'след. г. (+1 ч); в дни летнего времени +1 ч атлас дает '
                                 'GMT+10:00 - отметьте "Летнее время"', False),
        ]
        offsets = {'Asia/Jerusalem': 'GMT+02:00', 'Asia/Beirut': 'GMT+02:00',
                   'Asia/Gaza': 'GMT+02:00', 'Africa/Casablanca': 'GMT+01:00',
                   'Europe/Dublin': 'GMT+00:00', 'Asia/Tokyo': 'GMT+09:00',
                   'America/Santiago': 'GMT-04:00', 'Asia/Kolkata': 'GMT+05:30',
                   'Asia/Singapore': 'GMT+08:00', 'America/Argentina/Buenos_Aires': 'GMT-03:00',
                   'Africa/Windhoek': 'GMT+02:00', 'Africa/Accra': 'GMT+00:00',
                   'Australia/Lord_Howe': 'GMT+10:30',
                   'Australia/Sydney': 'GMT+10:00'}
        for zone, line, right in cases:
            with self.subTest(zone=zone, line=line):
                found = times_disagreements(zone, offsets[zone], line, today)
                self.assertEqual(found == [], right, found)
        self.assertNotEqual(times_disagreements('Africa/Casablanca', 'GMT+00:00', cases[6][1],
                                                today), [])
        # in its summer, Lord Howe's standard offset is still +10:30
        lord_howe = next(case[1] for case in cases if case[0] == 'Australia/Lord_Howe')
        self.assertNotEqual(times_disagreements('Australia/Lord_Howe', 'GMT+10:00', lord_howe,
                                                today), [])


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
    for (day, month, year), text in atlas_test.later_groups(
            header, 'rossia.wdt' if russian else 'europa.wdt'):
        events.append((datetime.date(year, month, day).toordinal(), 1, float(text)))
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


def disagreements(zone, standards, spells, header, russian, back=()):
    """Spans (first day, last day, what) on which the notes of a zone and a
    header holding its cities disagree: the notes' standard offset, less
    the hours of a spell of back (make_time_notes.back_spells) on its days,
    and on the days of a summer time that is not one hour with that summer
    time less the flag's hour added, is not the header's (to 0.01 h, or the
    four characters that stand for it), or their summer time is not what
    the clock stands above that offset. The days the atlas leaves to its
    zone fields (make_atlas.fields_left) aside for the standard offset."""
    first = RUSSIA_FIRST if russian else REGION_FIRST
    end = CHECK_END.toordinal()
    atlas = header_runs(header, russian)
    clock = clock_runs(zone, first)
    summers = summer_runs(spells)
    backs = summer_runs([spell[:3] for spell in back])
    left = make_atlas.fields_left(zone, russian)
    cuts = {first.toordinal(), end}
    cuts.update(day for day, _ in atlas)
    cuts.update(day for day, _ in standards if day is not None)
    cuts.update(run[0] for run in clock)
    for a, b, _ in summers + backs + left:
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
        standard = (listed[-1] - sum(minutes for a, b, minutes in backs if a <= start < b)) / 60.0
        what = []
        # On the days of a summer time that is not one hour the atlas gives
        # the standard offset and the summer time less the flag's hour.
        entered = standard + (summer - 60) / 60.0 if summer > 0 and summer != 60 else standard
        # The atlas's four characters may miss the offset by three minutes,
        # the notes' minutes by half of one.
        if not any(a <= start < b for a, b, _ in left) and abs(given - entered) > 0.01 and \
                abs(given - entered) * 60 > 3.5:
            if entered == standard:
                what.append('standard %+.2f, the atlas %+.2f' % (standard, given))
            else:
                what.append('standard %+.2f with summer time %+d min, the atlas %+.2f' % (
                    standard, summer, given))
        if held is not None:
            above = held - round(standard * 60)
            if summer != max(above, 0):
                what.append('summer time %+d min, the clock %+d min above' % (summer, above))
        if what:
            found.append('%s %s..%s: %s' % (zone, datetime.date.fromordinal(start),
                                             datetime.date.fromordinal(stop - 1), '; '.join(what)))
    return found


def listed_summers(block):
    """[(start, end or None, minutes)] of the summer times a zone's notes
    list, read from their words: the lines after " Летнее время (начало по
    поясному, конец по летнему времени):" up to the first line that is not
    one of them, a line broken off a row (its end date or its size, five
    blanks in) joined again; a label of a
    year ("1985"), of years ("1987-1988", "с 2008") with the rule of each
    year's days, or with the dates written out ("1941-1943  01.08.1941 00:00
    - 13.03.1943 24:00", "с 1985  27.10.1985 02:00" for a summer kept for
    good); the start on the clock before it, the end on the summer clock."""
    entries = []
    listing = False
    for line in block:
        if line.startswith(' Летнее время (начало по поясному, конец по летнему времени):'):
            listing = True
        elif listing and line.startswith('     ') and entries:
            entries[-1] += ' ' + line.strip()
        elif listing and line.startswith('   '):
            entries.append(line)
        elif listing:
            break

    def moment(text):
        day, time = text.split()
        hours, minutes = (int(part) for part in time.split(':'))
        day, month, year = (int(part) for part in day.split('.'))
        return datetime.datetime(year, month, day) + datetime.timedelta(hours=hours,
                                                                        minutes=minutes)
    spells = []
    for entry in entries:
        label, text = entry[3:13].strip(), entry[14:].strip()
        text, amount, unit = re.fullmatch(r'(.*?)\s+\(([+-]\d+) (ч|мин)\)', text).groups()
        minutes = int(amount) * (60 if unit == 'ч' else 1)
        first = int(label[-4:] if label.startswith('с ') else label[:4])
        last = make_time_notes.LAST_YEAR if label.startswith('с ') else int(label[-4:])
        if re.fullmatch(r'\d\d\.\d\d\.\d{4} \d\d:\d\d', text):
            spells.append((moment(text), None, minutes))
        elif re.match(r'\d\d\.\d\d\.\d{4} ', text):
            start, end = text.split(' - ')
            spells.append((moment(start), moment(end), minutes))
        else:
            spells += [rule_spell(text, year) + (minutes,) for year in range(first, last + 1)]
    return spells


# 16-20 June 1930: the fields of decree time begin on 16 June, as the place
# window's periods do, while the database moves the clocks on 21 June.
DECREE_DAYS = (datetime.date(1930, 6, 16), datetime.date(1930, 6, 20))
# Days on which an atlas, with the summer-time flag where the notes list
# summer time, is known not to give the clock, and why.
CLOCK_EDGES = {
    (zone, datetime.date(1967, 6, 3)): 'summer time from 12:00 on 3 June 1967: local noon is the '
    'moment of the change, which the database gives the day and the notes, counting a summer '
    'that begins at noon from the next day, the day after; the atlas gives the day before\'s'
    for zone in ('Africa/Casablanca', 'Africa/Ceuta')
}


def apart_from_the_clock(zone, given, summers, first, end):
    """Spans (first ordinal, end ordinal, atlas, listed summer in minutes,
    clock) of the days [first, end) on which the atlas's offset (given:
    runs (first ordinal, hours)) with one hour where the notes list summer
    time (summers: summer_runs) is not the clock of the database's source
    (STDOFF and SAVE at local noon) within the three minutes the atlas's
    four characters may miss; days no one lived there aside."""
    source = tzdata_source.default_source()
    clock = [(a, b, None if form == tzdata_source.UNINHABITED else (stdoff + save) / 3600.0)
             for a, b, stdoff, save, form in source.day_runs(zone, first, end)]
    cuts = {first.toordinal(), end.toordinal()}
    cuts.update(day for day, _ in given)
    cuts.update(run[0] for run in clock)
    for a, b, _ in summers:
        cuts.update((a, b))
    cuts = sorted(c for c in cuts if first.toordinal() <= c <= end.toordinal())
    apart = []
    for start, stop in zip(cuts, cuts[1:]):
        held = next(value for a, b, value in clock if a <= start < b)
        if held is None:
            continue
        atlas = [hours for day, hours in given if day <= start][-1]
        summer = sum(minutes for a, b, minutes in summers if a <= start < b)
        if abs(atlas + (1 if summer else 0) - held) > 3 / 60.0 + 1e-9:
            if apart and apart[-1][1] == start and apart[-1][2:] == (atlas, summer, held):
                apart[-1] = (apart[-1][0], stop, atlas, summer, held)
            else:
                apart.append((start, stop, atlas, summer, held))
    return apart


def unexplained_apart(zone, given, summers, first, reviewed, also=()):
    """(first day, last day, atlas, listed summer, clock) of each span of
    apart_from_the_clock up to CHECK_END that keeps a day once the days
    known to differ are aside: CLOCK_EDGES of the zone and of the zones of
    `also` (the zone whose notes block is read), the days of decree time
    before the clocks moved, the short changes of those zones left to the
    fields (short_changes), and the zone's reviewed days (reviewed: the
    atlas test's table) on which its header gives what is not the clock."""
    zones = (zone,) + tuple(also)
    rows = [row[1:3] for row in reviewed.rows_of(zone)
            if row[3] not in ('clock', 'tenth', 'winter')]
    short = short_changes(zones, summers)
    for a, b, atlas, summer, clock in apart_from_the_clock(zone, given, summers, first, CHECK_END):
        days = [datetime.date.fromordinal(day) for day in range(a, b)]
        days = [day for day in days
                if not any((name, day) in CLOCK_EDGES for name in zones) and
                not DECREE_DAYS[0] <= day <= DECREE_DAYS[1] and
                not any(start <= day <= last for start, last in short) and
                not any(start <= day <= last for start, last in rows)]
        if days:
            yield days[0], days[-1], atlas, summer, clock


class NotesAgreeWithAtlases(unittest.TestCase):
    """For every zone of the notes and every day from 1924-05-01 (in the
    Russian atlas from 1991-03-31), the notes' standard offset is the
    offset of the atlas headers that hold the zone's cities, and the notes
    list summer time on exactly the days whose clock stands above it, by
    what it stands above it."""

    @classmethod
    def setUpClass(cls):
        atlases = atlas_test.WholeAtlases.get()
        cls.temp, cls.zones, cls.countries = atlases.temp, atlases.zones, atlases.by_file
        cls.notes = WholeRun.get().folder

    def headers(self, atlas_name):
        with open(os.path.join(self.temp.name, atlas_name), 'rb') as f:
            lines = f.read().decode('cp1251').split('\r\n')
        return {line[1:30].rstrip(): line for line in lines if line.startswith('*')}

    def test_every_zone_every_day(self):
        checked = 0
        for file_name, notes, _, russian in atlases_with_notes(self.notes):
            headers = self.headers(file_name)
            for country in self.countries[file_name]:
                if not country.cities:
                    continue
                body = notes[make_time_notes.atlas_write.list_name(country)]
                blocks = '\n'.join(body).split(' Поясное время (без летнего):')[1:]
                zones = make_time_notes.country_zones(country)
                self.assertEqual(len(blocks), len(zones), country.name_ru)
                for zone, block in zip(zones, blocks):
                    standards = notes_standards(block.split('\n'))
                    spells = make_time_notes.summer_spells(zone)
                    back = make_time_notes.back_spells(zone)
                    for name, held in self.zones[file_name].items():
                        if zone not in held:
                            continue
                        header = headers[name.decode('cp1251')]
                        with self.subTest(atlas=file_name, header=header[:30], zone=zone):
                            self.assertEqual(disagreements(zone, standards, spells, header,
                                                           russian, back), [])
                        checked += 1
        self.assertGreater(checked, 300)

    def test_the_flag_where_the_notes_list_summer_gives_the_clock(self):
        """For every header of the committed atlases, every zone of its
        cities and every day from 1924-05-01 (in the Russian atlas from
        1991-03-31) to 2037-12-31: the header's offset, with the flag's hour
        on the days the committed notes of its region list summer time (for
        the Russian atlas sng.gmt's), is the clock of the database's source
        within three minutes. Aside: the reviewed days of the atlas test
        whose header is known to give another offset than the clock (a mean
        time four characters do not hold, a change at local noon, a day the
        clocks skipped), the short changes left to the zone fields, the
        days of decree time before the clocks moved, and CLOCK_EDGES."""
        reviewed = atlas_test.reviewed()
        apart = []
        for file_name, notes, first, russian in atlases_with_notes(COMMITTED):
            with open(os.path.join(COMMITTED, file_name), 'rb') as f:
                lines = f.read().decode('cp1251').split('\r\n')
            headers = {line[1:30].rstrip(): line for line in lines if line.startswith('*')}
            blocks = {}
            for country in self.countries[file_name]:
                if not country.cities:
                    continue
                body = '\n'.join(notes[make_time_notes.atlas_write.list_name(country)])
                for zone, block in zip(make_time_notes.country_zones(country),
                                       body.split(' Поясное время (без летнего):')[1:]):
                    blocks[zone] = block.split('\n')
            for name, held in self.zones[file_name].items():
                given = header_runs(headers[name.decode('cp1251')], russian)
                for zone in sorted(held):
                    summers = summer_runs(listed_summers(blocks[zone]))
                    for day, last, atlas, summer, clock in unexplained_apart(
                            zone, given, summers, first, reviewed):
                        apart.append('%s %s %s: %s..%s the atlas %g%s, the clock %g' % (
                            file_name, name.decode('cp1251'), zone, day, last,
                            atlas, ' with summer time %+d min' % summer if summer else '',
                            clock))
        self.maxDiff = None
        self.assertEqual(apart[:60], [])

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
                found = sections(read_lines(os.path.join(self.notes, notes_name)))
                self.assertIn(line, found[country])



def change_day_steps(block, start):
    """[(years or None for every year, zone field value, minutes to enter the
    time later, less where negative, flag ticked)] for a birth before the
    change on the day a summer time that is not one hour begins (start) or
    ends, read word for word from the sentence of a zone's notes block:
    "В день начала такого летнего времени (не )отметьте "Летнее время" (...)
    и поставьте <what>." (or "В день его конца ..."), <what> a value, "в
    <years> <value>" for several, with ", а в <years>, когда кнопочки от
    <value> до <value> не доходят, <value> и введите время рождения на <n>
    мин раньше|позже", or for one "<value>, а время рождения введите на <n>
    мин раньше|позже: кнопочки от ... не доходят"."""
    text = ' '.join(line.strip() for line in block)
    when = 'В день начала такого летнего времени' if start else 'В день его конца'
    sentences = re.split(r'\.(?=\s+[А-Я]|\s*$)', text)
    found = [sentence.strip() for sentence in sentences if sentence.strip().startswith(when + ' ')]
    if len(found) != 1:
        raise AssertionError('%r: %d sentences in %s' % (when, len(found), text))
    words = re.fullmatch(re.escape(when) + r' (не отмечайте|отметьте) "Летнее время" \([^)]*\) '
                         r'и (?:поставьте|оставьте) (.*)', found[0])
    if not words:
        raise AssertionError('unread: ' + found[0])
    flag = words.group(1) == 'отметьте'

    def years_of(text):
        years = set()
        for run in text.split(', '):
            first, _, last = run.partition('-')
            years.update(range(int(first), int(last or first) + 1))
        return years

    def later(amount, direction):
        return int(amount) * (1 if direction == 'позже' else -1)
    steps = []
    for part in re.split(r', (?=а в \d|в \d)', words.group(2)):
        plain = re.fullmatch(r'(-?\d+\.\d*)', part)
        moved = re.fullmatch(r'(-?\d+\.\d*), а время рождения введите на (\d+) мин (раньше|позже): '
                             r'кнопочки от \S+ до \S+ не доходят', part)
        dated = re.fullmatch(r'(?:а )?в ([\d, -]+) гг?\.,? (?:(-?\d+\.\d*)|когда кнопочки от \S+ до '
                             r'\S+ не доходят, (-?\d+\.\d*) и введите время рождения на (\d+) мин '
                             r'(раньше|позже))', part)
        if plain:
            steps.append((None, float(plain.group(1)), 0, flag))
        elif moved:
            steps.append((None, float(moved.group(1)), later(*moved.group(2, 3)), flag))
        elif dated and dated.group(2):
            steps.append((years_of(dated.group(1)), float(dated.group(2)), 0, flag))
        elif dated:
            steps.append((years_of(dated.group(1)), float(dated.group(3)),
                          later(*dated.group(4, 5)), flag))
        else:
            raise AssertionError('unread: ' + part)
    return steps


def source_universal(zone, moment):
    """The universal time of a wall clock moment of the zone by the
    database's source (tzdata_source, apart from the tool): the clock in
    force then, the earlier where the moment came twice."""
    segments = tzdata_source.default_source().segments(zone)
    seconds = round((moment - datetime.datetime(1, 1, 1)).total_seconds()) + tzdata_source.DAY
    for k, (start, stdoff, save, _) in enumerate(segments):
        universal = seconds - stdoff - save
        end = segments[k + 1][0] if k + 1 < len(segments) else None
        if start <= universal and (end is None or universal < end):
            return local(universal, 0)
    raise AssertionError('%s %s: no clock of the source holds it' % (zone, moment))


def window_zone(atlas_name, number, day):
    """The zone the place window's reader (atlas_zone_days) fills in on the
    day for the header on line `number` (from 1) of the committed atlas."""
    path = os.path.join(COMMITTED, atlas_name)
    (_, hours), = atlas_test.zone_days(path, make_atlas.ATLAS_FILES.index(atlas_name) + 1,
                                       day, day)[number]
    return hours


class ChangeDayBirths(unittest.TestCase):
    """A birth before the change on the day a summer time that is not one
    hour begins or ends, entered as the committed notes say word for word:
    the zone the place window's reader gives the day (atlas_zone_days),
    stepped by the arrows' half hours to the value the notes name, the flag
    as they say, the time moved as they say, is stored at the universal time
    of the database's source. Lord Howe's half hour (31.10.1999, whose list
    shows summer time from that day, yet before 02:00 it was not) and
    Ghana's 20 minutes of 1924-41, whose day before's offset the arrows do
    not reach from -0.7 (nor -0.7 from 0.0), and its 30 minutes of
    1950-55."""

    @classmethod
    def setUpClass(cls):
        atlas_test.need_zone_days()

    def test_births_before_the_change(self):
        cases = [
            # notes, section, atlas, header, zone, the summer's first year,
            # its first day or not, birth
            ('austral.gmt', 'Австралия', 'austral.wdt', 'Австралия (Лорд-Хау)',
             'Australia/Lord_Howe', 1999, True, datetime.datetime(1999, 10, 31, 1, 0)),
            ('austral.gmt', 'Австралия', 'austral.wdt', 'Австралия (Лорд-Хау)',
             'Australia/Lord_Howe', 1999, False, datetime.datetime(2000, 3, 26, 1, 0)),
            ('africa.gmt', 'Гана', 'africa.wdt', 'Гана', 'Africa/Accra', 1930, True,
             datetime.datetime(1930, 9, 1, 1, 0)),
            ('africa.gmt', 'Гана', 'africa.wdt', 'Гана', 'Africa/Accra', 1930, False,
             datetime.datetime(1931, 1, 1, 1, 0)),
            ('africa.gmt', 'Гана', 'africa.wdt', 'Гана', 'Africa/Accra', 1950, True,
             datetime.datetime(1950, 9, 1, 1, 30)),
        ]
        for notes, country, atlas, header, zone, year, start, birth in cases:
            with self.subTest(zone=zone, birth=birth):
                body = sections(read_lines(os.path.join(COMMITTED, notes)))[country]
                # the block a user reads for the header
                named, body = header_block(header, zone_blocks(body))
                self.assertIn(named, (None, zone))
                steps = [step for step in change_day_steps(body, start)
                         if step[0] is None or year in step[0]]
                self.assertEqual(len(steps), 1, steps)
                _, value, later, flag = steps[0]
                lines = atlas_test.atlas_lines(atlas_test.read_atlas(os.path.join(COMMITTED, atlas)))
                number = lines.index(next(line for line in lines
                                          if line.startswith('*') and line[1:30].rstrip() == header)) + 1
                given = window_zone(atlas, number, birth.date())
                # the arrows step the zone the window fills in by half hours
                steps_taken = (value - given) / 0.5
                self.assertAlmostEqual(steps_taken, round(steps_taken), places=9,
                                       msg='the arrows do not reach %g from %g' % (value, given))
                # the moment stored: the time entered less the zone and the flag's hour
                entered = birth + datetime.timedelta(minutes=later)
                stored = entered - datetime.timedelta(seconds=round((value + flag) * 3600))
                self.assertEqual(stored, source_universal(zone, birth))


BLOCK_TITLE = re.compile(r' (.+) и окрестности \((\S+)\):$')


def zone_blocks(body):
    """[(place, zone or None, lines)] of the zone blocks of a notes section:
    one untitled block where the country has one zone, else one per title
    " <place> и окрестности (<zone>):"."""
    blocks = []
    for line in body:
        title = BLOCK_TITLE.fullmatch(line)
        if title:
            blocks.append((title.group(1), title.group(2), []))
        elif blocks:
            blocks[-1][2].append(line)
        else:
            blocks.append((None, None, [line]))
    return blocks


def header_block(header, blocks):
    """The notes block a user reads for a header: the one named after the
    place in the header's brackets ("США (Финикс)": "Финикс и
    окрестности"); for a header without one, the section's first."""
    _, bracket, place = header.rpartition(' (')
    if bracket and place.endswith(')'):
        for name, zone, lines in blocks:
            if name is not None and name.startswith(place[:-1]):
                return zone, lines
    return blocks[0][1], blocks[0][2]


def short_changes(zones, summers):
    """[(first day, last day)] of the short changes the atlas leaves to its
    zone fields (make_atlas.SHORT_CHANGES) of the zones, but their days on
    which the notes list summer time (summers: summer_runs): on those the
    flag's hour gives the clock however short the summer (Freetown's four
    days of 1939)."""
    spans = []
    for (zone, start, last) in make_atlas.SHORT_CHANGES:
        if zone not in zones:
            continue
        day = start
        while day <= last:
            ordinal = day.toordinal()
            if not any(a <= ordinal < b for a, b, _ in summers):
                if spans and spans[-1][1] == day - datetime.timedelta(days=1):
                    spans[-1] = (spans[-1][0], day)
                else:
                    spans.append((day, day))
            day += datetime.timedelta(days=1)
    return spans


class CitiesUnderTheirOwnClock(unittest.TestCase):
    """For every city of the committed atlases and every day from
    1924-05-01 (in the Russian atlas from 1991-03-31) to 2037-12-31: the
    offset of the city's header, with the flag's hour on the days the notes
    block of that header (named after the place in its brackets) lists
    summer time, is the clock of the city's own zone: its GeoNames
    namesake's within 5 km, else the zone the tool settled from its
    tables; the clock read from the database's source apart from the tool.
    The days aside are those of the flag's check of every zone (reviewed
    days, short changes, decree days, CLOCK_EDGES) of the city's zone or of
    the block's."""

    @classmethod
    def setUpClass(cls):
        translate = make_atlas.gazetteer_translator()
        cls.countries, survey = make_atlas.read_cities(translate=translate)
        # the index read_cities made of the renamed GeoNames cities
        _, cls.index = atlas_inputs.renamed_with_index(make_atlas.read_geonames()[0],
                                                       make_atlas.GEONAMES_NAMES, translate)
        cls.places = {id(city) for city in survey.zone_places}

    def own_zone(self, city):
        """The zone of the city's GeoNames namesake within 5 km, but where
        the tool's reviewed tables name the city (its reviewed zones, the
        places that give a zone its city): the zone they settled."""
        reviewed = make_atlas.REVIEWED_ZONES.get((city.iso, city.name_en)) or \
            make_atlas.GEONAMES_ZONES.get((city.iso, city.name_en))
        if reviewed is not None:
            return reviewed.zone
        if id(city) in self.places:
            return city.zone
        namesake, km = self.index.namesake(city)
        if namesake is not None and km <= make_atlas.CLOSE_KM and \
                make_atlas._known(namesake.zone):
            return namesake.zone
        return city.zone

    def test_every_city_every_day(self):
        reviewed = atlas_test.reviewed()
        apart = []
        checked = set()
        cities = 0
        for file_name, notes, first, russian in atlases_with_notes(COMMITTED):
            with open(os.path.join(COMMITTED, file_name), 'rb') as f:
                lines = f.read().split(b'\r\n')
            # the header of each city line, by the line's coordinates
            by_point = collections.defaultdict(list)
            header = None
            for line in lines:
                if line.startswith(b'*'):
                    header = line.decode('cp1251')
                elif line.strip():
                    by_point[line[30:]].append((line[1:30].rstrip(), header))
            for country in self.countries:
                if file_name not in make_atlas.atlas_of(country) or not country.cities:
                    continue
                blocks = zone_blocks(notes[make_time_notes.atlas_write.list_name(country)])
                for city in country.cities:
                    line = make_atlas.city_line(make_atlas.name_bytes(city), city.lat, city.lon)
                    found = [h for name, h in by_point[line[30:]]
                             if name.startswith(make_atlas.name_bytes(city)[:20].rstrip())]
                    self.assertEqual(len(found), 1, '%s (%s) in %s' % (
                        city.name_ru, city.iso, file_name))
                    header = found[0]
                    zone = self.own_zone(city)
                    cities += 1
                    key = (file_name, header[1:30].rstrip(), zone)
                    if key in checked:
                        continue
                    checked.add(key)
                    named, block = header_block(header[1:30].rstrip(), blocks)
                    summers = summer_runs(listed_summers(block))
                    given = header_runs(header, russian)
                    for day, last, atlas, summer, clock in unexplained_apart(
                            zone, given, summers, first, reviewed, also=(named,)):
                        apart.append('%s %s, %s (%s, the notes of %s): %s..%s the atlas '
                                     '%g%s, the clock %g' % (
                                         file_name, header[1:30].rstrip(), city.name_ru,
                                         zone, named, day, last, atlas,
                                         ' with summer time %+d min' % summer
                                         if summer else '', clock))
                        break
        self.maxDiff = None
        self.assertEqual(apart[:60], [], '%d headers and zones apart' % len(apart))
        self.assertGreater(cities, 9000)


class BirthsThroughThePlaceWindow(unittest.TestCase):
    """Births entered as a user enters them: the zone of the day as the place
    window's reader gives it for the city's header in the committed atlas
    (atlas_zone_days), the summer-time flag ticked where the notes block of
    that header lists summer time on the day; the moment, the local time less
    the zone and the flag's hour, is the one the database's source gives."""

    CASES = [
        # atlas, city, birth (local), the city's zone in the database
        ('namerica.wdt', 'Монктон', datetime.datetime(1950, 7, 1, 12), 'America/Moncton'),
        ('namerica.wdt', 'Финикс', datetime.datetime(1990, 7, 1, 12), 'America/Phoenix'),
        ('austral.wdt', 'Сидней', datetime.datetime(2000, 1, 15, 12), 'Australia/Sydney'),
        ('namerica.wdt', 'Бойсе', datetime.datetime(1965, 7, 1, 12), 'America/Boise'),
    ]

    @classmethod
    def setUpClass(cls):
        atlas_test.need_zone_days()

    def test_births(self):
        source = tzdata_source.default_source()
        notes_of = {atlas: notes for atlas, notes, _ in make_time_notes.NOTES_FILES}
        for atlas_name, city, birth, zone in self.CASES:
            with self.subTest(city=city, birth=birth):
                lines = atlas_test.atlas_lines(atlas_test.read_atlas(os.path.join(COMMITTED,
                                                                                  atlas_name)))
                found = [k for k, line in enumerate(lines) if line[1:30].rstrip() == city and
                         line.startswith(' ')]
                self.assertEqual(len(found), 1)
                number = max(k for k in range(found[0]) if lines[k].startswith('*')) + 1
                header = lines[number - 1][1:30].rstrip()
                day = birth.date()
                hours = window_zone(atlas_name, number, day)
                notes = sections(read_lines(os.path.join(COMMITTED, notes_of[atlas_name])))
                country = header.rpartition(' (')[0] if header.endswith(')') else header
                _, block = header_block(header, zone_blocks(notes[country]))
                summer = any(a <= day.toordinal() < b
                             for a, b, _ in summer_runs(listed_summers(block)))
                entered = birth - datetime.timedelta(hours=hours + (1 if summer else 0))
                (_, _, stdoff, save, _), = source.day_runs(zone, day, day + datetime.timedelta(days=1))
                expected = birth - datetime.timedelta(seconds=stdoff + save)
                self.assertEqual(entered, expected, '%s: %g%s' % (
                    header, hours, ' and the flag' if summer else ''))


if __name__ == '__main__':
    unittest.main()
