"""Writing the atlases: the countries in their files, one header per set of
zones that give the same offset and keep the same clock every day, the
cities under unique names."""

import collections
import os
import re

from atlas_common import (ATLAS_FILES, COUNTRY_ATLAS, DEFAULT_LOCATIONS, REGION_ATLAS,
                          SNG, SOUTH_AMERICA)
from atlas_gazetteer import gazetteer_translator
from atlas_lines import LINE_END, NAME_WIDTH, PLACE_WIDTH, city_line, header_line
from atlas_names import SHORT_COUNTRY_NAMES, Exemplars, bracketed
from atlas_sources import read_cities
from atlas_text import _sort_key, fit, to_cp1251
from atlas_periods import GROUPS_END, SHORT_CHANGES, first_group_day, later_periods
from atlas_zones import clock_days_apart, zone_fields

def atlas_of(country):
    if country.iso == 'RU':
        return ['rossia.wdt', 'sng.wdt']
    if country.iso in SNG:
        return ['sng.wdt']
    if country.iso in COUNTRY_ATLAS:
        return [COUNTRY_ATLAS[country.iso]]
    if country.region == 'Central and South America' and country.iso in SOUTH_AMERICA:
        return ['samerica.wdt']
    return [REGION_ATLAS[country.region]]



def clocks_agree(first, second, russian):
    """Whether two zones keep one clock, summer time included, on every day
    a header stands for (from first_group_day to GROUPS_END): the spans
    of EDGE_DAYS and the short changes left to the fields (SHORT_CHANGES)
    of either aside."""
    aside = [(start.toordinal(), last.toordinal() + 1)
             for (zone, start, last) in SHORT_CHANGES if zone in (first, second)]
    return not clock_days_apart(first, second, first_group_day(russian), GROUPS_END, aside)


def header_groups(country, russian):
    """{(zone fields, dated periods, zones): cities} of a country: the cities
    of each of its headers. Zones share a header where their fields and
    dated periods agree and their clocks agree on every day (clocks_agree),
    so that the summers of the notes block the header is named after are
    its cities' own; a zone joins the first header, by most cities, whose
    every zone keeps its clock."""
    by_fields = {}
    for city in country.cities:
        fields = (zone_fields(city.zone, russian), later_periods(city.zone, russian))
        by_fields.setdefault(fields, []).append(city)
    groups = {}
    for fields, cities in by_fields.items():
        counts = collections.Counter(city.zone for city in cities)
        parts = []
        for zone in sorted(counts, key=lambda z: (-counts[z], z)):
            for part in parts:
                if all(clocks_agree(zone, other, russian) for other in part):
                    part.append(zone)
                    break
            else:
                parts.append([zone])
        for part in parts:
            groups[fields + (frozenset(part),)] = [city for city in cities if city.zone in part]
    return groups


def list_name(country, russian=False):
    """The country's name in the place lists, which the time notes name it
    by too: the name of its header where its cities stand under one, else
    the name its headers share before the bracket of a zone's place (the
    short name of SHORT_COUNTRY_NAMES where it has one)."""
    if len(header_groups(country, russian)) > 1:
        return SHORT_COUNTRY_NAMES.get(country.iso, country.name_ru)
    return country.name_ru


def build_atlas(file_name, countries, exemplars, clashes, header_zones=None, latin=None):
    """Lines (bytes, without line ends) of one atlas; cities that would share
    a name under one header are told in clashes (see city_names). Zones share
    a header where they give the same offset and keep the same clock on
    every day (header_groups); header_zones, when given, takes the
    zones of each header's cities by its name."""
    russian = file_name == 'rossia.wdt'
    # A name under two or more headers of one country is as ambiguous as
    # under one: the count of each city's name in its whole country.
    in_country = {}
    for country in countries:
        counts = collections.Counter(fit(name_bytes(c), NAME_WIDTH) for c in country.cities)
        for city in country.cities:
            in_country[id(city)] = counts[fit(name_bytes(city), NAME_WIDTH)]
    sections = []
    for country in countries:
        groups = header_groups(country, russian)
        if not groups:
            continue
        if len(groups) == 1:
            (fields, cities), = groups.items()
            sections.append((to_cp1251(list_name(country, russian)), fields, cities))
            continue
        named = []
        for fields, cities in groups.items():
            counts = {}
            for city in cities:
                counts[city.zone] = counts.get(city.zone, 0) + 1
            # The zone the header is named after: one of the country's main
            # zones if the group has one, then the one with most cities.
            main_zone = max(sorted(counts), key=lambda z: (z in country.zones, counts[z]))
            named.append((exemplars(country.iso, main_zone), fields, cities))
        short = list_name(country, russian)
        for exemplar, fields, cities in named:
            name = to_cp1251(short + ' (' + exemplar + ')')
            if len(name) > NAME_WIDTH:
                head = to_cp1251(short)
                room = NAME_WIDTH - len(head) - 3
                name = head + b' (' + to_cp1251(exemplar)[:max(room, 1)] + b')'
            sections.append((name, fields, cities))
    # Header names are unique in a file (the window finds a country by them).
    seen = set()
    unique = []
    for name, fields, cities in sections:
        name = unique_name(fit(name, NAME_WIDTH).rstrip(), seen)
        unique.append((name, fields, cities))
    lines = []
    for name, fields, cities in sorted(unique, key=lambda s: _sort_key(s[0])):
        lines.append(header_line(name, fields[0], fields[1]))
        if latin is not None and _LATIN_LETTER.search(name):
            latin.append('%s (header of %s, %s)' % (
                name.decode('cp1251'), cities[0].iso,
                ', '.join(sorted({city.zone for city in cities}))))
        if header_zones is not None:
            header_zones[name] = {city.zone for city in cities}
        for name, city in city_names(cities, clashes, in_country):
            if latin is not None and _LATIN_LETTER.search(fit(name, NAME_WIDTH)):
                latin.append('%s (%s, %s)' % (name.decode('cp1251').strip(), city.iso,
                                              city.name_en))
            lines.append(city_line(name, city.lat, city.lon))
    return lines


