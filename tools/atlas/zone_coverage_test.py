#!/usr/bin/python3
"""Every zone of the time-zone database is served by the committed atlases:
at the principal place the database's zone1970.tab gives it, and at its
largest city in GeoNames (as Debian ships it in libgeonames-common), an
atlas city lies within 50 km under a header that gives, on every day from
the first a zone field stands for to 2037-12-31, the offset a user enters
for that zone by the database's own source (tzdata_source, the atlas test's
reading apart from the tool; its reviewed days as the day-by-day check has
them). A zone link counts as the zone it names. Only an uninhabited station
may be left out, by a row of tables/zone_stations.tsv with its reason.
Where the principal place is an area's point in the sea (the Marquesas
Islands, Kwajalein's lagoon), its town stands for it.

The places tables/zone_places.tsv adds at a point of its own are towns at
the town's point, their reasons naming the town and the point's source
(zone1970.tab, a station of the gazetteer, or a town reviewed by hand that
no source holds), checked against the gazetteer's text read here; the
cities of Cyprus stand under the header of their sources' zone."""

import collections
import datetime
import math
import os
import re
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True      # no __pycache__ in the source tree
sys.path.insert(0, HERE)
import atlas_places  # noqa: E402
import atlas_tables  # noqa: E402
import atlas_test  # noqa: E402   the window's rule and the reviewed days, read apart from the tool
import make_atlas  # noqa: E402
import tzdata_source  # noqa: E402

ZONE1970 = '/usr/share/zoneinfo/zone1970.tab'
# An atlas city serves a place within this distance.
SERVED_KM = 50.0
# The one kind of place the table may leave out.
STATION = 'station'
LEFT_OUT = os.path.join(HERE, 'tables', 'zone_stations.tsv')

def km_between(lat1, lon1, lat2, lon2):
    """Great-circle distance, in km."""
    p1, p2 = math.radians(lat1), math.radians(lat2)
    h = (math.sin((p2 - p1) / 2) ** 2 +
         math.cos(p1) * math.cos(p2) * math.sin(math.radians(lon2 - lon1) / 2) ** 2)
    return 2 * 6371.0 * math.asin(min(1.0, math.sqrt(h)))


def _iso6709(text, degree_digits):
    """A signed angle of zone1970.tab: degrees, minutes and maybe seconds."""
    sign = -1 if text[0] == '-' else 1
    digits = text[1:]
    degrees = int(digits[:degree_digits])
    rest = digits[degree_digits:]
    minutes = int(rest[:2])
    seconds = int(rest[2:4]) if len(rest) > 2 else 0
    return sign * (degrees + minutes / 60.0 + seconds / 3600.0)


