#!/usr/bin/python3
"""Checks of the city atlases: a sample regenerated from the installed
gazetteer, GeoNames and time-zone database, read back the way the
place-choice window reads it (first 30 characters name a line, zone fields in
columns 33.., period by Julian day, later periods after the last field); the
whole atlases checked against GeoNames and against the committed ones; the
tool's stops; the layout of the committed atlases."""

import collections
import datetime
import fnmatch
import functools
import os
import re
import subprocess
import sys
import tempfile
import unittest
import unittest.mock
import zoneinfo
from zoneinfo import _zoneinfo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True      # no __pycache__ in the source tree
sys.path.insert(0, HERE)
import atlas_tables  # noqa: E402
import atlas_words  # noqa: E402
import make_atlas  # noqa: E402
import transcribe  # noqa: E402
import tzdata_source  # noqa: E402   the offsets a user enters, read apart from the tool

COMMITTED = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'System'))
SAMPLE_COUNTRIES = {'RU', 'UA', 'GB', 'IE', 'NL', 'US', 'AU', 'JP', 'EC', 'KZ'}


class WholeAtlases:
    """The whole atlases as the tool writes them from the gazetteer and
    GeoNames, written once per run into a temporary folder that every check
    of them reads (the notes test's too): the folder (temp), the lines
    generate returns (result), {file name: countries} (by_file), the survey
    and {file name: {header name: zones}} (zones)."""
    temp = None

    @classmethod
    def get(cls):
        if cls.temp is None:
            cls.temp = tempfile.TemporaryDirectory()
            cls.zones = {}
            cls.result, cls.by_file, cls.survey = make_atlas.generate(cls.temp.name,
                                                                      header_zones=cls.zones)
        return cls


def tearDownModule():
    if WholeAtlases.temp is not None:
        WholeAtlases.temp.cleanup()

# Period limits as Julian days, and the reading rule: a date belongs to the
# period whose limit it equals or exceeds.
REGION_JD = [2423906.5, 2426143.5, 2426381.5, 2435808.5, 2444695.5, 2445060.5,
             2447611.5, 2447975.5, 2448164.5, 2448640.5, 2455647.5]
RUSSIA_JD = [2448346.5, 2448640.5, 2449130.5, 2449135.5, 2452395.5, 2455283.5,
             2455647.5]


def input_date_to_jd(year, month, day):
    if month <= 2:
        year -= 1
        month += 12
    a = int(year / 100)
    b = 2 - a + int(a / 4)
    return int(365.25 * year) + int(30.6001 * (month + 1)) + day + b + 1720994.5


def read_atlas(path):
    with open(path, 'rb') as f:
        data = f.read()
    return data


def atlas_lines(data):
    text = data.decode('cp1251')
    if not text:
        return []
    assert text.endswith('\r\n'), 'the last line lacks CR LF'
    return text[:-2].split('\r\n')


def later_groups(header, file_name):
    """((day, month, year), offset text) of the later periods after the last
    field: a blank, the day "DD.MM.YYYY" and the offset in four characters,
    or in five where the character after the fourth is neither a blank nor
    the end of the header."""
    count = 7 if file_name == 'rossia.wdt' else 11
    rest = header[32 + 4 * count:]
    groups = []
    while rest:
        width = 15 if len(rest) == 15 or rest[15:16] == ' ' else 16
        group, rest = rest[:width], rest[width:]
        assert len(group) == width and group[0] == ' ', header
        day, month, year = group[1:11].split('.')
        groups.append(((int(day), int(month), int(year)), group[11:]))
    return groups


def zone_of(header, file_name, date):
    """The window's zone for a date (None: the Russian atlas refuses dates
    before 31.03.1991): the date's field, or the last dated period the date
    has reached where it began on or after the first day of the field's
    period."""
    fields = [header[32 + 4 * i:36 + 4 * i] for i in range(11)]
    jd = input_date_to_jd(*date)
    if file_name == 'rossia.wdt':
        if jd < RUSSIA_JD[0]:
            return None
        index = max(i for i, limit in enumerate(RUSSIA_JD) if jd >= limit)
        start = RUSSIA_JD[index]
    else:
        # F1 before the second limit (the first split keeps F1 on both sides)
        index = 0
        for i, limit in enumerate(REGION_JD[1:], start=1):
            if jd >= limit:
                index = i
        start = REGION_JD[index] if index else None     # F1 is open
    value = float(fields[index])
    for (day, month, year), text in later_groups(header, file_name):
        begins = input_date_to_jd(year, month, day)
        if jd >= begins and (start is None or begins >= start):
            value = float(text)
    return value


def place_text(city_line):
    lat_deg = int(city_line[31:34])
    lat_min = city_line[35:37]
    lon_deg = int(city_line[37:42])
    lon_min = city_line[43:45]
    east = 'ЗД' if city_line[37:42].strip().startswith('-') else 'ВД'
    north = 'ЮШ' if city_line[31:34].strip().startswith('-') else 'СШ'
    text = ('%3d' % abs(lon_deg) + '°' + lon_min + '’' + east + '  ' +
            '%2d' % abs(lat_deg) + '°' + lat_min + '’' + north)
    return text[:19]


def find_city(lines, name):
    """(header, city line) of the first city listed under that name."""
    header = None
    for line in lines:
        if line.startswith('*'):
            header = line
        elif line[1:31].rstrip() == name:
            return header, line
    raise AssertionError('city %r not found' % name)


def choose(lines, header, entry):
    """The window's search: the header's line by its first 30 characters,
    then the city's line by its first 30 characters before the next header."""
    key = header[:30]
    i = next(i for i, line in enumerate(lines) if line[:30] == key)
    for line in lines[i + 1:]:
        if line.startswith('*'):
            break
        if line[:30] == entry[:30]:
            return line
    raise AssertionError('city line not found again')