_LATIN_LETTER = re.compile(b'[A-Za-z]')


def unique_name(name, seen):
    """The name, or the name with " 2", " 3"... when the first NAME_WIDTH
    bytes are taken already."""
    candidate = name
    number = 2
    while fit(candidate, NAME_WIDTH) in seen:
        suffix = (' %d' % number).encode('ascii')
        candidate = name[:NAME_WIDTH - len(suffix)].rstrip() + suffix
        number += 1
    seen.add(fit(candidate, NAME_WIDTH))
    return candidate


def name_bytes(city):
    """The city's name in CP1251; the English name where nothing of the
    Russian one survives the code page."""
    for text in (city.name_ru, city.name_en):
        data = to_cp1251(text).strip()
        if data:
            return data
    return b'?'


def _clash_text(name, cities):
    return '%s: %s' % (name.decode('cp1251'), ', '.join(
        '%s (%s) %s %.4f %.4f%s' % (c.name_en, c.iso, c.state_en or '-', c.lat, c.lon,
                                    '' if c.population is None else
                                    ', GeoNames, %d people' % c.population)
        for c in cities))


def city_names(cities, clashes, in_country=None):
    """(name bytes, city) sorted by name; namesakes of one header, or of one
    country where in_country gives each city's count of its name there, get
    their state in brackets, in its short form where SHORT_REGIONS gives one,
    and the tool stops where the name with it is longer than PLACE_WIDTH
    (the window would cut the bracket). Cities whose names still share the first
    NAME_WIDTH bytes cannot be told apart in the list: each such group is
    appended to clashes as a text naming them, and the caller stops (a short
    form would not part them, so the length is not told for them; nor for a
    region in Latin letters, which the caller's stop at Latin letters tells)."""
    base = [(name_bytes(c), c) for c in cities]
    counts = {}
    for name, _ in base:
        counts[fit(name, NAME_WIDTH)] = counts.get(fit(name, NAME_WIDTH), 0) + 1
    named = []
    too_long = []
    for name, city in base:
        count = counts[fit(name, NAME_WIDTH)]
        if in_country is not None:
            count = max(count, in_country.get(id(city), 0))
        if count > 1 and city.state_ru:
            region = to_cp1251(city.state_ru).decode('cp1251')
            text = bracketed(name.decode('cp1251'), city.iso, region, PLACE_WIDTH)
            if text is None:
                text = '%s (%s)' % (name.decode('cp1251'), region)
                too_long.append((to_cp1251(text), city))
            name = to_cp1251(text)
        named.append((name, city))
    groups = {}
    for name, city in named:
        groups.setdefault(fit(name, NAME_WIDTH), []).append(city)
    for key, group in groups.items():
        if len(group) > 1:
            clashes.append(_clash_text(key.rstrip(), group))
    too_long = ['%s (%s)' % (name.decode('cp1251'), city.iso) for name, city in too_long
                if len(groups[fit(name, NAME_WIDTH)]) == 1 and not _LATIN_LETTER.search(name)]
    if too_long:
        raise SystemExit('names with their region longer than the %d characters the place '
                         'window shows; give the region a short form (or a shorter one) in '
                         'tables/short_regions.tsv:\n  %s' % (
                             PLACE_WIDTH, '\n  '.join(too_long)))
    named.sort(key=lambda item: _sort_key(item[0]))
    return named


def generate(out_dir, locations=DEFAULT_LOCATIONS, catalogue=None, only=None, reviewed=None,
             reviewed_added=None, header_zones=None, **tables):
    """Writes the atlases into out_dir; returns {file name: lines},
    {file name: countries} and the survey of what GeoNames changed. Stops,
    writing nothing, where two cities of one header would share a name.
    header_zones, when given, takes {file name: {header name: zones}}."""
    translate = gazetteer_translator(locations, catalogue)
    countries, survey = read_cities(locations, translate, only, reviewed,
                                    reviewed_added=reviewed_added, **tables)
    exemplars = Exemplars(countries, translate)
    by_file = {name: [] for name in ATLAS_FILES}
    for country in countries:
        for name in atlas_of(country):
            by_file[name].append(country)
    result = {}
    clashes = []
    latin = []
    for name in ATLAS_FILES:
        result[name] = build_atlas(name, by_file[name], exemplars, clashes,
                                   None if header_zones is None else
                                   header_zones.setdefault(name, {}), latin)
    if latin:
        raise SystemExit('names with Latin letters; give the cities their Russian names in '
                         'tables/latin_names.tsv or tables/latin_names_east.tsv (their regions '
                         'in tables/region_names.tsv):\n  ' + '\n  '.join(sorted(set(latin))))
    if clashes:
        raise SystemExit('cities of one name under one header; settle them in '
                         'tables/reviewed_added.tsv or tables/reviewed.tsv:\n  ' +
                         '\n  '.join(sorted(set(clashes))))
    os.makedirs(out_dir, exist_ok=True)
    for name in ATLAS_FILES:
        data = b''.join(line + LINE_END for line in result[name])
        path = os.path.join(out_dir, name)
        temporary = os.path.join(out_dir, '.' + name + '.new')
        with open(temporary, 'wb') as f:
            f.write(data)
        os.replace(temporary, path)
    return result, by_file, survey
