"""Both sources together: the gazetteer's cities checked against their
GeoNames namesakes (points, reviewed cities, zones), then GeoNames' cities
added; read_cities gives the countries and cities of the atlases."""

import collections

import atlas_inputs
import atlas_tables
from atlas_added import _add_from_geonames, REVIEWED_ADDED
from atlas_common import CLOSE_KM, DEFAULT_LOCATIONS, FAR_KM, _known, check_point
from atlas_gazetteer import Translator, find_catalogue, read_gazetteer
from atlas_geonames import read_geonames
from atlas_names import GEONAMES_NAMES, _check_shared_names
from atlas_places import add_zone_places
from atlas_zones import ZoneReview, clocks_differ

# A reviewed city takes its GeoNames namesake's point.
GEONAMES_POINT = 'GeoNames'
# What the GeoNames namesake of a reviewed city is:
SAME_PLACE = 'same place'           # the same city at a wrong point: not added
OTHER_PLACE = 'other place'         # another city: added by the usual rules
ADDED_PLACE = 'added'               # another city, added whatever its size

Review = collections.namedtuple('Review', 'reason point name namesake',
                                defaults=(None, None, SAME_PLACE))


def _point(row):
    if not row.point:
        return None
    if row.point == GEONAMES_POINT:
        return GEONAMES_POINT
    try:
        lat, lon = (float(value) for value in row.point.split())
    except ValueError:
        raise SystemExit('tables/reviewed.tsv: %s (%s): the point %r is neither "%s" nor '
                         '"lat lon"' % (row.english, row.iso, row.point, GEONAMES_POINT))
    return lat, lon


def _review(row):
    if row.namesake not in (SAME_PLACE, OTHER_PLACE, ADDED_PLACE):
        raise SystemExit('tables/reviewed.tsv: %s (%s): the namesake is %r, not one of %s' % (
            row.english, row.iso, row.namesake, ', '.join((SAME_PLACE, OTHER_PLACE, ADDED_PLACE))))
    return Review(row.reason, _point(row), atlas_tables.optional(row.name), row.namesake)


# Cities whose GeoNames namesake lies FAR_KM or more away, reviewed one by
# one: the point to use (GEONAMES_POINT or (lat, lon)) or None to keep the
# gazetteer's, the Russian name to list it under where the name alone would
# mislead, and what the namesake is. Key: (ISO code, English name as the
# gazetteer spells it).
REVIEWED = {(row.iso, row.english): _review(row) for row in atlas_tables.load('reviewed')}

# Zones of gazetteer cities that differ in offset or clock (summer time
# included) on some day from the zone GeoNames gives the city's namesake
# within CLOSE_KM, reviewed one by one:
# the zone to use and why. Key: (ISO code, English name as the gazetteer
# spells it).
REVIEWED_ZONES = {(row.iso, row.english): ZoneReview(row.zone, row.reason)
                  for row in atlas_tables.load('reviewed_zones')}


def _check_zones(countries, index, reviewed_zones, survey):
    """A gazetteer city whose GeoNames namesake within CLOSE_KM lies in a zone
    of other offsets or another clock, summer time included (clocks_differ:
    the offsets a user enters alone do not see a summer), takes the zone
    REVIEWED_ZONES gives it; the tool stops at one the table does not name."""
    unreviewed = []
    for country in countries:
        for city in country.cities:
            review = reviewed_zones.get((city.iso, city.name_en))
            namesake, km = index.namesake(city)
            if namesake is None or km > CLOSE_KM or not _known(namesake.zone) or \
                    not clocks_differ(city.zone, namesake.zone):
                if review is not None:
                    raise SystemExit('%s (%s) is reviewed in tables/reviewed_zones.tsv, '
                                     'but its zone and its namesake\'s keep the same clock'
                                     % (city.name_en, city.iso))
                continue
            if review is None:
                unreviewed.append('%s (%s): %s, GeoNames %s' % (city.name_en, city.iso,
                                                               city.zone, namesake.zone))
                continue
            if not _known(review.zone):
                raise SystemExit('%s (%s): no zone %s' % (city.name_en, city.iso, review.zone))
            survey.zones.append((city, city.zone, review))
            city.zone = review.zone
    if unreviewed:
        raise SystemExit('the zone of these cities differs from their GeoNames namesake\'s; '
                         'give the zone to use in tables/reviewed_zones.tsv:\n  ' +
                         '\n  '.join(unreviewed))


