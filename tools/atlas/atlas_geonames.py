"""Reading GeoNames (Debian's libgeonames0 through ctypes): its cities of
over 15,000 people with their English and Russian names, states, points,
zones and populations, and an index that finds an atlas city's namesake."""

import ctypes
import locale
import os

from atlas_common import FAR_KM, City, distance_km
from atlas_text import _letters, clean_name

GEONAMES_LIBRARY = 'libgeonames.so.0'
UTF8_LOCALES = ('C.UTF-8', 'C.utf8', 'en_US.UTF-8', 'ru_RU.UTF-8')


def _utf8_locale():
    for name in UTF8_LOCALES:
        try:
            return locale.setlocale(locale.LC_ALL, name)
        except locale.Error:
            pass
    raise SystemExit('no UTF-8 locale (%s) to read the GeoNames names with'
                     % ', '.join(UTF8_LOCALES))


def _geonames_library(path):
    try:
        lib = ctypes.CDLL(path)
    except OSError:
        raise SystemExit('%s not found: install the Debian packages libgeonames0 and '
                         'libgeonames-common' % path)
    lib.geonames_get_n_cities.restype = ctypes.c_int
    lib.geonames_get_n_cities.argtypes = []
    lib.geonames_get_city.restype = ctypes.c_void_p
    lib.geonames_get_city.argtypes = [ctypes.c_int]
    lib.geonames_city_free.restype = None
    lib.geonames_city_free.argtypes = [ctypes.c_void_p]
    for field in ('name', 'state', 'country', 'country_code', 'timezone'):
        function = getattr(lib, 'geonames_city_get_' + field)
        function.restype = ctypes.c_char_p
        function.argtypes = [ctypes.c_void_p]
    for field in ('latitude', 'longitude'):
        function = getattr(lib, 'geonames_city_get_' + field)
        function.restype = ctypes.c_double
        function.argtypes = [ctypes.c_void_p]
    lib.geonames_city_get_population.restype = ctypes.c_uint
    lib.geonames_city_get_population.argtypes = [ctypes.c_void_p]
    return lib


def _geonames_rows(lib):
    """(name, state, country) of every GeoNames city in the language of
    LANGUAGE."""
    def text(value):
        return ' '.join((value or b'').decode('utf-8').split())
    rows = []
    for index in range(lib.geonames_get_n_cities()):
        handle = lib.geonames_get_city(index)
        rows.append((text(lib.geonames_city_get_name(handle)),
                     text(lib.geonames_city_get_state(handle)),
                     text(lib.geonames_city_get_country(handle))))
        lib.geonames_city_free(handle)
    return rows


_geonames_read = {}


def read_geonames(library=GEONAMES_LIBRARY):
    """What read_geonames_once gives, read once for each library: the tool
    changes none of the cities afterwards (a city renamed is a copy)."""
    if library not in _geonames_read:
        _geonames_read[library] = read_geonames_once(library)
    return _geonames_read[library]


