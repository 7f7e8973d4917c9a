"""Adding GeoNames' cities to the atlases: which are wanted, which stand
beside an atlas place already (NEIGHBOURS), which need a name or a zone of
their own (REVIEWED_ADDED, GEONAMES_ZONES), and under what name and zone
each comes in."""

import collections

import atlas_tables
from atlas_common import (CLOSE_KM, COUNTRY_ATLAS, SNG, City, Country, _known,
                          check_point, distance_km)
from atlas_gazetteer import city_zone
from atlas_geonames import _name_keys
from atlas_names import GEONAMES_NAMES, looks_inflected, russian_name
from atlas_text import _letters, has_latin
from atlas_zones import ZoneReview, _zones_differ

# GeoNames cities added to the atlases: all of the CIS atlas's countries (and
# Russia) from ADD_SNG_POPULATION people, elsewhere from ADD_POPULATION, every
# one of a country the gazetteer gives no city.
ADD_SNG_POPULATION = 15000
ADD_POPULATION = 100000

# A GeoNames city under the Russian name of an atlas city of its country
# that lies within SAME_NAME_KM is that city under another spelling (Ezhou
# and E'zhou, 5.1 km apart), and is not added.
SAME_NAME_KM = 10.0


# GeoNames cities reviewed one by one before they are added, where two cities
# of one name would stand under one header (two entries of one name in one
# state, or a GeoNames city and an atlas city of one name and state): the
# reason and the name to list the city under, or no name for an entry that
# is no place of its own (a town listed twice, once at a wrong point), which
# is not added. Key: (ISO code, English name as GeoNames spells it, latitude
# and longitude rounded to two decimals).
AddedReview = collections.namedtuple('AddedReview', 'reason name', defaults=(None,))
REVIEWED_ADDED = {
    (row.iso, row.english, float(row.lat), float(row.lon)):
        AddedReview(row.reason, atlas_tables.optional(row.name))
    for row in atlas_tables.load('reviewed_added')}


def added_review_key(city):
    return (city.iso, city.name_en, round(city.lat, 2), round(city.lon, 2))


# GeoNames cities of ADD_POPULATION people or more that lie within CLOSE_KM of
# an atlas place of another name (in either language), reviewed one by one:
# added under their own name where a user would look for them by it (a city
# of its own beside another, or a name the neighbour's does not say), or left
# out as a spelling or a district of the neighbour. Key: (ISO code, English
# name as GeoNames spells it).
Neighbour = collections.namedtuple('Neighbour', 'added reason')
ADDED = True
LEFT_OUT = False
_ADDED_TEXT = {'added': ADDED, 'left out': LEFT_OUT}


def _neighbour(row):
    if row.added not in _ADDED_TEXT:
        raise SystemExit('tables/neighbours.tsv: %s (%s): "added" is %r, not "added" or '
                         '"left out"' % (row.english, row.iso, row.added))
    return Neighbour(_ADDED_TEXT[row.added], row.reason)


NEIGHBOURS = {(row.iso, row.english): _neighbour(row) for row in atlas_tables.load('neighbours')}



# Cities added from GeoNames whose GeoNames zone is not the one their
# clocks kept: the zone to use and why. Key: (ISO code, English name as
# GeoNames spells it).
GEONAMES_ZONES = {(row.iso, row.english): ZoneReview(row.zone, row.reason)
                  for row in atlas_tables.load('geonames_zones')}


def _wanted(city, country, forced_ids):
    if id(city) in forced_ids or not country.had_cities:
        return True
    if city.iso == 'RU' or city.iso in SNG:
        return city.population >= ADD_SNG_POPULATION
    return city.population >= ADD_POPULATION


def _places_near(city, cities, km=CLOSE_KM):
    """The cities of the list within km."""
    room = km / 111.0
    return [other for other in cities
            if abs(other.lat - city.lat) <= room and distance_km(city, other) <= km]


