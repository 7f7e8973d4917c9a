"""Names: the reviewed name tables and where they apply, the Russian names of
GeoNames' cities and regions, the test of a name not in the nominative, and
the names of the zones' main places that name headers.

The reviewed names come in here: the gazetteer reader takes RUSSIAN_NAMES
and CITY_NAMES (atlas_gazetteer.Translator, read_gazetteer), the GeoNames
cities GEONAMES_NAMES (renamed_geonames), their regions REGION_NAMES
(region_name), the headers ZONE_NAMES and SHORT_COUNTRY_NAMES (Exemplars,
atlas_write.build_atlas)."""

import collections
import difflib

import atlas_tables
import transcribe
from atlas_common import CLOSE_KM, City, distance_km
from atlas_text import _is_cyrillic, _letters, clean_name, has_latin

# ---------------------------------------------------------------- name tables

# Names the catalogue does not translate.
RUSSIAN_NAMES = {row.english: row.russian for row in atlas_tables.load('russian_names')}

# Catalogue translations that name another place (Alghero as "Алжир",
# Belém as "Бетлехем") or garble a well-known name. Key: (ISO code, English
# name as the gazetteer spells it).
CITY_NAMES = {(row.iso, row.english): row.russian for row in atlas_tables.load('city_names')}

# Shorter country names for the headers of a country with several zones.
SHORT_COUNTRY_NAMES = {row.iso: row.name
                       for row in atlas_tables.load('short_country_names')}

# Russian names of the main places of zones, where the gazetteer has no city
# of the zone's name. Key: (ISO code, zone) for one country's header, else
# the zone.
ZONE_NAMES = {(row.iso, row.zone) if row.iso else row.zone: row.name
              for row in atlas_tables.load('zone_names')}

# GeoNames cities listed under another Russian name than GeoNames gives them:
# a Russian name that GeoNames (or the gazetteer) gives a city of the country
# under another English name stays that city's (Suleja's "Абуджа" is the
# capital's), names GeoNames gives in another case than the nominative
# ("Бахавалпура"), and the Russian names of cities added beside a neighbour
# that GeoNames names in English only ("Pasay"). The name may stay as it is
# where Russian spells two places alike; the region in brackets then tells
# them apart. Key: (ISO code, English name as GeoNames spells it).
NameReview = collections.namedtuple('NameReview', 'name reason')
GEONAMES_NAMES = {(row.iso, row.english): NameReview(row.name, row.reason)
                  for row in atlas_tables.load('geonames_names')}

# Russian names of cities that the sources name in Latin letters only: the
# reviewed tables, one for East and South-East Asia and the former Soviet
# countries, one for the rest of the world. Where neither names a city, the
# transcription of its country's language gives its name (transcribe.py);
# the tables hold the usual Russian names those rules do not give and the
# names of languages no rule reads. Key: (ISO code, English name as the
# city's source spells it).
LATIN_TABLES = ('latin_names', 'latin_names_east')


def read_latin_names(tables=LATIN_TABLES, load=atlas_tables.load):
    """{(ISO code, English name): NameReview} of the tables; a city in two
    rows, or a name in the tables with a Latin letter or none, stops the
    tool."""
    names = {}
    for table in tables:
        for row in load(table):
            key = (row.iso, row.name_en)
            if key in names:
                raise SystemExit('tables/%s.tsv: %s (%s) has a row already' % (
                    table, row.name_en, row.iso))
            if not row.name_ru.strip() or has_latin(row.name_ru):
                raise SystemExit('tables/%s.tsv: %s (%s): %r is no Russian name' % (
                    table, row.name_en, row.iso, row.name_ru))
            names[key] = NameReview(row.name_ru, row.reason)
    return names


LATIN_NAMES = read_latin_names()


def russian_name(iso, name_en, name_ru, latin_names=None):
    """The name a city is listed under, after GeoNames' and the catalogue's
    names: that name where it has no Latin letter; else the Russian name the
    tables give the city; else the transcription of its country's language;
    else the name as it is, at which the atlases' writer stops."""
    if not has_latin(name_ru):
        return name_ru
    review = (LATIN_NAMES if latin_names is None else latin_names).get((iso, name_en))
    if review is not None:
        return review.name
    ruled = transcribe.by_rule(iso, name_en)
    return name_ru if ruled is None else ruled[0]


# Russian names of regions that neither GeoNames nor the gazetteer's
# catalogue has (or the catalogue garbles: "Хенан").
REGION_NAMES = {row.english: row.russian for row in atlas_tables.load('region_names')}