def read_geonames_once(library=GEONAMES_LIBRARY):
    """The GeoNames cities of over 15,000 people as City objects, with their
    English and Russian names (the English one where GeoNames has no Russian
    one), state, point, zone id and population, and {ISO code: (English,
    Russian) country name}. The library translates its names through
    gettext: the English ones are read under a UTF-8 locale without LANGUAGE,
    the Russian ones with LANGUAGE=ru."""
    lib = _geonames_library(library)
    saved_language = os.environ.get('LANGUAGE')
    saved_locale = locale.setlocale(locale.LC_ALL)
    try:
        _utf8_locale()
        os.environ.pop('LANGUAGE', None)
        english = _geonames_rows(lib)
        os.environ['LANGUAGE'] = 'ru'
        russian = _geonames_rows(lib)
    finally:
        if saved_language is None:
            os.environ.pop('LANGUAGE', None)
        else:
            os.environ['LANGUAGE'] = saved_language
        locale.setlocale(locale.LC_ALL, saved_locale)
    cities = []
    country_names = {}
    for index, ((name_en, state_en, country_en), (name_ru, state_ru, country_ru)) in \
            enumerate(zip(english, russian)):
        handle = lib.geonames_get_city(index)
        city = City()
        city.iso = lib.geonames_city_get_country_code(handle).decode('ascii')
        city.name_en, city.state_en = name_en, state_en or None
        city.name_ru, city.state_ru = clean_name(name_ru), state_ru or None
        city.lat = lib.geonames_city_get_latitude(handle)
        city.lon = lib.geonames_city_get_longitude(handle)
        city.zone = (lib.geonames_city_get_timezone(handle) or b'').decode('ascii') or None
        city.population = lib.geonames_city_get_population(handle)
        lib.geonames_city_free(handle)
        cities.append(city)
        country_names.setdefault(city.iso, (country_en, clean_name(country_ru)))
    moscow = [c for c in cities if c.iso == 'RU' and c.name_en == 'Moscow']
    if not moscow or moscow[0].name_ru != 'Москва':
        raise SystemExit('GeoNames gave no Russian names ("Moscow" came back as %r): install '
                         'the Debian package libgeonames-common and a UTF-8 locale'
                         % (moscow[0].name_ru if moscow else None))
    return cities, country_names

def _name_keys(city):
    return {_letters(t) for t in (city.name_en, city.name_ru) if t} - {''}


# Words by which the two sources' names of one state differ ("Hunan" and
# "Hunan Province", "Bahia" and "Estado de Bahia").
STATE_WORDS = {'autonomous', 'capital', 'de', 'estado', 'free', 'and', 'municipality',
               'national', 'of', 'province', 'region', 'sovereign', 'state', 'territory',
               'uyghur', 'zhuang', 'hui'}


def _state_keys(city):
    """The state's English and Russian names as sets of words, the words that
    only say what kind of state it is left out."""
    keys = set()
    for text in (city.state_en, city.state_ru):
        if text:
            words = frozenset(_letters(w) for w in text.replace('-', ' ').split()) - {''}
            keys.add(words - STATE_WORDS or words)
    return keys


class GeoIndex:
    """GeoNames cities by country and name key."""

    def __init__(self, cities):
        self.by_name = {}
        self.by_english = {}
        self.by_country = {}
        for city in cities:
            self.by_country.setdefault(city.iso, []).append(city)
            for key in _name_keys(city):
                self.by_name.setdefault((city.iso, key), []).append(city)
            key = _letters(city.name_en)
            if key:
                self.by_english.setdefault((city.iso, key), []).append(city)

    def _nearest(self, city, candidates):
        states = _state_keys(city)
        best = (None, None)
        for other in candidates:
            if states and not states & _state_keys(other):
                continue
            d = distance_km(city, other)
            if best[1] is None or d < best[1]:
                best = (other, d)
        return best

    def namesake(self, city):
        """(GeoNames namesake, distance in km), or (None, None): same country
        and, where the atlas city has a state, the same state; the nearest
        city of the atlas city's English name (case and accents aside), else
        the nearest of its Russian name in either language. A Russian name
        that GeoNames gives a neighbour too (Suleja's "Абуджа") does not
        outweigh the English name; an English name that is another town's
        (the gazetteer's "Rostov" for Rostov-on-Don), FAR_KM or more away,
        does not outweigh a nearer city of the Russian name."""
        english = self._nearest(city, self.by_english.get((city.iso, _letters(city.name_en)),
                                                          ()))
        if english[0] is not None and english[1] < FAR_KM:
            return english
        key = _letters(city.name_ru or '')
        russian = self._nearest(city, self.by_name.get((city.iso, key), ()) if key else ())
        found = [best for best in (english, russian) if best[0] is not None]
        return min(found, key=lambda best: best[1]) if found else (None, None)