class SampleAtlases(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        make_atlas.generate(cls.temp.name, only=SAMPLE_COUNTRIES)
        cls.lines = {}
        for name in make_atlas.ATLAS_FILES:
            cls.lines[name] = atlas_lines(read_atlas(os.path.join(cls.temp.name, name)))

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def test_known_cities_coordinates(self):
        cases = [
            ('rossia.wdt', 'Москва', ' 55 45   37 37', ' 37°37’ВД  55°45’СШ'),
            ('sng.wdt', 'Москва', ' 55 45   37 37', ' 37°37’ВД  55°45’СШ'),
            ('rossia.wdt', 'Новосибирск', ' 55 02   82 56', ' 82°56’ВД  55°02’СШ'),
            ('europa.wdt', 'Лондон', ' 51 30   -0 07', '  0°07’ЗД  51°30’СШ'),
            ('europa.wdt', 'Амстердам', ' 52 22    4 53', '  4°53’ВД  52°22’СШ'),
            ('namerica.wdt', 'Нью-Йорк', ' 40 43  -74 00', ' 74°00’ЗД  40°43’СШ'),
            ('austral.wdt', 'Сидней', '-33 53  151 13', '151°13’ВД  33°53’ЮШ'),
            ('azia.wdt', 'Токио', ' 35 41  139 42', '139°42’ВД  35°41’СШ'),
            ('samerica.wdt', 'Кито', ' -0 13  -78 30', ' 78°30’ЗД   0°13’ЮШ'),
        ]
        for file_name, city, columns, text in cases:
            with self.subTest(city=city, atlas=file_name):
                header, line = find_city(self.lines[file_name], city)
                self.assertEqual(line[30:45], ' ' + columns)
                self.assertEqual(place_text(choose(self.lines[file_name], header, line)), text)

    def test_zone_either_side_of_period_limits(self):
        cases = [
            # Russian atlas: nothing before 31.03.1991, then its own periods
            ('rossia.wdt', 'Москва', (1991, 3, 30), None),
            ('rossia.wdt', 'Москва', (1991, 3, 31), 2.0),
            ('rossia.wdt', 'Москва', (1992, 1, 18), 2.0),
            ('rossia.wdt', 'Москва', (1992, 1, 19), 3.0),
            ('rossia.wdt', 'Москва', (2011, 3, 26), 3.0),
            ('rossia.wdt', 'Москва', (2011, 3, 27), 4.0),
            ('rossia.wdt', 'Новосибирск', (1993, 5, 22), 7.0),
            ('rossia.wdt', 'Новосибирск', (1993, 5, 23), 6.0),
            ('rossia.wdt', 'Новосибирск', (2000, 1, 5), 6.0),
            # the same cities in the CIS atlas (births before 31.03.1991)
            ('sng.wdt', 'Москва', (1925, 1, 1), 2.0),
            ('sng.wdt', 'Москва', (1930, 6, 15), 2.0),
            ('sng.wdt', 'Москва', (1930, 6, 16), 3.0),
            ('sng.wdt', 'Москва', (1991, 3, 30), 3.0),
            ('sng.wdt', 'Новосибирск', (1930, 6, 16), 7.0),
            ('sng.wdt', 'Киев', (1990, 7, 1), 2.0),       # EET from 1 July 1990
            ('sng.wdt', 'Киев', (1990, 6, 30), 3.0),
            ('sng.wdt', 'Киев', (1990, 9, 30), 2.0),
            # other regions
            ('europa.wdt', 'Лондон', (1956, 11, 30), 0.0),
            ('europa.wdt', 'Лондон', (1956, 12, 1), 0.0),
            # Ireland: GMT in winter (the database's negative summer time)
            ('europa.wdt', 'Дублин', (1990, 9, 30), 0.0),
            ('europa.wdt', 'Дублин', (2011, 3, 27), 0.0),
            ('europa.wdt', 'Амстердам', (1931, 2, 9), 0.33),
            ('europa.wdt', 'Амстердам', (1956, 12, 1), 1.0),
            ('namerica.wdt', 'Нью-Йорк', (1981, 3, 31), -5.0),
            ('namerica.wdt', 'Нью-Йорк', (1981, 4, 1), -5.0),
            ('namerica.wdt', 'Индианаполис', (1956, 11, 30), -5.0),
            ('namerica.wdt', 'Индианаполис', (1957, 9, 29), -6.0),   # a winter of Central time
            ('namerica.wdt', 'Индианаполис', (1956, 12, 1), -5.0),
            ('namerica.wdt', 'Анкоридж', (1983, 10, 29), -10.0),
            ('namerica.wdt', 'Анкоридж', (1983, 10, 30), -9.0),      # Alaska time
            ('namerica.wdt', 'Анкоридж', (1989, 3, 25), -9.0),
            ('namerica.wdt', 'Анкоридж', (1989, 3, 26), -9.0),
            ('namerica.wdt', 'Гонолулу', (1975, 1, 1), -10.0),
            ('austral.wdt', 'Сидней', (1981, 4, 1), 10.0),
            ('austral.wdt', 'Сидней', (2011, 3, 27), 10.0),
            ('azia.wdt', 'Токио', (1930, 6, 16), 9.0),
            ('azia.wdt', 'Токио', (2011, 3, 27), 9.0),
            # after the last fixed period: the later periods of the header
            ('rossia.wdt', 'Москва', (2014, 10, 25), 4.0),
            ('rossia.wdt', 'Москва', (2014, 10, 26), 3.0),
            ('rossia.wdt', 'Москва', (2025, 6, 1), 3.0),
            ('sng.wdt', 'Москва', (2020, 1, 1), 3.0),
            ('rossia.wdt', 'Новосибирск', (2016, 7, 23), 6.0),
            ('rossia.wdt', 'Новосибирск', (2016, 7, 24), 7.0),
            ('sng.wdt', 'Киев', (2020, 1, 1), 2.0),
            ('sng.wdt', 'Алма-Ата', (2024, 2, 29), 6.0),
            ('sng.wdt', 'Алма-Ата', (2024, 3, 1), 5.0),
            ('europa.wdt', 'Дублин', (2020, 1, 1), 0.0),
            ('europa.wdt', 'Лондон', (2020, 7, 1), 0.0),
            ('namerica.wdt', 'Нью-Йорк', (2020, 7, 1), -5.0),
            ('austral.wdt', 'Сидней', (2020, 1, 1), 10.0),
        ]
        for file_name, city, date, expected in cases:
            with self.subTest(city=city, atlas=file_name, date=date):
                header, line = find_city(self.lines[file_name], city)
                self.assertEqual(zone_of(header, file_name, date), expected)

    def test_russian_cities_in_both_atlases(self):
        def cities(file_name, prefix):
            found = {}
            header = ''
            for line in self.lines[file_name]:
                if line.startswith('*'):
                    header = line
                elif header.startswith(prefix):
                    found[line[:30]] = line[30:]
            return found
        russia = cities('rossia.wdt', '*Россия')
        # the gazetteer's 63 and GeoNames' cities of over 15,000 people
        self.assertGreater(len(russia), 900)
        self.assertEqual(cities('sng.wdt', '*Россия'), russia)

    def test_every_city_is_listed(self):
        translate = make_atlas.Translator(make_atlas.find_catalogue())
        countries, _ = make_atlas.read_cities(make_atlas.DEFAULT_LOCATIONS,
                                              translate, SAMPLE_COUNTRIES)
        expected = sum(len(c.cities) for c in countries)
        russian = sum(len(c.cities) for c in countries if c.iso == 'RU')
        listed = sum(1 for lines in self.lines.values() for line in lines
                     if not line.startswith('*'))
        self.assertEqual(listed, expected + russian)   # Russia twice
        # entries listed twice by the gazetteer are merged, nothing else
        duplicates = sum(len(c.duplicates) for c in countries)
        self.assertLessEqual(duplicates, 2)

    def test_several_zones_give_several_headers(self):
        headers = [line for line in self.lines['namerica.wdt'] if line.startswith('*')]
        usa = [h for h in headers if h.startswith('*США (')]
        self.assertGreaterEqual(len(usa), 8)
        # Headers of one offset every day are zones of other summers
        # (Detroit's beside New York's, Phoenix's and Boise's beside Denver's).
        by_offsets = collections.defaultdict(list)
        for header in usa:
            by_offsets[header[32:]].append(header[1:30].rstrip())
        shared = sorted(sorted(names) for names in by_offsets.values() if len(names) > 1)
        self.assertIn(['США (Детройт)', 'США (Нью-Йорк)'], shared)
        self.assertIn(['США (Бойсе)', 'США (Денвер)', 'США (Финикс)'], shared)

    def test_layout(self):
        for name, lines in self.lines.items():
            with self.subTest(atlas=name):
                check_layout(self, name, lines)


def line_point(city_line):
    """(latitude, longitude) of a city line in decimal degrees."""
    def angle(degrees, minutes):
        value = abs(int(degrees)) + int(minutes) / 60.0
        return -value if degrees.strip().startswith('-') else value
    return angle(city_line[31:34], city_line[35:37]), angle(city_line[37:42], city_line[43:45])


class Point:
    def __init__(self, lat, lon):
        self.lat, self.lon = lat, lon


def fake_gazetteer(folder, lat, lon):
    """A gazetteer of one Brazilian city at the point given."""
    path = os.path.join(folder, 'Locations.xml')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('<gweather format="1.0"><region><name>Central and South America</name>'
                '<country><name>Brazil</name><iso-code>BR</iso-code>'
                '<timezones><timezone id="America/Sao_Paulo"/></timezones>'
                '<tz-hint>America/Sao_Paulo</tz-hint>'
                '<city><_name msgctxt="City in São Paulo, Brazil">São Bernardo do Campo</_name>'
                '<coordinates>%s %s</coordinates></city>'
                '</country></region></gweather>' % (lat, lon))
    return path


class SecondSource(unittest.TestCase):
    """The whole atlases as the tool writes them from the gazetteer and
    GeoNames, and the committed ones."""

    @classmethod
    def setUpClass(cls):
        run = WholeAtlases.get()
        cls.temp, by_file, cls.survey = run.temp, run.by_file, run.survey
        cls.countries = list({id(c): c for countries in by_file.values()
                              for c in countries}.values())
        cls.lines = {}
        for name in make_atlas.ATLAS_FILES:
            cls.lines[name] = atlas_lines(read_atlas(os.path.join(cls.temp.name, name)))
        cls.geonames, _ = make_atlas.read_geonames()

    def geonames_city(self, iso, name, state=None):
        found = [c for c in self.geonames if c.iso == iso and c.name_en == name and
                 (state is None or c.state_en == state)]
        self.assertEqual(len(found), 1, (iso, name, state))
        return found[0]

    def test_committed_atlases_are_what_the_tool_writes(self):
        for name in make_atlas.ATLAS_FILES:
            with self.subTest(atlas=name):
                self.assertTrue(read_atlas(os.path.join(COMMITTED, name)) ==
                                read_atlas(os.path.join(self.temp.name, name)),
                                'regenerate the atlases with make_atlas.py')

    def test_country_names_whole_in_headers(self):
        """Each header is a country's whole name (or its short name where
        it has several headers) with a zone's place in brackets after it
        where it has several: no country's name is cut at the field (the
        catalogue's "Центрально-африканская Республика" was cut to
        "Центрально-африканская Респуб")."""
        names = {c.name_ru for c in self.countries if c.cities}
        names |= {row.name for row in atlas_tables.load('short_country_names')}
        for file_name, lines in self.lines.items():
            for line in lines:
                if not line.startswith('*'):
                    continue
                header = line[1:30].rstrip()
                with self.subTest(atlas=file_name, header=header):
                    self.assertTrue(header in names or any(
                        header.startswith(name + ' (') and header.endswith(')') for name in names))
        self.assertIn('*' + 'Центральноафриканская Респ.'.ljust(29),
                      [line[:30] for line in self.lines['africa.wdt']])

    def test_every_city_at_its_namesake_or_reviewed(self):
        index = make_atlas.GeoIndex(self.geonames)
        reviewed = set()
        far = []
        for country in self.countries:
            for city in country.cities:
                if city.population is not None:
                    continue        # added from GeoNames
                key = (city.iso, city.name_en)
                if key in make_atlas.REVIEWED:
                    reviewed.add(key)
                    continue
                namesake, km = index.namesake(city)
                if namesake is not None and km > make_atlas.CLOSE_KM:
                    far.append((key, round(km)))
        self.assertEqual(far, [])
        self.assertEqual(reviewed, set(make_atlas.REVIEWED))   # no entry left unused

    def test_cities_found_under_their_headers(self):
        cases = [
            ('rossia.wdt', 'Тольятти', '*Россия (Самара)'),
            ('sng.wdt', 'Тольятти', '*Россия (Самара)'),
            ('rossia.wdt', 'Рязань', '*Россия (Москва)'),
            ('rossia.wdt', 'Набережные Челны', '*Россия (Москва)'),
            ('sng.wdt', 'Днепропетровск', '*Украина (Киев)'),
            ('africa.wdt', 'Аддис-Абеба', '*Эфиопия'),
            ('africa.wdt', 'Джуба', '*Южный Судан'),
            ('azia.wdt', 'Иокогама', '*Япония'),
            ('azia.wdt', 'Багдад', '*Ирак'),
            ('europa.wdt', 'Андорра-ла-Велья', '*Андорра'),
            ('europa.wdt', 'Каштелу-Бранку', '*Португалия (Лиссабон)'),
            ('europa.wdt', 'Кастело-Бранко (Фаял)', '*Португалия (Азорские острова)'),
        ]
        for file_name, city, header in cases:
            with self.subTest(city=city, atlas=file_name):
                found, _ = find_city(self.lines[file_name], city)
                self.assertEqual(found[:30].rstrip(), header)

    def test_renamed_places_come_in_once(self):
        ukraine = [line[1:31].rstrip() for line in self.lines['sng.wdt']
                   if line[1:31].rstrip() in ('Днепропетровск', 'Днепр')]
        self.assertEqual(ukraine, ['Днепропетровск'])

    def test_points_where_geonames_puts_them(self):
        cases = [
            ('samerica.wdt', 'Сан-Бернарду-ду-Кампу', 'BR', 'São Bernardo do Campo', None),
            ('samerica.wdt', 'Буэнос-Айрес', 'AR', 'Buenos Aires', None),
            ('samerica.wdt', 'Ипатинга', 'BR', 'Ipatinga', None),
            ('rossia.wdt', 'Братск', 'RU', 'Bratsk', None),
            ('europa.wdt', 'Вантаа', 'FI', 'Vantaa', None),
            ('europa.wdt', 'Каштелу-Бранку', 'PT', 'Castelo Branco', None),
            ('azia.wdt', 'Мацубара', 'JP', 'Matsubara', 'Ōsaka'),
            ('azia.wdt', 'Асия', 'JP', 'Ashiya', 'Hyōgo'),
        ]
        for file_name, city, iso, english, state in cases:
            with self.subTest(city=city):
                _, line = find_city(self.lines[file_name], city)
                lat, lon = line_point(line)
                km = make_atlas.distance_km(Point(lat, lon), self.geonames_city(iso, english, state))
                self.assertLess(km, 5.0)

    def test_namesake_traps_keep_their_points_under_new_names(self):
        cases = [
            # (atlas, name, point, the name alone, the point of the city it names)
            ('europa.wdt', 'Кастело-Бранко (Фаял)', ' 38 31  -28 44', 'Кастело-Бранко', None),
            ('azia.wdt', 'Мацубара (Мияко)', ' 24 47  125 16', 'Мацубара', ' 34 34  135 33'),
            ('azia.wdt', 'Ашия (Фукуока)', ' 33 53  130 40', 'Ашия', None),
        ]
        for file_name, city, columns, old_name, other in cases:
            with self.subTest(city=city):
                _, line = find_city(self.lines[file_name], city)
                self.assertEqual(line[30:45], ' ' + columns)
                if other is None:
                    with self.assertRaises(AssertionError):
                        find_city(self.lines[file_name], old_name)
                else:
                    # Matsubara of Osaka, added from GeoNames.
                    _, line = find_city(self.lines[file_name], old_name)
                    self.assertEqual(line[30:45], ' ' + other)

    def test_added_city_zone_by_date(self):
        """Тольятти takes the offset a user enters for Europe/Samara by the
        database's source (in 1991 the clocks' +3 of the winters around, as
        the reviewed table says: the database's standard +2 of that summer was
        never on the clocks)."""
        dates = [(1991, 4, 15), (1992, 2, 3), (1993, 5, 25), (1993, 6, 12), (2002, 5, 15),
                 (2010, 4, 12), (2011, 4, 10), (2014, 11, 1), (2025, 6, 1)]
        header, line = find_city(self.lines['rossia.wdt'], 'Тольятти')
        self.assertEqual(place_text(choose(self.lines['rossia.wdt'], header, line)),
                         ' 49°21’ВД  53°32’СШ')
        for date in dates:
            with self.subTest(date=date):
                day = datetime.date(*date)
                expected = reviewed().expected_offset('Europe/Samara', day)
                self.assertTrue(close(zone_of(header, 'rossia.wdt', date), expected),
                                (zone_of(header, 'rossia.wdt', date), expected))
        self.assertIsNone(zone_of(header, 'rossia.wdt', (1991, 3, 30)))
        header, _ = find_city(self.lines['sng.wdt'], 'Тольятти')
        self.assertEqual(zone_of(header, 'sng.wdt', (1975, 6, 1)), 4.0)

    def test_country_only_geonames_lists_read_back(self):
        header, line = find_city(self.lines['africa.wdt'], 'Аддис-Абеба')
        self.assertEqual(header[:30].rstrip(), '*Эфиопия')
        self.assertEqual(place_text(choose(self.lines['africa.wdt'], header, line)),
                         ' 38°45’ВД   9°01’СШ')
        self.assertEqual(zone_of(header, 'africa.wdt', (1960, 1, 1)), 3.0)
        self.assertEqual(zone_of(header, 'africa.wdt', (2020, 1, 1)), 3.0)

    def test_namesakes_of_one_state_where_the_towns_stand(self):
        """Of two GeoNames entries of one name in one state, the one at the
        town's point is listed under the town's name and the one at a wrong
        point is not listed at all; two real places are told apart by name."""
        listed = [
            # (atlas, name, where the place stands)
            ('rossia.wdt', 'Лесной', (58 + 38 / 60, 59 + 48 / 60)),
            ('sng.wdt', 'Лесной', (58 + 38 / 60, 59 + 48 / 60)),
            ('rossia.wdt', 'Россошь', (50 + 12 / 60, 39 + 34 / 60)),
            ('azia.wdt', 'Цзиньчжоу', (41 + 6 / 60, 121 + 9 / 60)),
            ('azia.wdt', 'Цзиньчжоу (Далянь)', (39 + 6 / 60, 121 + 43 / 60)),
        ]
        for file_name, city, point in listed:
            with self.subTest(city=city, atlas=file_name):
                header, line = find_city(self.lines[file_name], city)
                line = choose(self.lines[file_name], header, line)
                self.assertLess(make_atlas.distance_km(Point(*line_point(line)), Point(*point)),
                                5.0)
        wrong_points = [
            ('rossia.wdt', (57.62, 63.08)),      # Лесной
            ('sng.wdt', (57.62, 63.08)),
            ('rossia.wdt', (51.12, 38.51)),      # Россошь
            ('azia.wdt', (35.21, 111.74)),       # Чанчжи
        ]
        for file_name, point in wrong_points:
            with self.subTest(atlas=file_name, point=point):
                near = [line for line in self.lines[file_name] if not line.startswith('*') and
                        make_atlas.distance_km(Point(*line_point(line)), Point(*point)) < 5.0]
                self.assertEqual(near, [])
        used = {make_atlas.added_review_key(city) for city, _ in self.survey.reviewed_added}
        self.assertEqual(used, set(make_atlas.REVIEWED_ADDED))   # no entry left unused

    def test_survey(self):
        self.assertGreater(len(self.survey.moved), 20)
        self.assertTrue(all(make_atlas.CLOSE_KM < km < make_atlas.FAR_KM
                            for _, km in self.survey.moved))
        added = {c.name_ru for c in self.survey.countries_added}
        self.assertTrue({'Эфиопия', 'Ирак', 'Андорра', 'Ангола', 'Южный Судан'} <= added)

    def test_cities_under_their_own_zones(self):
        cases = [
            # (atlas, city, header, date, offset)
            ('sng.wdt', 'Симферополь', '*Украина (Симферополь)', (2014, 6, 1), 4.0),
            ('sng.wdt', 'Симферополь', '*Украина (Симферополь)', (2015, 6, 1), 3.0),
            ('namerica.wdt', 'Лагуна-Тепик', '*Мексика (Масатлан)', (2000, 6, 10), -7.0),
            ('namerica.wdt', 'Тепик', '*Мексика (Масатлан)', (1970, 6, 10), -7.0),
            ('namerica.wdt', 'Москоу', '*США (Лос-Анджелес)', (2000, 6, 10), -8.0),
            ('azia.wdt', 'Виктория', '*Малайзия (Кучинг)', (1975, 6, 1), 8.0),
            # Kashgar (the gazetteer's Kashi) on Xinjiang's time
            ('azia.wdt', 'Кашгар', '*Китай (Урумчи)', (2000, 6, 1), 6.0),
            # Hanoi on the north's +7 of 1959-75, Hue south of the 17th
            # parallel on the south's +8 (GeoNames gives it the north's zone)
            ('azia.wdt', 'Ханой', '*Вьетнам (Ханой)', (1970, 6, 1), 7.0),
            ('azia.wdt', 'Хюэ', '*Вьетнам (Хошимин)', (1970, 6, 1), 8.0),
        ]
        for file_name, city, header, date, offset in cases:
            with self.subTest(city=city, date=date):
                found, _ = find_city(self.lines[file_name], city)
                self.assertEqual(found[:30].rstrip(), header)
                self.assertEqual(zone_of(found, file_name, date), offset)
        used = {(city.iso, city.name_en) for city, _, _ in self.survey.zones}
        self.assertEqual(used, set(make_atlas.REVIEWED_ZONES))   # no entry left unused
        added = {(city.iso, city.name_en) for city in self.survey.added}
        self.assertLessEqual(set(make_atlas.GEONAMES_ZONES), added)

    def test_large_cities_beside_places_of_other_names(self):
        added = [
            ('namerica.wdt', 'Тепик', 'MX', 'Tepic'),
            ('africa.wdt', 'Порт-Саид', 'EG', 'Port Said'),
            ('azia.wdt', 'Суракарта', 'ID', 'Surakarta'),
            ('azia.wdt', 'Вакаяма', 'JP', 'Wakayama'),
            ('azia.wdt', 'Пасай', 'PH', 'Pasay'),
        ]
        for file_name, city, iso, english in added:
            with self.subTest(city=city):
                header, line = find_city(self.lines[file_name], city)
                line = choose(self.lines[file_name], header, line)
                km = make_atlas.distance_km(Point(*line_point(line)),
                                            self.geonames_city(iso, english))
                self.assertLess(km, 5.0)
        left_out = [('azia.wdt', 'Сямынь'), ('sng.wdt', 'Днепр'),
                    ('europa.wdt', 'Франкфурт-на-Майне'), ('europa.wdt', 'Ускюдар')]
        for file_name, city in left_out:
            with self.subTest(city=city):
                with self.assertRaises(AssertionError):
                    find_city(self.lines[file_name], city)
        # The gazetteer's Melaka, 'Adan and Kashi and GeoNames' Malacca, Aden
        # and Kashgar: one city each, under its usual Russian name
        once = [('azia.wdt', 'Малакка'), ('azia.wdt', 'Аден'), ('azia.wdt', 'Кашгар')]
        for file_name, city in once:
            with self.subTest(city=city):
                names = [line[1:31].rstrip() for line in self.lines[file_name]
                         if not line.startswith('*')]
                self.assertEqual(names.count(city), 1)
        used = {(city.iso, city.name_en) for city, _ in self.survey.neighbours}
        self.assertEqual(used, set(make_atlas.NEIGHBOURS))       # no entry left unused

    def test_cities_added_beside_a_neighbour_stand_in_russian(self):
        """No city added beside a neighbour stands in Latin letters, though
        GeoNames names many of them in English only ("Pasay")."""
        added = {key for key, neighbour in make_atlas.NEIGHBOURS.items() if neighbour.added}
        written = {line[1:31].rstrip() for lines in self.lines.values() for line in lines
                   if not line.startswith('*')}
        found = 0
        for country in self.countries:
            for city in country.cities:
                if city.population is None or (city.iso, city.name_en) not in added:
                    continue
                found += 1
                with self.subTest(city=city.name_en):
                    self.assertFalse(any(make_atlas._is_latin(c) for c in city.name_ru),
                                     city.name_ru)
                    self.assertTrue(any(name == city.name_ru or
                                        name.startswith(city.name_ru + ' (')
                                        for name in written), city.name_ru)
        self.assertEqual(found, len(added))

    def test_names_of_their_own_cities(self):
        """Абуджа at the capital, Suleja under its own name; a Russian name
        that GeoNames gives two cities stays the one's of that English name;
        GeoNames' names in other cases than the nominative corrected."""
        abuja = Point(9 + 4 / 60, 7 + 29 / 60)
        cases = [
            ('africa.wdt', 'Абуджа', abuja),
            ('africa.wdt', 'Сулея', self.geonames_city('NG', 'Suleja')),
            ('azia.wdt', 'Хэфэй', self.geonames_city('CN', 'Hefei')),
            ('azia.wdt', 'Лучжоу', self.geonames_city('CN', 'Luzhou')),
            ('azia.wdt', 'Цзинань', self.geonames_city('CN', 'Jinan')),
            ('azia.wdt', 'Синьян', self.geonames_city('CN', 'Xinyang')),
            ('azia.wdt', 'Цзюцюань', self.geonames_city('CN', 'Jiuquan')),
            ('azia.wdt', 'Шуньдэ', self.geonames_city('CN', 'Shunde')),
            ('sng.wdt', 'Белые Воды', self.geonames_city('KZ', 'Belyye Vody')),
            ('sng.wdt', 'Аксу', self.geonames_city('KZ', 'Aqsū')),
            ('azia.wdt', 'Бахавалпур', Point(29.40, 71.68)),
            ('africa.wdt', 'Крюгерсдорп', self.geonames_city('ZA', 'Krugersdorp')),
            ('africa.wdt', 'Генет', self.geonames_city('ET', 'Genet')),
            ('sng.wdt', 'Турар Рыскулов', self.geonames_city('KZ', 'Turar Ryskulov')),
            ('rossia.wdt', 'Киров (Калужская область)', Point(54.08, 34.31)),
            ('rossia.wdt', 'Киров (Кировская обл.)', Point(58.60, 49.66)),
            ('sng.wdt', 'Благовещенск (Башкирия)', Point(55.03, 55.98)),
        ]
        for file_name, city, point in cases:
            with self.subTest(city=city):
                header, line = find_city(self.lines[file_name], city)
                line = choose(self.lines[file_name], header, line)
                self.assertLess(make_atlas.distance_km(Point(*line_point(line)), point), 5.0)
        for file_name, city in [('africa.wdt', 'Абуджа (Федеральная столичная'),
                                ('azia.wdt', 'Хэфэй (Sichuan)'), ('rossia.wdt', 'Киров'),
                                ('africa.wdt', 'Женя'), ('azia.wdt', 'Бахавалпура')]:
            with self.subTest(city=city):
                with self.assertRaises(AssertionError):
                    find_city(self.lines[file_name], city)
        used = {(city.iso, city.name_en) for city, _, _ in self.survey.renamed}
        self.assertEqual(used, set(make_atlas.GEONAMES_NAMES))   # no entry left unused

    def test_names_a_russian_reader_types(self):
        """The usual Russian names, in the nominative and in Russian spelling,
        at their cities' points, and the names they replace gone; the
        GeoNames cities of exactly 100,000 people come in under Russian
        names."""
        cases = [
            # (atlas, name, where it stands, the name it replaces)
            ('europa.wdt', 'Гаага', Point(52.08, 4.31), 'Зе-Хог'),
            ('azia.wdt', 'Урмия', Point(37.55, 45.07), 'Орумийех'),
            ('africa.wdt', 'Сен-Дени', Point(-20.87, 55.47), 'Сент-Луис'),
            ('africa.wdt', 'Сен-Луи', Point(16.02, -16.49), None),
            ('sng.wdt', 'Актобе', Point(50.30, 57.18), 'Актюбинск'),
            ('sng.wdt', 'Кызылорда', Point(44.85, 65.51), 'Кзыл-Орда'),
            ('namerica.wdt', 'Каилуа-Кона', Point(19.64, -156.00), 'Каилуа'),
            ('namerica.wdt', 'Мехико', Point(19.43, -99.14), 'Мехико Сити'),
            ('sng.wdt', 'Ахтырка', self.geonames_city('UA', 'Okhtyrka'), 'Охтирка'),
            ('sng.wdt', 'Вишнёвое', self.geonames_city('UA', 'Vyshneve'), 'Вишневе'),
            ('sng.wdt', 'Дрогобыч', self.geonames_city('UA', 'Drohobych'), 'Дрогобич'),
            ('africa.wdt', 'Баменда', self.geonames_city('CM', 'Bamenda'), 'Баменды'),
            ('africa.wdt', 'Дыре-Дауа', self.geonames_city('ET', 'Dire Dawa'), 'Диредавы'),
            ('sng.wdt', 'Бешарык', self.geonames_city('UZ', 'Beshariq'), 'Бешарыкского'),
            ('europa.wdt', 'Суботица', self.geonames_city('RS', 'Subotica'), None),
            ('azia.wdt', 'Пхёнсон', self.geonames_city('KP', 'P’yŏngsŏng'), None),
            ('samerica.wdt', 'Риу-дас-Острас', self.geonames_city('BR', 'Rio das Ostras'), None),
            ('rossia.wdt', 'Мирный (Арханг. обл.)', Point(62.77, 40.33), None),
            ('namerica.wdt', 'Берлингтон (С. Каролина)', Point(36.10, -79.44), None),
            ('azia.wdt', 'Захедан', self.geonames_city('IR', 'Zahedan'), 'Захедан-е (Йек)'),
            ('azia.wdt', 'Кханна', self.geonames_city('IN', 'Khanna'), 'Ханна'),
            ('sng.wdt', 'Сороки', self.geonames_city('MD', 'Soroca'), 'Сорока'),
            ('sng.wdt', 'Отеген-Батыр', self.geonames_city('KZ', 'Otegen Batyra'),
             'Отеген Батыра'),
            ('sng.wdt', 'Красный Луч', self.geonames_city('UA', 'Krasnyy Luch'), 'Красный луч'),
            ('namerica.wdt', 'Суррей', self.geonames_city('CA', 'Surrey'), 'Сарри'),
            ('namerica.wdt', 'Гуэлф', self.geonames_city('CA', 'Guelph'), 'Гелф'),
            ('namerica.wdt', 'Сен-Жовит', Point(46.12, -74.58), 'Сент-Жовит'),
            ('namerica.wdt', 'Сен-Леонар', Point(47.17, -67.92), 'Сент-Леонард'),
            ('namerica.wdt', 'Сен-Пьер', Point(46.77, -56.18), 'Сент-Пьер'),
            ('africa.wdt', 'Сен-Пьер', Point(-21.32, 55.48), 'Сент-Пьер'),
            ('namerica.wdt', 'Сент-Анисе', Point(45.12, -74.35), None),
            ('europa.wdt', 'Сент-Этьен', Point(45.43, 4.39), None),
        ]
        for file_name, city, point, old in cases:
            with self.subTest(city=city):
                header, line = find_city(self.lines[file_name], city)
                line = choose(self.lines[file_name], header, line)
                self.assertLess(make_atlas.distance_km(Point(*line_point(line)), point), 5.0)
                if old is not None:
                    with self.assertRaises(AssertionError):
                        find_city(self.lines[file_name], old)

    def test_large_cities_named_otherwise_than_geonames_reviewed(self):
        """A gazetteer city whose GeoNames namesake has 100,000 people or more
        and another Russian name stands under a name the reviewed tables
        give it (CITY_NAMES, or REVIEWED's name), kept or mended, with the
        reason."""
        index = make_atlas.GeoIndex(self.geonames)
        for country in self.countries:
            for city in country.cities:
                if city.population is not None:
                    continue        # GeoNames' own: its name or GEONAMES_NAMES'
                namesake, km = index.namesake(city)
                if namesake is None or km >= make_atlas.FAR_KM or \
                        namesake.population < make_atlas.ADD_POPULATION or \
                        namesake.name_ru == city.name_ru or \
                        not any(make_atlas._is_cyrillic(c) for c in namesake.name_ru):
                    continue
                with self.subTest(city=city.name_ru, geonames=namesake.name_ru):
                    key = (city.iso, city.name_en)
                    review = make_atlas.REVIEWED.get(key)
                    self.assertTrue(key in make_atlas.CITY_NAMES or
                                    (review is not None and review.name == city.name_ru))

    def test_every_reviewed_name_names_a_city(self):
        """Every row of CITY_NAMES names a gazetteer city (a row that names
        none, or a GeoNames city, changes nothing), and no name table has a
        key twice (the second row would silently win)."""
        gazetteer = {(city.iso, city.name_en) for country in self.countries
                     for city in country.cities + country.duplicates
                     if city.population is None}
        self.assertEqual(set(make_atlas.CITY_NAMES) - gazetteer, set())
        for table, key in [('city_names', ('iso', 'english')),
                           ('geonames_names', ('iso', 'english')),
                           ('word_names', ('iso', 'name')),
                           ('short_regions', ('iso', 'region'))]:
            with self.subTest(table=table):
                keys = [tuple(getattr(row, column) for column in key)
                        for row in atlas_tables.load(table)]
                self.assertEqual(sorted(k for k in set(keys) if keys.count(k) > 1), [])

    def test_names_whole_within_the_field(self):
        """No city's name, with its region where it has one, is longer than
        the field: none is cut, none inside its bracket. (Names in Latin
        letters are left to the test of Latin letters.)"""
        for country in self.countries:
            for name, city in make_atlas.city_names(country.cities, []):
                text = name.decode('cp1251')
                if any('a' <= c.lower() <= 'z' for c in text):
                    continue
                with self.subTest(city=text):
                    self.assertLessEqual(len(name), make_atlas.NAME_WIDTH)
                    self.assertEqual(text.count('('), text.count(')'))

    def test_no_russian_word_but_the_reviewed(self):
        """No name GeoNames gives a city outside Russia and the CIS is a word
        of the Russian word list (hunspell-ru) unless WORD_NAMES says it is
        the city's own."""
        self.assertTrue(atlas_words.installed(),
                        'the Russian word list is missing: install hunspell-ru')
        words = atlas_words.WordList()
        for country in self.countries:
            if country.iso == 'RU' or country.iso in make_atlas.SNG:
                continue
            for city in country.cities:
                if city.population is None or city.name_ru not in words:
                    continue
                with self.subTest(city=city.name_ru, english=city.name_en):
                    self.assertTrue((city.iso, city.name_ru) in atlas_words.WORD_NAMES,
                                    'a Russian word: name the city otherwise in '
                                    'tables/geonames_names.tsv or give the reason in '
                                    'tables/word_names.tsv')

    def test_a_name_names_one_city_of_a_country(self):
        """No city name stands under two headers of one country, and no
        region in brackets is in English but the reviewed ones."""
        for file_name, lines in self.lines.items():
            seen = {}
            header = None
            for line in lines:
                if line.startswith('*'):
                    header = line[1:31].rstrip()
                    continue
                country = header.split(' (')[0]
                name = line[1:31].rstrip()
                with self.subTest(atlas=file_name, city=name):
                    self.assertEqual(seen.setdefault((country, name), header), header)
                    region = name.partition(' (')[2]
                    if any('a' <= c.lower() <= 'z' for c in region):
                        self.assertIn(name, {review.name for review in
                                             make_atlas.REVIEWED_ADDED.values()})

    def test_no_header_named_after_a_city_of_another_country(self):
        countries_of = {}
        headers = []
        for lines in self.lines.values():
            country = None
            for line in lines:
                if line.startswith('*'):
                    country = line[1:31].rstrip().split(' (')[0]
                    headers.append(line[1:31].rstrip())
                else:
                    name = line[1:31].rstrip().split(' (')[0]
                    countries_of.setdefault(name, set()).add(country)
        for header in headers:
            country, _, place = header.partition(' (')
            place = place.rstrip(')')
            with self.subTest(header=header):
                self.assertIn(country, countries_of.get(place, {country}))

    def test_added_names_in_the_nominative(self):
        for country in self.countries:
            for city in country.cities:
                # Names of the reviewed tables, and the transcriptions'.
                key = (city.iso, city.name_en)
                ruled = transcribe.by_rule(*key)
                if city.population is None or key in make_atlas.GEONAMES_NAMES or \
                        key in make_atlas.LATIN_NAMES and \
                        city.name_ru == make_atlas.LATIN_NAMES[key].name or \
                        ruled is not None and city.name_ru == ruled[0]:
                    continue
                with self.subTest(city=city.name_en):
                    self.assertFalse(make_atlas.looks_inflected(city.name_en, city.name_ru),
                                     city.name_ru)


    # Cities the sources name in Latin letters only stand under Russian
    # names, and a city GeoNames lists under two spellings comes in once.

    def test_no_name_with_a_latin_letter(self):
        for folder in (self.temp.name, COMMITTED):
            for name in make_atlas.ATLAS_FILES:
                lines = atlas_lines(read_atlas(os.path.join(folder, name)))
                with self.subTest(folder=folder, atlas=name):
                    self.assertEqual([line[1:30].rstrip() for line in lines
                                      if any(make_atlas._is_latin(c) for c in line[1:30])], [])

    def test_transcribed_and_renamed_names_under_their_headers(self):
        cases = [
            # (atlas, header, name, point written)
            ('azia.wdt', 'Китай (Шанхай)', 'Хучжоу', '30 52 120 06'),
            ('azia.wdt', 'Япония', 'Амагасаки', '34 43 135 25'),
            ('azia.wdt', 'Южная Корея', 'Соннам', '37 26 127 08'),
            ('azia.wdt', 'Индонезия (Джакарта)', 'Южный Тангеранг', '-6 17 106 43'),
            ('sng.wdt', 'Узбекистан (Кувасай)', 'Кувасай', '40 18 71 59'),
            ('sng.wdt', 'Россия (Москва)', 'Рошаль', '55 40 39 52'),
            ('rossia.wdt', 'Россия (Москва)', 'Рошаль', '55 40 39 52'),
        ]
        for atlas, header, name, point in cases:
            with self.subTest(name=name, atlas=atlas):
                lines = self.lines[atlas]
                found = [i for i, line in enumerate(lines) if line[1:31].rstrip() == name]
                self.assertEqual(len(found), 1, name)
                self.assertEqual(lines[found[0]][30:].split(), point.split())
                above = next(lines[i] for i in range(found[0], -1, -1)
                             if lines[i].startswith('*'))
                self.assertEqual(above[1:31].rstrip(), header)

    def test_one_city_under_two_spellings_is_one_line(self):
        """GeoNames lists Ezhou twice, as E'zhou and Ezhou, 5.1 km apart: one
        line, at the point of the larger entry."""
        lines = self.lines['azia.wdt']
        found = [line for line in lines if line[1:31].rstrip().startswith('Эчжоу')]
        self.assertEqual(len(found), 1, found)
        self.assertEqual(found[0][30:].split(), ['30', '24', '114', '53'])
        left_out = {(city.name_en, other.name_en) for city, other in self.survey.same_names}
        self.assertIn(('Ezhou', 'E’zhou'), left_out)

    def test_french_saint_as_russian_writes_it(self):
        """French names give Saint as "Сен-" before a consonant and as
        "Сент-" before a vowel or a mute h and for Sainte (Сен-Дени,
        Сент-Этьен, Сент-Анн): every city of a French-speaking place, or
        whose name spells Saint the French way, with a hyphen."""
        found = 0
        for country in self.countries:
            for city in country.cities:
                if not (re.search(r'\bSainte?-', city.name_en) or
                        country.iso in FRENCH_SPEAKING or city.state_en == 'Quebec'):
                    continue
                expected = saint_forms(city.name_en)
                if not expected:
                    continue
                found += 1
                with self.subTest(city=city.name_en, name=city.name_ru):
                    self.assertEqual(re.findall(r'(?:^|[-\s])(Сент|Сен)-', city.name_ru),
                                     expected)
        self.assertGreater(found, 15)

    def test_one_city_on_one_line(self):
        """No two cities of alike names (one spelling of the other, or the
        one's words among the other's) stand within NEAR_NAMES_KM under one
        header, but the pairs reviewed as two places (tables/near_names.tsv),
        each of which is in the atlases."""
        reviewed = {frozenset((row.name, row.other)): row.reason
                    for row in atlas_tables.load('near_names')}
        for folder in (self.temp.name, COMMITTED):
            seen = set()
            for file_name in make_atlas.ATLAS_FILES:
                lines = atlas_lines(read_atlas(os.path.join(folder, file_name)))
                for pair in alike_names_nearby(lines):
                    seen.add(pair)
                    with self.subTest(folder=folder, atlas=file_name, pair=sorted(pair)):
                        self.assertTrue(pair in reviewed, 'one city twice: list it once, or '
                                        'give the reason in tables/near_names.tsv')
            with self.subTest(folder=folder):
                self.assertEqual(set(reviewed) - seen, set())   # no row left unused
        # the cities that stood on two lines
        for file_name, name, other in [
                ('europa.wdt', 'Лас-Пальмас', 'Лас-Пальмас-де-Гран-Канария'),
                ('azia.wdt', 'Рамагундам', 'Рамгундам'),
                ('samerica.wdt', 'Жабоатан-дус-Гуарарапис', 'Жабоатан'),
                ('namerica.wdt', 'Лексингтон (Кентукки)', 'Лексингтон-Фейетт'),
                ('namerica.wdt', 'Чаттануга', 'Ист-Чаттануга'),
                ('namerica.wdt', 'Стамфорд', 'Норт-Стамфорд')]:
            with self.subTest(city=name):
                names = [line[1:31].rstrip() for line in self.lines[file_name]]
                self.assertEqual(names.count(name), 1)
                self.assertNotIn(other, names)

    def test_regions_whole_in_the_window_and_one_form_each(self):
        """The place window shows the first PLACE_WIDTH characters of a name:
        no bracket is cut there, and a region with a short form
        (SHORT_REGIONS) is written in it under every name, each form used."""
        width = make_atlas.PLACE_WIDTH
        for folder in (self.temp.name, COMMITTED):
            brackets = collections.Counter()
            for file_name in make_atlas.ATLAS_FILES:
                for line in atlas_lines(read_atlas(os.path.join(folder, file_name))):
                    name = line[1:31].rstrip()
                    if line.startswith('*') or '(' not in name:
                        continue
                    brackets[name[name.index('(') + 1:].rstrip(')')] += 1
                    with self.subTest(folder=folder, city=name):
                        self.assertLessEqual(len(name), width)
                        self.assertTrue(name.endswith(')'))
            for (iso, region), short in make_atlas.SHORT_REGIONS.items():
                with self.subTest(folder=folder, region=region):
                    self.assertEqual(brackets[region], 0)
                    self.assertGreater(brackets[short], 0)


# Countries and territories whose place names are French.
FRENCH_SPEAKING = {'FR', 'BE', 'LU', 'MC', 'RE', 'GP', 'MQ', 'GF', 'PM', 'YT', 'NC', 'PF', 'WF',
                   'BL', 'MF', 'HT', 'SN'}


def saint_forms(name_en):
    """The Russian forms of the Saints of a French name, in order: "Сен"
    before a consonant, "Сент" before a vowel or an h and for Sainte."""
    words = [word for word in re.split(r'[-\s]+', name_en) if word]
    forms = []
    for word, following in zip(words, words[1:]):
        if word in ('Saint', 'St', 'St.'):
            forms.append('Сент' if make_atlas._letters(following)[:1] in tuple('aeiouh')
                         else 'Сен')
        elif word in ('Sainte', 'Ste', 'Ste.'):
            forms.append('Сент')
    return forms


# Cities of alike names within this distance are one city listed twice
# unless reviewed (tables/near_names.tsv).
NEAR_NAMES_KM = 10.0


def alike_names(first, second):
    """Whether two names of cities are one spelt two ways ("Рамагундам",
    "Рамгундам") or one holds the other's words ("Лас-Пальмас",
    "Лас-Пальмас-де-Гран-Канария"), regions in brackets aside."""
    def words(name):
        return {make_atlas._letters(word) for word in re.split(r'[-\s]+', name)} - {''}
    first, second = (name.split(' (')[0] for name in (first, second))
    return make_atlas.same_spelling(first, second) or \
        words(first) <= words(second) or words(second) <= words(first)


def alike_names_nearby(lines):
    """Pairs (frozensets) of names of alike cities within NEAR_NAMES_KM of
    each other under one header of an atlas's lines."""
    found = set()
    cities = []
    for line in lines + ['*']:
        if not line.startswith('*'):
            cities.append((line[1:31].rstrip(), Point(*line_point(line))))
            continue
        for i, (name, point) in enumerate(cities):
            for other, other_point in cities[i + 1:]:
                if make_atlas.distance_km(point, other_point) <= NEAR_NAMES_KM and \
                        alike_names(name, other):
                    found.add(frozenset((name, other)))
        cities = []
    return found


class LeaveOut(dict):
    """A table of large cities beside places of other names that leaves out
    each: a gazetteer of one city leaves GeoNames' cities beside each other."""

    def get(self, key, default=None):
        return make_atlas.Neighbour(make_atlas.LEFT_OUT, 'test')


class RussianForAll(dict):
    """A table of Russian names that names every city: a gazetteer of one
    city lets GeoNames add cities that GeoNames names in Latin letters."""

    def get(self, key, default=None):
        return self.setdefault(key, make_atlas.NameReview('Город-%d' % len(self), 'test'))


class ToolStops(unittest.TestCase):
    """Points that cannot be, and far namesakes left unreviewed, stop the
    tool with the city named; a reviewed point is checked too."""

    def test_cases(self):
        geonames_point = {key: review for key, review in make_atlas.REVIEWED.items()
                          if key == ('BR', 'São Bernardo do Campo')}
        cases = [
            # (gazetteer point, reviewed table, words of the stop or the line written)
            ((-23.693889, -565.46), {}, ['impossible', 'São Bernardo do Campo']),
            ((-23.693889, 190.0), {}, ['impossible', 'São Bernardo do Campo']),
            ((-95.0, -46.56), {}, ['impossible', 'São Bernardo do Campo']),
            ((-22.9, -43.2), {}, ['review', 'São Bernardo do Campo']),
            ((-23.693889, -565.46),
             {('BR', 'São Bernardo do Campo'): make_atlas.Review('test', (-23.7, 200.0))},
             ['impossible', 'São Bernardo do Campo']),
            ((-23.693889, -565.46), geonames_point, '-23 42  -46 34'),
            ((-23.9, -46.6), {}, '-23 42  -46 34'),        # 23 km: moved
            ((-23.7, -46.6), {}, '-23 42  -46 36'),        # 4 km: kept
            ((-23.15, -46.565), {}, ['review', 'São Bernardo do Campo']),   # 60 km: a stop
            ((-23.29, -46.565), {}, '-23 42  -46 34'),     # 45 km: moved
            ((-23.15, -46.565),
             {('BR', 'São Bernardo do Campo'): make_atlas.Review('test', (-23.5, -46.1))},
             '-23 30  -46 06'),                            # a reviewed point as written
        ]
        for (lat, lon), reviewed, expected in cases:
            with self.subTest(lat=lat, lon=lon, reviewed=list(reviewed)[:1]), \
                    unittest.mock.patch.object(make_atlas.atlas_names, 'LATIN_NAMES',
                                               RussianForAll()):
                with tempfile.TemporaryDirectory() as temp:
                    locations = fake_gazetteer(temp, lat, lon)
                    out = os.path.join(temp, 'out')
                    if isinstance(expected, list):
                        with self.assertRaises(SystemExit) as stop:
                            make_atlas.generate(out, locations=locations, only={'BR'},
                                                reviewed=reviewed, neighbours=LeaveOut())
                        for word in expected:
                            self.assertIn(word, str(stop.exception))
                        self.assertFalse(os.path.exists(os.path.join(out, 'samerica.wdt')))
                    else:
                        make_atlas.generate(out, locations=locations, only={'BR'},
                                            reviewed=reviewed, neighbours=LeaveOut())
                        lines = atlas_lines(read_atlas(os.path.join(out, 'samerica.wdt')))
                        _, line = find_city(lines, 'Сан-Бернарду-ду-Кампу')
                        self.assertEqual(line[30:45], ' ' + expected)


class SameNameStops(unittest.TestCase):
    """Two cities that would share a name under one header stop the tool with
    their names, writing nothing, unless the reviewed table settles them."""

    def test_cases(self):
        def without(*keys):
            return {key: review for key, review in make_atlas.REVIEWED_ADDED.items()
                    if key[:2] not in keys}
        cases = [
            # (table, names in the stop, names not in it)
            ({}, ['Лесной (Сверд. обл.)', 'Россошь (Воронежская область)'], []),
            (without(('RU', 'Lesnoy')), ['Лесной (Сверд. обл.)', 'Lesnoy', '57.6198'],
             ['Россошь']),
            (without(("RU", "Rossosh'")), ['Россошь (Воронежская область)'], ['Лесной']),
        ]
        for table, named, not_named in cases:
            with self.subTest(table=sorted(table)):
                with tempfile.TemporaryDirectory() as temp:
                    with self.assertRaises(SystemExit) as stop:
                        make_atlas.generate(temp, only={'RU'}, reviewed_added=table)
                    for text in named:
                        self.assertIn(text, str(stop.exception))
                    for text in not_named:
                        self.assertNotIn(text, str(stop.exception))
                    self.assertEqual(os.listdir(temp), [])


def numbered_or_cut_namesakes(lines):
    """Pairs of city names under one header where one is the other's start
    cut and numbered ("Лесной (Свердловская област 2" beside "Лесной
    (Свердловская область)"), or both are one name numbered."""
    found = []
    names = []
    for line in lines + ['*']:
        if line.startswith('*'):
            for name in names:
                stem, _, number = name.rpartition(' ')
                if not number.isdigit() or not stem:
                    continue
                found += [(name, other) for other in names
                          if other != name and other.startswith(stem)]
            names = []
        else:
            names.append(line[1:31].rstrip())
    return found


class CommittedAtlases(unittest.TestCase):
    def test_layout_and_sizes(self):
        for name in make_atlas.ATLAS_FILES:
            with self.subTest(atlas=name):
                lines = atlas_lines(read_atlas(os.path.join(COMMITTED, name)))
                check_layout(self, name, lines)
                self.assertGreater(sum(1 for line in lines if not line.startswith('*')), 50)
                self.assertEqual(numbered_or_cut_namesakes(lines), [])

    def test_numbered_or_cut_namesakes_found(self):
        cases = [
            (['*R', ' Лесной (Свердловская област 2', ' Лесной (Свердловская область)'], 1),
            (['*R', ' Сюйчжоу (Jiangsu)', ' Сюйчжоу (Jiangsu) 2'], 1),
            (['*R', ' Лесной', ' Лесной (Далянь)', '*S', ' Лесной 2'], 0),
            (['*R', ' Лесной', ' Лесной (Далянь)', ' Россошь'], 0),
        ]
        for lines, count in cases:
            with self.subTest(lines=lines):
                self.assertEqual(len(numbered_or_cut_namesakes(lines)), count)


def check_layout(test, name, lines):
    """Byte layout every line must follow."""
    russian = name == 'rossia.wdt'
    if not lines:
        return
    test.assertTrue(lines[0].startswith('*'))
    headers = set()
    cities = set()
    previous_header = False
    for line in lines:
        test.assertNotIn('\r', line)
        test.assertNotIn('\n', line)
        if line.startswith('*'):
            test.assertFalse(previous_header, 'a header without cities: %r' % line)
            fixed = 60 if russian else 76
            groups = later_groups(line, name)
            test.assertEqual(len(line) - fixed, sum(11 + len(text) for _, text in groups), line)
            test.assertGreaterEqual(len(line), fixed, line)
            days = [input_date_to_jd(y, m, d) for (d, m, y), text in groups]
            test.assertEqual(days, sorted(set(days)), line)
            test.assertTrue(all(d >= (RUSSIA_JD if russian else REGION_JD)[0] for d in days), line)
            for _, text in groups:
                # four characters, or five where four miss the offset by
                # more than three minutes
                test.assertEqual(text, text.strip().rjust(len(text)), line)
                test.assertIn(len(text), (4, 5), line)
                if len(text) == 5:
                    four = make_atlas.field_offset(float(text))
                    test.assertGreater(abs(float(four) - float(text)) * 60, 3.0, line)
                test.assertTrue(-12.0 <= float(text) <= 14.0, line)
            test.assertNotIn(line[:30], headers, 'header twice: %r' % line)
            headers.add(line[:30])
            test.assertEqual(line[30:32], '  ')
            for i in range(7 if russian else 11):
                field = line[32 + 4 * i:36 + 4 * i]
                test.assertEqual(field, field.strip().rjust(4), line)
                value = float(field)
                test.assertTrue(-12.0 <= value <= 14.0, line)
            cities = set()
            previous_header = True
        else:
            previous_header = False
            test.assertEqual(len(line), 45, line)
            test.assertEqual(line[0], ' ')
            test.assertNotEqual(line[1], ' ', line)
            test.assertNotIn(line[:30], cities, 'city twice under one header: %r' % line)
            cities.add(line[:30])
            test.assertEqual(line[30], ' ')
            test.assertEqual(line[34], ' ')
            test.assertEqual(line[42], ' ')
            lat, lon = line[31:34], line[37:42]
            test.assertEqual(lat, lat.strip().rjust(3), line)
            test.assertEqual(lon, lon.strip().rjust(5), line)
            test.assertTrue(-89 <= int(lat) <= 89, line)
            test.assertTrue(-179 <= int(lon) <= 179, line)
            for minutes in (line[35:37], line[43:45]):
                test.assertTrue(minutes.isdigit() and int(minutes) < 60, line)
    test.assertFalse(previous_header, 'the last header has no cities')


class NamesOfGeoNames(unittest.TestCase):
    """The rule that finds GeoNames' names in other cases than the
    nominative, the Russian names of regions, and the stops where a table
    lacks a city."""

    def test_names_in_other_cases_found(self):
        cases = [
            ('Bahawalpur', 'Бахавалпура', True),
            ('Jalgaon', 'Джалгаоне', True),
            ('Jamnagar', 'Джамнагаром', True),
            ('Surakarta', 'Суракарте', True),
            ('Turar Ryskulov', 'Турара Рыскулова', True),
            # each ending the rule knows, one case it alone catches
            ('Bahawalpur', 'Бахавалпуру', True),
            ('Turar Ryskulov', 'Турар Рыскуловым', True),
            ('Jalgaon Jamod', 'Джалгаон Джамодой', True),
            ('Raniganj', 'Ранигандже', True),
            ('Surakarta', 'Суракарту', True),
            ('Bamenda', 'Баменды', True),
            ('Kumba', 'Кумбой', True),
            ('Kumba', 'Кумбою', True),
            ('Dire Dawa', 'Диредавы', True),
            ('Beshariq', 'Бешарыкского', True),
            ('Bahawalpur', 'Бахавалпур', False),
            ('Raniganj', 'Ранигандж', False),
            ('Bamenda', 'Баменда', False),
            ('Kumba', 'Кумба', False),
            ('Dire Dawa', 'Дыре-Дауа', False),
            ('Beshariq', 'Бешарык', False),
            ('Tarhuna', 'Тархуна', False),
            ('Goa', 'Гоа', False),
            ('Sumy', 'Сумы', False),
            ('Surakarta', 'Суракарта', False),
            ('Komsomolsk-on-Amur', 'Комсомольск-на-Амуре', False),
            ('Zaporizhzhya', 'Запорожье', False),
            ('Kazan', 'Казань', False),
            ('Moscow', 'Москва', False),
            ('Rostov-on-Don', 'Ростов-на-Дону', False),
        ]
        for english, russian, expected in cases:
            with self.subTest(name=russian):
                self.assertEqual(make_atlas.looks_inflected(english, russian), expected)

    def test_region_in_brackets(self):
        """A region with a short form takes it under every name; a name with
        its region longer than the width has none."""
        short = {('RU', 'Архангельская область'): 'Арханг. обл.',
                 ('RU', 'Кировская область'): 'Кировская обл.',
                 ('RU', 'Краткая'): 'Очень длинная форма области'}
        cases = [
            # (name, region, the name with its region)
            ('Мирный', 'Якутия', 'Мирный (Якутия)'),
            ('Мирный', 'Архангельская область', 'Мирный (Арханг. обл.)'),
            ('Киров', 'Кировская область', 'Киров (Кировская обл.)'),   # the full one fits too
            ('Лесной', 'Тверская область', 'Лесной (Тверская область)'),  # 25
            ('Лесной1', 'Тверская область', None),                        # 26
            ('Лесной', 'Свердловская область', None),                     # 29
            ('Мирный', 'Ханты-Мансийский автономный округ', None),
            ('Мирный', 'Краткая', None),                   # its short form is longer
            ('Мирный городской', 'Архангельская область', None),          # 31
        ]
        for name, region, expected in cases:
            with self.subTest(name=name, region=region):
                self.assertEqual(make_atlas.bracketed(name, 'RU', region, 25, short), expected)

    def test_a_long_region_without_its_short_form_stops_the_tool(self):
        cities = []
        for lat in (10.0, 20.0):
            city = make_atlas.City()
            city.iso, city.name_en, city.name_ru = 'RU', 'Mirnyy', 'Мирный'
            city.state_ru, city.state_en = 'Ханты-Мансийский округ Югра', 'Yugra'
            city.lat, city.lon, city.population = lat, 40.0, None
            cities.append(city)
        cities[1].state_ru = 'Якутия'
        with self.assertRaises(SystemExit) as stop:
            make_atlas.city_names(cities, [])
        self.assertIn('Мирный (Ханты-Мансийский округ Югра) (RU)', str(stop.exception))
        self.assertIn('tables/short_regions.tsv', str(stop.exception))
        self.assertNotIn('Якутия', str(stop.exception))
        # 28 characters: within the field, but the place window shows 25
        cities[0].state_ru = 'Воронежская область'
        with self.assertRaises(SystemExit) as stop:
            make_atlas.city_names(cities, [])
        self.assertIn('Мирный (Воронежская область) (RU)', str(stop.exception))
        cities[0].state_ru = 'Архангельская область'
        self.assertEqual([name.decode('cp1251') for name, _ in make_atlas.city_names(cities, [])],
                         ['Мирный (Арханг. обл.)', 'Мирный (Якутия)'])
        # Two of one region: a short form would not part them; the caller
        # stops at the clash.
        cities[1].state_ru = cities[0].state_ru = 'Ханты-Мансийский округ Югра'
        clashes = []
        make_atlas.city_names(cities, clashes)
        self.assertEqual(len(clashes), 1)
        self.assertIn('Mirnyy (RU) Yugra 10.0000 40.0000', clashes[0])

    def test_region_names(self):
        translate = make_atlas.Translator(make_atlas.find_catalogue())
        cases = [
            ('Yunnan Province', 'Yunnan Province', 'Юньнань'),
            ('Nuevo León', 'Nuevo León', 'Нуэво-Леон'),
            ('Henan', 'Henan', 'Хэнань'),
            ('Moscow Oblast', 'Московская область', 'Московская область'),
            ('Xyzzy Province', 'Xyzzy Province', 'Xyzzy'),
        ]
        for english, russian, expected in cases:
            with self.subTest(region=english):
                self.assertEqual(make_atlas.region_name(english, russian, translate), expected)

    def test_tables_lacking_a_city_stop_the_tool(self):
        def without(table, key):
            return {k: v for k, v in table.items() if k != key}
        cases = [
            # (countries, tables, words of the stop)
            ({'EG'}, {'neighbours': without(make_atlas.NEIGHBOURS, ('EG', 'Port Said'))},
             ['tables/neighbours.tsv', 'Port Said']),
            ({'NG'}, {'names': without(make_atlas.GEONAMES_NAMES, ('NG', 'Suleja'))},
             ['tables/geonames_names.tsv', 'Suleja', 'Abuja']),
            ({'ZA'}, {'names': without(make_atlas.GEONAMES_NAMES, ('ZA', 'Krugersdorp'))},
             ['tables/geonames_names.tsv', 'Крюгерсдорпа']),
            ({'PH'}, {'names': without(make_atlas.GEONAMES_NAMES, ('PH', 'Pasay'))},
             ['tables/geonames_names.tsv', 'Pasay']),
            ({'UA'}, {'reviewed_zones': without(make_atlas.REVIEWED_ZONES,
                                                ('UA', "Simferopol'"))},
             ['tables/reviewed_zones.tsv', "Simferopol'", 'Europe/Simferopol']),
            # Recife's zone and Fortaleza's give the same offsets every day
            # and other summers: the whole clock tells them apart.
            ({'BR'}, {'reviewed_zones': without(make_atlas.REVIEWED_ZONES, ('BR', 'Recife'))},
             ['tables/reviewed_zones.tsv', 'Recife', 'America/Fortaleza', 'America/Recife']),
        ]
        for only, tables, words in cases:
            with self.subTest(words=words):
                with tempfile.TemporaryDirectory() as temp:
                    with self.assertRaises(SystemExit) as stop:
                        make_atlas.generate(temp, only=only, **tables)
                    for word in words:
                        self.assertIn(word, str(stop.exception))
                    self.assertEqual(os.listdir(temp), [])

    def test_a_place_found_under_a_neighbours_name_keeps_its_zone(self):
        """Kashgar, left out as another name of the gazetteer's Kashi under
        the catalogue's name "Каши", lies in Xinjiang's zone: without Kashi's
        zone in CITY_ZONES the tool stops."""
        city_zones = {k: v for k, v in make_atlas.CITY_ZONES.items() if k != ('CN', 'Kashi')}
        city_names = {k: v for k, v in make_atlas.CITY_NAMES.items() if k != ('CN', 'Kashi')}
        neighbours = dict(make_atlas.NEIGHBOURS)
        neighbours[('CN', 'Kashgar')] = make_atlas.Neighbour(
            make_atlas.LEFT_OUT, 'another name of Kashi')
        with tempfile.TemporaryDirectory() as temp:
            with unittest.mock.patch.object(make_atlas.atlas_gazetteer, 'CITY_ZONES', city_zones), \
                    unittest.mock.patch.object(make_atlas.atlas_names, 'CITY_NAMES', city_names):
                with self.assertRaises(SystemExit) as stop:
                    make_atlas.generate(temp, only={'CN'}, neighbours=neighbours)
            for word in ['tables/city_zones.tsv', 'Kashi', 'Kashgar', 'Asia/Urumqi']:
                self.assertIn(word, str(stop.exception))
            self.assertEqual(os.listdir(temp), [])


class HeadersByClock(unittest.TestCase):
    """Zones share a header only where their clocks agree on every day the
    header stands for, summer time included, the short changes left to the
    fields aside: the notes block a header is named after lists its cities'
    own summers."""

    def test_zones_of_one_offset(self):
        cases = [
            # (zones of a country's cities, atlas, the zones of each header)
            (['America/Denver', 'America/Phoenix', 'America/Boise'], 'namerica.wdt',
             [{'America/Denver'}, {'America/Phoenix'}, {'America/Boise'}]),
            (['America/New_York', 'America/Detroit'], 'namerica.wdt',
             [{'America/New_York'}, {'America/Detroit'}]),
            (['America/Halifax', 'America/Moncton', 'America/Glace_Bay'], 'namerica.wdt',
             [{'America/Halifax'}, {'America/Moncton'}, {'America/Glace_Bay'}]),
            (['Australia/Brisbane', 'Australia/Sydney', 'Australia/Melbourne'], 'austral.wdt',
             [{'Australia/Brisbane'}, {'Australia/Sydney'}, {'Australia/Melbourne'}]),
            (['Asia/Hebron', 'Asia/Gaza'], 'azia.wdt', [{'Asia/Hebron'}, {'Asia/Gaza'}]),
            # one clock
            (['Europe/Kiev', 'Europe/Zaporozhye', 'Europe/Uzhgorod'], 'sng.wdt',
             [{'Europe/Kiev', 'Europe/Zaporozhye', 'Europe/Uzhgorod'}]),
            (['Asia/Kamchatka', 'Asia/Anadyr'], 'rossia.wdt', [{'Asia/Kamchatka', 'Asia/Anadyr'}]),
            # one clock but Tucumán's twelve days of -4 in June 2004, left to
            # the fields
            (['America/Argentina/Cordoba', 'America/Argentina/Tucuman'], 'samerica.wdt',
             [{'America/Argentina/Cordoba', 'America/Argentina/Tucuman'}]),
            (['America/Argentina/Salta', 'America/Argentina/Catamarca',
              'America/Argentina/Cordoba'], 'samerica.wdt',
             [{'America/Argentina/Salta', 'America/Argentina/Catamarca'},
              {'America/Argentina/Cordoba'}]),
        ]
        for zones, atlas, expected in cases:
            with self.subTest(zones=zones):
                country = make_atlas.Country('XX', 'Test', 'Тест', None, zones)
                for k, zone in enumerate(zones):
                    for _ in range(len(zones) - k):     # the first zone has most cities
                        city = make_atlas.City()
                        city.zone = zone
                        country.cities.append(city)
                groups = make_atlas.header_groups(country, atlas == 'rossia.wdt')
                self.assertEqual(sorted(sorted({c.zone for c in cities})
                                        for cities in groups.values()),
                                 sorted(sorted(part) for part in expected))


class LatinNamesStop(unittest.TestCase):
    """A name left with a Latin letter, of a city, of its region in brackets
    or of a header, stops the tool with the city or the header named,
    writing nothing."""

    def test_cases(self):
        names = dict(make_atlas.LATIN_NAMES)
        del names[('UZ', 'Quvasoy')]
        regions = {k: v for k, v in make_atlas.REGION_NAMES.items()
                   if k != 'Special Region of Yogyakarta'}
        cases = [
            ({'UZ'}, make_atlas.atlas_names, 'LATIN_NAMES', names,
             ['latin_names_east.tsv', 'Quvasoy (UZ, Quvasoy)']),
            ({'ID'}, make_atlas.atlas_names, 'REGION_NAMES', regions,
             ['region_names.tsv', 'Депок (Special Yogyakarta) (ID, Depok)']),
        ]
        # A Latin letter among Russian ones, small as the Cyrillic it looks
        # like: a slip the eye does not see.
        slip = dict(make_atlas.LATIN_NAMES)
        slip[('UZ', 'Quvasoy')] = make_atlas.NameReview('Кувасaй', 'test')   # a Latin "a"
        cases.append(({'UZ'}, make_atlas.atlas_names, 'LATIN_NAMES', slip,
                      ['latin_names_east.tsv', 'Кувасaй (UZ, Quvasoy)']))
        # A header named after a zone's main place that no source names in
        # Russian, in capitals and in small letters only.
        cases.append(({'KZ'}, make_atlas.atlas_names.Exemplars, '__call__',
                      lambda self, iso, zone: zone.split('/')[-1].lower(),
                      ['Казахстан (almaty) (header of KZ, Asia/Almaty']))
        cases.append(({'KZ'}, make_atlas.atlas_names.Exemplars, '__call__',
                      lambda self, iso, zone: zone.split('/')[-1],
                      ['Казахстан (Almaty) (header of KZ, Asia/Almaty']))
        for only, module, table, value, words in cases:
            with self.subTest(table=table, stop=words[-1]):
                with tempfile.TemporaryDirectory() as temp:
                    with unittest.mock.patch.object(module, table, value):
                        with self.assertRaises(SystemExit) as stop:
                            make_atlas.generate(temp, only=only)
                    for word in words:
                        self.assertIn(word, str(stop.exception))
                    self.assertEqual(os.listdir(temp), [])


class SameNameNearby(unittest.TestCase):
    """A GeoNames city under the Russian name of an atlas city of its country
    within SAME_NAME_KM is that city spelt another way: not added."""

    @staticmethod
    def city(name_en, name_ru, lat, lon, population):
        city = make_atlas.City()
        city.iso, city.name_en, city.name_ru = 'CN', name_en, name_ru
        city.state_en, city.state_ru = 'Hubei', 'Хубэй'
        city.lat, city.lon, city.zone, city.population = lat, lon, 'Asia/Shanghai', population
        return city

    def test_cases(self):
        # 0.046 degrees of longitude at 30.4 N are 4.4 km, 0.053 are 5.1 km.
        cases = [
            # (second entry: English name, GeoNames' name, longitude; added)
            ('Ezhou', 'Ezhou', 114.834, False),           # 5.1 km, one name in Russian
            ('Ezhou', 'Ezhou', 114.787, False),           # 9.6 km
            ('Ezhou', 'Ezhou', 114.70, True),             # 18 km: another place
            ('Huzhou', 'Huzhou', 114.834, True),          # 5.1 km, another name
            ('Ezhou', 'Эчжоу', 114.834, False),           # GeoNames' Russian name alike
        ]
        for name_en, name_ru, lon, added in cases:
            with self.subTest(name=name_en, lon=lon):
                first = self.city('E’zhou', 'E’zhou', 30.396, 114.887, 668727)
                second = self.city(name_en, name_ru, 30.40, lon, 193652)
                country = make_atlas.Country('CN', 'China', 'Китай', 'Asia', ['Asia/Shanghai'])
                country.cities.append(make_atlas.City())
                for slot in make_atlas.City.__slots__:
                    setattr(country.cities[0], slot, getattr(first, slot))
                country.cities[0].name_ru = 'Эчжоу'
                survey = make_atlas.Survey()
                make_atlas._add_from_geonames([country], [second], {}, set(), [], survey, None,
                                              {}, neighbours={}, names={})
                names = [city.name_ru for city in country.cities]
                self.assertEqual(names, ['Эчжоу', make_atlas.russian_name(
                    'CN', name_en, name_ru)] if added else ['Эчжоу'])
                self.assertEqual(len(survey.same_names), 0 if added else 1)


class Transcriptions(unittest.TestCase):
    """The transcription of each language's names, syllable by syllable, on
    names whose Russian spelling is known; names of other languages are left
    to the tables."""

    def test_known_names(self):
        cases = [
            # (country, name as GeoNames gives it, Russian)
            ('CN', 'Huzhou', 'Хучжоу'),
            ('CN', 'Ezhou', 'Эчжоу'),
            ('CN', 'E’zhou', 'Эчжоу'),
            ('CN', 'Zhenjiang', 'Чжэньцзян'),
            ('CN', 'Jiangyin', 'Цзянъинь'),             # ъ after -ng before a vowel
            ('CN', "Xi'an", 'Сиань'),
            ('CN', 'Jinan', 'Цзинань'),                  # ji-nan: no syllable begins a-
            ('CN', "Huai'an", 'Хуайань'),
            ('CN', 'Ma’anshan', 'Мааньшань'),
            ('CN', 'Cixi', 'Цыси'),                      # zi, ci, si with ы
            ('CN', 'Shizuishan', 'Шицзуйшань'),
            ('CN', 'Xuchang', 'Сюйчан'),                 # u after x is ü
            ('CN', 'Qionghai', 'Цюнхай'),
            ('CN', 'Yining', 'Инин'),
            ('CN', 'Huicheng', 'Хуэйчэн'),              # hui is хуэй
            ('CN', 'Lvliang', 'Люйлян'),
            ('CN', 'Wuyishan', 'Уишань'),
            ('CN', 'Wenshan City', 'Вэньшань'),
            ('CN', 'Gangu Chengguanzhen', 'Ганьгу'),
            ('TW', 'Banqiao District', 'Баньцяо'),
            ('JP', 'Amagasaki', 'Амагасаки'),
            ('JP', 'Tsukuba', 'Цукуба'),
            ('JP', 'Hachinohe', 'Хатинохэ'),
            ('JP', 'Toyonaka', 'Тоёнака'),
            ('JP', 'Izumi', 'Идзуми'),
            ('JP', 'Ōsaka', 'Осака'),                    # long vowels short
            ('JP', 'Saitama', 'Сайтама'),                # i after a vowel is й
            ('JP', 'Shimbashi', 'Симбаси'),              # n before b, p, m is м
            ('JP', 'Shinbashi', 'Симбаси'),
            ('JP', "Gen'ichi", 'Гэнъити'),
            ('JP', 'Beppu', 'Бэппу'),
            ('JP', 'Hatchōbori', 'Хаттёбори'),
            ('JP', 'Chikushino-shi', 'Тикусино'),
            ('KR', 'Seongnam-si', 'Соннам'),
            ('KR', 'Uijeongbu-si', 'Ыйджонбу'),
            ('KR', 'Bucheon-si', 'Пучхон'),              # ch is чх
            ('KR', 'Gwangmyeong', 'Кванмён'),
            ('KR', 'Pohang', 'Пхохан'),
            ('KR', 'Sejong', 'Седжон'),                  # j between vowels is дж
            ('KR', 'Busan', 'Пусан'),
            ('KR', 'Daegu', 'Тэгу'),
            ('KR', 'Ulsan', 'Ульсан'),
            ('KR', 'Changwon', 'Чханвон'),
            ('KR', 'Yangyang', 'Янъян'),
            ('KP', 'Hŭngnam', 'Хыннам'),
            ('KP', 'Sunch’ŏn', 'Сунчхон'),
            ('KP', 'Manp’o', 'Манпхо'),
            ('KP', 'Sinuiju', 'Синыйджу'),
            ('KP', 'Kaesŏng', 'Кэсон'),
            ('KP', 'Ch’ŏngjin', 'Чхонджин'),
            ('KP', 'Songnim-ni', 'Сонним'),
            ('KP', 'Hŭich’ŏn', 'Хичхон'),
            ('KP', 'Uiju', 'Ыйджу'),
            ('ID', 'Banyuwangi', 'Баньюванги'),
            ('ID', 'Payakumbuh', 'Паякумбух'),
            ('ID', 'Cimahi', 'Чимахи'),
            ('ID', 'Tanjungbalai', 'Танджунгбалай'),
            ('ID', 'Sidoarjo', 'Сидоарджо'),
            ('ID', 'Surabaya', 'Сурабая'),
            ('MY', 'Sungai Petani', 'Сунгай-Петани'),
            ('MY', 'Bukit Mertajam', 'Букит-Мертаджам'),
        ]
        for iso, name, russian in cases:
            with self.subTest(name=name):
                self.assertEqual(transcribe.by_rule(iso, name)[0], russian)

    def test_names_of_other_languages_left_to_the_tables(self):
        cases = [
            ('CN', 'Bayan Nur'),        # Mongolian
            ('CN', 'Tumxuk'),           # Uyghur
            ('CN', 'Xilin Hot'),
            ('JP', 'Hamburg'),
            ('JP', 'Shimla'),           # m before l: no Hepburn
            ('KR', 'Xian'),
            ('ID', 'Tōkyō'),            # a letter outside Malay spelling
            ('VN', 'Can Tho'),          # no rule for the country
            ('UZ', 'Quvasoy'),
        ]
        for iso, name in cases:
            with self.subTest(name=name):
                self.assertIsNone(transcribe.by_rule(iso, name))

    def test_syllable_tables_complete(self):
        """Every pinyin syllable and every kana of Hepburn has its Russian
        spelling, in Cyrillic letters only, and the tables give the spellings
        of the transcriptions' own syllable charts."""
        self.assertEqual(len(transcribe.PINYIN_SYLLABLES), len(set(transcribe.PINYIN_SYLLABLES)))
        for table in (transcribe.PALLADIUS, transcribe.POLIVANOV):
            for latin, russian in table.items():
                with self.subTest(syllable=latin):
                    self.assertTrue(russian and all(make_atlas._is_cyrillic(c)
                                                    for c in russian), russian)
        chart = {
            'zhi': 'чжи', 'chi': 'чи', 'shi': 'ши', 'ri': 'жи', 'zi': 'цзы', 'ci': 'цы',
            'si': 'сы', 'ju': 'цзюй', 'qu': 'цюй', 'xu': 'сюй', 'yu': 'юй', 'nü': 'нюй',
            'lüe': 'люэ', 'jue': 'цзюэ', 'xuan': 'сюань', 'jun': 'цзюнь', 'yuan': 'юань',
            'guo': 'го', 'duo': 'до', 'hui': 'хуэй', 'gui': 'гуй', 'wei': 'вэй',
            'weng': 'вэн', 'ye': 'е', 'yan': 'янь', 'you': 'ю', 'lian': 'лянь',
            'liang': 'лян', 'xiong': 'сюн', 'er': 'эр', 'e': 'э', 'de': 'дэ', 'ou': 'оу',
            'bo': 'бо', 'feng': 'фэн', 'ren': 'жэнь', 'dong': 'дун', 'jie': 'цзе',
            'niu': 'ню', 'miu': 'мю',
        }
        for latin, russian in chart.items():
            with self.subTest(syllable=latin):
                self.assertEqual(transcribe.PALLADIUS[latin], russian)
        kana = {
            'shi': 'си', 'chi': 'ти', 'tsu': 'цу', 'fu': 'фу', 'ji': 'дзи', 'zu': 'дзу',
            'ze': 'дзэ', 'sha': 'ся', 'sho': 'сё', 'cha': 'тя', 'chu': 'тю', 'ja': 'дзя',
            'jo': 'дзё', 'kyo': 'кё', 'ryu': 'рю', 'nya': 'ня', 'e': 'э', 'ke': 'кэ',
            'wo': 'о', 'yo': 'ё', 'wa': 'ва', 'pyo': 'пё',
        }
        for latin, russian in kana.items():
            with self.subTest(kana=latin):
                self.assertEqual(transcribe.POLIVANOV[latin], russian)
        vowels = {
            # the 21 vowels of Hangul in the Revised and McCune-Reischauer
            # romanisations, and Kontsevich's Russian for each
            'a': 'а', 'ae': 'э', 'ya': 'я', 'yae': 'йя', 'eo': 'о', 'e': 'е', 'yeo': 'ё',
            'ye': 'е', 'o': 'о', 'wa': 'ва', 'wae': 'вэ', 'oe': 'ве', 'yo': 'ё', 'u': 'у',
            'wo': 'во', 'we': 'ве', 'wi': 'ви', 'yu': 'ю', 'eu': 'ы', 'ui': 'ый', 'i': 'и',
            'ŏ': 'о', 'yŏ': 'ё', 'wŏ': 'во', 'ŭ': 'ы', 'ŭi': 'ый',
        }
        self.assertEqual(transcribe._HANGUL_VOWELS, vowels)
        rows = 'kstnhmrgzdbp'
        for row in rows:
            for vowel in 'aiueo':
                syllable = {'si': 'shi', 'ti': 'chi', 'tu': 'tsu', 'hu': 'fu', 'zi': 'ji',
                            'di': 'ji', 'du': 'zu'}.get(row + vowel, row + vowel)
                with self.subTest(kana=syllable):
                    self.assertIn(syllable, transcribe.POLIVANOV)

    def test_name_where_the_tool_picks_it(self):
        """A name in Cyrillic letters stays; the table's name comes before the
        rule's (the usual exceptions); a name neither gives stays Latin."""
        cases = [
            # (country, English name, name of the sources, name listed)
            ('IN', 'Kolkata', 'Калькутта', 'Калькутта'),
            ('CN', 'Huzhou', 'Huzhou', 'Хучжоу'),
            ('KR', 'Seoul', 'Seoul', 'Сеул'),
            ('KP', 'Pyongyang', 'Pyongyang', 'Пхеньян'),
            ('JP', 'Tokyo', 'Tokyo', 'Токио'),
            ('JP', 'Nishi-Tokyo-shi', 'Nishi-Tokyo-shi', 'Ниситокио'),
            ('KR', 'Jeongeup', 'Jeongeup', 'Чоныып'),
            ('CN', 'Shache', 'Shache', 'Яркенд'),
            ('UZ', 'Quvasoy', 'Quvasoy', 'Кувасай'),
            ('UA', 'Stakhanov', 'Kadiyevka', 'Кадиевка'),
            ('MN', 'Xyzzy', 'Xyzzy', 'Xyzzy'),
            ('CN', 'Shizuishan', 'Shizuishan (Huinong)', 'Шицзуйшань'),
        ]
        for iso, name_en, name_ru, expected in cases:
            with self.subTest(name=name_en):
                self.assertEqual(make_atlas.russian_name(iso, name_en, name_ru), expected)

    def test_tables_read_or_stopped(self):
        row = collections.namedtuple('Row', 'iso name_en name_ru reason')
        cases = [
            ({'a': [row('CN', 'Huzhou', 'Хучжоу', 'why')]}, None),
            ({'a': [row('CN', 'Huzhou', 'Хучжоу', 'why')],
              'b': [row('CN', 'Huzhou', 'Хучжоу', 'why')]}, 'tables/b.tsv: Huzhou (CN)'),
            ({'a': [row('CN', 'Huzhou', 'Huzhou', 'why')]}, 'tables/a.tsv: Huzhou (CN)'),
            ({'a': [row('CN', 'Huzhou', 'Хучжoу', 'why')]}, 'tables/a.tsv: Huzhou (CN)'),
            ({'a': [row('CN', 'Huzhou', ' ', 'why')]}, 'tables/a.tsv: Huzhou (CN)'),
        ]
        for tables, stop_text in cases:
            with self.subTest(tables=tables):
                if stop_text is None:
                    names = make_atlas.read_latin_names(sorted(tables), tables.get)
                    self.assertEqual(names[('CN', 'Huzhou')].name, 'Хучжоу')
                    continue
                with self.assertRaises(SystemExit) as stop:
                    make_atlas.read_latin_names(sorted(tables), tables.get)
                self.assertIn(stop_text, str(stop.exception))


class AddedFromGeoNames(unittest.TestCase):
    """GeoNames cities come in from ADD_SNG_POPULATION people in Russia and
    the CIS and from ADD_POPULATION elsewhere, the limit itself included."""

    def test_population_limits(self):
        country = make_atlas.Country('XX', 'X', 'Х', None, [])
        country.had_cities = True
        cases = [
            ('RU', 15000, True), ('RU', 14999, False), ('UA', 15000, True),
            ('KZ', 14999, False), ('US', 100000, True), ('US', 99999, False),
            ('RS', 100000, True), ('RU', 100000, True),
        ]
        for iso, population, expected in cases:
            with self.subTest(iso=iso, population=population):
                city = make_atlas.City()
                city.iso, city.population = iso, population
                self.assertEqual(make_atlas._wanted(city, country, set()), expected)
        city = make_atlas.City()
        city.iso, city.population = 'US', 10
        country.had_cities = False      # a country the gazetteer gives no city
        self.assertTrue(make_atlas._wanted(city, country, set()))

    def test_large_city_beside_a_place_of_another_name_reviewed(self):
        """A GeoNames city of ADD_POPULATION people or more, the limit itself
        included, within CLOSE_KM of an atlas place of another name is added
        or left out only as NEIGHBOURS says: without a row the tool stops
        with its name. A smaller one is taken for a part of its neighbour."""
        added = make_atlas.Neighbour(make_atlas.ADDED, 'test')
        cases = [
            # (population, neighbours table, the stop names it, added)
            (100000, {}, True, False),
            (250000, {}, True, False),
            (99999, {}, False, False),
            (100000, {('MX', 'Tepic'): added}, False, True),
        ]
        for population, neighbours, stops, expected in cases:
            with self.subTest(population=population, table=bool(neighbours)):
                country = make_atlas.Country('MX', 'Mexico', 'Мексика', None,
                                             ['America/Mazatlan'])
                airport = make_atlas.City()
                airport.iso, airport.name_en, airport.name_ru = 'MX', 'Laguna Tepic', 'Лагуна-Тепик'
                airport.state_en = airport.state_ru = None
                airport.lat, airport.lon, airport.zone = 21.5167, -104.8833, 'America/Mazatlan'
                airport.population = None
                country.cities.append(airport)
                city = make_atlas.City()
                city.iso, city.name_en, city.name_ru = 'MX', 'Tepic', 'Тепик'
                city.state_en, city.state_ru = 'Nayarit', 'Наярит'
                city.lat, city.lon, city.zone = 21.5095, -104.8957, 'America/Mazatlan'
                city.population = population        # 1.5 km from the airport
                survey = make_atlas.Survey()
                run = functools.partial(make_atlas._add_from_geonames, [country], [city], {},
                                        set(), [], survey, None, {}, neighbours=neighbours,
                                        names={})
                if stops:
                    with self.assertRaises(SystemExit) as stop:
                        run()
                    self.assertIn('Tepic (MX, Тепик, %d people)' % population,
                                  str(stop.exception))
                    self.assertIn('tables/neighbours.tsv', str(stop.exception))
                    continue
                run()
                self.assertEqual([c.name_ru for c in country.cities],
                                 ['Лагуна-Тепик', 'Тепик'] if expected else ['Лагуна-Тепик'])


class WordListReading(unittest.TestCase):
    """The word list read as hunspell reads it: stems, and the forms their
    suffix rules make where the stem carries the rule's flag and meets its
    condition; lower case and "ё" aside."""

    def test_cases(self):
        with tempfile.TemporaryDirectory() as temp:
            path = os.path.join(temp, 'ru')
            with open(path + '.dic', 'w', encoding='utf-8') as f:
                f.write('7\nкит/A\nпила/A\nзаря/B\nТаня/B\nчас\nберёза/B\nклен\n')
            with open(path + '.aff', 'w', encoding='utf-8') as f:
                f.write('SET UTF-8\n\nSFX A Y 2\nSFX A   0   ы   [^аеиоуя]\nSFX A   0   ами .\n\n'
                        'SFX B Y 2\nSFX B   я   е   я\nSFX B   а   ой  а\n')
            words = atlas_words.WordList(path)
        cases = [
            ('Кит', True), ('Киты', True), ('Китами', True), ('Заря', True),
            ('Заре', True), ('таня', True), ('Тане', True), ('Час', True), ('Чёс', False),
            ('Часы', False),            # the stem has no flag
            ('Зарей', False),           # no rule adds it
            ('Зарой', False),           # no such stem
            ('Пила', True),
            ('Пилаы', False),           # the rule's condition: a stem ending in a consonant
            ('Китай', False), ('Тхане', False), ('', False),
            # "ё" as "е", in the list and in the name
            ('Березой', True), ('Берёзой', True), ('Клён', True), ('Клен', True),
        ]
        for name, expected in cases:
            with self.subTest(name=name):
                self.assertEqual(name in words, expected)


class Texts(unittest.TestCase):
    def test_names_outside_the_code_page(self):
        cases = [
            ('Йёнчёпинг', 'Йёнчёпинг'),       # Cyrillic letters kept as they are
            ('São Tomé', 'Sao Tome'),
            ('Łódź', 'Lodz'),
            ('İstanbul', 'Istanbul'),
            ('Ærøskøbing', 'AEroskobing'),
            ('Кот-д’Ивуар', 'Кот-д’Ивуар'),
            ('Мое́', 'Мое'),                    # a stress mark is dropped
            ('東京', ''),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(make_atlas.to_cp1251(text).decode('cp1251'), expected)

    def test_mixed_script_slips(self):
        self.assertEqual(make_atlas.fix_mixed_script('Mерида'), 'Мерида')
        self.assertEqual(make_atlas.fix_mixed_script('JЙёнчёпинг'), 'Йёнчёпинг')
        self.assertEqual(make_atlas.fix_mixed_script('Port Louis'), 'Port Louis')

    def test_offset_fields(self):
        """A zone field holds four characters, the closest text where four
        cannot hold the offset; a dated period's offset is the four
        characters where they miss it by three minutes or less, else five."""
        cases = [
            # hours, field, dated period
            (3.0, ' 3.0', ' 3.0'), (-5.0, '-5.0', '-5.0'), (0.0, ' 0.0', ' 0.0'),
            (5.75, '5.75', '5.75'), (-3.5, '-3.5', '-3.5'), (10.0, '10.0', '10.0'),
            (-10.0, ' -10', ' -10'), (1172 / 3600.0, '0.33', '0.33'),
            (12.75, '12.8', '12.8'),                    # misses by 3 minutes
            (-3.75, '-3.8', '-3.8'),                    # Guyana until 1975: 3 minutes
            (-(44 * 60 + 30) / 3600.0, '-0.7', '-0.7'),  # Liberia until 1972: 2.5 minutes
            (12 + 20 / 60.0, '12.3', '12.3'),           # Tonga 1945-60: 2 minutes
            (-10.5, ' -10', '-10.5'),                   # Honolulu 1924-47
            (-11.5, ' -11', '-11.5'),                   # Apia 1924-49
            (-(11 + 20 / 60.0), ' -11', '-11.3'),       # Alofi 1952-64
            (-(10 + 40 / 60.0), ' -11', '-10.7'),       # Kiritimati 1924-79
            (-(10 + 3.1 / 60.0), ' -10', '-10.1'),      # four miss by 3.1 minutes
        ]
        for hours, field, period in cases:
            with self.subTest(hours=hours):
                self.assertEqual(make_atlas.field_offset(hours), field)
                self.assertEqual(make_atlas.format_offset(hours), period)
                self.assertLessEqual(abs(float(period) - hours) * 60, 3.0 + 1e-9)

    def test_wide_groups_in_a_header(self):
        """Four- and five-character groups side by side read back by the
        reader's rule."""
        D = datetime.date
        later = [(D(1924, 5, 1), -10.5), (D(1930, 6, 16), -10.5), (D(1947, 6, 8), -10.0),
                 (D(1950, 1, 1), -11 - 1 / 3), (D(2011, 12, 31), 13.0)]
        line = make_atlas.header_line('Тест'.encode('cp1251'), [-10.0] * 11, later)
        text = line.decode('cp1251')
        self.assertTrue(text.endswith(' -10 01.05.1924-10.5 16.06.1930-10.5 08.06.1947 -10'
                                      ' 01.01.1950-11.3 31.12.201113.0'), text)
        groups = later_groups(text, 'europa.wdt')
        self.assertEqual([(day, float(offset)) for day, offset in groups],
                         [((d.day, d.month, d.year), round(h, 1)) for d, h in later])
        self.assertEqual(zone_of(text, 'europa.wdt', (1930, 12, 1)), -10.5)
        self.assertEqual(zone_of(text, 'europa.wdt', (1948, 6, 1)), -10.0)

    def test_city_line_columns(self):
        line = make_atlas.city_line('Тест'.encode('cp1251'), -5.117, -123.07).decode('cp1251')
        self.assertEqual(line, ' Тест' + ' ' * 25 + ' ' + ' -5 07 -123 04')
        near_zero = make_atlas.city_line(b'X', 0.2, -0.5).decode('cp1251')
        self.assertEqual(near_zero[30:], '   0 12   -0 30')
        pole = make_atlas.city_line(b'X', -90.0, 180.0).decode('cp1251')
        self.assertEqual(pole[30:], ' -89 59  179 59')
        for lat, lon in ((-23.69, -565.46), (91.5, 10.0), (10.0, 181.2)):
            with self.subTest(lat=lat, lon=lon):
                with self.assertRaises(ValueError):
                    make_atlas.city_line(b'X', lat, lon)


# The days an atlas header is reviewed to give another offset than the
# database's source, a table in the tool's table format.
REVIEWED_DAYS = os.path.join(HERE, 'tables', 'oracle_reviewed.tsv')


def close(given, expected):
    """Two offsets the same to the hundredth of an hour (None only with
    None)."""
    if given is None or expected is None:
        return given is expected
    return abs(given - expected) <= CLOSE_HOURS


class ReviewedDays:
    """What a header is expected to give each day for a zone: the offset a
    user enters by the database's source, except on the days of a reviewed
    row (see the table's head for its columns)."""

    KINDS = ('clock', 'tenth', 'winter', 'after')

    def __init__(self, rows, source):
        self.source = source
        self.rows = []
        for row in rows:
            first = datetime.date.fromisoformat(row.first)
            last = datetime.date.fromisoformat(row.last)
            gives = row.gives
            if gives not in self.KINDS:
                gives = float(gives)
            if last < first:
                raise ValueError('%s: its last day before its first' % (row,))
            self.rows.append((row.zone, first, last, gives, row.reason))
        for i, (zones, first, last, _, _) in enumerate(self.rows):
            for others, start, end, _, _ in self.rows[:i]:
                if set(zones.split()) & set(others.split()) and start <= last and first <= end:
                    raise ValueError('rows of %s overlap: %s..%s and %s..%s' % (
                        zones, start, end, first, last))

    def _name(self, zone):
        while zone in self.source.links:
            zone = self.source.links[zone]
        return zone

    def rows_of(self, zone):
        """The rows that may apply to the zone, those naming it before those
        of a pattern."""
        name = self._name(zone)
        named, patterns = [], []
        for row in self.rows:
            items = row[0].split()
            if any('*' not in item and self._name(item) == name for item in items):
                named.append(row)
            elif any('*' in item and (fnmatch.fnmatchcase(zone, item) or
                                      fnmatch.fnmatchcase(name, item)) for item in items):
                patterns.append(row)
        return named + patterns

    def expected_runs(self, zone, first, end):
        """The days [first, end) as runs (first ordinal, end ordinal,
        offset expected, offset by the source, row or None); offsets None on
        days no one lived there."""
        rows = self.rows_of(zone)
        low, high = first.toordinal(), end.toordinal()
        start = min([first] + [row[1] for row in rows])
        runs = []
        winter = None
        for a, b, stdoff, save, form in self.source.day_runs(zone, start, end):
            value = tzdata_source.user_hours(stdoff, save, form)
            if save < 0 and value is not None:
                winter = value
            cuts = {a, b}
            cuts.update(day for row in rows for day in (row[1].toordinal(), row[2].toordinal() + 1)
                        if a < day < b)
            cuts = sorted(cuts)
            for x, y in zip(cuts, cuts[1:]):
                x = max(x, low)
                if x >= y:
                    continue
                row = next((r for r in rows if r[1].toordinal() <= x <= r[2].toordinal()), None)
                expected = value
                if row is not None and value is not None:
                    expected = self._gives(row, zone, stdoff, save, winter)
                if runs and runs[-1][1] == x and runs[-1][2:] == (expected, value, row):
                    runs[-1] = (runs[-1][0], y, expected, value, row)
                else:
                    runs.append((x, y, expected, value, row))
        return [run for run in runs if run[0] < high]

    def _gives(self, row, zone, stdoff, save, winter):
        gives = row[3]
        if gives == 'clock':
            return (stdoff + save) / 3600.0
        if gives == 'tenth':
            return round(tzdata_source.user_hours(stdoff, save, ''), 1)
        if gives == 'winter':
            if winter is None:
                raise ValueError('%s: no day of negative SAVE before' % (row,))
            return winter
        if gives == 'after':
            return tzdata_source.user_offset(zone, row[2] + datetime.timedelta(days=1),
                                             self.source)
        return gives

    def expected_offset(self, zone, day):
        (_, _, expected, _, _), = self.expected_runs(zone, day, day + datetime.timedelta(days=1))
        return expected


_reviewed = []


def reviewed():
    """The reviewed days of REVIEWED_DAYS over the installed database."""
    if not _reviewed:
        _reviewed.append(ReviewedDays(atlas_tables.read(REVIEWED_DAYS),
                                      tzdata_source.default_source()))
    return _reviewed[0]


ZONE_DAYS = os.environ.get('ORVALIS_ATLAS_ZONE_DAYS')


def need_zone_days():
    """Skips the checks that run atlas_zone_days where none is named."""
    if not ZONE_DAYS:
        raise unittest.SkipTest('ORVALIS_ATLAS_ZONE_DAYS names no atlas_zone_days program '
                                '(ctest sets it)')


def zone_days(path, region, first, last):
    """{header line number: [(first day as an ordinal, hours), ...]}: the zone
    the place window gives each day of [first, last], by the program
    atlas_zone_days, which reads the atlas with the window's reader and
    takes the zone by the window's rule."""
    done = subprocess.run([ZONE_DAYS, path, str(region), first.isoformat(), last.isoformat()],
                          capture_output=True, text=True, encoding='utf-8')
    if done.returncode != 0:
        raise AssertionError('atlas_zone_days %s: %s' % (path, done.stderr))
    headers = {}
    for row in done.stdout.splitlines():
        kind, _, rest = row.partition(' ')
        if kind == 'S':
            raise AssertionError('%s: the reader leaves out %s' % (path, rest))
        if kind == 'H':
            runs = headers.setdefault(int(rest), [])
        else:
            runs.append((datetime.date.fromisoformat(kind).toordinal(), float(rest)))
    return headers


# An offset is held to the hundredth of an hour.
CLOSE_HOURS = 0.005 + 1e-9


def days_apart(given, expected, left, end):
    """Spans (first ordinal, end ordinal, given, expected) of the days before
    `end` on which the zone given differs by more than CLOSE_HOURS from the
    one expected (runs of (first ordinal, end ordinal, offset or None for no
    offset to compare, ...)), the days of `left` aside (runs of (first
    ordinal, end ordinal, reason))."""
    cuts = sorted({day for day, _ in given} | {run[0] for run in expected} |
                  {day for run in left for day in run[:2]} | {end})
    apart = []
    g = e = 0
    for start, stop in zip(cuts, cuts[1:]):
        if start >= end:
            break
        while g + 1 < len(given) and given[g + 1][0] <= start:
            g += 1
        while e + 1 < len(expected) and expected[e + 1][0] <= start:
            e += 1
        value = expected[e][2]
        if value is None or any(a <= start < b for a, b, _ in left):
            continue
        if abs(given[g][1] - value) > CLOSE_HOURS:
            if apart and apart[-1][1] == start and apart[-1][2:] == (given[g][1], value):
                apart[-1] = (apart[-1][0], stop, given[g][1], value)
            else:
                apart.append((start, stop, given[g][1], value))
    return apart


class ZonesOnEveryDay(unittest.TestCase):
    """Every header of the committed atlases gives, on every day from the
    first a field stands for to 2037-12-31, the offset a user enters for the
    zone of each of its cities by the time-zone database's own source
    (tzdata_source, apart from the tool), by the place window's own reader
    and rule; the days of the reviewed table (REVIEWED_DAYS) as it says, the
    days of the tool's reviewed short changes left to the fields aside."""

    @classmethod
    def setUpClass(cls):
        need_zone_days()
        cls.zones = WholeAtlases.get().zones
        cls.lines = {}
        cls.given = {}
        last = make_atlas.GROUPS_END - datetime.timedelta(days=1)
        for region, name in enumerate(make_atlas.ATLAS_FILES, start=1):
            cls.lines[name] = atlas_lines(read_atlas(os.path.join(COMMITTED, name)))
            first = make_atlas.first_group_day(name == 'rossia.wdt')
            cls.given[name] = zone_days(os.path.join(COMMITTED, name), region, first, last)

    def test_every_header_every_day(self):
        reviewed_days = reviewed()
        end = make_atlas.GROUPS_END.toordinal()
        apart = []
        short = set()
        used = set()
        checked = 0
        for name in make_atlas.ATLAS_FILES:
            russian = name == 'rossia.wdt'
            first = make_atlas.first_group_day(russian)
            for number, given in self.given[name].items():
                header = self.lines[name][number - 1]
                zones = self.zones[name][header[1:30].rstrip().encode('cp1251')]
                for zone in sorted(zones):
                    expected = reviewed_days.expected_runs(zone, first, make_atlas.GROUPS_END)
                    used.update(row for _, _, value, source, row in expected
                                if row is not None and not close(value, source))
                    left = [(start.toordinal(), last.toordinal() + 1, reason)
                            for (changed, start, last), reason in make_atlas.SHORT_CHANGES.items()
                            if changed == zone and start >= first]
                    for start, stop, _ in left:
                        # the reviewed change is there to be left
                        self.assertTrue(any(a < stop and b > start for a, b, _, _ in
                                            days_apart(given, expected, [], end)), zone)
                        short.add((zone, datetime.date.fromordinal(start)))
                    apart += ['%s %s %s: %s..%s gives %g, expected %.4g' % (
                        name, header[:30].rstrip(), zone, datetime.date.fromordinal(a),
                        datetime.date.fromordinal(b - 1), g, e)
                        for a, b, g, e in days_apart(given, expected, left, end)]
                    checked += 1
        self.maxDiff = None
        self.assertEqual(apart[:40], [])
        self.assertEqual(short, {(zone, day) for zone, day, _ in make_atlas.SHORT_CHANGES})
        self.assertEqual([row for row in reviewed_days.rows if row not in used], [],
                         'reviewed rows no header needs')
        self.assertGreaterEqual(checked, sum(len(given) for given in self.given.values()))

    def test_every_header_checked(self):
        for name in make_atlas.ATLAS_FILES:
            with self.subTest(atlas=name):
                headers = [i + 1 for i, line in enumerate(self.lines[name]) if line.startswith('*')]
                self.assertEqual(sorted(self.given[name]), headers)
                self.assertEqual(len(self.zones[name]), len(headers))

    def test_no_header_longer_than_the_longest(self):
        """The committed headers stay within LONGEST_HEADER; the longest is
        Lord Howe's, whose summers of half an hour, each a dated period of
        the clock less the flag's hour, run to 2037."""
        lengths = {}
        for name, lines in self.lines.items():
            for line in lines:
                if line.startswith('*'):
                    lengths[(name, line[1:30].rstrip())] = len(line)
        longest = max(lengths.values())
        self.assertLessEqual(longest, make_atlas.LONGEST_HEADER)
        self.assertEqual(lengths[('austral.wdt', 'Австралия (Лорд-Хау)')], longest)


class ReviewedTables(unittest.TestCase):
    """The reviewed tables are data files whose every row gives its reason; a
    row without one, or of another number of fields, stops the tool with the
    file and line named."""

    HEADER = '# a comment\niso\tenglish\tname\treason\n'

    def test_rows_read_or_stopped(self):
        cases = [
            ('XX\tTown\tГород\twhy\n', None),
            ('# a group\n\nXX\tTown\t\twhy\n', None),                # an empty field
            ('XX\tTown\tГород\t\n', 'test_table.tsv:3: a row without its reason'),
            ('XX\tTown\tГород\t  \n', 'test_table.tsv:3: a row without its reason'),
            ('XX\tTown\tГород\n', 'test_table.tsv:3: 3 fields where the columns are 4'),
            ('XX\tTown\tГород\twhy\textra\n', 'test_table.tsv:3: 5 fields'),
        ]
        with tempfile.TemporaryDirectory() as temp:
            path = os.path.join(temp, 'test_table.tsv')
            for rows, stop_text in cases:
                with self.subTest(rows=rows):
                    with open(path, 'w', encoding='utf-8') as f:
                        f.write(self.HEADER + rows)
                    if stop_text is None:
                        row, = atlas_tables.read(path)
                        self.assertEqual(row.iso, 'XX')
                        self.assertEqual(row.reason, 'why')
                        continue
                    with self.assertRaises(SystemExit) as stop:
                        atlas_tables.read(path)
                    self.assertIn(stop_text, str(stop.exception))
            with open(path, 'w', encoding='utf-8') as f:
                f.write('iso\tenglish\tname\nXX\tTown\tГород\n')
            with self.assertRaises(SystemExit) as stop:
                atlas_tables.read(path)
            self.assertIn('test_table.tsv:1: the last column must be "reason"',
                          str(stop.exception))

    def test_every_table_read(self):
        names = sorted(name[:-4] for name in os.listdir(atlas_tables.TABLES)
                       if name.endswith('.tsv'))
        self.assertIn('city_zones', names)
        for name in names:
            with self.subTest(table=name):
                self.assertTrue(all(row.reason.strip() for row in atlas_tables.load(name)))

    def test_the_tool_stops_at_a_row_without_its_reason(self):
        """The tool itself, run on a copy of its files where one row of a
        table lost its reason, writes nothing and names the file and line."""
        with tempfile.TemporaryDirectory() as temp:
            tool = os.path.join(temp, 'tool')
            os.makedirs(os.path.join(tool, 'tables'))
            for name in os.listdir(HERE):
                if name.endswith('.py'):
                    with open(os.path.join(HERE, name), 'rb') as f, \
                            open(os.path.join(tool, name), 'wb') as g:
                        g.write(f.read())
            for name in os.listdir(atlas_tables.TABLES):
                with open(os.path.join(atlas_tables.TABLES, name), encoding='utf-8') as f:
                    lines = f.read().split('\n')
                if name == 'city_zones.tsv':
                    number = next(i for i, line in enumerate(lines)
                                  if line.startswith('RU\tMoscow\t'))
                    lines[number] = lines[number].rsplit('\t', 1)[0] + '\t'
                with open(os.path.join(tool, 'tables', name), 'w', encoding='utf-8') as f:
                    f.write('\n'.join(lines))
            out = os.path.join(temp, 'out')
            run = subprocess.run([sys.executable, os.path.join(tool, 'make_atlas.py'),
                                  '--out', out, '--countries', 'RU'],
                                 capture_output=True, text=True)
            self.assertNotEqual(run.returncode, 0)
            self.assertIn('city_zones.tsv:%d: a row without its reason' % (number + 1), run.stderr)
            self.assertFalse(os.path.exists(out))


class Limits(unittest.TestCase):
    """The limits the tool keeps, on both sides: a change of the offset a
    user enters lasting 30 days or more is a dated period, a shorter one
    stops the tool unless reviewed; a header of LONGEST_HEADER characters is
    written, one a character longer stops the tool."""

    def test_shortest_period(self):
        first = datetime.date(2000, 1, 1).toordinal()
        start = make_atlas.first_group_day(False) - datetime.timedelta(days=60)
        end = make_atlas.GROUPS_END + datetime.timedelta(days=60)
        for days, stops in [(29, True), (30, False), (31, False)]:
            zone = 'Test/Change_of_%d_days' % days
            runs = [(start.toordinal(), first, 3.0, False), (first, first + days, 4.0, False),
                    (first + days, end.toordinal(), 3.0, False)]
            with self.subTest(days=days), \
                    unittest.mock.patch.object(make_atlas.atlas_periods, 'zone_fields',
                                               lambda zone, russian: (3.0,) * 11), \
                    unittest.mock.patch.object(make_atlas.atlas_periods, 'user_offset_runs',
                                               lambda zone, a, b: runs), \
                    unittest.mock.patch.object(make_atlas.atlas_periods, 'fields_left',
                                               lambda zone, russian: []), \
                    unittest.mock.patch.object(make_atlas.atlas_periods, '_odd_summer',
                                               lambda zone, start, stop: False):
                if stops:
                    with self.assertRaises(SystemExit) as stop:
                        make_atlas.later_periods(zone, False)
                    self.assertIn('2000-01-01..2000-01-29: 4.0 instead of 3.0',
                                  str(stop.exception))
                    continue
                self.assertEqual(make_atlas.later_periods(zone, False),
                                 ((datetime.date(2000, 1, 1), 4.0),
                                  (datetime.date.fromordinal(first + days), 3.0)))

    def test_a_short_summer_that_is_not_one_hour_is_a_period(self):
        """Sierra Leone's summer of 20 minutes kept four days, 01-04.09.1939:
        the header gives the clock less the flag's hour on them, as on its
        longer summers."""
        periods = make_atlas.later_periods('Africa/Freetown', False)
        days = {day: value for day, value in periods}
        self.assertAlmostEqual(days[datetime.date(1939, 9, 1)], -5 / 3.0)
        self.assertEqual(days[datetime.date(1939, 9, 5)], -1.0)

    def test_longest_header(self):
        fields = [3.0] * 11
        day = datetime.date(1931, 1, 1)
        longest = make_atlas.LONGEST_HEADER
        def groups(length):
            # "*", the name, two blanks and the fields: 76 characters; then
            # groups of 16 characters (-10.5) and of 15 (3.0)
            wide = next(w for w in range(15) if (length - 76 - 16 * w) % 15 == 0)
            narrow = (length - 76 - 16 * wide) // 15
            return [(day + datetime.timedelta(days=30 * k),
                     -10.5 - k % 2 if k < wide else 3.0 + k % 2) for k in range(wide + narrow)]
        for length in [longest, longest + 1]:
            with self.subTest(length=length):
                if length <= longest:
                    self.assertEqual(len(make_atlas.header_line(b'X', fields, groups(length))),
                                     length)
                    continue
                with self.assertRaises(SystemExit) as stop:
                    make_atlas.header_line(b'X', fields, groups(length))
                self.assertIn('longer than %d characters (%d)' % (longest, length),
                              str(stop.exception))


class SummerTimeOffsets(unittest.TestCase):
    """The offset a user enters beside the summer-time flag on a day of
    summer time: the clock less one hour where the first day without summer
    time after it shows that offset (a zone that moved its standard offset
    on the day its summer time began), else the clock less the summer time
    where the days around show it, else the offset of those days; where
    the clock stands above that offset by other than one hour, the clock
    less one hour."""

    def test_cases(self):
        D = datetime.date
        cases = [
            # zone, day, hours
            ('Europe/Amsterdam', D(1941, 6, 1), 1.0),        # +2: summer time on +1
            ('Europe/Amsterdam', D(1940, 5, 15), 1 / 3),     # Amsterdam's mean time before
            ('Europe/Amsterdam', D(1942, 12, 1), 1.0),
            ('America/Santiago', D(1927, 12, 1), -5.0),      # -4: summer time on -5
            ('America/Santiago', D(1946, 8, 1), -4.0),       # -3: summer time on -4
            ('America/Santiago', D(1946, 12, 1), -5.0),      # -4: summer time on -5
            ('America/Inuvik', D(1979, 6, 1), -7.0),         # -6: summer time on -7
            ('America/Scoresbysund', D(1981, 6, 1), -1.0),   # 0: summer time on -1
            # a summer time that is not one hour: the clock less one hour
            ('America/Montevideo', D(1943, 1, 1), -3.5),     # half an hour on -3, after -3:30
            ('America/Montevideo', D(1974, 2, 1), -2.5),     # 90 minutes on -3
            ('America/Montevideo', D(1974, 5, 1), -3.5),     # then 30 minutes
            ('Europe/London', D(1943, 6, 1), 1.0),           # two hours on 0
            ('Europe/London', D(1943, 12, 1), 0.0),          # a winter of summer time
            ('Australia/Lord_Howe', D(2000, 1, 15), 10.0),   # half an hour on +10:30
            ('Australia/Lord_Howe', D(2000, 7, 15), 10.5),
            ('Australia/Lord_Howe', D(1984, 1, 15), 10.5),   # one hour on +10:30
            ('Africa/Accra', D(1930, 10, 1), -2 / 3),        # 20 minutes on 0
            ('Pacific/Rarotonga', D(1979, 1, 1), -10.5),     # half an hour on -10, after -10:30
            ('Pacific/Rarotonga', D(1980, 1, 1), -10.5),     # half an hour on -10
            # the clock of the days around, at no height above them
            ('Europe/Samara', D(1991, 6, 1), 3.0),
            ('Europe/Kyiv', D(1942, 6, 1), 1.0),             # German summer time on +1
            ('Europe/Moscow', D(1985, 6, 1), 3.0),
            ('Europe/Moscow', D(2010, 6, 1), 3.0),
            ('Europe/Moscow', D(2011, 6, 1), 4.0),           # +4 for good, no summer time
            # below the legal standard: Ireland's winters, whose summers take
            # the winter clock; Morocco's Ramadan, an hour back within +1
            ('Europe/Dublin', D(2020, 7, 1), 0.0),
            ('Europe/Dublin', D(2020, 12, 1), 0.0),
            ('Africa/Casablanca', D(2020, 5, 1), 0.0),
            ('Africa/Casablanca', D(2020, 7, 1), 1.0),
            ('Africa/Casablanca', D(2018, 7, 1), 0.0),       # summer time on 0 until 28.10.2018
        ]
        first, end = datetime.date(1924, 5, 1), datetime.date(2038, 1, 1)
        for zone, day, hours in cases:
            with self.subTest(zone=zone, day=day):
                values = make_atlas.user_offsets(zone, first, end)
                self.assertAlmostEqual(values[day.toordinal() - first.toordinal()], hours,
                                       places=6)

    def test_shortest_winter(self):
        """Two spells an hour below a standard +1, a year apart: the days
        between take the winter clock where the spells last SHORTEST_WINTER
        days, their own clock where the spells are a day shorter."""
        D = datetime.date
        day = D(2000, 1, 1).toordinal()
        for length, between in [(make_atlas.SHORTEST_WINTER, 0.0),
                                (make_atlas.SHORTEST_WINTER - 1, 1.0)]:
            zone = 'Test/Below_for_%d_days' % length
            clock = [(day - 1000, day, (1.0, 0.0, False)),
                     (day, day + length, (0.0, -1.0, False)),
                     (day + length, day + 365, (1.0, 0.0, False)),
                     (day + 365, day + 365 + length, (0.0, -1.0, False)),
                     (day + 365 + length, day + 2000, (1.0, 0.0, False))]
            with self.subTest(length=length), \
                    unittest.mock.patch.object(make_atlas.atlas_zones, '_clock_runs',
                                               lambda zone, a, b: clock):
                values = make_atlas.user_offsets(zone, D(2000, 1, 1), D(2001, 12, 31))
                self.assertEqual(values[0], 0.0)
                self.assertEqual(values[200], between)
                self.assertEqual(values[365], 0.0)


class MoroccoClock(unittest.TestCase):
    """Since 28.10.2018 the clocks of Morocco and Western Sahara stand at +1
    and go back an hour each Ramadan: the committed headers give the clock
    of each day as the database's source has it, so that no summer-time
    flag is ticked."""

    def test_clock_of_the_day(self):
        D = datetime.date
        lines = atlas_lines(read_atlas(os.path.join(COMMITTED, 'africa.wdt')))
        source = tzdata_source.default_source()
        for city, zone in [('Касабланка', 'Africa/Casablanca'), ('Эль-Аюн', 'Africa/El_Aaiun')]:
            header, _ = find_city(lines, city)
            for day, hours in [(D(2020, 7, 1), 1.0), (D(2020, 5, 1), 0.0),
                               (D(2018, 10, 28), 1.0), (D(2037, 10, 10), 0.0),
                               (D(2037, 12, 31), 1.0)]:
                with self.subTest(city=city, day=day):
                    (_, _, stdoff, save, _), = source.day_runs(zone, day, day + datetime.timedelta(days=1))
                    self.assertEqual((stdoff + save) / 3600.0, hours)
                    self.assertEqual(tzdata_source.user_offset(zone, day, source), hours)
                    self.assertEqual(zone_of(header, 'africa.wdt', (day.year, day.month, day.day)),
                                     hours)


def noon_clock(zone, ordinal):
    """The clock at local noon of the day as the tool's runs hold it: (UTC
    offset, summer-time part, local mean time or not) in hours, None for a
    day marked "-00"; from the standard library's zoneinfo."""
    day = datetime.date.fromordinal(ordinal)
    moment = datetime.datetime(day.year, day.month, day.day, 12, tzinfo=zoneinfo.ZoneInfo(zone))
    if moment.tzname() == '-00':
        return None
    return (moment.utcoffset().total_seconds() / 3600.0,
            (moment.dst() or datetime.timedelta(0)).total_seconds() / 3600.0,
            moment.tzname() == 'LMT')


def day_by_day_runs(zone, first, end, every_day=False):
    """The clock at local noon of each day of the ordinals [first, end) as
    runs (first ordinal, end ordinal, clock). A noon's clock differs from
    the day before's only where a change of the zone's compiled file (as the
    standard library's own reader of the file gives them) falls between the
    two noons, within a day and 15 hours of either: each day within three of
    a change is looked at, and each day past the last change where the
    file's closing rule changes the clock; the days between are passed over,
    each with the clock of the day before (every_day: none is)."""
    looked = set(range(first, end)) if every_day else {first}
    if not every_day:
        data = _zoneinfo.ZoneInfo.no_cache(zone)
        epoch = datetime.date(1970, 1, 1).toordinal()
        for moment in data._trans_utc:
            day = epoch + moment // 86400
            looked.update(range(max(day - 3, first), min(day + 4, end)))
        if not isinstance(data._tz_after, _zoneinfo._ttinfo):
            last = epoch + data._trans_utc[-1] // 86400 if data._trans_utc else first
            looked.update(range(max(last, first), end))
    runs = []
    for ordinal in sorted(looked):
        value = noon_clock(zone, ordinal)
        if not runs or runs[-1][2] != value:
            if runs:
                runs[-1][1] = ordinal
            runs.append([ordinal, None, value])
    runs[-1][1] = end
    return [tuple(run) for run in runs]


class ClockSamples(unittest.TestCase):
    """The tool samples a zone's clock every SAMPLE_STEP days and looks at
    the days between two samples only where they differ: for every zone of
    the database, over all the days the tools look at, the runs are those
    that looking at each day gives, and no clock comes back to one it left
    within fewer days (Freetown's summer time of 1 to 4 September 1939 is
    the shortest), so that samples beginning anywhere give them too."""

    def test_same_runs_as_day_by_day(self):
        D = datetime.date
        first, end = make_atlas.CLOCK_FIRST.toordinal(), make_atlas.CLOCK_END.toordinal()
        # The days passed over: the zone of the shortest change, and zones
        # whose clocks skipped a day at the date line.
        for zone in ['Africa/Freetown', 'Pacific/Kwajalein', 'Pacific/Apia']:
            with self.subTest(zone=zone, every_day=True):
                self.assertEqual(day_by_day_runs(zone, first, end),
                                 day_by_day_runs(zone, first, end, every_day=True))
        found = {}
        for zone in sorted(tzdata_source.default_source().zones):
            found[zone] = expected = day_by_day_runs(zone, first, end)
            with self.subTest(zone=zone):
                self.assertEqual(make_atlas.zone_clock_runs(zone), expected)
                for i, (_, left, value) in enumerate(expected):
                    for start, _, other in expected[i + 2:]:
                        if start - left >= make_atlas.SAMPLE_STEP:
                            break
                        self.assertNotEqual(other, value, 'back after %d days on %s' % (
                            start - left, D.fromordinal(start)))
        summer = (D(1939, 9, 1).toordinal(), D(1939, 9, 5).toordinal(), (-2 / 3, 1 / 3, False))
        self.assertIn(summer, found['Africa/Freetown'])
        # The runs of days among them are cut from them.
        a, b = D(1939, 9, 3).toordinal(), D(2000, 1, 1).toordinal()
        runs = make_atlas.atlas_zones._clock_runs('Africa/Freetown', D.fromordinal(a),
                                                  D.fromordinal(b))
        self.assertEqual(runs[0], (a, summer[1], summer[2]))
        self.assertEqual(runs, [(max(start, a), min(stop, b), value)
                                for start, stop, value in found['Africa/Freetown']
                                if start < b and stop > a])


class DaysApart(unittest.TestCase):
    """The comparison of the every-day check finds a day that differs."""

    def test_cases(self):
        day = datetime.date(2000, 1, 1).toordinal()
        expected = [(day - 5, day + 10, 3.0, False), (day + 10, day + 40, 4.0, False)]
        cases = [
            ([(day, 3.0), (day + 10, 4.0)], [], []),
            ([(day, 3.0)], [], [(day + 10, day + 20, 3.0, 4.0)]),
            ([(day, 3.0), (day + 11, 4.0)], [], [(day + 10, day + 11, 3.0, 4.0)]),
            ([(day, 3.0), (day + 11, 4.0)], [(day + 10, day + 11, 'x')], []),
            ([(day, 3.0), (day + 9, 4.0)], [], [(day + 9, day + 10, 4.0, 3.0)]),
        ]
        for given, left, apart in cases:
            with self.subTest(given=given, left=left):
                self.assertEqual(days_apart(given, expected, left, day + 20), apart)

    def test_offsets_to_the_hundredth(self):
        """An offset the header holds to the hundredth of an hour agrees; one
        rounded to the hour does not; days with no offset to compare pass."""
        day = datetime.date(2000, 1, 1).toordinal()
        cases = [
            (0.33, 1172 / 3600.0 + 0.0044, []),                 # 0:19:32 held as 0.33
            (0.33, 20 / 60.0, []),
            (-10.5, -10.5, []),
            (-10.0, -10.5, [(day, day + 10, -10.0, -10.5)]),
            (-4.7, -(4 + 42 / 60.0 + 45 / 3600.0), [(day, day + 10, -4.7, -4.7125)]),
            (-10.67, -(10 + 40 / 60.0), []),
            (3.0, None, []),
        ]
        for given, value, apart in cases:
            with self.subTest(given=given, value=value):
                found = days_apart([(day, given)], [(day, day + 10, value)], [], day + 10)
                self.assertEqual([(a, b, g, round(e, 4)) for a, b, g, e in found], apart)


# A source for the reviewed rows: a standard offset with summer time on it,
# a winter of negative SAVE, a change on 1 July 1990, a link.
REVIEWED_FIXTURE = """\
R Su 1980 ma - Mar lastSu 1u 1 S
R Su 1980 ma - O lastSu 1u 0 -
R Ne 1980 ma - Mar lastSu 1u 0 -
R Ne 1980 ma - O lastSu 1u -1 -
R Do 1980 o - May 1 0 2 D
R Do 1980 o - S 1 0 0 -
R Tw 1980 o - May 1 0 0:20 -
R Tw 1980 o - S 1 0 0 -
Z Test/Summer 1 Su CE%sT 1990 Jul
2 Su EE%sT
Z Test/Negative 1 Ne IST/GMT
Z Test/Double 0 Do GMT/BDST
Z Test/Twenty 0 Tw X
L Test/Summer Test/Other
"""


class ReviewedTable(unittest.TestCase):
    """The reviewed days: what each kind of row makes the header expected to
    give, and the table itself."""

    @classmethod
    def setUpClass(cls):
        cls.source = tzdata_source.Source('fixture.zi', REVIEWED_FIXTURE)

    Row = collections.namedtuple('Row', 'zone first last gives reason')

    def reviewed_days(self, *rows):
        return ReviewedDays([self.Row(*row, 'why') for row in rows], self.source)

    def test_kinds_of_rows(self):
        D = datetime.date
        cases = [
            # (rows, zone, day, expected)
            ((), 'Test/Summer', D(1985, 7, 1), 1.0),
            ((), 'Test/Negative', D(1985, 7, 1), 1.0),
            ((), 'Test/Negative', D(1985, 12, 1), 0.0),
            ((('Test/Summer', '1985-01-01', '1985-12-31', '0.33'),), 'Test/Summer',
             D(1985, 7, 1), 0.33),
            ((('Test/Summer', '1985-01-01', '1985-12-31', '0.33'),), 'Test/Summer',
             D(1986, 1, 1), 1.0),
            ((('Test/Summer', '1985-01-01', '1985-12-31', 'clock'),), 'Test/Summer',
             D(1985, 7, 1), 2.0),
            ((('Test/Summer', '1985-01-01', '1985-12-31', 'clock'),), 'Test/Summer',
             D(1985, 12, 1), 1.0),
            # a summer time that is not one hour: the clock less one hour
            ((), 'Test/Double', D(1980, 7, 1), 1.0),
            ((), 'Test/Double', D(1980, 4, 1), 0.0),
            ((), 'Test/Twenty', D(1980, 7, 1), -2 / 3),
            ((('Test/Twenty', '1980-01-01', '1980-12-31', 'tenth'),), 'Test/Twenty',
             D(1980, 7, 1), -0.7),
            ((('Test/Twenty', '1980-01-01', '1980-12-31', 'tenth'),), 'Test/Twenty',
             D(1980, 12, 1), 0.0),
            ((('Test/Negative', '1980-10-26', '1999-12-31', 'winter'),), 'Test/Negative',
             D(1985, 7, 1), 0.0),
            ((('Test/Negative', '1980-10-26', '1999-12-31', 'winter'),), 'Test/Negative',
             D(1985, 12, 1), 0.0),
            ((('Test/Negative', '1980-10-26', '1999-12-31', 'winter'),), 'Test/Negative',
             D(2000, 7, 1), 1.0),
            ((('Test/Summer', '1990-06-20', '1990-06-30', 'after'),), 'Test/Summer',
             D(1990, 6, 25), 2.0),
            ((('Test/Other', '1985-01-01', '1985-12-31', '5'),), 'Test/Summer',
             D(1985, 7, 1), 5.0),                           # a link names the zone
            ((('*', '1985-01-01', '1985-12-31', '5'), ('Test/Summer', '1985-01-01', '1985-12-31',
                                                        '6')), 'Test/Summer', D(1985, 7, 1), 6.0),
            ((('*', '1985-01-01', '1985-12-31', '5'),), 'Test/Negative', D(1985, 7, 1), 5.0),
            ((('Test/S*', '1985-01-01', '1985-12-31', '5'),), 'Test/Negative', D(1985, 7, 1), 1.0),
            ((('Test/Double Test/Summer', '1985-01-01', '1985-12-31', '5'),), 'Test/Summer',
             D(1985, 7, 1), 5.0),
        ]
        for rows, zone, day, expected in cases:
            with self.subTest(rows=rows, zone=zone, day=day):
                self.assertEqual(self.reviewed_days(*rows).expected_offset(zone, day), expected)

    def test_runs_name_their_row(self):
        D = datetime.date
        row = ('Test/Summer', '1985-06-01', '1985-06-30', 'clock')
        days = self.reviewed_days(row)
        runs = days.expected_runs('Test/Summer', D(1985, 5, 1), D(1985, 8, 1))
        self.assertEqual([(D.fromordinal(a), D.fromordinal(b), e, v, r and r[1])
                          for a, b, e, v, r in runs],
                         [(D(1985, 5, 1), D(1985, 6, 1), 1.0, 1.0, None),
                          (D(1985, 6, 1), D(1985, 7, 1), 2.0, 1.0, D(1985, 6, 1)),
                          (D(1985, 7, 1), D(1985, 8, 1), 1.0, 1.0, None)])

    def test_rows_that_cannot_be(self):
        cases = [
            (('Test/Summer', '1985-01-01', '1985-12-31', 'sometimes'),),
            (('Test/Summer', '1985-12-31', '1985-01-01', '1'),),
            (('Test/Summer', '1985-01-01', '1985-12-31', '1'),
             ('Test/Double Test/Summer', '1985-12-31', '1986-01-31', '1')),
        ]
        for rows in cases:
            with self.subTest(rows=rows):
                with self.assertRaises(ValueError):
                    self.reviewed_days(*rows)
        with self.assertRaises(ValueError):         # no winter to take
            self.reviewed_days(('Test/Summer', '1985-01-01', '1985-12-31', 'winter')
                               ).expected_offset('Test/Summer', datetime.date(1985, 7, 1))

    def test_table_names_zones_of_the_database(self):
        source = tzdata_source.default_source()
        for zones, first, last, _, reason in reviewed().rows:
            for item in zones.split():
                with self.subTest(zone=item, first=first):
                    self.assertTrue(any(fnmatch.fnmatchcase(name, item) for name in
                                        list(source.zones) + list(source.links)), reason)


if __name__ == '__main__':
    unittest.main()