# Short forms of regions for the brackets of namesakes whose name with the
# full region the place window would cut with its bracket open; a region
# with a short form takes it under every name, so that it reads one way in
# the lists. Key: (ISO code, the region as the atlas names it in full).
SHORT_REGIONS = {(row.iso, row.region): row.short for row in atlas_tables.load('short_regions')}


def bracketed(name, iso, region, width, short_regions=None):
    """The name with its region in brackets, in the region's short form
    where SHORT_REGIONS gives one, else in full; None where that is longer
    than width."""
    short_regions = SHORT_REGIONS if short_regions is None else short_regions
    text = short_regions.get((iso, region), region)
    if len(name) + len(text) + 3 <= width:
        return '%s (%s)' % (name, text)
    return None


# ---------------------------------------------------------------- name rules

# Letters an English name may end in, and the Russian letter that stands for
# each at the end of the Russian name; a Russian name that adds a case ending
# to it (Bahawalpur "Бахавалпура", Jalgaon "Джалгаоне", Jamnagar
# "Джамнагаром") is not the nominative.
_FINAL_LETTERS = {'b': 'б', 'c': 'к', 'd': 'д', 'f': 'ф', 'g': 'г', 'j': 'дж', 'k': 'к',
                  'l': 'л', 'm': 'м', 'n': 'н', 'p': 'п', 'r': 'р', 's': 'с', 't': 'т',
                  'v': 'в', 'z': 'з'}
_CASE_ENDINGS = ('а', 'у', 'е', 'ом', 'ой', 'ым')
# Endings a Russian word takes after a consonant in place of the "а" of its
# nominative: Surakarta "Суракарте", Bamenda "Баменды", Kumba "Кумбой".
_A_CASE_ENDINGS = ('е', 'у', 'ы', 'ой', 'ою')
# The genitive of an adjective (Beshariq "Бешарыкского", the district's
# name): no town is called so in the nominative.
_ADJECTIVE_GENITIVE = 'ского'
_VOWELS_RU = set('аеёиоуыэюяйь')


def looks_inflected(name_en, name_ru):
    """Whether a Russian name looks like a case other than the nominative of
    the English one: a word of the English name ending in a consonant whose
    Russian word ends in that consonant and a case ending, or ending in "a"
    whose Russian word ends in a consonant and "е", "у", "ы", "ой" or "ою",
    or a Russian word ending in "ского". Words are paired in order where
    both names have as many, else the last words; a word after "на"
    ("Ростов-на-Дону") is in its right case."""
    english = [_letters(w) for w in name_en.replace('-', ' ').split()]
    russian = [w.casefold() for w in name_ru.replace('-', ' ').split()]
    if not english or not russian:
        return False
    if len(english) == len(russian):
        pairs = [(e, r, i > 0 and russian[i - 1] == 'на')
                 for i, (e, r) in enumerate(zip(english, russian))]
    else:
        pairs = [(english[-1], russian[-1], len(russian) > 1 and russian[-2] == 'на')]
    for word_en, word_ru, governed in pairs:
        if governed or len(word_en) < 3 or len(word_ru) < 3:
            continue        # "на", "de": words that take no case ending here
        if word_ru.endswith(_ADJECTIVE_GENITIVE):
            return True     # Beshariq "Бешарыкского"
        if word_en.endswith('a'):
            for ending in _A_CASE_ENDINGS:
                if word_ru.endswith(ending) and \
                        word_ru[-len(ending) - 1:-len(ending)] not in _VOWELS_RU:
                    return True     # Surakarta "Суракарте", Kumba "Кумбой"
        letter = _FINAL_LETTERS.get(word_en[-1:])
        if letter is None:
            continue
        for ending in _CASE_ENDINGS:
            if word_ru.endswith(letter + ending):
                return True
    return False


# Words of an English region name that only say what kind of region it is.
REGION_WORDS = {'autonomous', 'province', 'region', 'oblast', 'oblast’', "oblast'", 'prefecture',
                'state', 'territory', 'municipality', 'district', 'governorate', 'county',
                'department', 'republic', 'of', 'the', 'free', 'and', 'sovereign', 'capital',
                'national', 'uyghur', 'zhuang', 'hui', 'kray', 'krai', 'ken'}


_state_catalogues = {}


