"""Places added so that every zone of the time-zone database has an atlas
city under a header of its own offsets (ZONE_PLACES), each a town at the
town's point: a GeoNames city of any size, or a town Debian's GeoNames list
does not hold (it keeps cities of 15,000 people and capitals) at the point
its row gives, which its reason names the source of: the database's
principal place of the zone (zone1970.tab) where the town stands there,
else the town's own. Each comes in under its row's Russian name and zone; a
row whose place the atlas holds already, or whose GeoNames city is missing
or named twice, stops the tool."""

import collections

import atlas_tables
from atlas_common import City, Country, _known, check_point, distance_km
from atlas_text import _letters, has_latin

# An atlas city of the place's name this near is the place itself.
SAME_PLACE_KM = 10.0

ZonePlace = collections.namedtuple('ZonePlace', 'iso english name region point zone reason')


def _place(row, where='tables/zone_places.tsv'):
    if not row.name.strip() or has_latin(row.name) or has_latin(row.region):
        raise SystemExit('%s: %s (%s): %r is no Russian name' % (where, row.english, row.iso,
                                                                 row.name))
    if not _known(row.zone):
        raise SystemExit('%s: %s (%s): no zone %s' % (where, row.english, row.iso, row.zone))
    point = None
    if row.lat or row.lon:
        try:
            point = (float(row.lat), float(row.lon))
        except ValueError:
            raise SystemExit('%s: %s (%s): the point %r %r does not read' % (
                where, row.english, row.iso, row.lat, row.lon))
    return ZonePlace(row.iso, row.english, row.name, row.region or None, point, row.zone,
                     row.reason)


# Key order: as the table lists them. A row without a point names a GeoNames
# city by its country and English name.
ZONE_PLACES = [_place(row) for row in atlas_tables.load('zone_places')]


def add_zone_places(countries, geonames, country_names, survey, only=None, places=None):
    """Adds the places of ZONE_PLACES (or of `places`) to their countries;
    returns the cities added."""
    places = ZONE_PLACES if places is None else places
    by_iso = {country.iso: country for country in countries}
    by_name = {}
    for city in geonames:
        by_name.setdefault((city.iso, city.name_en), []).append(city)
    added = []
    for place in places:
        if only and place.iso not in only:
            continue
        city = City()
        city.iso, city.name_en, city.name_ru, city.zone = (place.iso, place.english,
                                                           place.name, place.zone)
        if place.point is None:
            found = by_name.get((place.iso, place.english), [])
            if len(found) != 1:
                raise SystemExit('tables/zone_places.tsv: GeoNames lists %d cities %s (%s); '
                                 'give the point' % (len(found), place.english, place.iso))
            source, = found
            city.lat, city.lon, city.population = source.lat, source.lon, source.population
            city.state_en, city.state_ru = source.state_en, place.region or source.state_ru
        else:
            city.lat, city.lon = place.point
            city.population = None
            city.state_en, city.state_ru = None, place.region
        check_point(city)
        country = by_iso.get(place.iso)
        if country is None:
            if place.iso not in country_names:
                raise SystemExit('tables/zone_places.tsv: %s (%s): no country %s in the sources'
                                 % (place.english, place.iso, place.iso))
            name_en, name_ru = country_names[place.iso]
            country = Country(place.iso, name_en, name_ru, None, [place.zone])
            countries.append(country)
            by_iso[place.iso] = country
        there = [other for other in country.cities
                 if _letters(other.name_ru) == _letters(city.name_ru) and
                 distance_km(other, city) <= SAME_PLACE_KM]
        if there:
            raise SystemExit('tables/zone_places.tsv: %s (%s) is in the atlas already as %s; '
                             'drop its row' % (place.english, place.iso, there[0].name_ru))
        country.cities.append(city)
        added.append(city)
    survey.zone_places += added
    return added
