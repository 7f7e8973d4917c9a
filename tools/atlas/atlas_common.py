"""What the stages of the atlas tool share: where things are, the atlases and
the countries they hold, the city and country records, zone names the
database knows, distances and the points that cannot be."""

import datetime
import math
import os
import zoneinfo

import atlas_tables

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'System'))
DEFAULT_LOCATIONS = '/usr/share/libgweather-4/Locations.xml'
CATALOGUE_PATTERN = '/usr/share/locale/ru/LC_MESSAGES/libgweather*locations.mo'

D = datetime.date

ATLAS_FILES = ['rossia.wdt', 'sng.wdt', 'europa.wdt', 'namerica.wdt',
               'samerica.wdt', 'africa.wdt', 'azia.wdt', 'austral.wdt']

# Former Soviet republics (the Russian cities are added to this atlas too).
SNG = {'AM', 'AZ', 'BY', 'EE', 'GE', 'KZ', 'KG', 'LV', 'LT', 'MD', 'TJ', 'TM',
       'UA', 'UZ'}
SOUTH_AMERICA = {'AR', 'BO', 'BR', 'CL', 'CO', 'EC', 'FK', 'GF', 'GY', 'PY',
                 'PE', 'SR', 'UY', 'VE', 'GS'}
REGION_ATLAS = {
    'Africa': 'africa.wdt',
    'Antarctica': 'austral.wdt',
    'Asia': 'azia.wdt',
    'Atlantic': 'namerica.wdt',
    'Australasia and Oceania': 'austral.wdt',
    'Central and South America': 'namerica.wdt',
    'Europe': 'europa.wdt',
    'Middle East': 'azia.wdt',
    'North America': 'namerica.wdt',
}
# Countries placed otherwise than their gazetteer region says.
COUNTRY_ATLAS = {row.iso: row.atlas for row in atlas_tables.load('country_atlas')}

# A city takes its GeoNames namesake's point when that lies more than
# CLOSE_KM and less than FAR_KM away; a namesake FAR_KM or more away is
# another place or a wrong point, and the city must be in REVIEWED.
CLOSE_KM = 5.0
FAR_KM = 50.0


class City:
    __slots__ = ('iso', 'name_en', 'name_ru', 'state_en', 'state_ru', 'lat', 'lon', 'zone',
                 'population')


class Country:
    def __init__(self, iso, name_en, name_ru, region, zones):
        self.iso = iso
        self.name_en = name_en
        self.name_ru = name_ru
        self.region = region
        self.zones = zones          # the zones the gazetteer lists for it
        self.zone_hint = zones[0] if zones else None
        self.cities = []
        self.duplicates = []        # entries repeating a city already listed


_available_zones = None


def _known(zone):
    global _available_zones
    if _available_zones is None:
        _available_zones = zoneinfo.available_timezones()
    return zone is not None and zone in _available_zones


EARTH_RADIUS_KM = 6371.0


def distance_km(a, b):
    """Great-circle distance between two cities' points."""
    lat1, lat2 = math.radians(a.lat), math.radians(b.lat)
    dlat = lat2 - lat1
    dlon = math.radians(b.lon - a.lon)
    h = math.sin(dlat / 2) ** 2 + math.cos(lat1) * math.cos(lat2) * math.sin(dlon / 2) ** 2
    return 2 * EARTH_RADIUS_KM * math.asin(min(1.0, math.sqrt(h)))


def check_point(city):
    """Stops the tool on a point that cannot be."""
    if not (-90.0 <= city.lat <= 90.0 and -180.0 <= city.lon <= 180.0):
        raise SystemExit('impossible coordinates of %s (%s): latitude %s, longitude %s'
                         % (city.name_en, city.iso, city.lat, city.lon))
