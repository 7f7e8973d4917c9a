"""Reading the gazetteer (libgweather's Locations.xml and its Russian
catalogue): countries, states and cities with their points, Russian names
and zones."""

import glob
import operator
import os

import atlas_inputs
import atlas_tables
import atlas_names
from atlas_common import CATALOGUE_PATTERN, DEFAULT_LOCATIONS, City, Country, _known
from atlas_text import clean_name
from atlas_zones import _zones_differ

# Zones the gazetteer's hints get wrong or too coarse. The time-zone
# database keeps a zone of its own for these places; the gazetteer gives them
# the zone of their state or country. Precedence, highest first: CITY_ZONES,
# the city's own hint, AREA_ZONES, STATE_ZONES, the state's hint, the
# country's hint; a row of AREA_ZONES for a state goes before the city's own
# hint where that hint gives the offsets a user enters of the row's zone on
# every day (the hint names the time of the region, the row the zone that
# keeps the place's own clock: Malheur County of Oregon, whose towns the
# gazetteer gives Denver's zone, keeps southern Idaho's summers). A zone
# missing from the installed database falls back to the next rule.
#
# Key: (ISO code, English city name as the gazetteer spells it).
CITY_ZONES = {(row.iso, row.city): row.zone for row in atlas_tables.load('city_zones')}

_COMPARISONS = {'<': operator.lt, '<=': operator.le, '>': operator.gt, '>=': operator.ge}


def area_test(text, where='a test'):
    """The test of a point that a row of tables/area_zones.tsv writes:
    comparisons of "lat" or "lon" with a number, joined by "and"
    ("lon >= 108.5 and lat > -4.5")."""
    parts = []
    for clause in text.split(' and '):
        words = clause.split()
        if len(words) != 3 or words[0] not in ('lat', 'lon') or words[1] not in _COMPARISONS:
            raise SystemExit('%s: cannot read the test %r' % (where, text))
        try:
            limit = float(words[2])
        except ValueError:
            raise SystemExit('%s: cannot read the test %r' % (where, text))
        parts.append((words[0] == 'lat', _COMPARISONS[words[1]], limit))

    def test(lat, lon):
        return all(compare(lat if on_lat else lon, limit) for on_lat, compare, limit in parts)
    return test


# Country names the catalogue gives otherwise than a Russian reader looks for
# them, or longer than a header holds. Key: ISO code.
COUNTRY_NAMES = {row.iso: row.name for row in atlas_tables.load('country_names')}

# Zones by position: (ISO code, state or None, test of (lat, lon), zone).
AREA_ZONES = [(row.iso, row.state or None, area_test(row.test, 'tables/area_zones.tsv'), row.zone)
              for row in atlas_tables.load('area_zones')]

# Zones of whole states whose cities carry no hint of their own.
STATE_ZONES = {(row.iso, row.state): row.zone for row in atlas_tables.load('state_zones')}


def find_catalogue():
    found = sorted(glob.glob(CATALOGUE_PATTERN))
    return found[0] if found else None


class Translator:
    def __init__(self, path):
        self.catalogue = {}
        if path:
            self.catalogue = atlas_inputs.catalogue(path)

    def __call__(self, element):
        """Russian text of a <_name>/<name> element (with its context)."""
        text = ' '.join((element.text or '').split())
        context = element.get('msgctxt')
        found = None
        if context:
            found = self.catalogue.get(context + '\x04' + text)
        if not found:
            found = self.catalogue.get(text)
        if not found:
            found = atlas_names.RUSSIAN_NAMES.get(text, text)
        return clean_name(found)


def _name_element(element):
    found = element.find('_name')
    return found if found is not None else element.find('name')


def read_gazetteer(locations, translate, only=None):
    root = atlas_inputs.gazetteer_root(locations)
    countries = []
    for region in root.findall('region'):
        region_name = _name_element(region).text
        for node in region.findall('country'):
            iso = node.findtext('iso-code')
            if only and iso not in only:
                continue
            name = _name_element(node)
            zones = [z.get('id') for z in node.find('timezones')]
            country = Country(iso, name.text, COUNTRY_NAMES.get(iso) or translate(name),
                              region_name, zones)
            country_zone = node.findtext('tz-hint') or zones[0]
            country.zone_hint = country_zone
            parents = [(node, None, None)]
            for state in node.findall('state'):
                parents.append((state, _name_element(state), state.findtext('tz-hint')))
            for parent, state_name, state_zone in parents:
                for element in parent.findall('city'):
                    name = _name_element(element)
                    city = City()
                    city.iso = iso
                    city.name_en = ' '.join(name.text.split())
                    city.name_ru = atlas_names.russian_name(
                        iso, city.name_en,
                        atlas_names.CITY_NAMES.get((iso, city.name_en)) or translate(name))
                    city.state_ru = translate(state_name) if state_name is not None else None
                    lat, lon = element.findtext('coordinates').split()
                    city.lat, city.lon = float(lat), float(lon)
                    city.population = None
                    state_en = state_name.text if state_name is not None else None
                    city.state_en = state_en
                    city.zone = city_zone(iso, state_en, city, element.findtext('tz-hint'),
                                          state_zone, country_zone)
                    if any(is_duplicate(city, other) for other in country.cities):
                        country.duplicates.append(city)
                    else:
                        country.cities.append(city)
            countries.append(country)
    return countries


def is_duplicate(city, other):
    """The gazetteer lists a few cities twice (Zwolle, Évreux): same name,
    same place to within a few kilometres."""
    return (city.name_en == other.name_en and city.state_ru == other.state_ru and
            abs(city.lat - other.lat) < 0.05 and abs(city.lon - other.lon) < 0.05)


def city_zone(iso, state_en, city, city_hint, state_hint, country_hint, city_table=True,
              gazetteer_hint=True):
    """The zone of a city by the precedence told above CITY_ZONES; without
    the city table for a city it does not name (a namesake of one of its
    cities). A row of AREA_ZONES goes before a hint of the same offsets only
    where the hint is the gazetteer's (gazetteer_hint), not GeoNames' zone of
    the city itself."""
    candidates = [CITY_ZONES.get((iso, city.name_en)) if city_table else None, city_hint]
    for area_iso, area_state, test, zone in AREA_ZONES:
        if area_iso == iso and area_state in (None, state_en) and test(city.lat, city.lon):
            if gazetteer_hint and area_state is not None and _known(city_hint) and \
                    _known(zone) and not _zones_differ(city_hint, zone):
                candidates.insert(1, zone)
            else:
                candidates.append(zone)
            break
    candidates += [STATE_ZONES.get((iso, state_en)), state_hint, country_hint]
    for zone in candidates:
        if _known(zone):
            return zone
    raise ValueError('no time zone for %s (%s)' % (city.name_en, iso))



def gazetteer_translator(locations=DEFAULT_LOCATIONS, catalogue=None):
    """The gazetteer's Russian names; stops the tool when the gazetteer or
    its catalogue is missing."""
    if not os.path.exists(locations):
        raise SystemExit('%s not found: install the Debian package libgweather-4-common'
                         % locations)
    if catalogue is None:
        catalogue = find_catalogue()
    if catalogue is None or not os.path.exists(catalogue):
        raise SystemExit('the Russian catalogue of the gazetteer (%s) was not found: '
                         'install the Debian package libgweather-4-common'
                         % CATALOGUE_PATTERN)
    return Translator(catalogue)