def _add_from_geonames(countries, geonames, country_names, same, forced, survey, only,
                       reviewed_added, neighbours=None, names=None):
    neighbours = NEIGHBOURS if neighbours is None else neighbours
    names = GEONAMES_NAMES if names is None else names
    by_iso = {country.iso: country for country in countries}
    for country in countries:
        country.had_cities = bool(country.cities)
    forced_ids = {id(city) for city in forced}
    unreviewed, inflected, latin, other_zones = [], [], [], []
    for city in sorted(geonames, key=lambda c: (-c.population, c.name_en, c.lat, c.lon)):
        if only and city.iso not in only or id(city) in same:
            continue
        review = reviewed_added.get(added_review_key(city))
        if review is not None:
            survey.reviewed_added.append((city, review))
            if review.name is None:
                continue
        country = by_iso.get(city.iso)
        if country is None:
            if city.iso not in COUNTRY_ATLAS:
                raise SystemExit('GeoNames lists %s, a country the gazetteer does not: '
                                 'give its atlas in tables/country_atlas.tsv' % city.iso)
            name_en, name_ru = country_names[city.iso]
            country = Country(city.iso, name_en, name_ru, None, [city.zone])
            country.had_cities = False
            countries.append(country)
            by_iso[city.iso] = country
        # A reviewed namesake is another city whatever lies near it (Ashiya
        # of Hyogo, 4 km from Nishinomiya).
        if not _wanted(city, country, forced_ids):
            continue
        if id(city) not in forced_ids:
            near = _places_near(city, country.cities)
            if near:
                # A large city beside a place of another name: reviewed.
                if city.population < ADD_POPULATION or \
                        any(_name_keys(city) & _name_keys(other) for other in near):
                    continue
                neighbour = neighbours.get((city.iso, city.name_en))
                if neighbour is None:
                    other = min(near, key=lambda o: distance_km(city, o))
                    unreviewed.append('%s (%s, %s, %d people): %.1f km from %s (%s)' % (
                        city.name_en, city.iso, city.name_ru, city.population,
                        distance_km(city, other), other.name_en, other.name_ru))
                    continue
                survey.neighbours.append((city, neighbour))
                if not neighbour.added:
                    # Found under its neighbour's name: that place must keep
                    # its zone.
                    other = min(near, key=lambda o: distance_km(city, o))
                    if _known(city.zone) and _known(other.zone) and \
                            _zones_differ(city.zone, other.zone):
                        other_zones.append("%s (%s, %s): GeoNames' %s, %s" % (
                            other.name_en, city.iso, other.zone, city.name_en, city.zone))
                    continue
                if has_latin(russian_name(city.iso, city.name_en, city.name_ru)):
                    latin.append('%s (%s)' % (city.name_en, city.iso))
        added = City()
        for slot in City.__slots__:
            setattr(added, slot, getattr(city, slot))
        if review is not None:
            added.name_ru = review.name
        elif (city.iso, city.name_en) not in names and \
                looks_inflected(city.name_en, city.name_ru):
            inflected.append('%s (%s): %s' % (city.name_en, city.iso, city.name_ru))
        added.name_ru = russian_name(city.iso, city.name_en, added.name_ru)
        if id(city) not in forced_ids:
            same_name = [other for other in _places_near(added, country.cities, SAME_NAME_KM)
                         if _letters(other.name_ru) == _letters(added.name_ru)]
            if same_name:
                survey.same_names.append((added, same_name[0]))
                continue
        # GeoNames' zone is the city's own, as a gazetteer city's hint; the
        # city table names gazetteer cities, and an added city of the same
        # name lies elsewhere (Mirny of Arkhangelsk beside Mirny of Yakutia).
        added.zone = city_zone(city.iso, city.state_en, city, city.zone, None, country.zone_hint,
                               city_table=False, gazetteer_hint=False)
        if (city.iso, city.name_en) in GEONAMES_ZONES:
            added.zone = GEONAMES_ZONES[(city.iso, city.name_en)].zone
        check_point(added)
        country.cities.append(added)
        survey.added.append(added)
    for country in countries:
        if country.cities and not country.had_cities:
            survey.countries_added.append(country)
    if unreviewed:
        raise SystemExit('GeoNames cities of %d people or more lie within %g km of an atlas '
                         'place of another name; add them or leave them out in '
                         'tables/neighbours.tsv:\n  %s'
                         % (ADD_POPULATION, CLOSE_KM, '\n  '.join(unreviewed)))
    if other_zones:
        raise SystemExit('these atlas places stand for a GeoNames city that '
                         'tables/neighbours.tsv leaves out, whose zone gives other offsets; '
                         'give the zone to use in tables/city_zones.tsv:\n  '
                         + '\n  '.join(other_zones))
    if inflected:
        raise SystemExit('GeoNames gives these names in another case than the nominative; '
                         'give the name in tables/geonames_names.tsv:\n  ' + '\n  '.join(inflected))
    if latin:
        raise SystemExit('GeoNames names these cities added beside a neighbour in English '
                         'only; give their Russian names in tables/geonames_names.tsv:\n  ' +
                         '\n  '.join(latin))
