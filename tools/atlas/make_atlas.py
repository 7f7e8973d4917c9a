#!/usr/bin/python3
"""Builds the eight city atlases (*.wdt) from the gazetteer of libgweather,
GeoNames and the time-zone database.

Sources, all read offline from Debian packages:
  - libgweather-4-common: the gazetteer, libgweather's Locations.xml
    (countries, states and cities with coordinates and a time-zone hint),
    and its Russian message catalogue (the Russian names);
  - libgeonames0 and libgeonames-common: GeoNames (geonames.org), its cities
    of over 15,000 people with coordinates, state, population, time zone and
    Russian names, read through the library with ctypes. GeoNames' data is
    licensed under Creative Commons Attribution 4.0 (CC BY 4.0);
  - tzdata: /usr/share/zoneinfo through Python's zoneinfo, the standard
    offset (UTC offset minus summer time) of a zone on a day.

GeoNames checks the gazetteer's points and adds cities:
  - GeoNames' Russian names are corrected first where the reviewed table
    GEONAMES_NAMES says so: a name GeoNames gives a city of another English
    name of the country (more than 5 km away) stays that city's, and names
    not in the nominative are put in it; the tool stops at one the table
    lacks. Regions in English are named in Russian where a source has a
    Russian name, else without the words that only say the kind of region;
  - a city's GeoNames namesake: same country, the same state where the
    gazetteer gives one, the nearest city of its English name (case and
    accents aside) where that lies within 50 km, else the nearest of its
    Russian name;
  - a city takes the point of its namesake when that lies more than 5 and
    less than 50 km away;
  - a city whose namesake within 5 km lies in a zone of other offsets or
    another clock, summer time included (on some day of
    1924-05-01..2037-12-31, spans of a single day aside), takes the zone the reviewed table
    REVIEWED_ZONES gives it, or the tool stops with its name; a city whose namesake lies 50 km or more away must be in the
    reviewed table REVIEWED (the point to use or kept, and why), or the tool
    stops with its name;
  - a point beyond 90 degrees of latitude or 180 of longitude stops the tool
    (for a reviewed city, after the table gave its point);
  - added: the GeoNames cities of the CIS atlas's countries and Russia of
    15,000 people or more, the others of 100,000 or more, and all of a country the
    gazetteer gives no city, each unless an atlas city of its country lies
    within 5 km, or one of its Russian name within 10 km (one city under
    two spellings, Ezhou and E'zhou); a city of 100,000 people or more
    beside atlas places of other names only is added or left out as the
    reviewed table NEIGHBOURS says, or the tool stops with its name (and at
    one GeoNames names in English only that neither GEONAMES_NAMES nor the
    Russian names below name in Russian, and at one left out whose zone
    gives other offsets than its neighbour's, unless CITY_ZONES gives the
    neighbour its zone); under GeoNames' Russian name, the zone
    by the precedence told above CITY_ZONES with GeoNames' zone as the
    city's own hint, or the zone the reviewed table GEONAMES_ZONES gives
    where GeoNames' zone is not the one the city's clocks kept;
  - a name in Latin letters (GeoNames' where it has no Russian one, the
    catalogue's where it does not translate a city) takes the Russian name
    of the reviewed tables LATIN_TABLES, else the Russian transcription of
    its country's language (transcribe.py: Palladius for Chinese, Polivanov
    for Japanese, Kontsevich for Korean, the usual rules for Indonesian and
    Malay); a name written into an atlas with a Latin letter, the city's or
    its region's in brackets, stops the tool with the city named;
  - namesakes under one header, or under two headers of one country, get
    their state in brackets, in the short form the reviewed table
    SHORT_REGIONS gives where it gives one (one form of a region under every
    name), else in full; a name with its region longer than the 25 characters
    the place window shows stops the tool; two cities whose
    names would still be one (GeoNames lists two places of one name in one
    state, or one town twice) stop the tool with their names, unless the
    reviewed table REVIEWED_ADDED leaves one out or names it apart.

Atlas file: CP1251 text, CR LF line ends.
  Country header: "*", the name in columns 2-30, two blanks, then the zone
  fields F1..F11 (F1..F7 in the Russian atlas), four characters each from
  column 33: the standard offset in hours east of Greenwich.
  City line: a blank, the name in columns 2-30, a blank, latitude degrees
  (columns 32-34, signed, right-aligned), a blank, latitude minutes (36-37),
  longitude degrees (38-42, signed, right-aligned), a blank, longitude
  minutes (44-45). South and west are negative; "-0" keeps the hemisphere
  of places within one degree of the equator or of Greenwich.

Dated periods: after the last zone field, a header may hold further periods
as groups of a blank, the first day of the period as "DD.MM.YYYY" and the
offset in four characters as in a zone field (" 26.10.2014 3.0"), or in five
where four miss it by more than NEAR_ENOUGH_MINUTES (" 01.05.1924-10.5",
format_offset), in order of their days, none before 1924-05-01 (in the
Russian atlas 1991-03-31). A date takes the offset of whichever began last:
its zone field (from the limit of the field's period) or the last dated
period it has reached; a period dated on a limit's own day holds over that
limit's field. A header may thus be longer than 80 characters (the tool
stops at one longer than LONGEST_HEADER); a reader that takes only F1..F11
(F1..F7 in the Russian atlas) keeps each field for its whole period.

The zone fields cover fixed periods. Every field holds the standard offset
in force for the greater part of the period's first 30 days (of the whole
period when it is shorter), sampled at local noon, so a change that the
time-zone database dates a few days after the period limit (decree time:
21 June 1930 there, 16 June in the period table) still counts for the
period. The first period of the non-Russian atlases is open at its start;
it takes the offset in force for the greater part of 1924-05-01..1930-06-15.
Days the database marks as uninhabited ("-00") do not count; a period made
only of such days takes the zone's first offset after it.

The dated periods make every day from 1924-05-01 (Russian atlas:
1991-03-31) to 2037-12-31 give the offset a user enters beside the
summer-time flag (user_offset_runs): one is written wherever the offset
the fields and the periods before it give a day differs from it, for a
change that lasts SHORTEST_PERIOD days or more, and on the days of a summer
time that is not one hour however few they are. The days left to the fields
are reviewed (LEFT_TO_FIELDS): local mean time before a zone's first
standard offset, 16-20 June 1930 where the database moves to decree time on
the 21st, days marked "-00", and the shorter changes of SHORT_CHANGES (the
tool stops at one missing from it).

Every zone of the database gets an atlas city: the places of the reviewed
table ZONE_PLACES (atlas_places) come in whatever their size, GeoNames'
cities at GeoNames' point, towns Debian's GeoNames list lacks at the point
the database's zone1970.tab gives the zone's principal place where the town
stands there, else at the town's own point (the gazetteer's station for
Kwajalein; Taiohae and Lindeman Island, which no source the tool reads
holds, reviewed by hand).

A country whose cities lie in zones of different offsets gets one header per
zone, named "<country> (<main city of the zone>)", the country in the short form
of SHORT_COUNTRY_NAMES where the name would leave no room. Zones share a header only
when their fields and dated periods agree, so that they give the same offset
on every day, and their clocks agree on every day the header stands for,
summer time included (spans of a single day, where one zone changes its
clock at midnight and the other after local noon, and the short changes of
SHORT_CHANGES aside), so that the summers the notes list for the zone the
header is named after are its cities' own.

The stages, a module each: atlas_gazetteer (the gazetteer), atlas_geonames
(GeoNames), atlas_names (names and the name tables), atlas_sources (both
sources together), atlas_added (the cities GeoNames adds) and atlas_places
(the places that give every zone its city), atlas_zones and
atlas_periods (zones by date), atlas_lines and atlas_write (the files);
atlas_common and atlas_text hold what they share, atlas_inputs what the runs of one process
read alike (read once); atlas_words reads the Russian
word list (hunspell-ru) that the test holds GeoNames' names against. The reviewed tables named above (CITY_NAMES,
CITY_ZONES, REVIEWED, ...) are data files, tables/<name in lower case>.tsv,
each row with its reason (atlas_tables); this module runs the stages and
gives the tests every name of them.

Usage: make_atlas.py [--out DIR] [--locations FILE] [--catalogue FILE]
                     [--countries ISO,ISO,...]
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import atlas_added  # noqa: E402
import atlas_common  # noqa: E402
import atlas_gazetteer  # noqa: E402
import atlas_geonames  # noqa: E402
import atlas_lines  # noqa: E402
import atlas_names  # noqa: E402
import atlas_periods  # noqa: E402
import atlas_places  # noqa: E402
import atlas_sources  # noqa: E402
import atlas_tables  # noqa: E402
import atlas_text  # noqa: E402
import atlas_write  # noqa: E402
import atlas_zones  # noqa: E402

STAGES = (atlas_common, atlas_tables, atlas_text, atlas_lines, atlas_zones, atlas_periods,
          atlas_gazetteer, atlas_geonames, atlas_names, atlas_added, atlas_places, atlas_sources,
          atlas_write)
# Every name of the stages, as this module gave them when it held them all.
for _stage in STAGES:
    globals().update({name: value for name, value in vars(_stage).items()
                      if not name.startswith('__')})
del _stage

ATLAS_FILES = atlas_common.ATLAS_FILES
CLOSE_KM = atlas_common.CLOSE_KM
DEFAULT_LOCATIONS = atlas_common.DEFAULT_LOCATIONS
DEFAULT_OUT = atlas_common.DEFAULT_OUT
generate = atlas_write.generate


def main(argv):
    parser = argparse.ArgumentParser(description='Builds the city atlases.')
    parser.add_argument('--out', default=DEFAULT_OUT)
    parser.add_argument('--locations', default=DEFAULT_LOCATIONS)
    parser.add_argument('--catalogue', default=None)
    parser.add_argument('--countries', default=None,
                        help='only these ISO codes, comma-separated')
    args = parser.parse_args(argv)
    only = set(args.countries.split(',')) if args.countries else None
    result, countries, survey = generate(args.out, args.locations, args.catalogue, only)
    for name in ATLAS_FILES:
        lines = result[name]
        headers = sum(1 for line in lines if line.startswith(b'*'))
        listed = [c for c in countries[name] if c.cities]
        merged = sum(len(c.duplicates) for c in countries[name])
        added = sum(1 for c in countries[name] for city in c.cities if city.population is not None)
        print('%-13s %3d countries %4d headers %5d cities, %4d of them from GeoNames%s' % (
            name, len(listed), headers, len(lines) - headers, added,
            ' (%d repeated entries merged)' % merged if merged else ''))
    print('GeoNames: %d cities moved by more than %g km, %d reviewed, %d added, '
          '%d countries added (%s)' % (
              len(survey.moved), CLOSE_KM, len(survey.reviewed), len(survey.added),
              len(survey.countries_added),
              ', '.join(c.name_ru for c in survey.countries_added)))
    print('Places that give a zone its city: %d' % len(survey.zone_places))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
