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
            ('europa.gmt', 'Франция', '   с 02.04.1945    GMT+01:00'),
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


if __name__ == '__main__':
    unittest.main()