def principal_places(path=ZONE1970):
    """[(zone, latitude, longitude, comment, country codes)] of zone1970.tab."""
    places = []
    with open(path, encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            fields = line.rstrip('\n').split('\t')
            point = fields[1]
            cut = max(point.rfind('+'), point.rfind('-'))
            lat_text, lon_text = point[:cut], point[cut:]
            places.append((fields[2], _iso6709(lat_text, 2), _iso6709(lon_text, 3),
                           fields[3] if len(fields) > 3 else '', set(fields[0].split(','))))
    return places


def atlas_cities(lines, file_name):
    """[(header, latitude, longitude, name)] of an atlas's lines."""
    cities = []
    header = None
    for line in lines:
        if line.startswith('*'):
            header = line
            continue
        lat = int(line[31:34]) + math.copysign(int(line[35:37]) / 60.0,
                                               -1 if '-' in line[31:34] else 1)
        lon = int(line[37:42]) + math.copysign(int(line[43:45]) / 60.0,
                                               -1 if '-' in line[37:42] else 1)
        cities.append((header, lat, lon, line[1:30].rstrip()))
    return cities


def _limit_days(file_name):
    jds = atlas_test.RUSSIA_JD if file_name == 'rossia.wdt' else atlas_test.REGION_JD
    # Julian day at 0h of a Gregorian date; day 1 of year 1 is 1721425.5.
    return [datetime.date.fromordinal(int(jd - 1721424.5)) for jd in jds]


def header_runs(header, file_name, first, end):
    """[(first day as an ordinal, hours)] of the zone the place window's rule
    (atlas_test.zone_of) gives the header's dates from `first` to before
    `end`: one run from each day the zone may change on."""
    days = {first}
    days.update(day for day in _limit_days(file_name) if first < day < end)
    for (day, month, year), _ in atlas_test.later_groups(header, file_name):
        date = datetime.date(year, month, day)
        if first < date < end:
            days.add(date)
    runs = []
    for day in sorted(days):
        hours = atlas_test.zone_of(header, file_name, (day.year, day.month, day.day))
        if not runs or runs[-1][1] != hours:
            runs.append((day.toordinal(), hours))
    return runs


class Coverage:
    """The committed atlases' cities and their headers' zones by day, the
    zones' expected offsets, shared by the checks."""

    def __init__(self, source, reviewed_days, committed=atlas_test.COMMITTED):
        self.source = source
        self.reviewed_days = reviewed_days
        self.cities = []            # (file name, header, lat, lon, city name)
        for name in make_atlas.ATLAS_FILES:
            lines = atlas_test.atlas_lines(atlas_test.read_atlas(os.path.join(committed, name)))
            self.cities += [(name,) + city for city in atlas_cities(lines, name)]
        self._runs = {}
        self._agree = {}

    def target(self, zone):
        """The zone a name stands for, links followed."""
        seen = set()
        while zone in self.source.links and zone not in seen:
            seen.add(zone)
            zone = self.source.links[zone]
        return zone

    def _given(self, file_name, header):
        key = (file_name, header)
        if key not in self._runs:
            first = make_atlas.first_group_day(file_name == 'rossia.wdt')
            self._runs[key] = header_runs(header, file_name, first, make_atlas.GROUPS_END)
        return self._runs[key]

    def agrees(self, file_name, header, zone):
        """Whether the header gives the zone's expected offset every day, the
        tool's reviewed short changes left to the fields aside."""
        key = (file_name, header, zone)
        if key not in self._agree:
            first = make_atlas.first_group_day(file_name == 'rossia.wdt')
            expected = self.reviewed_days.expected_runs(zone, first, make_atlas.GROUPS_END)
            left = [(start.toordinal(), last.toordinal() + 1, reason)
                    for (changed, start, last), reason in make_atlas.SHORT_CHANGES.items()
                    if changed == zone and start >= first]
            self._agree[key] = not atlas_test.days_apart(
                self._given(file_name, header), expected, left,
                make_atlas.GROUPS_END.toordinal())
        return self._agree[key]

    def near(self, lat, lon, km=SERVED_KM):
        """[(km, file name, header, city name)] of the atlas cities within km."""
        room = km / 111.0
        found = []
        for file_name, header, c_lat, c_lon, name in self.cities:
            if abs(c_lat - lat) > room:
                continue
            d = km_between(lat, lon, c_lat, c_lon)
            if d <= km:
                found.append((d, file_name, header, name))
        return sorted(found)

    def served(self, zone, lat, lon):
        """Whether an atlas city within SERVED_KM of the point stands under a
        header that agrees with the zone."""
        return any(self.agrees(file_name, header, zone)
                   for _, file_name, header, _ in self.near(lat, lon))


# A GeoNames city this near the principal place of another zone of its
# country counts for that zone: GeoNames' zones predate some of the
# database's (Ciudad Juárez left Ojinaga's zone in 2022, Coyhaique
# Santiago's in 2025) and miss a few county lines (Vincennes).
PRINCIPAL_KM = 10.0


def places_to_serve(source, geonames, principal=None, area_towns=None):
    """{zone: [(what, lat, lon)]}: each zone's principal place and its
    largest GeoNames city, zones by their link targets. `area_towns`:
    {zone: (what, lat, lon)} of the towns that stand for a principal place
    the database gives as an area's point in the sea."""
    area_towns = area_towns or {}
    def target(zone):
        while zone in source.links:
            zone = source.links[zone]
        return zone
    principal = principal_places() if principal is None else principal
    places = collections.defaultdict(list)
    for zone, lat, lon, comment, _ in principal:
        if zone in area_towns:
            places[target(zone)].append(area_towns[zone])
            continue
        places[target(zone)].append(('zone1970.tab %s%s' % (zone, comment and ' (%s)' % comment),
                                     lat, lon))
    largest = {}
    for city in geonames:
        if not city.zone or (city.zone not in source.zones and city.zone not in source.links):
            continue
        zone = target(city.zone)
        for other, lat, lon, _, countries in principal:
            if city.iso in countries and target(other) != zone and \
                    km_between(city.lat, city.lon, lat, lon) <= PRINCIPAL_KM:
                zone = target(other)
        if zone not in largest or city.population > largest[zone].population:
            largest[zone] = city
    for zone, city in largest.items():
        places[zone].append(('GeoNames %s (%s, %d people)' % (city.name_en, city.iso,
                                                              city.population),
                             city.lat, city.lon))
    return places


def unserved(coverage, places):
    """[(zone, what, lat, lon)] of the places no atlas city serves."""
    found = []
    for zone in sorted(places):
        for what, lat, lon in places[zone]:
            if not coverage.served(zone, lat, lon):
                found.append((zone, what, lat, lon))
    return found


class EveryZoneServed(unittest.TestCase):
    """The committed atlases serve the principal place and the largest
    GeoNames city of every zone, but the stations of the reviewed table."""

    @classmethod
    def setUpClass(cls):
        cls.source = tzdata_source.default_source()
        cls.coverage = Coverage(cls.source, atlas_test.reviewed())
        geonames, _ = make_atlas.read_geonames()
        _, stations = gazetteer_places()
        cls.places = places_to_serve(cls.source, geonames, area_towns=area_towns(stations))

    def test_every_zone_has_its_city(self):
        rows = atlas_tables.read(LEFT_OUT)
        self.assertEqual([row.zone for row in rows if row.kind != STATION], [],
                         'only an uninhabited station may be left out')
        left_out = {self.coverage.target(row.zone) for row in rows}
        found = unserved(self.coverage, self.places)
        missing = ['%s: %s at %.3f %.3f' % place for place in found
                   if place[0] not in left_out]
        self.maxDiff = None
        self.assertEqual(missing, [], 'give each an atlas city under a header of its offsets '
                                      '(tables/zone_places.tsv)')
        needless = sorted(zone for zone in left_out
                          if all(self.coverage.served(zone, lat, lon)
                                 for _, lat, lon in self.places.get(zone, ())))
        self.assertEqual(needless, [], 'rows of %s an atlas city serves' % LEFT_OUT)

    def test_sweep_takes_every_zone_with_a_place(self):
        self.assertGreaterEqual(len(self.places), 300)
        self.assertNotIn('Asia/Choibalsan', self.places)   # a link: its target's
        for zone in ('Pacific/Tarawa', 'Asia/Hovd', 'America/Indiana/Vincennes'):
            self.assertEqual(len(self.places[zone]), 2, zone)


def city_text(name, lat, lon):
    """A city line of an atlas at a point in whole minutes."""
    def part(value, width):
        minutes = round(abs(value) * 60)
        degrees = ('-' if value < 0 else '') + str(minutes // 60)
        return degrees.rjust(width), '%02d' % (minutes % 60)
    lat_deg, lat_min = part(lat, 3)
    lon_deg, lon_min = part(lon, 5)
    return ' %-29s %s %s%s %s' % (name, lat_deg, lat_min, lon_deg, lon_min)


TARAWA = (1.3278, 172.977)
# The header all of Kiribati had: Kiritimati's -10:40, -10 and +14.
KIRITIMATI_HEADER = ('*' + 'Кирибати'.ljust(29) + '  ' + ' -11' * 4 + ' -10' * 6 + '14.0'
                     ' 01.05.1924-10.7 16.06.1930-10.7 09.02.1931-10.7 01.12.1956-10.7'
                     ' 01.10.1979 -10 01.01.199514.0')
TARAWA_HEADER = '*' + 'Кирибати (Тарава)'.ljust(29) + '  ' + '12.0' * 11


class ServedOrNot(unittest.TestCase):
    """A place is served by an atlas city within 50 km under a header that
    gives its zone's offset on every day, and not otherwise; zones are
    counted by their link targets and GeoNames' cities by the principal
    place they stand at."""

    @classmethod
    def setUpClass(cls):
        cls.source = tzdata_source.default_source()

    def coverage(self, lines):
        temp = tempfile.TemporaryDirectory()
        self.addCleanup(temp.cleanup)
        for name in make_atlas.ATLAS_FILES:
            with open(os.path.join(temp.name, name), 'wb') as f:
                if name == 'austral.wdt':
                    f.write(''.join(line + '\r\n' for line in lines).encode('cp1251'))
        return Coverage(self.source, atlas_test.reviewed(), temp.name)

    def test_cases(self):
        lat, lon = TARAWA
        cases = [
            # header, city's point, served
            (TARAWA_HEADER, (lat, lon), True),
            (TARAWA_HEADER, (lat + 0.44, lon), True),            # 49 km
            (TARAWA_HEADER, (lat + 0.46, lon), False),           # 51 km
            (KIRITIMATI_HEADER, (lat, lon), False),              # its offsets are other
            (TARAWA_HEADER[:32] + '12.0' * 10 + '13.0', (lat, lon), False),  # one field off
            (TARAWA_HEADER + ' 01.01.199013.0 01.03.199012.0', (lat, lon), False),  # two months
        ]
        for header, point, served in cases:
            with self.subTest(header=header, point=point):
                coverage = self.coverage([header, city_text('Южная Тарава', *point)])
                self.assertEqual(coverage.served('Pacific/Tarawa', lat, lon), served)

    def test_places_by_link_target_and_principal_place(self):
        def city(iso, name, lat, lon, zone, population):
            found = make_atlas.City()
            found.iso, found.name_en, found.lat, found.lon = iso, name, lat, lon
            found.zone, found.population = zone, population
            return found
        principal = [('America/Ciudad_Juarez', 31.7333, -106.4833, '', {'MX'}),
                     ('America/Ojinaga', 29.5667, -104.4167, '', {'MX'}),
                     ('America/Denver', 39.7392, -104.9842, '', {'US'})]
        geonames = [
            city('MN', 'Choibalsan', 48.07, 114.53, 'Asia/Choibalsan', 38000),
            city('MN', 'Ulaanbaatar', 47.91, 106.88, 'Asia/Ulaanbaatar', 844818),
            city('MN', 'Erdenet', 49.03, 104.08, 'Asia/Ulaanbaatar', 79647),
            # GeoNames' zone before the database's split: counted where it stands
            city('MX', 'Ciudad Juárez', 31.72, -106.461, 'America/Ojinaga', 1321004),
            city('MX', 'Manuel Ojinaga', 29.564, -104.416, 'America/Ojinaga', 22744),
            # another country's principal place nearby counts for nothing
            city('US', 'El Paso', 31.7587, -106.4869, 'America/Denver', 681124),
        ]
        places = places_to_serve(self.source, geonames, principal)
        self.assertNotIn('Asia/Choibalsan', places)
        self.assertEqual([what for what, _, _ in places['Asia/Ulaanbaatar']],
                         ['GeoNames Ulaanbaatar (MN, 844818 people)'])
        self.assertEqual([what for what, _, _ in places['America/Ojinaga']],
                         ['zone1970.tab America/Ojinaga',
                          'GeoNames Manuel Ojinaga (MX, 22744 people)'])
        self.assertEqual([what for what, _, _ in places['America/Ciudad_Juarez']],
                         ['zone1970.tab America/Ciudad_Juarez',
                          'GeoNames Ciudad Juárez (MX, 1321004 people)'])
        self.assertEqual([what for what, _, _ in places['America/Denver']],
                         ['zone1970.tab America/Denver', 'GeoNames El Paso (US, 681124 people)'])
        # A town stands for a principal place that is an area's point.
        town = ('Ojinaga for America/Ojinaga', 29.564, -104.416)
        places = places_to_serve(self.source, geonames, principal, {'America/Ojinaga': town})
        self.assertEqual(places['America/Ojinaga'][0], town)
        self.assertEqual(places['America/Denver'][0][0], 'zone1970.tab America/Denver')

    def test_principal_places_read(self):
        places = {zone: (lat, lon, countries)
                  for zone, lat, lon, _, countries in principal_places()}
        cases = [
            ('Asia/Khandyga', 62 + 39 / 60 + 23 / 3600, 135 + 33 / 60 + 14 / 3600),  # seconds
            ('Pacific/Tarawa', 1 + 25 / 60, 173.0),
            ('America/Indiana/Vincennes', 38 + 40 / 60 + 38 / 3600, -(87 + 31 / 60 + 43 / 3600)),
            ('Pacific/Chatham', -(43 + 57 / 60), -(176 + 33 / 60)),
        ]
        for zone, lat, lon in cases:
            with self.subTest(zone=zone):
                self.assertAlmostEqual(places[zone][0], lat, places=6)
                self.assertAlmostEqual(places[zone][1], lon, places=6)
        self.assertIn('PG', places['Pacific/Port_Moresby'][2])


class ZonePlacesAdded(unittest.TestCase):
    """The tool adds the places of tables/zone_places.tsv under their names
    and zones, at GeoNames' point or the row's, and stops at a row it cannot
    follow."""

    def setUp(self):
        self.country = make_atlas.Country('KI', 'Kiribati', 'Кирибати', 'Australasia and Oceania',
                                          ['Pacific/Tarawa'])
        tarawa = make_atlas.City()
        tarawa.iso, tarawa.name_en, tarawa.name_ru = 'KI', 'Tarawa', 'Южная Тарава'
        tarawa.state_en = tarawa.state_ru = 'Gilbert Islands'
        tarawa.lat, tarawa.lon, tarawa.zone, tarawa.population = 1.3278, 172.977, None, 40311
        self.geonames = [tarawa]

    def place(self, english, name='Тарава', point=None, zone='Pacific/Tarawa', iso='KI'):
        return atlas_places.ZonePlace(iso, english, name, None, point, zone, 'why')

    def add(self, *places):
        survey = make_atlas.Survey()
        atlas_places.add_zone_places([self.country], self.geonames, {}, survey,
                                                places=places)
        return survey

    def test_added(self):
        survey = self.add(self.place('Tarawa'), self.place('Kanton', 'Кантон', (-2.7833, -171.7167),
                                                           'Pacific/Kanton'))
        self.assertEqual([(c.name_ru, c.lat, c.lon, c.zone, c.population)
                          for c in self.country.cities],
                         [('Тарава', 1.3278, 172.977, 'Pacific/Tarawa', 40311),
                          ('Кантон', -2.7833, -171.7167, 'Pacific/Kanton', None)])
        self.assertEqual(survey.zone_places, self.country.cities)

    def test_stops(self):
        cases = [
            ([self.place('Betio')], 'GeoNames lists 0 cities Betio (KI)'),
            ([self.place('Tarawa'), self.place('Tarawa', point=(1.33, 172.98))],
             'Tarawa (KI) is in the atlas already as Тарава'),
            ([self.place('Atlantis', point=(1.0, 1.0), iso='XX')], 'no country XX'),
        ]
        for places, text in cases:
            with self.subTest(text=text):
                self.setUp()
                with self.assertRaises(SystemExit) as stop:
                    self.add(*places)
                self.assertIn(text, str(stop.exception))

    def test_rows_read_or_stopped(self):
        row = collections.namedtuple('Row', 'iso english name region lat lon zone reason')
        read = atlas_places._place
        self.assertEqual(read(row('KI', 'Kanton', 'Кантон', '', '-2.78', '-171.72',
                                  'Pacific/Kanton', 'why')).point, (-2.78, -171.72))
        self.assertIsNone(read(row('KI', 'Tarawa', 'Тарава', '', '', '', 'Pacific/Tarawa',
                                   'why')).point)
        for fields, text in [(('Kanton', '', 'Pacific/Kanton', '1', '2'), 'no Russian name'),
                             (('Kanton', 'Kanton', 'Pacific/Kanton', '1', '2'), 'no Russian name'),
                             (('Кантон', '', 'Pacific/Nowhere', '1', '2'), 'no zone'),
                             (('Кантон', '', 'Pacific/Kanton', 'north', '2'), 'does not read')]:
            name, region, zone, lat, lon = fields
            with self.subTest(fields=fields):
                with self.assertRaises(SystemExit) as stop:
                    read(row('KI', 'Kanton', name, region, lat, lon, zone, 'why'))
                self.assertIn(text, str(stop.exception))


# --- every added place a town at the town's point ---------------------------

GAZETTEER = '/usr/share/libgweather-4/Locations.xml'
PLACES = os.path.join(HERE, 'tables', 'zone_places.tsv')
# A row within this distance of its zone's principal place stands at the
# town there; any other takes the town's own point.
AT_TOWN_KM = 5.0
# A point in whole minutes of arc lies within this of the source's.
SAME_POINT_KM = 1.5
STATION_WORDS = re.compile(r"the gazetteer's station ([A-Z0-9]{4})")
BY_HAND = 'reviewed by hand'
# Towns no source the tool reads holds, with their points as public
# references give them: a row reviewed by hand must stand there.
TOWNS_BY_HAND = {
    'Taiohae': (-8.911, -140.100),       # Nuku Hiva, the Marquesas
    'Lindeman': (-20.45, 149.033),       # Lindeman Island, the Whitsundays
    'North Nicosia': (35.19, 33.3636),   # Lefkoşa, the northern half of Nicosia
}


# Zones whose principal place in zone1970.tab is the point of an area, in
# the sea (the Marquesas Islands, Kwajalein atoll's lagoon): the town that
# stands for it, a station of the gazetteer or a town of TOWNS_BY_HAND.
AREA_TOWNS = {'Pacific/Marquesas': 'Taiohae', 'Pacific/Kwajalein': 'PKWA'}


def area_towns(stations):
    """{zone: (what, lat, lon)} of AREA_TOWNS."""
    found = {}
    for zone, town in AREA_TOWNS.items():
        if town in TOWNS_BY_HAND:
            found[zone] = ('%s for %s' % (town, zone),) + TOWNS_BY_HAND[town]
        else:
            name, lat, lon = stations[town]
            found[zone] = ('the gazetteer\'s station %s (%s) for %s' % (town, name, zone), lat, lon)
    return found


def gazetteer_places(path=GAZETTEER):
    """([(name, lat, lon)] of the gazetteer's cities and stations, {station
    code: (name, lat, lon)}), read from its text: stations with a code, and
    those its comments name with their points where it found them no city
    ("PKWA - Kwajalein, Bucholz AAF, ... (8.716667 167.733333)")."""
    with open(path, encoding='utf-8') as f:
        text = f.read()
    places, stations = [], {}
    element = re.compile(r'<(city|location)>(.*?)</\1>', re.S)
    for match in element.finditer(text):
        body = match.group(2)
        name = re.search(r'<_?name[^>]*>([^<]*)</_?name>', body)
        point = re.search(r'<coordinates>\s*(\S+)\s+(\S+)\s*</coordinates>', body)
        if not name or not point:
            continue
        place = (' '.join(name.group(1).split()), float(point.group(1)), float(point.group(2)))
        places.append(place)
        code = re.search(r'<code>([A-Z0-9]{4})</code>', body)
        if code:
            stations[code.group(1)] = place
    comment = re.compile(r'\b([A-Z0-9]{4}) - ([^()<>]*?)\s*\((-?[0-9.]+) (-?[0-9.]+)\)')
    for match in comment.finditer(text):
        place = (' '.join(match.group(2).split()), float(match.group(3)), float(match.group(4)))
        places.append(place)
        stations.setdefault(match.group(1), place)
    return places, stations


def place_faults(rows, principal, stations, by_hand):
    """What is wrong with the rows of zone_places.tsv that give a point: one
    within AT_TOWN_KM of its zone's principal place in zone1970.tab names
    the town (its English name) and zone1970.tab in its reason, and is not
    the area the database names there (its comment: "Marquesas Islands",
    the atoll "Kwajalein", whose points lie in the sea); any other
    names the town and its source, the gazetteer's station whose name holds
    the town's at the row's point, or the town reviewed by hand at the point
    `by_hand` gives it."""
    points = {zone: (lat, lon) for zone, lat, lon, _, _ in principal}
    areas = {zone: comment for zone, _, _, comment, _ in principal}
    faults = []
    for row in rows:
        if not row.lat:
            continue
        lat, lon = float(row.lat), float(row.lon)
        what = '%s (%s)' % (row.english, row.zone)
        if row.english not in row.reason:
            faults.append('%s: the reason does not name the town' % what)
        if row.zone in points and km_between(lat, lon, *points[row.zone]) <= AT_TOWN_KM:
            if 'zone1970.tab' not in row.reason:
                faults.append('%s: at the database\'s point, the reason does not name '
                              'zone1970.tab' % what)
            if areas[row.zone] == row.english:
                faults.append('%s: the database\'s point is the area it names, not a town'
                              % what)
            continue
        station = STATION_WORDS.search(row.reason)
        if station:
            code = station.group(1)
            if code not in stations:
                faults.append('%s: the gazetteer has no station %s' % (what, code))
                continue
            name, s_lat, s_lon = stations[code]
            if row.english not in name:
                faults.append('%s: the station %s is %s' % (what, code, name))
            elif km_between(lat, lon, s_lat, s_lon) > SAME_POINT_KM:
                faults.append('%s: %.1f km from the station %s' % (
                    what, km_between(lat, lon, s_lat, s_lon), code))
        elif BY_HAND in row.reason and row.english in by_hand:
            distance = km_between(lat, lon, *by_hand[row.english])
            if distance > SAME_POINT_KM:
                faults.append('%s: %.1f km from the town' % (what, distance))
        else:
            faults.append('%s: not at the database\'s point, and the reason names no '
                          'source of the town\'s' % what)
    return faults


class PlacesAtTowns(unittest.TestCase):
    """Every place tables/zone_places.tsv gives a point to is a town at the
    town's point, its reason naming the town and the source of the point."""

    @classmethod
    def setUpClass(cls):
        cls.principal = principal_places()
        cls.places, cls.stations = gazetteer_places()

    def test_committed_rows(self):
        self.maxDiff = None
        rows = atlas_tables.read(PLACES)
        self.assertEqual(place_faults(rows, self.principal, self.stations, TOWNS_BY_HAND), [])
        # The towns taken by hand are the ones no source holds.
        by_hand = [row.english for row in rows if BY_HAND in row.reason]
        self.assertEqual(sorted(by_hand), sorted(TOWNS_BY_HAND))
        geonames, _ = make_atlas.read_geonames()
        for name in by_hand:
            with self.subTest(name=name):
                self.assertEqual([p for p in self.places if name in p[0]], [],
                                 'the gazetteer lists it: take its point')
                self.assertEqual([c.name_en for c in geonames if name in c.name_en], [],
                                 'GeoNames lists it: take its point')

    def test_faults_found(self):
        row = collections.namedtuple('Row', 'english lat lon zone reason')
        principal = [('Pacific/Kwajalein', 9.0833, 167.3333, 'Kwajalein', {'MH'}),
                     ('Pacific/Marquesas', -9.0, -139.5, 'Marquesas Islands', {'PF'})]
        stations = {'PKWA': ('Kwajalein, Bucholz AAF', 8.7167, 167.7333),
                    'PKMJ': ('Majuro Atoll', 7.0667, 171.2833)}
        by_hand = {'Taiohae': (-8.911, -140.1)}
        at = "Kwajalein; the town at the database's point (zone1970.tab)"
        station = "Kwajalein; at the gazetteer's station PKWA"
        cases = [
            (row('Ebeye', '9.0833', '167.3333', 'Pacific/Kwajalein',
                 "Ebeye, the town at the database's point (zone1970.tab)"), []),
            (row('Ebeye', '9.1', '167.36', 'Pacific/Kwajalein',                   # 3.5 km
                 "Ebeye, the town at the database's point (zone1970.tab)"), []),
            (row('Ebeye', '9.0833', '167.3333', 'Pacific/Kwajalein', 'the atoll (zone1970.tab)'),
             ['does not name the town']),
            (row('Ebeye', '9.0833', '167.3333', 'Pacific/Kwajalein', 'Ebeye'),
             ['does not name zone1970.tab']),
            # The database names the atoll and the islands there, no town.
            (row('Kwajalein', '9.0833', '167.3333', 'Pacific/Kwajalein', at),
             ['the area it names']),
            (row('Marquesas Islands', '-9.0', '-139.5', 'Pacific/Marquesas',
                 "Marquesas Islands, at the database's point (zone1970.tab)"),
             ['the area it names']),
            # 60 km off the database's point, at the station's
            (row('Kwajalein', '8.7167', '167.7333', 'Pacific/Kwajalein', station), []),
            (row('Kwajalein', '8.7167', '167.7333', 'Pacific/Kwajalein', at),
             ['names no source']),
            (row('Kwajalein', '8.78', '167.74', 'Pacific/Kwajalein', station),
             ['7.1 km from the station PKWA']),
            (row('Kwajalein', '8.7167', '167.7333', 'Pacific/Kwajalein',
                 "Kwajalein; at the gazetteer's station PKMJ"), ['the station PKMJ is Majuro']),
            (row('Kwajalein', '8.7167', '167.7333', 'Pacific/Kwajalein',
                 "Kwajalein; at the gazetteer's station PXXX"), ['no station PXXX']),
            (row('Taiohae', '-8.9167', '-140.1', 'Pacific/Marquesas', 'Taiohae; ' + BY_HAND), []),
            (row('Taiohae', '-9.0', '-140.1', 'Pacific/Marquesas', 'Taiohae; ' + BY_HAND),
             ['9.9 km from the town']),
            (row('Atuona', '-9.8', '-139.03', 'Pacific/Marquesas', 'Atuona; ' + BY_HAND),
             ['names no source']),
        ]
        for case, expected in cases:
            with self.subTest(case=case):
                faults = place_faults([case], principal, stations, by_hand)
                self.assertEqual(len(faults), len(expected), faults)
                for fault, text in zip(faults, expected):
                    self.assertIn(text, fault)

    def test_gazetteer_read(self):
        cases = [
            ('PKWA', 'Kwajalein', 8.716667, 167.733333),     # named in a comment only
            ('LCEN', 'Ercan', 35.15, 33.5),
            ('FJDG', 'Diego Garcia', -7.3, 72.4),
        ]
        for code, name, lat, lon in cases:
            with self.subTest(code=code):
                found = self.stations[code]
                self.assertIn(name, found[0])
                self.assertAlmostEqual(found[1], lat, places=5)
                self.assertAlmostEqual(found[2], lon, places=5)
        self.assertIn(('Tymbou', 35.133333, 33.5125), self.places)


class NorthernCyprus(unittest.TestCase):
    """The cities of Cyprus stand under the header of the zone their
    sources give them: Northern Cyprus' Asia/Famagusta (+3 in 2016-17)
    or Asia/Nicosia."""

    HEADERS = {'Кипр (Никосия)': 'Asia/Nicosia', 'Кипр (Фамагуста)': 'Asia/Famagusta'}

    def test_cities_under_their_zones(self):
        coverage = Coverage(tzdata_source.default_source(), atlas_test.reviewed())
        cyprus = [(header[1:30].rstrip(), lat, lon, name)
                  for _, header, lat, lon, name in coverage.cities
                  if header[1:30].rstrip() in self.HEADERS]
        by_name = {name: header for header, _, _, name in cyprus}
        # Tymbou, at Ercan, the airport of Northern Cyprus.
        self.assertEqual(by_name.get('Тимбу'), 'Кипр (Фамагуста)')
        self.assertEqual(by_name.get('Фамагуста'), 'Кипр (Фамагуста)')
        self.assertEqual(by_name.get('Никосия'), 'Кипр (Никосия)')
        # The northern half of Nicosia and Kyrenia, in Northern Cyprus.
        self.assertEqual(by_name.get('Лефкоша'), 'Кипр (Фамагуста)')
        self.assertEqual(by_name.get('Кирения'), 'Кипр (Фамагуста)')
        # Every city GeoNames lists within 5 km takes the zone GeoNames gives,
        # but the northern half of the divided city, whose GeoNames
        # neighbours (Nicosia at the Green Line, Strovolos) are the south's.
        geonames, _ = make_atlas.read_geonames()
        checked = 0
        for header, lat, lon, name in cyprus:
            if name == 'Лефкоша':
                continue
            near = [city for city in geonames if city.iso == 'CY' and
                    km_between(lat, lon, city.lat, city.lon) <= AT_TOWN_KM]
            for city in near:
                checked += 1
                with self.subTest(name=name, geonames=city.name_en):
                    self.assertEqual(city.zone, self.HEADERS[header])
        self.assertGreaterEqual(checked, 5)


if __name__ == '__main__':
    unittest.main()