def region_name(state_en, state_ru, translate):
    """The Russian name of a GeoNames city's region: GeoNames' own where it
    has one, else REGION_NAMES', else the gazetteer catalogue's of the region
    or of its name without the words that only say the kind of region, else
    that name."""
    if not state_ru or any(_is_cyrillic(c) for c in state_ru):
        return state_ru
    if state_en in REGION_NAMES:
        return REGION_NAMES[state_en]
    catalogue = translate.catalogue if translate is not None else {}
    if id(catalogue) not in _state_catalogues:
        states = {}
        for key, value in catalogue.items():
            if isinstance(key, str) and key.startswith(('State in ', 'Province in ')) and \
                    '\x04' in key:
                states.setdefault(key.split('\x04', 1)[1], value)
        _state_catalogues[id(catalogue)] = states
    states = _state_catalogues[id(catalogue)]
    texts = []
    for text in (state_en, state_ru):
        if text:
            words = text.replace('-', ' ').split()
            short = ' '.join(w for w in words if w.casefold() not in REGION_WORDS)
            texts += [text, short or text]
    for text in texts:
        found = states.get(text) or catalogue.get(text)
        if found and any(_is_cyrillic(c) for c in found):
            return clean_name(found)
    return texts[-1]


def renamed_geonames(cities, names, translate):
    """The GeoNames cities with the names of the table and their regions in
    Russian; the cities renamed are copies, the rest the same objects."""
    result = []
    for city in cities:
        review = names.get((city.iso, city.name_en))
        state = region_name(city.state_en, city.state_ru, translate)
        if review is None and state == city.state_ru:
            result.append(city)
            continue
        copy = City()
        for slot in City.__slots__:
            setattr(copy, slot, getattr(city, slot))
        if review is not None:
            copy.name_ru = review.name
        copy.state_ru = state
        result.append(copy)
    return result


def same_spelling(first, second):
    """Whether two names are one name spelt two ways ("Mirny" and "Mirnyy",
    "Kearny" and "Kearney"): their letters, case and accents aside, alike
    for SAME_SPELLING or more of their length."""
    a, b = _letters(first), _letters(second)
    return a == b or difflib.SequenceMatcher(None, a, b).ratio() >= SAME_SPELLING


SAME_SPELLING = 0.8


def _check_shared_names(countries, geonames, names):
    """Stops the tool where GeoNames gives a city the Russian name of another
    city of its country (of GeoNames or of the gazetteer) of another English
    name, more than CLOSE_KM away, and the table names neither."""
    by_name = {}
    for city in geonames:
        by_name.setdefault((city.iso, _letters(city.name_ru)), []).append(city)
    gazetteer = [city for country in countries for city in country.cities]
    for city in gazetteer:
        by_name.setdefault((city.iso, _letters(city.name_ru)), []).append(city)
    found = []
    for (iso, key), group in sorted(by_name.items()):
        if not key or len(group) < 2:
            continue
        for i, a in enumerate(group):
            for b in group[i + 1:]:
                if same_spelling(a.name_en, b.name_en) or distance_km(a, b) <= CLOSE_KM:
                    continue
                if any((c.iso, c.name_en) in names for c in (a, b)):
                    continue
                if a.population is None and b.population is None:
                    continue        # two gazetteer cities: the catalogue's names
                found.append('%s (%s): %s and %s' % (a.name_ru, iso, a.name_en, b.name_en))
    if found:
        raise SystemExit('GeoNames gives these Russian names to cities of other English '
                         'names; name the city that is not of that name in '
                         'tables/geonames_names.tsv:\n  ' + '\n  '.join(found))



class Exemplars:
    """Russian name of a zone's main place ("America/New_York" -> "Нью-Йорк"):
    the table ZONE_NAMES, else a gazetteer city of that name (the same
    country first), else the catalogue, else the English name."""

    def __init__(self, countries, translate):
        self.by_english = {}
        for country in countries:
            for city in country.cities:
                key = _letters(city.name_en)
                self.by_english.setdefault((country.iso, key), city.name_ru)
                self.by_english.setdefault((None, key), city.name_ru)
        self.translate = translate

    def __call__(self, iso, zone):
        for key in ((iso, zone), zone):
            if key in ZONE_NAMES:
                return ZONE_NAMES[key]
        english = zone.rsplit('/', 1)[-1].replace('_', ' ')
        for key in ((iso, _letters(english)), (None, _letters(english))):
            if key in self.by_english:
                return self.by_english[key]
        found = self.translate.catalogue.get(english)
        return clean_name(found) if found else english