class Survey:
    """What the second source changed: cities moved (city, km from the old
    point), cities reviewed (city, review), cities added, countries added,
    GeoNames cities reviewed before they were added (city, review)."""

    def __init__(self):
        self.moved = []
        self.reviewed = []
        self.added = []
        self.countries_added = []
        self.reviewed_added = []
        self.zones = []             # (city, the gazetteer's zone, review)
        self.neighbours = []        # (city, review)
        self.renamed = []           # (city, GeoNames' name, review)
        self.same_names = []        # (GeoNames city left out, the atlas city of its name)
        self.zone_places = []       # places added so that every zone has its city



def _check_against_geonames(countries, index, reviewed, survey):
    """Moves, renames and checks the gazetteer's cities against their
    GeoNames namesakes; returns the ids of the GeoNames cities that are
    atlas cities already or must be added whatever their size."""
    same, forced = set(), []
    unreviewed = []
    for country in countries:
        for city in country.cities:
            review = reviewed.get((city.iso, city.name_en))
            namesake, km = index.namesake(city)
            if review is not None:
                if review.point == GEONAMES_POINT:
                    if namesake is None:
                        raise SystemExit('%s (%s) is to take the point of a GeoNames namesake '
                                         'it does not have' % (city.name_en, city.iso))
                    city.lat, city.lon = namesake.lat, namesake.lon
                elif review.point is not None:
                    city.lat, city.lon = review.point
                if review.name:
                    city.name_ru = review.name
                survey.reviewed.append((city, review))
                if namesake is not None:
                    if review.namesake == SAME_PLACE:
                        same.add(id(namesake))
                    elif review.namesake == ADDED_PLACE:
                        forced.append(namesake)
            check_point(city)
            if review is not None or namesake is None:
                continue
            if km >= FAR_KM:
                unreviewed.append('%s (%s, %.0f km)' % (city.name_en, city.iso, km))
            elif km > CLOSE_KM:
                survey.moved.append((city, km))
                city.lat, city.lon = namesake.lat, namesake.lon
    if unreviewed:
        raise SystemExit('GeoNames puts these cities %d km or more away; review them in '
                         'tables/reviewed.tsv: %s' % (FAR_KM, ', '.join(unreviewed)))
    return same, forced


def read_cities(locations=DEFAULT_LOCATIONS, translate=None, only=None, reviewed=None,
                geonames=None, reviewed_added=None, names=None, neighbours=None,
                reviewed_zones=None):
    """The countries and their cities of both sources: the GeoNames cities
    renamed by GEONAMES_NAMES, the gazetteer's cities checked against
    GeoNames, then the GeoNames cities added, then the places that give
    every zone its city (atlas_places). Returns (countries, survey)."""
    if translate is None:
        translate = Translator(find_catalogue())
    if reviewed is None:
        reviewed = REVIEWED
    if reviewed_added is None:
        reviewed_added = REVIEWED_ADDED
    if names is None:
        names = GEONAMES_NAMES
    if reviewed_zones is None:
        reviewed_zones = REVIEWED_ZONES
    if geonames is None:
        geonames = read_geonames()
    original, country_names = geonames
    cities, index = atlas_inputs.renamed_with_index(original, names, translate)
    countries = read_gazetteer(locations, translate, only)
    survey = Survey()
    survey.renamed = [(city, before.name_ru, names[(city.iso, city.name_en)])
                      for city, before in zip(cities, original)
                      if (city.iso, city.name_en) in names and (not only or city.iso in only)]
    same, forced = _check_against_geonames(countries, index, reviewed, survey)
    _check_shared_names(countries, [c for c in cities if not only or c.iso in only], names)
    _check_zones(countries, index, reviewed_zones, survey)
    _add_from_geonames(countries, cities, country_names, same, forced, survey, only,
                       reviewed_added, neighbours, names)
    add_zone_places(countries, cities, country_names, survey, only)
    return countries, survey
