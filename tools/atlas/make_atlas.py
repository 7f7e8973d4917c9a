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
  - a city whose namesake within 5 km lies in a zone of other offsets (on
    some day of 1924-05-01..2037-12-31) takes the zone the reviewed table
    REVIEWED_ZONES gives it, or the tool stops with its name; a city whose namesake lies 50 km or more away must be in the
    reviewed table REVIEWED (the point to use or kept, and why), or the tool
    stops with its name;
  - a point beyond 90 degrees of latitude or 180 of longitude stops the tool
    (for a reviewed city, after the table gave its point);
  - added: the GeoNames cities of the CIS atlas's countries and Russia of over
    15,000 people, the others of over 100,000, and all of a country the
    gazetteer gives no city, each unless an atlas city of its country lies
    within 5 km; a city of 100,000 people or more beside atlas places of
    other names only is added or left out as the reviewed table NEIGHBOURS
    says, or the tool stops with its name (and at one GeoNames names in
    English only that GEONAMES_NAMES does not name in Russian, and at one
    left out whose zone gives other offsets than its neighbour's, unless
    CITY_ZONES gives the neighbour its zone); under
    GeoNames' Russian name (its English one where it has none), the zone
    by the precedence told above CITY_ZONES with GeoNames' zone as the
    city's own hint, or the zone the reviewed table GEONAMES_ZONES gives
    where GeoNames' zone is not the one the city's clocks kept;
  - namesakes under one header, or under two headers of one country, get
    their state in brackets; two cities whose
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
as groups of 15 characters, a blank, the first day of the period as
"DD.MM.YYYY" and the offset in four characters as in a zone field
(" 26.10.2014 3.0"), in order of their days, none before 1924-05-01 (in the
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
change that lasts SHORTEST_PERIOD days or more. The days left to the fields
are reviewed (LEFT_TO_FIELDS): local mean time before a zone's first
standard offset, 16-20 June 1930 where the database moves to decree time on
the 21st, days marked "-00", and the shorter changes of SHORT_CHANGES (the
tool stops at one missing from it).

A country whose cities lie in zones of different offsets gets one header per
zone, named "<country> (<main city of the zone>)". Zones share a header only
when their fields and dated periods agree, so that they give the same offset
on every day.

Usage: make_atlas.py [--out DIR] [--locations FILE] [--catalogue FILE]
                     [--countries ISO,ISO,...]
"""

import argparse
import collections
import ctypes
import datetime
import difflib
import gettext
import glob
import locale
import math
import os
import sys
import unicodedata
import xml.etree.ElementTree as ET
import zoneinfo
from zoneinfo import ZoneInfo

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'System'))
DEFAULT_LOCATIONS = '/usr/share/libgweather-4/Locations.xml'
CATALOGUE_PATTERN = '/usr/share/locale/ru/LC_MESSAGES/libgweather*locations.mo'

NAME_WIDTH = 29          # columns 2-30
LINE_END = b'\r\n'

D = datetime.date
# Limits of the periods F2..F11 of the non-Russian atlases (F1 before the first).
REGION_LIMITS = [D(1930, 6, 16), D(1931, 2, 9), D(1956, 12, 1), D(1981, 4, 1),
                 D(1982, 4, 1), D(1989, 3, 26), D(1990, 3, 25), D(1990, 9, 30),
                 D(1992, 1, 19), D(2011, 3, 27)]
REGION_FIRST_START = D(1924, 5, 1)
# Limits of the periods F1..F7 of the Russian atlas.
RUSSIA_LIMITS = [D(1991, 3, 31), D(1992, 1, 19), D(1993, 5, 23), D(1993, 5, 28),
                 D(2002, 5, 1), D(2010, 3, 28), D(2011, 3, 27)]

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
COUNTRY_ATLAS = {
    'SH': 'africa.wdt',      # Saint Helena (listed under the Atlantic)
    'ID': 'azia.wdt',        # Indonesia (listed under Oceania)
    'TL': 'azia.wdt',        # Timor-Leste (listed under Oceania)
    # Countries that only GeoNames lists
    'SS': 'africa.wdt',      # South Sudan
    'BQ': 'namerica.wdt',    # Bonaire, Sint Eustatius and Saba
}

# Names the catalogue does not translate.
RUSSIAN_NAMES = {
    'Kigali': 'Кигали',
    'Tikal': 'Тикаль',
}

# Catalogue translations that name another place (Alghero as "Алжир",
# Belém as "Бетлехем") or garble a well-known name. Key: (ISO code, English
# name as the gazetteer spells it).
CITY_NAMES = {
    ('RU', "Engel's"): 'Энгельс',
    ('CN', 'Zhengzhou'): 'Чжэнчжоу',
    ('CN', "Xi'an"): 'Сиань',
    ('CN', 'Qingdao'): 'Циндао',
    ('CN', 'Changchun'): 'Чанчунь',
    ('CN', 'Shenyang'): 'Шэньян',
    ('CN', 'Chengdu'): 'Чэнду',
    ('CN', 'Urumqi'): 'Урумчи',
    ('CN', 'Fuzhou'): 'Фучжоу',
    ('CA', 'Saint-Jean'): 'Сен-Жан',
    ('IT', 'Alghero'): 'Альгеро',
    ('MG', 'Toamasina'): 'Туамасина',
    ('BR', 'Belém'): 'Белен',
    ('BR', 'São Luís'): 'Сан-Луис',
    ('BR', 'Montes Claros'): 'Монтес-Кларос',
    ('BR', 'Imperatriz'): 'Императрис',
    ('BR', 'Jacareacanga'): 'Жакареаканга',
    ('EC', 'Guayaquil'): 'Гуаякиль',
    ('EC', 'Quito'): 'Кито',
    ('BO', 'La Paz'): 'Ла-Пас',
    ('MX', 'La Paz'): 'Ла-Пас',
    ('MX', 'Querétaro'): 'Керетаро',
    ('MX', 'Chichén-Itzá'): 'Чичен-Ица',
    ('MX', 'Piedras Negras'): 'Пьедрас-Неграс',
    ('CL', 'Iquique'): 'Икике',
    ('CO', 'Cúcuta'): 'Кукута',
    ('CU', 'Cienfuegos'): 'Сьенфуэгос',
    ('TM', 'Ashgabat'): 'Ашхабад',
    ('UZ', 'Urganch'): 'Ургенч',
    ('AZ', 'Ganca'): 'Гянджа',
    ('DE', 'Stuttgart'): 'Штутгарт',
    ('DE', 'Nuremberg'): 'Нюрнберг',
    ('MK', 'Skopje'): 'Скопье',
    ('TR', 'Kayseri'): 'Кайсери',
    ('SA', 'Jiddah'): 'Джидда',
    ('IN', 'Jaipur'): 'Джайпур',
    ('IN', 'Benares'): 'Варанаси',
    ('JP', 'Nagoya'): 'Нагоя',
    ('CM', 'Douala'): 'Дуала',
    ('PF', 'Papeete'): 'Папеэте',
    ('NC', 'Nouméa'): 'Нумеа',
    ('MH', 'Majuro'): 'Маджуро',
    ('GR', 'Mytilíni'): 'Митилини',
    ('SE', 'Norrköping'): 'Норрчёпинг',
    ('SE', 'Sundsvall'): 'Сундсвалль',
    ('NO', 'Ålesund'): 'Олесунн',
}

# Shorter country names for the headers of a country with several zones.
SHORT_COUNTRY_NAMES = {
    'US': 'США',
    'CD': 'ДР Конго',
}

# Zones the gazetteer's hints get wrong or too coarse. The time-zone
# database keeps a zone of its own for these places; the gazetteer gives them
# the zone of their state or country. Precedence, highest first: CITY_ZONES,
# the city's own hint, AREA_ZONES, STATE_ZONES, the state's hint, the
# country's hint. A zone missing from the installed database falls back to
# the next rule.

# Key: (ISO code, English city name as the gazetteer spells it).
CITY_ZONES = {
    # Russia (the gazetteer knows only twelve of its zones, and misplaces a
    # few cities, Udachnyy among them).
    ('RU', 'Abakan'): 'Asia/Krasnoyarsk',
    ('RU', 'Adler'): 'Europe/Moscow',
    ('RU', "Anadyr'"): 'Asia/Anadyr',
    ('RU', 'Anapa'): 'Europe/Moscow',
    ('RU', "Arkhangel'sk"): 'Europe/Moscow',
    ('RU', "Astrakhan'"): 'Europe/Astrakhan',
    ('RU', 'Barnaul'): 'Asia/Barnaul',
    ('RU', 'Blagoveschensk'): 'Asia/Yakutsk',
    ('RU', 'Bratsk'): 'Asia/Irkutsk',
    ('RU', 'Bryansk'): 'Europe/Moscow',
    ('RU', 'Cheboksary'): 'Europe/Moscow',
    ('RU', 'Chelyabinsk'): 'Asia/Yekaterinburg',
    ('RU', 'Chita'): 'Asia/Chita',
    ('RU', "Chul'man"): 'Asia/Yakutsk',
    ('RU', "Engel's"): 'Europe/Saratov',
    ('RU', 'Irkutsk'): 'Asia/Irkutsk',
    ('RU', 'Izhevsk'): 'Europe/Samara',
    ('RU', 'Kaliningrad'): 'Europe/Kaliningrad',
    ('RU', "Kazan'"): 'Europe/Moscow',
    ('RU', 'Kemerovo'): 'Asia/Novokuznetsk',
    ('RU', 'Khabarovsk'): 'Asia/Vladivostok',
    ('RU', 'Khanty-Mansiysk'): 'Asia/Yekaterinburg',
    ('RU', 'Krasnodar'): 'Europe/Moscow',
    ('RU', 'Krasnoyarsk'): 'Asia/Krasnoyarsk',
    ('RU', 'Magadan'): 'Asia/Magadan',
    ('RU', "Mineral'nyye Vody"): 'Europe/Moscow',
    ('RU', 'Mirnyy'): 'Asia/Yakutsk',
    ('RU', 'Moscow'): 'Europe/Moscow',
    ('RU', 'Murmansk'): 'Europe/Moscow',
    ('RU', "Nal'chik"): 'Europe/Moscow',
    ('RU', 'Nizhnevartovsk'): 'Asia/Yekaterinburg',
    ('RU', 'Novokuznetsk'): 'Asia/Novokuznetsk',
    ('RU', 'Novosibirsk'): 'Asia/Novosibirsk',
    ('RU', 'Omsk'): 'Asia/Omsk',
    ('RU', 'Orenburg'): 'Asia/Yekaterinburg',
    ('RU', 'Penza'): 'Europe/Moscow',
    ('RU', 'Perm'): 'Asia/Yekaterinburg',
    ('RU', 'Petropavlovsk'): 'Asia/Kamchatka',
    ('RU', 'Rostov'): 'Europe/Moscow',
    ('RU', 'Rybinsk'): 'Europe/Moscow',
    ('RU', 'Saint Petersburg'): 'Europe/Moscow',
    ('RU', 'Samara'): 'Europe/Samara',
    ('RU', 'Saratov'): 'Europe/Saratov',
    ('RU', "Stavropol'"): 'Europe/Moscow',
    ('RU', 'Nizhny Novgorod'): 'Europe/Moscow',
    ('RU', 'Surgut'): 'Asia/Yekaterinburg',
    ('RU', 'Syktyvkar'): 'Europe/Moscow',
    ('RU', 'Tiksi'): 'Asia/Yakutsk',
    ('RU', 'Tomsk'): 'Asia/Tomsk',
    ('RU', 'Tyumen'): 'Asia/Yekaterinburg',
    ('RU', 'Udachnyy'): 'Asia/Yakutsk',
    ('RU', 'Ufa'): 'Asia/Yekaterinburg',
    ('RU', "Ul'yanovsk"): 'Europe/Ulyanovsk',
    ('RU', 'Ulan-Ude'): 'Asia/Irkutsk',
    ('RU', 'Velikiye Luki'): 'Europe/Moscow',
    ('RU', 'Vladivostok'): 'Asia/Vladivostok',
    ('RU', 'Volgograd'): 'Europe/Volgograd',
    ('RU', 'Voronezh'): 'Europe/Moscow',
    ('RU', 'Yakutsk'): 'Asia/Yakutsk',
    ('RU', 'Yaroslavl'): 'Europe/Moscow',
    ('RU', 'Yekaterinburg'): 'Asia/Yekaterinburg',
    ('RU', 'Yoshkar-Ola'): 'Europe/Moscow',
    ('RU', 'Yuzhno-Sakhalinsk'): 'Asia/Sakhalin',
    # Kazakhstan and Uzbekistan
    ('KZ', 'Atyrau'): 'Asia/Atyrau',
    ('KZ', 'Aqtau'): 'Asia/Aqtau',
    ('KZ', 'Oral'): 'Asia/Oral',
    ('KZ', 'Qostanay'): 'Asia/Qostanay',
    ('KZ', 'Qyzylorda'): 'Asia/Qyzylorda',
    ('UZ', 'Nukus'): 'Asia/Samarkand',
    ('UZ', 'Samarqand'): 'Asia/Samarkand',
    ('UZ', 'Termiz'): 'Asia/Samarkand',
    ('UZ', 'Urganch'): 'Asia/Samarkand',
    # United States
    ('US', 'Louisville'): 'America/Kentucky/Louisville',
    ('US', 'Iron Mountain'): 'America/Menominee',
    ('US', 'Ironwood'): 'America/Menominee',
    ('US', 'Menominee'): 'America/Menominee',
    ('US', 'Annette'): 'America/Metlakatla',
    ('US', 'Metlakatla'): 'America/Metlakatla',
    ('US', 'Yakutat'): 'America/Yakutat',
    ('US', 'Sitka'): 'America/Sitka',
    # Canada
    ('CA', 'Lloydminster'): 'America/Edmonton',
    ('CA', 'Swift Current'): 'America/Swift_Current',
    ('CA', 'Baldonnel'): 'America/Dawson_Creek',
    ('CA', 'Fort Nelson'): 'America/Fort_Nelson',
    ('CA', 'Creston'): 'America/Creston',
    ('CA', 'Cranbrook'): 'America/Edmonton',
    ('CA', 'Golden'): 'America/Edmonton',
    ('CA', 'Natal'): 'America/Edmonton',
    ('CA', 'Stephen'): 'America/Edmonton',
    ('CA', 'Trout Lake'): 'America/Winnipeg',        # Big Trout Lake, Ontario
    ('CA', 'Kenora'): 'America/Winnipeg',
    ('CA', 'Dryden'): 'America/Winnipeg',
    ('CA', 'Red Lake'): 'America/Winnipeg',
    ('CA', 'Sioux Lookout'): 'America/Winnipeg',
    ('CA', 'Central Patricia'): 'America/Winnipeg',
    ('CA', 'Blanc-Sablon'): 'America/Blanc-Sablon',
    ('CA', 'Harrington Harbour'): 'America/Blanc-Sablon',
    ('CA', 'Cap-aux-Meules'): 'America/Halifax',
    ('CA', 'Inuvik'): 'America/Inuvik',
    ('CA', 'Aklavik'): 'America/Inuvik',
    ('CA', 'Tuktoyaktuk'): 'America/Inuvik',
    ('CA', 'Tununuk'): 'America/Inuvik',
    ('CA', 'Dawson'): 'America/Dawson',
    ('CA', 'Arviat'): 'America/Rankin_Inlet',
    ('CA', 'Baker Lake'): 'America/Rankin_Inlet',
    ('CA', 'Chesterfield Inlet'): 'America/Rankin_Inlet',
    ('CA', 'Ennadai'): 'America/Rankin_Inlet',
    ('CA', 'Rankin Inlet'): 'America/Rankin_Inlet',
    ('CA', 'Repulse Bay'): 'America/Rankin_Inlet',
    ('CA', 'Coral Harbour'): 'America/Atikokan',
    ('CA', 'Resolute'): 'America/Resolute',
    ('CA', 'Cambridge Bay'): 'America/Cambridge_Bay',
    ('CA', 'Gjoa Haven'): 'America/Cambridge_Bay',
    ('CA', 'Kugaaruk'): 'America/Cambridge_Bay',
    ('CA', 'Kugluktuk'): 'America/Cambridge_Bay',
    ('CA', 'Taloyoak'): 'America/Cambridge_Bay',
    # Mexico
    ('MX', 'Ciudad Juárez'): 'America/Ciudad_Juarez',
    ('MX', 'Piedras Negras'): 'America/Matamoros',
    ('MX', 'Matamoros'): 'America/Matamoros',
    ('MX', 'Nuevo Laredo'): 'America/Matamoros',
    ('MX', 'Reynosa'): 'America/Matamoros',
    # Brazil (western Pará)
    ('BR', 'Santarém'): 'America/Santarem',
    ('BR', 'Itaituba'): 'America/Santarem',
    ('BR', 'Jacareacanga'): 'America/Santarem',
    ('BR', 'Cachimbo'): 'America/Santarem',
    # Elsewhere
    ('CL', 'Hanga Roa'): 'Pacific/Easter',
    ('CL', 'Punta Arenas'): 'America/Punta_Arenas',
    ('CL', 'Balmaceda'): 'America/Coyhaique',
    ('MX', 'Laguna Tepic'): 'America/Mazatlan',     # Tepic's airport (filed under Oaxaca)
    # Kashgar, whose GeoNames entry the atlas leaves out as another name of
    # it, keeps Xinjiang's time, as Urumqi and the other cities of Xinjiang
    ('CN', 'Kashi'): 'Asia/Urumqi',
    ('ES', 'Melilla'): 'Africa/Ceuta',
    ('PT', 'Porto Santo'): 'Atlantic/Madeira',
    ('GL', 'Ittorisseq'): 'America/Scoresbysund',
    ('KI', 'London'): 'Pacific/Kiritimati',
    ('PS', 'West Bank'): 'Asia/Hebron',
    ('PS', 'Hebron'): 'Asia/Hebron',
    ('PS', 'Al Yāmūn'): 'Asia/Hebron',
    ('PS', 'Ramallah'): 'Asia/Hebron',
    ('PS', 'Nablus'): 'Asia/Hebron',
    ('PS', 'Bethlehem'): 'Asia/Hebron',
    ('XK', 'Pristina'): 'Europe/Belgrade',     # the gazetteer says "CET"
}

# Zones by position: (ISO code, state or None, test of (lat, lon), zone).
AREA_ZONES = [
    # Indonesia: Maluku and Papua; Bali, Nusa Tenggara, Sulawesi and the
    # south and east of Borneo; the west and centre of Borneo.
    ('ID', None, lambda lat, lon: lon >= 126.5, 'Asia/Jayapura'),
    ('ID', None, lambda lat, lon: lon >= 114.5, 'Asia/Makassar'),
    ('ID', None, lambda lat, lon: lon >= 108.5 and lat > -4.5, 'Asia/Pontianak'),
    # Malaysia: Sabah and Sarawak
    ('MY', None, lambda lat, lon: lon >= 109.0, 'Asia/Kuching'),
    # Alaska: the panhandle, and the west (Bering time until 1983)
    ('US', 'Alaska', lambda lat, lon: lon > -141.0, 'America/Juneau'),
    ('US', 'Alaska', lambda lat, lon: lon <= -162.0, 'America/Nome'),
    # Labrador (the island of Newfoundland lies south of 52 degrees)
    ('CA', 'Newfoundland and Labrador', lambda lat, lon: lat > 52.5,
     'America/Goose_Bay'),
]

# Zones of whole states whose cities carry no hint of their own.
STATE_ZONES = {
    ('US', 'Indiana'): 'America/Indiana/Indianapolis',
    ('US', 'Michigan'): 'America/Detroit',
    ('CA', 'Yukon Territory'): 'America/Whitehorse',
    ('CA', 'Nunavut'): 'America/Iqaluit',
    ('MX', 'Chihuahua'): 'America/Chihuahua',
    ('MX', 'Sonora'): 'America/Hermosillo',
    ('MX', 'Quintana Roo'): 'America/Cancun',
    ('MX', 'Yucatán'): 'America/Merida',
    ('MX', 'Campeche'): 'America/Merida',
    ('MX', 'Nuevo León'): 'America/Monterrey',
    ('MX', 'Coahuila'): 'America/Monterrey',
    ('MX', 'Tamaulipas'): 'America/Monterrey',
    ('MX', 'Durango'): 'America/Monterrey',
    ('BR', 'Acre'): 'America/Rio_Branco',
    ('BR', 'Amapá'): 'America/Belem',
    ('BR', 'Amazonas'): 'America/Manaus',
    ('BR', 'Bahia'): 'America/Bahia',
    ('BR', 'Goiás'): 'America/Sao_Paulo',
    ('BR', 'Maranhão'): 'America/Fortaleza',
    ('BR', 'Mato Grosso'): 'America/Cuiaba',
    ('BR', 'Minas Gerais'): 'America/Sao_Paulo',
    ('BR', 'Paraná'): 'America/Sao_Paulo',
    ('BR', 'Paraíba'): 'America/Fortaleza',
    ('BR', 'Pará'): 'America/Belem',
    ('BR', 'Pernambuco'): 'America/Recife',
    ('BR', 'Piauí'): 'America/Fortaleza',
    ('BR', 'Rio Grande do Norte'): 'America/Fortaleza',
    ('BR', 'Rio Grande do Sul'): 'America/Sao_Paulo',
    ('BR', 'Rio de Janeiro'): 'America/Sao_Paulo',
    ('BR', 'São Paulo'): 'America/Sao_Paulo',
    ('BR', 'Tocantis'): 'America/Araguaina',
}

# Russian names of the main places of zones, where the gazetteer has no city
# of the zone's name.
ZONE_NAMES = {
    # a zone named after a city of another country: by the country's own city
    ('VN', 'Asia/Bangkok'): 'Ханой',
    ('UZ', 'Asia/Bishkek'): 'Кувасай',     # the Uzbek town GeoNames puts on Bishkek's time
    'America/Argentina/Jujuy': 'Жужуй',
    'Asia/Sakhalin': 'Сахалин',
    'Asia/Kamchatka': 'Камчатка',
    'Asia/Aqtobe': 'Актобе',
    'Asia/Aqtau': 'Актау',
    'Asia/Atyrau': 'Атырау',
    'Asia/Oral': 'Уральск',
    'Asia/Qostanay': 'Костанай',
    'Asia/Qyzylorda': 'Кызылорда',
    'Asia/Samarkand': 'Самарканд',
    'Asia/Pontianak': 'Понтианак',
    'Asia/Jayapura': 'Джаяпура',
    'Asia/Kuching': 'Кучинг',
    'Atlantic/Canary': 'Канарские острова',
    'Atlantic/Madeira': 'Мадейра',
    'Atlantic/Azores': 'Азорские острова',
    'Africa/Ceuta': 'Сеута и Мелилья',
    'America/Godthab': 'Нуук',
    'America/Nuuk': 'Нуук',
    'America/Thule': 'Туле',
    'America/Scoresbysund': 'Скорсбисунн',
    'America/St_Johns': 'Сент-Джонс',
    'America/Noronha': 'Норонья',
    'America/Atikokan': 'Атикокан',
    'America/Dawson_Creek': 'Досон-Крик',
    'America/Santarem': 'Сантарен',
    'America/Coyhaique': 'Койайке',
    'America/Punta_Arenas': 'Пунта-Аренас',
    'Pacific/Easter': 'остров Пасхи',
    'Pacific/Kiritimati': 'острова Лайн',
    'Pacific/Tarawa': 'Тарава',
    'Europe/Kiev': 'Киев',
    'Europe/Kyiv': 'Киев',
    'Europe/Zaporozhye': 'Запорожье',
    'Europe/Uzhgorod': 'Ужгород',
    'America/Argentina/Catamarca': 'Катамарка',
    'America/Bahia': 'Баия',
    'America/Eirunepe': 'Эйрунепе',
    'Asia/Ho_Chi_Minh': 'Хо-Ши-Мин-Сити',
}


# ---------------------------------------------------------------- text

_LATIN_TO_CYRILLIC = dict(zip('AaBCcEeHKMOoPpTXxy', 'АаВСсЕеНКМОоРрТХху'))
_LATIN_EXTRA = {'ß': 'ss', 'æ': 'ae', 'Æ': 'AE', 'ø': 'o', 'Ø': 'O', 'đ': 'd',
                'Đ': 'D', 'ł': 'l', 'Ł': 'L', 'ı': 'i', 'œ': 'oe', 'Œ': 'OE',
                'þ': 'th', 'ð': 'd', 'ʻ': "'", 'ʼ': "'", '′': "'", '‐': '-',
                '‑': '-', '‒': '-', '−': '-'}


def _is_cyrillic(ch):
    return 'CYRILLIC' in unicodedata.name(ch, '')


def _is_latin(ch):
    return 'LATIN' in unicodedata.name(ch, '')


def fix_mixed_script(text):
    """A word of Cyrillic letters with stray Latin ones (typing slips in the
    catalogue such as a Latin "M"): Latin look-alikes become Cyrillic,
    other Latin letters are dropped."""
    words = text.split(' ')
    out = []
    for word in words:
        if any(_is_cyrillic(c) for c in word) and any(_is_latin(c) for c in word):
            word = ''.join(_LATIN_TO_CYRILLIC.get(c, '' if _is_latin(c) else c)
                           for c in word)
        out.append(word)
    return ' '.join(out)


def to_cp1251(text):
    """Text as CP1251 bytes: characters the code page lacks lose their
    accents or are spelt with plain letters; what remains unencodable is
    dropped."""
    out = bytearray()
    for ch in unicodedata.normalize('NFC', text):
        try:
            out += ch.encode('cp1251')
            continue
        except UnicodeEncodeError:
            pass
        if ch in _LATIN_EXTRA:
            out += _LATIN_EXTRA[ch].encode('cp1251')
            continue
        for part in unicodedata.normalize('NFKD', ch):
            if unicodedata.combining(part):
                continue
            try:
                out += part.encode('cp1251')
            except UnicodeEncodeError:
                pass
    return bytes(out)


def fit(data, width):
    """Bytes cut or padded with blanks to the width."""
    return data[:width].ljust(width, b' ')


def clean_name(text):
    text = ' '.join(text.split())
    return fix_mixed_script(text)


# ---------------------------------------------------------------- numbers

def format_offset(hours):
    """An offset in hours as a 4-character field read as a decimal number:
    " 3.0", "-5.0", " 5.5", "5.75", "-3.5", "10.0", " -10". An offset that
    four characters cannot hold exactly gets the closest text that fits."""
    texts = ['%.1f' % hours, '%.2f' % hours,
             '%d' % math.floor(hours), '%d' % math.ceil(hours)]
    candidates = []
    for preference, text in enumerate(texts):
        if text.startswith('-') and float(text) == 0:
            text = text[1:]
        if len(text) <= 4:
            # closest first; on a tie one decimal, then nearer to zero
            candidates.append((round(abs(float(text) - hours), 9), preference > 0,
                               abs(float(text)), text))
    return min(candidates)[3].rjust(4)


def degrees_minutes(value, limit):
    """Signed degree text and two-digit minutes of a decimal angle, rounded
    to the minute and kept below the limit (89°59' or 179°59'): a pole or
    the 180th meridian is written a minute short of it. An angle beyond the
    limit's next degree cannot be and raises ValueError."""
    if abs(value) > limit + 1:
        raise ValueError('%s is beyond %d degrees' % (value, limit + 1))
    negative = value < 0
    total = round(abs(value) * 60)
    total = min(total, limit * 60 + 59)
    deg, minute = divmod(total, 60)
    deg_text = ('-%d' % deg) if negative and total > 0 else '%d' % deg
    return deg_text, '%02d' % minute


def city_line(name_bytes, lat, lon):
    lat_deg, lat_min = degrees_minutes(lat, 89)
    lon_deg, lon_min = degrees_minutes(lon, 179)
    tail = (' ' + lat_deg.rjust(3) + ' ' + lat_min + lon_deg.rjust(5) + ' ' +
            lon_min)
    return b' ' + fit(name_bytes, NAME_WIDTH) + tail.encode('ascii')


def later_group(day, hours):
    """One later period of a header: a blank, "DD.MM.YYYY", the offset in
    four characters."""
    return ' %02d.%02d.%04d%s' % (day.day, day.month, day.year, format_offset(hours))


def header_line(name_bytes, offsets, later=()):
    """A country header; one longer than LONGEST_HEADER characters stops the
    tool."""
    fields = ''.join(format_offset(h) for h in offsets)
    fields += ''.join(later_group(day, hours) for day, hours in later)
    line = b'*' + fit(name_bytes, NAME_WIDTH) + b'  ' + fields.encode('ascii')
    if len(line) > LONGEST_HEADER:
        raise SystemExit('a header longer than %d characters (%d): %s' % (
            LONGEST_HEADER, len(line), line.decode('cp1251')))
    return line


# ---------------------------------------------------------------- zones

_zone_cache = {}
_offset_cache = {}


def _clock(zone, day):
    """(UTC offset, summer-time part, abbreviation) at local noon of the day,
    in hours."""
    key = (zone, day)
    if key not in _offset_cache:
        if zone not in _zone_cache:
            _zone_cache[zone] = ZoneInfo(zone)
        moment = datetime.datetime(day.year, day.month, day.day, 12,
                                   tzinfo=_zone_cache[zone])
        dst = moment.dst() or datetime.timedelta(0)
        _offset_cache[key] = (moment.utcoffset().total_seconds() / 3600.0,
                              dst.total_seconds() / 3600.0, moment.tzname())
    return _offset_cache[key]


def standard_offset(zone, day):
    """Standard offset (hours, summer time excluded) of the zone at local
    noon of the day; None where the database marks the place as not yet
    inhabited ("-00")."""
    offset, dst, name = _clock(zone, day)
    if name == '-00':
        return None
    return offset - dst


def winter_clock(zone, start, end):
    """Where the database writes a summer time of negative length (Ireland
    since 1971: legal standard time is the summer clock, GMT counts as a
    negative summer time), the clock of those winter days within half a year
    of [start, end), which is the offset a user enters beside a summer-time
    flag; None elsewhere."""
    found = {}
    day = start - datetime.timedelta(days=190)
    while day < end + datetime.timedelta(days=190):
        offset, dst, _ = _clock(zone, day)
        if dst < 0:
            found[offset] = found.get(offset, 0) + 1
        day += datetime.timedelta(days=15)
    if not found:
        return None
    return max(sorted(found), key=lambda v: found[v])


def first_inhabited_offset(zone, day):
    """The first standard offset from the day on that is not "-00"."""
    step = datetime.timedelta(days=30)
    while day.year < 2100:
        value = standard_offset(zone, day)
        if value is not None:
            return value
        day += step
    return 0.0


def prevailing_offset(zone, start, end):
    """The standard offset in force for the greater part of [start, end);
    on a tie the earlier one. Days marked "-00" do not count; a window of
    such days only takes the zone's first offset after it."""
    winter = winter_clock(zone, start, end)
    if winter is not None:
        return winter
    counts = {}
    order = []
    day = start
    one = datetime.timedelta(days=1)
    while day < end:
        value = standard_offset(zone, day)
        if value is not None:
            if value not in counts:
                counts[value] = 0
                order.append(value)
            counts[value] += 1
        day += one
    if not order:
        return first_inhabited_offset(zone, end)
    return max(order, key=lambda v: counts[v])


FIRST_DAYS = datetime.timedelta(days=30)


def _windows(limits, first_start=None):
    """Sampling windows of the periods: the first 30 days of each period (the
    whole period when shorter); an open first period is sampled over
    [first_start, first limit)."""
    windows = []
    if first_start is not None:
        windows.append((first_start, limits[0]))
    for i, start in enumerate(limits):
        end = start + FIRST_DAYS
        if i + 1 < len(limits):
            end = min(end, limits[i + 1])
        windows.append((start, end))
    return windows


REGION_WINDOWS = _windows(REGION_LIMITS, REGION_FIRST_START)
RUSSIA_WINDOWS = _windows(RUSSIA_LIMITS)


_fields_cache = {}


def zone_fields(zone, russian):
    """F1..F11 (F1..F7 for the Russian atlas) of a zone, in hours."""
    key = (zone, russian)
    if key not in _fields_cache:
        windows = RUSSIA_WINDOWS if russian else REGION_WINDOWS
        _fields_cache[key] = tuple(prevailing_offset(zone, a, b) for a, b in windows)
    return _fields_cache[key]


# Dated periods: after the zone fields a header holds a period, its first
# day and its offset, wherever the offset that the fields and the periods
# before it give a day differs from the offset a user enters that day. The
# days looked at run from the first day a field stands for (1924-05-01; in
# the Russian atlas 1991-03-31) to GROUPS_END; a change that the database
# undoes within SHORTEST_PERIOD days is not a period.
GROUPS_END = D(2038, 1, 1)
SHORTEST_PERIOD = 30
# The clock of a zone is sampled every SAMPLE_STEP days and looked at day by
# day between two samples that differ: no zone of the database changes its
# clock and changes it back within SAMPLE_STEP days (every zone looked at day
# by day from 1923 to 2039 gives the same runs).
SAMPLE_STEP = 7
LONGEST_HEADER = 300


def first_group_day(russian):
    """The first day a dated period may begin on."""
    return RUSSIA_LIMITS[0] if russian else REGION_FIRST_START


_clock_runs_cache = {}


def _clock_runs(zone, first, last):
    """The clock at local noon of the days [first, last) as runs
    (first ordinal, end ordinal, clock), the clock being (UTC offset,
    summer-time part, local mean time or not) in hours, or None for days
    marked "-00"."""
    key = (zone, first, last)
    if key in _clock_runs_cache:
        return _clock_runs_cache[key]
    if zone not in _zone_cache:
        _zone_cache[zone] = ZoneInfo(zone)
    tz = _zone_cache[zone]
    start = first.toordinal()

    def clock(ordinal):
        day = D.fromordinal(ordinal)
        moment = datetime.datetime(day.year, day.month, day.day, 12, tzinfo=tz)
        name = moment.tzname()
        if name == '-00':
            return None
        dst = moment.dst() or datetime.timedelta(0)
        return (moment.utcoffset().total_seconds() / 3600.0, dst.total_seconds() / 3600.0,
                name == 'LMT')

    end = last.toordinal()
    runs = []
    run_start, current = start, clock(start)
    sample = start
    while sample < end - 1:
        following = min(sample + SAMPLE_STEP, end - 1)
        value = clock(following)
        if value != current:
            for ordinal in range(sample + 1, following + 1):
                day_value = value if ordinal == following else clock(ordinal)
                if day_value != current:
                    runs.append((run_start, ordinal, current))
                    run_start, current = ordinal, day_value
        sample = following
    runs.append((run_start, end, current))
    _clock_runs_cache[key] = runs
    return runs


_user_runs_cache = {}


def user_offset_runs(zone, first, last):
    """The offset a user enters beside the summer-time flag over the days
    [first, last), as runs (first ordinal, end ordinal, offset, local mean
    time or not); the offset is None for days marked "-00":
      - a day with summer time: the clock less the summer time, where a day
        without summer time before or after shows that offset; otherwise the
        clock of the days without summer time around it (the database's
        summer time of two hours where a zone changed its standard offset
        and its summer clock stayed, as Inuvik's);
      - a day with a negative summer time: the clock less an hour where a
        day without summer time before or after shows it (a summer time of
        an hour whose size the database's reader takes from the zone's
        offset before it: the German summer time of 1941-42 in the occupied
        USSR); otherwise its clock (a winter time below the legal standard
        time: Ireland's winter since 1971, Namibia's);
      - a day without summer time: its clock, except the days between two
        such winter times below it (Ireland's summers), which take the
        winter clock."""
    key = (zone, first, last)
    if key in _user_runs_cache:
        return _user_runs_cache[key]
    margin = datetime.timedelta(days=400)
    clock = _clock_runs(zone, first - margin, last + margin)
    before = []                     # clock of the last earlier run without summer time
    seen = None
    for _, _, value in clock:
        before.append(seen)
        if value is not None and value[1] == 0:
            seen = value[0]
    after = [None] * len(clock)     # clock of the next later run without summer time
    seen = None
    for i in range(len(clock) - 1, -1, -1):
        after[i] = seen
        if clock[i][2] is not None and clock[i][2][1] == 0:
            seen = clock[i][2][0]
    values = [None] * len(clock)
    winter = [None] * len(clock)    # the standard offset of a winter time below it
    for i, (_, _, value) in enumerate(clock):
        if value is None:
            continue
        offset, dst, _ = value
        neighbours = [v for v in (after[i], before[i]) if v is not None]
        if dst < 0:
            if offset - 1 in neighbours:
                values[i] = offset - 1
            else:
                values[i] = offset
                winter[i] = offset - dst
        elif dst > 0:
            standard = offset - dst
            if standard in neighbours or not neighbours:
                values[i] = standard
            else:
                values[i] = before[i] if before[i] is not None else after[i]
        else:
            values[i] = offset
    inhabited = [i for i, (_, _, value) in enumerate(clock) if value is not None]
    for k in range(1, len(inhabited) - 1):
        i, earlier, later = inhabited[k], inhabited[k - 1], inhabited[k + 1]
        offset, dst, _ = clock[i][2]
        if dst == 0 and winter[earlier] == offset and winter[later] == offset:
            values[i] = values[later]
    low, high = first.toordinal(), last.toordinal()
    runs = []
    for (start, end, value), user in zip(clock, values):
        start, end = max(start, low), min(end, high)
        if start >= end:
            continue
        lmt = value is not None and value[2]
        if runs and runs[-1][2:] == (user, lmt):
            runs[-1] = (runs[-1][0], end, user, lmt)
        else:
            runs.append((start, end, user, lmt))
    _user_runs_cache[key] = runs
    return runs


def user_offsets(zone, first, last):
    """The offset a user enters (user_offset_runs) for each day of
    [first, last), None for days marked "-00"."""
    values = []
    for start, end, value, _ in user_offset_runs(zone, first, last):
        values += [value] * (end - start)
    return values


# Days on which the fields give another offset than the one a user enters
# and no dated period is written, reviewed: the reason for each kind.
LOCAL_MEAN_TIME = 'local mean time'
DECREE_DAYS = 'decree time'
UNINHABITED = 'uninhabited'
SHORT_CHANGE = 'short change'
LEFT_TO_FIELDS = {
    LOCAL_MEAN_TIME: "the days before the zone's first standard offset: the place kept the "
                     "local mean time of its own longitude, which no zone field or period "
                     "stands for; the field holds the offset of the greater part of its days",
    DECREE_DAYS: "16-20 June 1930: the fields of decree time begin on 16 June, as the place "
                 "window's periods do, while the database moves the clocks on 21 June",
    UNINHABITED: 'days the database marks "-00": no one lived there',
    SHORT_CHANGE: 'a change shorter than SHORTEST_PERIOD days, reviewed in SHORT_CHANGES',
}
DECREE_FIRST, DECREE_END = D(1930, 6, 16), D(1930, 6, 21)
# Changes shorter than SHORTEST_PERIOD days, left to the fields: (zone, first
# day, last day) and why.
SHORT_CHANGES = {
    ('America/Cambridge_Bay', D(2000, 10, 29), D(2000, 11, 4)):
        'one week of Eastern time: Nunavut moved to it in the autumn of 2000 and the '
        'town went back to Central time on 5 November',
    ('America/Argentina/Catamarca', D(2004, 6, 1), D(2004, 6, 19)):
        'the province kept -4 from 1 to 19 June 2004 and went back to the national -3',
    ('America/Argentina/La_Rioja', D(2004, 6, 1), D(2004, 6, 19)):
        'the province kept -4 from 1 to 19 June 2004 and went back to the national -3',
    ('America/Argentina/Rio_Gallegos', D(2004, 6, 1), D(2004, 6, 19)):
        'Santa Cruz kept -4 from 1 to 19 June 2004 and went back to the national -3',
    ('America/Argentina/Ushuaia', D(2004, 5, 30), D(2004, 6, 19)):
        'Tierra del Fuego kept -4 from 30 May to 19 June 2004 and went back to the '
        'national -3',
    ('America/Argentina/Tucuman', D(2004, 6, 1), D(2004, 6, 12)):
        'Tucumán kept -4 from 1 to 12 June 2004 and went back to the national -3',
}


def _field_limits(russian):
    """(first day as an ordinal or None for an open period, field index) of
    the periods in order."""
    if russian:
        return [(day.toordinal(), i) for i, day in enumerate(RUSSIA_LIMITS)]
    return [(None, 0)] + [(day.toordinal(), i + 1) for i, day in enumerate(REGION_LIMITS)]


def fields_left(zone, russian):
    """The days of [first_group_day, GROUPS_END) the fields are left to give
    for the zone whatever the offset a user enters: runs (first ordinal, end
    ordinal, key of LEFT_TO_FIELDS)."""
    first = first_group_day(russian)
    runs = user_offset_runs(zone, first, GROUPS_END)
    left = []
    for start, end, value, lmt in runs:
        if value is None:
            left.append((start, end, UNINHABITED))
        elif lmt:
            left.append((start, end, LOCAL_MEAN_TIME))
    for (name, start, last), _ in SHORT_CHANGES.items():
        if name == zone and start >= first:
            left.append((start.toordinal(), last.toordinal() + 1, SHORT_CHANGE))
    if first <= DECREE_FIRST:
        # Only where the zone moved its clock on the day the database gives.
        before = user_offsets(zone, DECREE_END - datetime.timedelta(days=1), DECREE_END)
        on = user_offsets(zone, DECREE_END, DECREE_END + datetime.timedelta(days=1))
        if before != on:
            left.append((DECREE_FIRST.toordinal(), DECREE_END.toordinal(), DECREE_DAYS))
    return sorted(left)


_later_cache = {}


def later_periods(zone, russian):
    """The dated periods of a zone's header: ((first day, offset), ...) in
    order, one wherever the offset that the fields and the periods before
    give a day differs from the one a user enters (user_offset_runs), for a
    change that lasts at least SHORTEST_PERIOD days; the days of fields_left
    aside. A shorter change that SHORT_CHANGES does not list stops the tool
    with the zone named."""
    key = (zone, russian)
    if key in _later_cache:
        return _later_cache[key]
    fields = zone_fields(zone, russian)
    first, end = first_group_day(russian).toordinal(), GROUPS_END.toordinal()
    lead = datetime.timedelta(days=SHORTEST_PERIOD)
    runs = user_offset_runs(zone, first_group_day(russian) - lead, GROUPS_END + lead)
    # Stretches of one offset, days marked "-00" within them counted: how
    # long a change lasts.
    stretch = []
    i = 0
    while i < len(runs):
        j = i
        value = runs[i][2]
        while j + 1 < len(runs) and (runs[j + 1][2] is None or value is None or
                                     runs[j + 1][2] == value):
            j += 1
            if value is None:
                value = runs[j][2]
        stretch += [(runs[i][0], runs[j][1])] * (j - i + 1)
        i = j + 1
    left = fields_left(zone, russian)
    limits = _field_limits(russian)
    cuts = {first, end}
    cuts.update(start for start, _, _, _ in runs)
    cuts.update(day for day, _ in limits if day is not None)
    for start, stop, _ in left:
        cuts.update((start, stop))
    cuts = sorted(c for c in cuts if first <= c <= end)
    periods = []
    short = []
    r = 0
    for start, stop in zip(cuts, cuts[1:]):
        while runs[r][1] <= start:
            r += 1
        value = runs[r][2]
        if value is None or any(a <= start < b for a, b, _ in left):
            continue
        limit, field = max((l for l in limits if l[0] is None or l[0] <= start),
                           key=lambda l: -1 if l[0] is None else l[0])
        given = fields[field]
        if periods and (limit is None or periods[-1][0] >= limit):
            given = periods[-1][1]
        if format_offset(value) == format_offset(given):
            continue
        a, b = stretch[r]
        if b - a >= SHORTEST_PERIOD or b >= end + SHORTEST_PERIOD:
            periods.append((start, value))
        else:
            short.append('%s %s..%s: %s instead of %s' % (
                zone, D.fromordinal(start), D.fromordinal(stop - 1),
                format_offset(value).strip(), format_offset(given).strip()))
    if short:
        raise SystemExit('changes shorter than %d days the fields do not give; review them '
                         'in SHORT_CHANGES:\n  %s' % (SHORTEST_PERIOD, '\n  '.join(short)))
    _later_cache[key] = tuple((D.fromordinal(day), value) for day, value in periods)
    return _later_cache[key]


# ---------------------------------------------------------------- gazetteer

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


def find_catalogue():
    found = sorted(glob.glob(CATALOGUE_PATTERN))
    return found[0] if found else None


class Translator:
    def __init__(self, path):
        self.catalogue = {}
        if path:
            with open(path, 'rb') as f:
                self.catalogue = gettext.GNUTranslations(f)._catalog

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
            found = RUSSIAN_NAMES.get(text, text)
        return clean_name(found)


def _name_element(element):
    found = element.find('_name')
    return found if found is not None else element.find('name')


def read_gazetteer(locations, translate, only=None):
    root = ET.parse(locations).getroot()
    countries = []
    for region in root.findall('region'):
        region_name = _name_element(region).text
        for node in region.findall('country'):
            iso = node.findtext('iso-code')
            if only and iso not in only:
                continue
            name = _name_element(node)
            zones = [z.get('id') for z in node.find('timezones')]
            country = Country(iso, name.text, translate(name), region_name, zones)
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
                    city.name_ru = CITY_NAMES.get((iso, city.name_en)) or translate(name)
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


_available_zones = None


def _known(zone):
    global _available_zones
    if _available_zones is None:
        _available_zones = zoneinfo.available_timezones()
    return zone is not None and zone in _available_zones


def city_zone(iso, state_en, city, city_hint, state_hint, country_hint, city_table=True):
    """The zone of a city by the precedence told above CITY_ZONES; without
    the city table for a city it does not name (a namesake of one of its
    cities)."""
    candidates = [CITY_ZONES.get((iso, city.name_en)) if city_table else None, city_hint]
    for area_iso, area_state, test, zone in AREA_ZONES:
        if area_iso == iso and area_state in (None, state_en) and test(city.lat, city.lon):
            candidates.append(zone)
            break
    candidates += [STATE_ZONES.get((iso, state_en)), state_hint, country_hint]
    for zone in candidates:
        if _known(zone):
            return zone
    raise ValueError('no time zone for %s (%s)' % (city.name_en, iso))


# ---------------------------------------------------------------- GeoNames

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


EARTH_RADIUS_KM = 6371.0


def distance_km(a, b):
    """Great-circle distance between two cities' points."""
    lat1, lat2 = math.radians(a.lat), math.radians(b.lat)
    dlat = lat2 - lat1
    dlon = math.radians(b.lon - a.lon)
    h = math.sin(dlat / 2) ** 2 + math.cos(lat1) * math.cos(lat2) * math.sin(dlon / 2) ** 2
    return 2 * EARTH_RADIUS_KM * math.asin(min(1.0, math.sqrt(h)))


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


# ---------------------------------------------------------------- both sources

# A city takes its GeoNames namesake's point when that lies more than
# CLOSE_KM and less than FAR_KM away; a namesake FAR_KM or more away is
# another place or a wrong point, and the city must be in REVIEWED.
CLOSE_KM = 5.0
FAR_KM = 50.0
# GeoNames cities added to the atlases: all of the CIS atlas's countries (and
# Russia) from ADD_SNG_POPULATION people, elsewhere from ADD_POPULATION, every
# one of a country the gazetteer gives no city.
ADD_SNG_POPULATION = 15000
ADD_POPULATION = 100000

# A reviewed city takes its GeoNames namesake's point.
GEONAMES_POINT = 'GeoNames'
# What the GeoNames namesake of a reviewed city is:
SAME_PLACE = 'same place'           # the same city at a wrong point: not added
OTHER_PLACE = 'other place'         # another city: added by the usual rules
ADDED_PLACE = 'added'               # another city, added whatever its size

Review = collections.namedtuple('Review', 'reason point name namesake',
                                defaults=(None, None, SAME_PLACE))

# Cities whose GeoNames namesake lies FAR_KM or more away, reviewed one by
# one: the point to use (GEONAMES_POINT or (lat, lon)) or None to keep the
# gazetteer's, the Russian name to list it under where the name alone would
# mislead, and what the namesake is. Key: (ISO code, English name as the
# gazetteer spells it).
REVIEWED = {
    ('BR', 'São Bernardo do Campo'): Review(
        'the gazetteer gives the longitude -565.46', GEONAMES_POINT),
    ('BR', 'Ipatinga'): Review(
        "the gazetteer's point lies 61 km north of the town", GEONAMES_POINT),
    ('BR', 'São José'): Review(
        "the town beside Florianópolis; GeoNames' point of it lies 87 km inland"),
    ('PT', 'Castelo Branco'): Review(
        'the village on Faial (Azores); the district capital on the mainland is added',
        name='Кастело-Бранко (Фаял)', namesake=ADDED_PLACE),
    ('JP', 'Matsubara'): Review(
        'the place on Miyako island; Matsubara of Osaka is added',
        name='Мацубара (Мияко)', namesake=ADDED_PLACE),
    ('JP', 'Ashiya'): Review(
        'the town near Fukuoka; Ashiya of Hyogo is added',
        name='Ашия (Фукуока)', namesake=ADDED_PLACE),
    ('ID', 'Banjar'): Review(
        'Banjar of West Java at the Central Java border; the GeoNames namesake is '
        'another town of West Java', namesake=OTHER_PLACE),
    ('VE', 'Santa Bárbara'): Review(
        'Santa Bárbara del Zulia; the GeoNames namesake is the town in Barinas',
        namesake=OTHER_PLACE),
    ('US', 'Kailua'): Review(
        'Kailua-Kona on the island of Hawaii; the GeoNames namesake is Kailua on Oahu',
        namesake=OTHER_PLACE),
}


# GeoNames cities reviewed one by one before they are added, where two cities
# of one name would stand under one header (two entries of one name in one
# state, or a GeoNames city and an atlas city of one name and state): the
# reason and the name to list the city under, or no name for an entry that
# is no place of its own (a town listed twice, once at a wrong point), which
# is not added. Key: (ISO code, English name as GeoNames spells it, latitude
# and longitude rounded to two decimals).
AddedReview = collections.namedtuple('AddedReview', 'reason name', defaults=(None,))

REVIEWED_ADDED = {
    ('RU', 'Lesnoy', 57.62, 63.08): AddedReview(
        "the closed town's population (55,100) at a point 223 km east of it, where no town "
        "of that name stands; the town is GeoNames' other Lesnoy of Sverdlovsk, at 58.64 59.80"),
    ('RU', "Rossosh'", 51.12, 38.51): AddedReview(
        "the town's population (64,323) at a point 127 km north-west of it, where no town of "
        "that name stands; the town is GeoNames' Rossoh' of Voronezh, at 50.20 39.57"),
    ('CN', 'Changzhi', 35.21, 111.74): AddedReview(
        "a city's population (699,514) at a point in Yuanqu county of Yuncheng, where no city "
        "of that name stands; Changzhi is GeoNames' other entry, 164 km north-east"),
    ('CN', 'Tongshan', 34.18, 117.16): AddedReview(
        "Tongshan district of Xuzhou (its old name, which GeoNames' Russian names give as "
        "Xuzhou), 12 km from the city's centre", name='Туншань (Сюйчжоу)'),
    ('CN', 'Jinzhou', 39.1, 121.72): AddedReview(
        'Jinzhou district of Dalian, 229 km from Jinzhou city', name='Цзиньчжоу (Далянь)'),
    ('CN', 'Shizuishan', 39.23, 106.77): AddedReview(
        "Huinong district, the old town of Shizuishan, 43 km from the city's seat at Dawukou",
        name='Shizuishan (Huinong)'),
    ('PK', 'Bahawalpur', 30.0, 73.25): AddedReview(
        "Bahawalnagar city (29°59' N 73°15' E), which GeoNames lists under Bahawalpur's name, "
        "216 km from Bahawalpur", name='Бахавалнагар'),
    ('PK', 'Bahawalnagar', 30.55, 73.39): AddedReview(
        "Bahawalnagar's population at a point 63 km north-east of the city, where no city of "
        "that name stands; the city is GeoNames' second Bahawalpur"),
}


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

NEIGHBOURS = {
    ('CN', 'Amoy'): Neighbour(LEFT_OUT, 'another name of Xiamen'),
    ('HK', 'Kowloon'): Neighbour(LEFT_OUT, 'a district of Hong Kong'),
    ('GN', 'Camayenne'): Neighbour(LEFT_OUT, 'a district of Conakry'),
    ('BO', 'Santa Cruz de la Sierra'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Santa Cruz'),
    ('MY', 'Kota Bharu'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Kota Baharu'),
    ('MX', 'Puebla City'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Puebla'),
    ('DO', 'Santiago de los Caballeros'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Santiago'),
    ('UA', 'Dnipro'): Neighbour(LEFT_OUT, "the city or a part of it that the atlas lists as Dnipropetrovs'k"),
    ('SA', 'Sulţānah'): Neighbour(LEFT_OUT, 'a district of Medina'),
    ('MA', 'Salé'): Neighbour(ADDED, 'a city of its own beside Rabat'),
    ('MX', 'Chihuahua City'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Chihuahua'),
    ('TR', 'Çankaya'): Neighbour(LEFT_OUT, 'a district of Ankara'),
    ('IR', 'Pasragad Branch'): Neighbour(LEFT_OUT, 'a district of Hamadan'),
    ('SA', 'Dammam'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Ad Dammam'),
    ('IN', 'Bhubaneswar'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Bhubaneshwar'),
    ('DE', 'Frankfurt am Main'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Frankfurt'),
    ('KR', 'Cheongju-si'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Cheongju'),
    ('TR', 'Skutari'): Neighbour(LEFT_OUT, 'a district of Istanbul'),
    ('IR', 'Urmia'): Neighbour(LEFT_OUT, 'another name of Orumiyeh'),
    ('TR', 'Bahçelievler'): Neighbour(LEFT_OUT, 'a district of Bağcılar'),
    ('ID', 'Surakarta'): Neighbour(ADDED, 'a city of its own beside Banjarsari'),
    ('IR', 'Zahedan'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Zahedan-e (Yek)'),
    ('YE', 'Aden'): Neighbour(LEFT_OUT, "the city the atlas lists as 'Adan, spelt otherwise"),
    ('EG', 'Port Said'): Neighbour(ADDED, 'a city of its own beside Al Qabuti'),
    ('MX', 'Tuxtla Gutiérrez'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Tuxtla'),
    ('MX', 'Cuauhtémoc'): Neighbour(LEFT_OUT, 'a district of Mexico City'),
    ('SA', "Ta'if"): Neighbour(LEFT_OUT, "the city or a part of it that the atlas lists as At Ta'if"),
    ('TR', 'Esenler'): Neighbour(LEFT_OUT, 'a district of Bağcılar'),
    ('IN', 'Ulhasnagar'): Neighbour(ADDED, 'a city of its own beside Kalyān'),
    ('IR', 'Āzādshahr'): Neighbour(LEFT_OUT, 'a district of Hamadan'),
    ('CN', 'Kashgar'): Neighbour(LEFT_OUT, 'another name of Kashi'),
    ('CN', 'Zhucheng'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Zhu Cheng City'),
    ('TR', 'Karabağlar'): Neighbour(LEFT_OUT, 'a district of Izmir'),
    ('PH', 'Mandaluyong City'): Neighbour(ADDED, 'a city of its own beside Pasig'),
    ('PH', 'Pasay'): Neighbour(ADDED, 'a city of its own beside Pildira'),
    ('HT', 'Delmas 73'): Neighbour(LEFT_OUT, 'a district of Port-au-Prince'),
    ('TR', 'Ataşehir'): Neighbour(LEFT_OUT, 'a district of Umraniye'),
    ('BR', 'Carapicuíba'): Neighbour(ADDED, 'a city of its own beside Osasco'),
    ('PH', 'Bacoor'): Neighbour(ADDED, 'a city of its own beside Las Piñas'),
    ('MX', 'Benito Juarez'): Neighbour(LEFT_OUT, 'a district of Mexico City'),
    ('JP', 'Takatsuki'): Neighbour(ADDED, 'a city of its own beside Hirakata'),
    ('JP', 'Suita'): Neighbour(ADDED, 'a city of its own beside Toyonaka'),
    ('JP', 'Wakayama'): Neighbour(ADDED, 'a city of its own beside Minato'),
    ('KZ', 'Nur-Sultan'): Neighbour(LEFT_OUT, 'another name of Astana'),
    ('BD', 'Tongi'): Neighbour(ADDED, 'a city of its own beside Solpur'),
    ('IN', 'Kāmārhāti'): Neighbour(ADDED, 'a city of its own beside Pānihāti'),
    ('MX', 'Tepic'): Neighbour(ADDED, 'a city of its own beside Laguna Tepic'),
    ('PH', 'Mandaue City'): Neighbour(ADDED, 'a city of its own beside Lapu-Lapu City'),
    ('SV', 'Soyapango'): Neighbour(ADDED, 'a city of its own beside Ilopango'),
    ('GB', 'Birkenhead'): Neighbour(ADDED, 'a city of its own beside Liverpool'),
    ('GB', 'Islington'): Neighbour(LEFT_OUT, 'a district of London'),
    ('DE', 'Mannheim'): Neighbour(ADDED, 'a city of its own beside Neuostheim'),
    ('ZA', 'Brakpan'): Neighbour(ADDED, 'a city of its own beside Springs'),
    ('KZ', 'Kyzylorda'): Neighbour(LEFT_OUT, 'another name of Qyzylorda'),
    ('PH', 'Angeles City'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Angeles'),
    ('PH', 'Santol'): Neighbour(LEFT_OUT, 'a district of Angeles'),
    ('GB', 'Southend-on-Sea'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Southend'),
    ('SA', 'Al Hufūf'): Neighbour(ADDED, 'a city of its own beside Ar Ruqayyiqah'),
    ('VE', 'San Cristóbal'): Neighbour(ADDED, 'a city of its own beside Paramillo'),
    ('KR', 'Gunpo'): Neighbour(ADDED, 'a city of its own beside Anyang-si'),
    ('VE', 'Alto Barinas'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Barinas'),
    ('DZ', 'Bab Ezzouar'): Neighbour(ADDED, 'a city of its own beside Dar el Beida'),
    ('PH', 'San Pedro'): Neighbour(ADDED, 'a city of its own beside Biñan'),
    ('KZ', 'Aktobe'): Neighbour(LEFT_OUT, 'another name of Aqtöbe'),
    ('IN', 'Gajuwaka'): Neighbour(LEFT_OUT, 'a district of Visakhapatnam'),
    ('MX', 'Oaxaca City'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Oaxaca'),
    ('IN', 'Naihāti'): Neighbour(ADDED, 'a city of its own beside Bhātpāra'),
    ('SN', 'Thiès Nones'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Thiès'),
    ('PH', 'Libertad'): Neighbour(LEFT_OUT, 'a district of Butuan'),
    ('PH', 'Navotas'): Neighbour(ADDED, 'a city of its own beside Caloocan City'),
    ('GB', 'City of Westminster'): Neighbour(LEFT_OUT, 'a district of London'),
    ('ES', 'Sant Martí'): Neighbour(LEFT_OUT, 'a district of Barcelona'),
    ('CA', 'Kitchener'): Neighbour(ADDED, 'a city of its own beside Waterloo'),
    ('PH', 'Taytay'): Neighbour(ADDED, 'a city of its own beside Cainta'),
    ('CA', 'Longueuil'): Neighbour(ADDED, 'a city of its own beside Jacques-Cartier'),
    ('VE', 'San Fernando de Apure'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as San Fernando'),
    ('IR', 'Sabzawār'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Sabzevar'),
    ('CN', 'Yintai'): Neighbour(LEFT_OUT, 'a district of Tongchuanshi'),
    ('US', 'Jamaica'): Neighbour(LEFT_OUT, 'a district of Borough of Queens'),
    ('PH', 'Santa Rosa'): Neighbour(ADDED, 'a city of its own beside Cabuyao'),
    ('US', 'Maryvale'): Neighbour(LEFT_OUT, 'a district of Glendale'),
    ('ES', 'Jerez de la Frontera'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Jerez'),
    ('CN', 'Gaoping'): Neighbour(LEFT_OUT, 'a district of Nanchong'),
    ('BR', 'Itapevi'): Neighbour(ADDED, 'a city of its own beside Barueri'),
    ('SA', 'Yanbu'): Neighbour(LEFT_OUT, "the city or a part of it that the atlas lists as Yanbu' al Bahr"),
    ('MX', 'Ciudad Madero'): Neighbour(ADDED, 'a city of its own beside Tampico'),
    ('IL', 'Holon'): Neighbour(ADDED, 'a city of its own beside Rishon LeZiyyon'),
    ('JP', 'Itami'): Neighbour(ADDED, 'a city of its own beside Takarazuka'),
    ('GB', 'Newcastle upon Tyne'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Newcastle'),
    ('US', 'Sunrise Manor'): Neighbour(LEFT_OUT, 'a district of North Las Vegas'),
    ('PH', 'Panalanoy'): Neighbour(LEFT_OUT, 'a district of Tacloban City'),
    ('LY', 'Zawiya'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Az Zāwīyah'),
    ('FR', 'Le Havre'): Neighbour(ADDED, 'a city of its own beside Dollemard'),
    ('BD', 'Paltan'): Neighbour(LEFT_OUT, 'a district of Dhaka'),
    ('NP', 'Patan'): Neighbour(ADDED, 'a city of its own beside Kathmandu'),
    ('US', 'Santa Clarita'): Neighbour(ADDED, 'a city of its own beside Newhall'),
    ('VE', 'Araure'): Neighbour(ADDED, 'a city of its own beside Acarigua'),
    ('MY', 'Malacca'): Neighbour(LEFT_OUT, 'the city the atlas lists as Melaka, spelt otherwise'),
    ('IN', 'Chandannagar'): Neighbour(ADDED, 'a city of its own beside Shyamnagar'),
    ('CO', 'Dosquebradas'): Neighbour(ADDED, 'a city of its own beside Pereira'),
    ('DZ', 'ash-Shalif'): Neighbour(LEFT_OUT, 'another name of Chlef'),
    ('US', 'East Flatbush'): Neighbour(LEFT_OUT, 'a district of Brooklyn'),
    ('IN', 'Hugli'): Neighbour(ADDED, 'a city of its own beside Bhātpāra'),
    ('NL', 'Almere Stad'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Almere'),
    ('VE', 'Puerto Cabello'): Neighbour(ADDED, 'a city of its own beside Puerto Borburata'),
    ('MX', 'Ciudad del Carmen'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Carmen'),
    ('PS', 'Jabalia'): Neighbour(ADDED, 'a city of its own beside Gaza'),
    ('IR', 'Bushehr'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Bandar-e Bushehr'),
    ('IL', 'Ramat Gan'): Neighbour(ADDED, 'a city of its own beside Bnei Brak'),
    ('DE', 'Ludwigshafen am Rhein'): Neighbour(ADDED, 'a city of its own beside Neuostheim'),
    ('CO', 'Envigado'): Neighbour(ADDED, 'a city of its own beside Itagüí'),
    ('IN', 'Gadag'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Gadag-Betageri'),
    ('JP', 'Sayama'): Neighbour(ADDED, 'a city of its own beside Ogimachiya'),
    ('BE', 'Anderlecht'): Neighbour(LEFT_OUT, 'a district of Brussels'),
    ('SV', 'Mejicanos'): Neighbour(ADDED, 'a city of its own beside San Salvador'),
    ('CL', 'Port Montt'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Puerto Montt'),
    ('OM', 'Bawshar'): Neighbour(LEFT_OUT, 'a district of Muscat'),
    ('US', 'Tempe Junction'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Tempe'),
    ('CA', 'Greater Sudbury'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Sudbury'),
    ('EG', 'Ţalkhā'): Neighbour(ADDED, 'a city of its own beside Al Mansurah'),
    ('MX', 'San Pablo de las Salinas'): Neighbour(ADDED, 'a city of its own beside Coacalco'),
    ('JP', 'Katsuta'): Neighbour(LEFT_OUT, 'a district of Hitachi-Naka'),
    ('CN', 'Lianghu'): Neighbour(LEFT_OUT, 'a district of Shangyu'),
    ('PL', 'Ursynów'): Neighbour(LEFT_OUT, 'a district of Mokotów'),
    ('ES', 'San Cristóbal de La Laguna'): Neighbour(ADDED, 'a city of its own beside Los Baldíos'),
    ('JP', 'Higashimurayama'): Neighbour(ADDED, 'a city of its own beside Tokorozawa'),
    ('US', 'Astoria'): Neighbour(LEFT_OUT, 'a district of Manhattan'),
    ('US', 'Borough Park'): Neighbour(LEFT_OUT, 'a district of Brooklyn'),
    ('IN', 'Bārākpur'): Neighbour(ADDED, 'a city of its own beside Serampore'),
    ('US', 'East Hampton'): Neighbour(LEFT_OUT, 'a district of Hampton'),
    ('JP', 'Musashino'): Neighbour(ADDED, 'a city of its own beside Nishi-Tokyo-shi'),
    ('BR', 'Nilópolis'): Neighbour(ADDED, 'a city of its own beside São João de Meriti'),
    ('GT', 'Petapa'): Neighbour(ADDED, 'a city of its own beside Villa Nueva'),
    ('PL', 'Wola'): Neighbour(LEFT_OUT, 'a district of Warsaw'),
    ('UZ', 'Termez'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Termiz'),
    ('NL', 'Zaanstad'): Neighbour(LEFT_OUT, 'a district of Zaandam'),
    ('ES', 'Chamartin'): Neighbour(LEFT_OUT, 'a district of Ciudad Lineal'),
    ('KH', 'Siem Reap'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Siemreab'),
    ('ID', 'Weru'): Neighbour(ADDED, 'a city of its own beside Plumbon'),
    ('GH', 'Sekondi-Takoradi'): Neighbour(LEFT_OUT, 'another name of Takoradze'),
    ('US', 'Metairie'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Metairie Terrace'),
    ('VE', 'Táriba'): Neighbour(ADDED, 'a city of its own beside Paramillo'),
    ('US', 'Miramar'): Neighbour(ADDED, 'a city of its own beside Pembroke Pines'),
    ('VN', 'Cẩm Phả Mines'): Neighbour(LEFT_OUT, 'another name of Cẩm Phả'),
    ('JP', 'Zama'): Neighbour(ADDED, 'a city of its own beside Minamirinkan'),
    ('NL', "'s-Hertogenbosch"): Neighbour(LEFT_OUT, 'another name of Den Bosch'),
    ('PL', 'Śródmieście'): Neighbour(LEFT_OUT, 'a district of Warsaw'),
    ('CA', 'St. Catharines'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Saint Catharines'),
    ('ID', 'Blitar'): Neighbour(ADDED, 'a city of its own beside Kanigoro'),
    ('CU', 'Cerro'): Neighbour(LEFT_OUT, 'a district of Havana'),
    ('PH', 'Muricay'): Neighbour(LEFT_OUT, 'a district of Pagadian'),
    ('VN', 'Quận Đức Thịnh'): Neighbour(LEFT_OUT, 'a district of Sa Dec'),
    ('JP', 'Abiko'): Neighbour(ADDED, 'a city of its own beside Kashiwa'),
    ('JP', 'Kadoma'): Neighbour(ADDED, 'a city of its own beside Moriguchi'),
    ('FR', 'Villeurbanne'): Neighbour(ADDED, 'a city of its own beside Lyon'),
    ('PE', 'San Martin'): Neighbour(LEFT_OUT, 'a district of Piura'),
    ('GB', 'Newcastle-under-Lyme'): Neighbour(ADDED, 'a city of its own beside Stoke-on-Trent'),
    ('JP', 'Minoh'): Neighbour(ADDED, 'a city of its own beside Toyonaka'),
    ('PL', 'Białołeka'): Neighbour(LEFT_OUT, 'a district of Bielany'),
    ('IL', 'Bat Yam'): Neighbour(ADDED, 'a city of its own beside Tel Aviv'),
    ('MX', 'Zacatecas City'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Zacatecas'),
    ('IN', 'Khardaha'): Neighbour(ADDED, 'a city of its own beside Pānihāti'),
    ('IN', 'Hālīsahar'): Neighbour(ADDED, 'a city of its own beside Kanchrapara'),
    ('IN', 'Titagarh'): Neighbour(ADDED, 'a city of its own beside Serampore'),
    ('LY', 'Al Jadīd'): Neighbour(LEFT_OUT, 'a district of Sabha'),
    ('GB', 'Saint Peters'): Neighbour(LEFT_OUT, 'a district of Manston'),
    ('BR', 'Timon'): Neighbour(ADDED, 'a city of its own beside Teresina'),
    ('DZ', 'Bordj el Kiffan'): Neighbour(ADDED, 'a city of its own beside Dar el Beida'),
    ('DK', 'Aalborg'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Ålborg'),
    ('IN', 'Bhadreswar'): Neighbour(ADDED, 'a city of its own beside Shyamnagar'),
    ('PH', 'San Juan City'): Neighbour(ADDED, 'a city of its own beside Pasig'),
    ('BR', 'Cachoeirinha'): Neighbour(ADDED, 'a city of its own beside Alvorada'),
    ('JP', 'Yaizu'): Neighbour(ADDED, 'a city of its own beside Fujieda'),
    ('PY', 'Fernando de la Mora'): Neighbour(ADDED, 'a city of its own beside San Lorenzo'),
    ('VE', 'Cagua'): Neighbour(ADDED, 'a city of its own beside Turmero'),
    ('ES', 'Santa Coloma de Gramenet'): Neighbour(ADDED, 'a city of its own beside Badalona'),
    ('JP', 'Shimotoda'): Neighbour(ADDED, 'a city of its own beside Kawaguchi'),
    ('LK', 'Pita Kotte'): Neighbour(LEFT_OUT, 'a district of Sri Jayewardenepura Kotte'),
    ('MX', 'Ciudad de Villa de Álvarez'): Neighbour(ADDED, 'a city of its own beside Colima'),
    ('IN', 'Rishra'): Neighbour(ADDED, 'a city of its own beside Serampore'),
    ('US', 'East Harlem'): Neighbour(LEFT_OUT, 'a district of Manhattan'),
    ('IN', 'Baidyabati'): Neighbour(ADDED, 'a city of its own beside Serampore'),
    ('VE', 'Punta Cardón'): Neighbour(ADDED, 'a city of its own beside Punto Fijo'),
    ('BR', 'Jandira'): Neighbour(ADDED, 'a city of its own beside Barueri'),
    ('JP', 'Mishima'): Neighbour(ADDED, 'a city of its own beside Numazu'),
    ('US', 'North Peoria'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Peoria'),
    ('CU', 'Guanabacoa'): Neighbour(ADDED, 'a city of its own beside San Miguel del Padrón'),
    ('US', 'Gravesend'): Neighbour(LEFT_OUT, 'a district of Sheepshead Bay'),
    ('IN', 'Chas'): Neighbour(ADDED, 'a city of its own beside Bokaro Steel City'),
    ('IN', 'Ashoknagar Kalyangarh'): Neighbour(ADDED, 'a city of its own beside Hābra'),
    ('US', 'Corona'): Neighbour(LEFT_OUT, 'a district of Elmhurst'),
    ('GB', 'Walthamstow'): Neighbour(LEFT_OUT, 'a district of Tottenham'),
    ('BR', 'Franco da Rocha'): Neighbour(ADDED, 'a city of its own beside Francisco Morato'),
    ('IN', 'Bānsbāria'): Neighbour(ADDED, 'a city of its own beside Kanchrapara'),
    ('MX', 'Cuautitlán'): Neighbour(ADDED, 'a city of its own beside Cuautitlán Izcalli'),
    ('TR', 'Bandırma'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Bandirma'),
    ('MY', 'Butterworth'): Neighbour(ADDED, 'a city of its own beside George Town'),
    ('BR', 'Poá'): Neighbour(ADDED, 'a city of its own beside Ferraz de Vasconcelos'),
    ('VN', 'Yên Vinh'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Vinh'),
    ('RU', 'Cherëmushki'): Neighbour(LEFT_OUT, 'a district of Troparëvo'),
    ('PH', 'Tanza'): Neighbour(LEFT_OUT, 'a district of Caloocan City'),
    ('NG', 'Nkpor'): Neighbour(ADDED, 'a city of its own beside Onitsha'),
    ('PT', 'Queluz'): Neighbour(ADDED, 'a city of its own beside Amadora'),
    ('SA', 'Qurayyat'): Neighbour(LEFT_OUT, 'the city or a part of it that the atlas lists as Al Qurayyat'),
    ('PL', 'Bemowo'): Neighbour(LEFT_OUT, 'a district of Bielany'),
    ('JP', 'Yono'): Neighbour(LEFT_OUT, 'a district of Saitama'),
    ('CN', 'Hedong'): Neighbour(LEFT_OUT, 'a district of Shuizhai'),
    ('CA', 'Dartmouth'): Neighbour(ADDED, 'a city of its own beside Halifax'),
    ('IN', 'Jagādhri'): Neighbour(ADDED, 'a city of its own beside Yamunanagar'),
    ('GR', 'Kallithea'): Neighbour(ADDED, 'a city of its own beside Athens'),
    ('PA', 'Juan Díaz'): Neighbour(LEFT_OUT, 'a district of San Miguelito'),
    ('VE', 'Los Rastrojos'): Neighbour(LEFT_OUT, 'a district of Cabudare'),
    ('IN', 'Vasco da Gama'): Neighbour(ADDED, 'a city of its own beside Mormugao'),
    ('IN', 'Bāli'): Neighbour(ADDED, 'a city of its own beside Kāmārhāti'),
    ('SA', 'Al Mubarraz'): Neighbour(ADDED, 'a city of its own beside Al Hufūf'),
    ('IN', 'Ambarnath'): Neighbour(ADDED, 'a city of its own beside Ulhasnagar'),
    ('PH', 'Imus'): Neighbour(ADDED, 'a city of its own beside Bacoor'),
    ('JP', 'Kawanishi'): Neighbour(ADDED, 'a city of its own beside Itami'),
    ('GT', 'Villa Canales'): Neighbour(ADDED, 'a city of its own beside Petapa'),
    ('JP', 'Daitō'): Neighbour(ADDED, 'a city of its own beside Kadoma'),
}


# GeoNames cities listed under another Russian name than GeoNames gives them:
# a Russian name that GeoNames (or the gazetteer) gives a city of the country
# under another English name stays that city's (Suleja's "Абуджа" is the
# capital's), names GeoNames gives in another case than the nominative
# ("Бахавалпура"), and the Russian names of cities added beside a neighbour
# that GeoNames names in English only ("Pasay"). The name may stay as it is
# where Russian spells two places alike; the region in brackets then tells
# them apart. Key: (ISO code, English name as GeoNames spells it).
NameReview = collections.namedtuple('NameReview', 'name reason')
ENGLISH_ONLY = 'GeoNames has its English name only'

GEONAMES_NAMES = {
    # Russian names GeoNames gives cities of other English names
    ('AR', 'Venado Tuerto'): NameReview('Венадо-Туэрто', 'GeoNames gives it Neuquén\'s name'),
    ('CN', 'Shunde'): NameReview('Шуньдэ', 'GeoNames gives it Dalian\'s name'),
    ('CN', 'Datun'): NameReview('Датунь', 'the town of Jiangsu; GeoNames gives it Datong\'s name'),
    ('CN', 'Jiuquan'): NameReview('Цзюцюань', 'GeoNames gives it Suzhou\'s name (its old one)'),
    ('CN', 'Tongshan'): NameReview('Туншань', 'GeoNames gives it Xuzhou\'s name'),
    ('CN', 'Luzhou'): NameReview('Лучжоу', 'a city of about a million of Sichuan; GeoNames '
                                 'gives it Hefei\'s name'),
    ('CN', 'Xinyang'): NameReview('Синьян', 'GeoNames gives it Jinan\'s name'),
    ('CN', 'Yulinshi'): NameReview('Юйлинь', 'Yulin of Shaanxi; Russian spells it as Yulin '
                                   'of Guangxi, the region tells them apart'),
    ('IN', 'Jalgaon Jamod'): NameReview('Джалгаон-Джамод', 'GeoNames gives it Jalgaon\'s name'),
    ('IN', 'Kozhikode'): NameReview('Кожикоде', 'GeoNames gives it Kolkata\'s name'),
    ('JP', 'Ōno-hara'): NameReview('Онохара', 'GeoNames gives it Ono\'s name'),
    ('JP', 'Yanagawamachi-saiwaichō'): NameReview(
        'Янагава', 'Yanagawa of Fukushima; Russian spells it as Yanagawa of Fukuoka, the '
        'region tells them apart'),
    ('KZ', 'Belyye Vody'): NameReview('Белые Воды', 'GeoNames gives it Aksu\'s name'),
    ('MX', 'Heroica Matamoros'): NameReview(
        'Матаморос', 'Matamoros of Tamaulipas; Russian spells it as Matamoros of Coahuila, '
        'the region tells them apart'),
    ('NG', 'Suleja'): NameReview('Сулея', 'GeoNames gives it the name of Abuja, 37 km away'),
    ('PH', 'Quezon'): NameReview('Кесон', 'the town of Nueva Ecija; GeoNames gives it Quezon '
                                 'City\'s name'),
    ('TH', 'Phatthalung'): NameReview('Пхатталунг', 'GeoNames gives it Phetchabun\'s name'),
    ('TR', 'Heraclea'): NameReview('Эрегли', 'Ereğli of Konya; Russian spells it as Ereğli of '
                                   'Zonguldak, the region tells them apart'),
    ('US', 'Boulder City'): NameReview('Боулдер-Сити', 'GeoNames gives it Boulder\'s name'),
    ('US', 'Wooster'): NameReview('Вустер', 'Russian spells it as Worcester, the state tells '
                                  'them apart'),
    ('US', 'West Falls Church'): NameReview('Уэст-Фолс-Черч', 'GeoNames gives it the name of '
                                            'Jefferson'),
    # names GeoNames gives in another case than the nominative
    ('PK', 'Faisalabad'): NameReview('Фейсалабад', 'not the nominative'),
    ('IN', 'Gorakhpur'): NameReview('Горакхпур', 'not the nominative'),
    ('IN', 'Cuttack'): NameReview('Каттак', 'not the nominative'),
    ('ID', 'Surakarta'): NameReview('Суракарта', 'not the nominative'),
    ('PK', 'Bahawalpur'): NameReview('Бахавалпур', 'not the nominative'),
    ('IN', 'Guntur'): NameReview('Гунтур', 'not the nominative'),
    ('IN', 'Jamnagar'): NameReview('Джамнагар', 'not the nominative'),
    ('SO', 'Hargeisa'): NameReview('Харгейса', 'not the nominative'),
    ('IN', 'Jalgaon'): NameReview('Джалгаон', 'not the nominative'),
    ('SD', 'Kassala'): NameReview('Кассала', 'not the nominative'),
    ('BD', 'Comilla'): NameReview('Комилла', 'not the nominative'),
    ('ZA', 'Krugersdorp'): NameReview('Крюгерсдорп', 'not the nominative'),
    ('PK', 'Larkana'): NameReview('Ларкана', 'not the nominative'),
    ('KP', 'Chongjin'): NameReview('Чхонджин', 'not the nominative'),
    ('IN', 'Thrissur'): NameReview('Тричур', 'not the nominative'),
    ('CO', 'Soacha'): NameReview('Соача', 'not the nominative'),
    ('KP', 'Sariwŏn'): NameReview('Саривон', 'not the nominative'),
    ('IN', 'Panipat'): NameReview('Панипат', 'not the nominative'),
    ('CM', 'Bafoussam'): NameReview('Бафусам', 'not the nominative'),
    ('IN', 'Bilāspur'): NameReview('Биласпур', 'not the nominative'),
    ('IN', 'Anantapur'): NameReview('Анантапур', 'not the nominative'),
    ('IN', 'Bulandshahr'): NameReview('Буландшахр', 'not the nominative'),
    ('CD', 'Kikwit'): NameReview('Киквит', 'not the nominative'),
    ('BD', 'Pābna'): NameReview('Пабна', 'not the nominative'),
    ('ID', 'Lembang'): NameReview('Лембанг', 'not the nominative'),
    ('TR', 'Siverek'): NameReview('Сиверек', 'not the nominative'),
    ('TR', 'Viranşehir'): NameReview('Вираншехир', 'not the nominative'),
    ('IR', 'Rafsanjān'): NameReview('Рафсанджан', 'not the nominative'),
    ('SL', 'Kenema'): NameReview('Кенема', 'not the nominative'),
    ('IN', 'Porbandar'): NameReview('Порбандар', 'not the nominative'),
    ('HT', 'Jacmel'): NameReview('Жакмель', 'not the nominative'),
    ('HT', 'Cap-Haïtien'): NameReview('Кап-Аитьен', 'not the nominative'),
    ('ET', 'Awasa'): NameReview('Аваса', 'not the nominative'),
    ('IN', 'Godhra'): NameReview('Годхра', 'not the nominative'),
    ('JP', 'Kadoma'): NameReview('Кадома', 'not the nominative'),
    ('IN', 'Moga'): NameReview('Мога', 'not the nominative'),
    ('PK', 'Khairpur'): NameReview('Хайрпур', 'not the nominative'),
    ('ZM', 'Mufulira'): NameReview('Муфулира', 'not the nominative'),
    ('CD', 'Gemena'): NameReview('Гемена', 'not the nominative'),
    ('SD', 'Atbara'): NameReview('Атбара', 'not the nominative'),
    ('GB', 'Woking'): NameReview('Уокинг', 'not the nominative'),
    ('CI', 'Anyama'): NameReview('Аньяма', 'not the nominative'),
    ('ZW', 'Kadoma'): NameReview('Кадома', 'not the nominative'),
    ('IQ', 'Khāliş'): NameReview('Эль-Халис', 'not the nominative'),
    ('LR', 'Gbarnga'): NameReview('Гбарнга', 'not the nominative'),
    ('SS', 'Gogrial'): NameReview('Гогриал', 'not the nominative'),
    ('IQ', 'Al Musayyib'): NameReview('Эль-Мусайиб', 'not the nominative'),
    ('ET', 'Gambēla'): NameReview('Гамбела', 'not the nominative'),
    ('IQ', 'Balad'): NameReview('Балад', 'not the nominative'),
    ('SS', 'Rumbek'): NameReview('Румбек', 'not the nominative'),
    ('TM', 'Gumdag'): NameReview('Гумдаг', 'not the nominative'),
    ('AO', 'Caála'): NameReview('Каала', 'not the nominative'),
    ('KZ', 'Turar Ryskulov'): NameReview('Турар Рыскулов', 'not the nominative'),
    ('TJ', 'Tursunzoda'): NameReview('Турсунзаде', 'the town\'s Russian name, though it '
                                     'looks like a case ending'),
    # cities added beside a neighbour (NEIGHBOURS) that GeoNames names in
    # English only: their usual Russian spelling
    ('PH', 'Mandaluyong City'): NameReview('Мандалуйонг', ENGLISH_ONLY),
    ('PH', 'Pasay'): NameReview('Пасай', ENGLISH_ONLY),
    ('BR', 'Carapicuíba'): NameReview('Карапикуиба', ENGLISH_ONLY),
    ('JP', 'Takatsuki'): NameReview('Такацуки', ENGLISH_ONLY),
    ('BD', 'Tongi'): NameReview('Тонги', ENGLISH_ONLY),
    ('IN', 'Kāmārhāti'): NameReview('Камархати', ENGLISH_ONLY),
    ('PH', 'Mandaue City'): NameReview('Мандауэ', ENGLISH_ONLY),
    ('ZA', 'Brakpan'): NameReview('Бракпан', ENGLISH_ONLY),
    ('SA', 'Al Hufūf'): NameReview('Эль-Хуфуф', ENGLISH_ONLY),
    ('SA', 'Al Mubarraz'): NameReview('Эль-Мубарраз', ENGLISH_ONLY),
    ('KR', 'Gunpo'): NameReview('Кунпхо', ENGLISH_ONLY),
    ('DZ', 'Bab Ezzouar'): NameReview('Баб-Эззуар', ENGLISH_ONLY),
    ('PH', 'San Pedro'): NameReview('Сан-Педро', ENGLISH_ONLY),
    ('IN', 'Naihāti'): NameReview('Найхати', ENGLISH_ONLY),
    ('PH', 'Navotas'): NameReview('Навотас', ENGLISH_ONLY),
    ('PH', 'Taytay'): NameReview('Тайтай', ENGLISH_ONLY),
    ('BR', 'Itapevi'): NameReview('Итапеви', ENGLISH_ONLY),
    ('VE', 'Araure'): NameReview('Араура', ENGLISH_ONLY),
    ('CO', 'Dosquebradas'): NameReview('Доскебрадас', ENGLISH_ONLY),
    ('EG', 'Ţalkhā'): NameReview('Талха', ENGLISH_ONLY),
    ('MX', 'San Pablo de las Salinas'): NameReview('Сан-Пабло-де-лас-Салинас', ENGLISH_ONLY),
    ('JP', 'Higashimurayama'): NameReview('Хигасимураяма', ENGLISH_ONLY),
    ('IN', 'Bārākpur'): NameReview('Барракпур', ENGLISH_ONLY),
    ('GT', 'Petapa'): NameReview('Петапа', ENGLISH_ONLY),
    ('ID', 'Weru'): NameReview('Веру', ENGLISH_ONLY),
    ('VE', 'Táriba'): NameReview('Тариба', ENGLISH_ONLY),
    ('ID', 'Blitar'): NameReview('Блитар', ENGLISH_ONLY),
    ('JP', 'Abiko'): NameReview('Абико', ENGLISH_ONLY),
    ('GB', 'Newcastle-under-Lyme'): NameReview('Ньюкасл-андер-Лайм', ENGLISH_ONLY),
    ('JP', 'Minoh'): NameReview('Мино', ENGLISH_ONLY),
    ('IN', 'Khardaha'): NameReview('Кхардаха', ENGLISH_ONLY),
    ('IN', 'Hālīsahar'): NameReview('Халисахар', ENGLISH_ONLY),
    ('IN', 'Titagarh'): NameReview('Титагарх', ENGLISH_ONLY),
    ('DZ', 'Bordj el Kiffan'): NameReview('Бордж-эль-Киффан', ENGLISH_ONLY),
    ('GT', 'Villa Canales'): NameReview('Вилья-Каналес', ENGLISH_ONLY),
    ('IN', 'Bhadreswar'): NameReview('Бхадрешвар', ENGLISH_ONLY),
    ('PH', 'San Juan City'): NameReview('Сан-Хуан', ENGLISH_ONLY),
    ('BR', 'Cachoeirinha'): NameReview('Кашоэйринья', ENGLISH_ONLY),
    ('PY', 'Fernando de la Mora'): NameReview('Фернандо-де-ла-Мора', ENGLISH_ONLY),
    ('JP', 'Daitō'): NameReview('Дайто', ENGLISH_ONLY),
    ('VE', 'Cagua'): NameReview('Кагуа', ENGLISH_ONLY),
    ('IN', 'Rishra'): NameReview('Ришра', ENGLISH_ONLY),
    ('IN', 'Baidyabati'): NameReview('Байдьябати', ENGLISH_ONLY),
    ('BR', 'Jandira'): NameReview('Жандира', ENGLISH_ONLY),
    ('CU', 'Guanabacoa'): NameReview('Гуанабакоа', ENGLISH_ONLY),
    ('IN', 'Ashoknagar Kalyangarh'): NameReview('Ашокнагар-Кальянгарх', ENGLISH_ONLY),
    ('BR', 'Franco da Rocha'): NameReview('Франку-да-Роша', ENGLISH_ONLY),
    ('IN', 'Bānsbāria'): NameReview('Бансбария', ENGLISH_ONLY),
    ('BR', 'Poá'): NameReview('Поа', ENGLISH_ONLY),
    ('NG', 'Nkpor'): NameReview('Нкпор', ENGLISH_ONLY),
    ('CA', 'Dartmouth'): NameReview('Дартмут', ENGLISH_ONLY),
    ('IN', 'Jagādhri'): NameReview('Джагадхри', ENGLISH_ONLY),
    # other names that are not the place's
    ('ET', 'Genet'): NameReview('Генет', 'GeoNames gives the personal name "Женя"'),
    ('IN', 'Ambarnath'): NameReview('Амбарнатх', 'GeoNames gives the name of a cave of Kashmir'),
}


# Zones of gazetteer cities that differ in offset on some day from the zone
# GeoNames gives the city's namesake within CLOSE_KM, reviewed one by one:
# the zone to use and why. Key: (ISO code, English name as the gazetteer
# spells it).
ZoneReview = collections.namedtuple('ZoneReview', 'zone reason')

# Cities added from GeoNames whose GeoNames zone is not the one their
# clocks kept: the zone to use and why. Key: (ISO code, English name as
# GeoNames spells it).
GEONAMES_ZONES = {
    ('VN', 'Huế'): ZoneReview(
        'Asia/Ho_Chi_Minh', 'south of the 17th parallel, in the south and on its +8 of '
        "1959-75; GeoNames gives it the north's zone"),
}


REVIEWED_ZONES = {
    ('CN', 'Urumqi'): ZoneReview(
        'Asia/Urumqi', "GeoNames' zone, Xinjiang's +6 since 1980, as the added cities of "
        'Xinjiang'),
    ('MY', 'Victoria'): ZoneReview(
        'Asia/Kuching', "Victoria of Labuan, on Borneo, kept Sabah's +8 before 1982; "
        "GeoNames gives it the peninsula's zone"),
    ('VN', 'Hanoi'): ZoneReview(
        'Asia/Bangkok', "GeoNames' zone: the north kept +7 while the south, whose zone the "
        'gazetteer gives, kept +8 from 1959 to 1975'),
    ('AR', 'Comodoro Rivadavia'): ZoneReview(
        'America/Argentina/Catamarca', "GeoNames' zone, the database's for Chubut: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Corrientes'): ZoneReview(
        'America/Argentina/Cordoba', "GeoNames' zone, the database's for Corrientes: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Córdoba'): ZoneReview(
        'America/Argentina/Cordoba', "GeoNames' zone, the database's for Córdoba: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Formosa'): ZoneReview(
        'America/Argentina/Cordoba', "GeoNames' zone, the database's for Formosa: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Mendoza'): ZoneReview(
        'America/Argentina/Mendoza', "GeoNames' zone, the database's for Mendoza: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Neuquén'): ZoneReview(
        'America/Argentina/Salta', "GeoNames' zone, the database's for Neuquén: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Paraná'): ZoneReview(
        'America/Argentina/Cordoba', "GeoNames' zone, the database's for Entre Ríos: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Posadas'): ZoneReview(
        'America/Argentina/Cordoba', "GeoNames' zone, the database's for Misiones: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Puerto Iguazú'): ZoneReview(
        'America/Argentina/Cordoba', "GeoNames' zone, the database's for Misiones: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Reconquista'): ZoneReview(
        'America/Argentina/Cordoba', "GeoNames' zone, the database's for Santa Fe: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Resistencia'): ZoneReview(
        'America/Argentina/Cordoba', "GeoNames' zone, the database's for Chaco: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Rosario'): ZoneReview(
        'America/Argentina/Cordoba', "GeoNames' zone, the database's for Santa Fe: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Río Gallegos'): ZoneReview(
        'America/Argentina/Rio_Gallegos', "GeoNames' zone, the database's for Santa Cruz: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Río Grande'): ZoneReview(
        'America/Argentina/Ushuaia', "GeoNames' zone, the database's for Tierra del Fuego: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Salta'): ZoneReview(
        'America/Argentina/Salta', "GeoNames' zone, the database's for Salta: the province's own "
        'changes of 1990-2009'),
    ('AR', 'San Carlos de Bariloche'): ZoneReview(
        'America/Argentina/Salta', "GeoNames' zone, the database's for Río Negro: the province's own "
        'changes of 1990-2009'),
    ('AR', 'San Miguel de Tucumán'): ZoneReview(
        'America/Argentina/Tucuman', "GeoNames' zone, the database's for Tucumán: the province's own "
        'changes of 1990-2009'),
    ('AR', 'San Salvador de Jujuy'): ZoneReview(
        'America/Argentina/Jujuy', "GeoNames' zone, the database's for Jujuy: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Santa Fe'): ZoneReview(
        'America/Argentina/Cordoba', "GeoNames' zone, the database's for Santa Fe: the province's own "
        'changes of 1990-2009'),
    ('AR', 'Ushuaia'): ZoneReview(
        'America/Argentina/Ushuaia', "GeoNames' zone, the database's for Tierra del Fuego: the province's own "
        'changes of 1990-2009'),
    ('BR', 'Altamira'): ZoneReview(
        'America/Santarem', "GeoNames' zone, western Pará's -4 until 2008"),
    ('UA', "Simferopol'"): ZoneReview(
        'Europe/Simferopol', "GeoNames' zone, Crimea's, with the change of 2014, as every "
        'other Crimean city'),
    ('MX', 'Ciudad Juárez'): ZoneReview(
        'America/Ciudad_Juarez', "the database's zone of the city since 2022; GeoNames' "
        'Ojinaga zone is that of the towns east of it'),
    ('US', 'Moscow'): ZoneReview(
        'America/Los_Angeles', "GeoNames' zone: Moscow of Idaho lies in the state's "
        'north, on Pacific time'),
}
# The days on which two zones are compared.
ZONE_CHECK_FIRST = D(1924, 5, 1)
ZONE_CHECK_END = D(2038, 1, 1)


# Letters an English name may end in, and the Russian letter that stands for
# each at the end of the Russian name; a Russian name that adds a case ending
# to it (Bahawalpur "Бахавалпура", Jalgaon "Джалгаоне", Jamnagar
# "Джамнагаром") is not the nominative.
_FINAL_LETTERS = {'b': 'б', 'c': 'к', 'd': 'д', 'f': 'ф', 'g': 'г', 'k': 'к', 'l': 'л',
                  'm': 'м', 'n': 'н', 'p': 'п', 'r': 'р', 's': 'с', 't': 'т', 'v': 'в',
                  'z': 'з'}
_CASE_ENDINGS = ('а', 'у', 'е', 'ом', 'ой', 'ым')
_VOWELS_RU = set('аеёиоуыэюяйь')


def looks_inflected(name_en, name_ru):
    """Whether a Russian name looks like a case other than the nominative of
    the English one: a word of the English name ending in a consonant whose
    Russian word ends in that consonant and a case ending, or ending in "a"
    whose Russian word ends in a consonant and "е" or "у". Words are paired
    in order where both names have as many, else the last words; a word
    after "на" ("Ростов-на-Дону") is in its right case."""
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
        if word_en.endswith('a') and word_ru[-1:] in ('е', 'у') and \
                word_ru[-2:-1] not in _VOWELS_RU:
            return True     # Surakarta "Суракарте"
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

# Russian names of regions that neither GeoNames nor the gazetteer's
# catalogue has (or the catalogue garbles: "Хенан").
REGION_NAMES = {
    'Henan': 'Хэнань',
    'Jiangxi': 'Цзянси',
}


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
                         'GEONAMES_NAMES:\n  ' + '\n  '.join(found))


def _zones_differ(first, second):
    """Whether two zones give another offset a user enters on some day of
    ZONE_CHECK_FIRST..ZONE_CHECK_END."""
    if first == second:
        return False
    key = (first, second) if first < second else (second, first)
    if key not in _zones_differ_cache:
        a = user_offsets(first, ZONE_CHECK_FIRST, ZONE_CHECK_END)
        b = user_offsets(second, ZONE_CHECK_FIRST, ZONE_CHECK_END)
        _zones_differ_cache[key] = any(x is not None and y is not None and x != y
                                       for x, y in zip(a, b))
    return _zones_differ_cache[key]


_zones_differ_cache = {}


def _check_zones(countries, index, reviewed_zones, survey):
    """A gazetteer city whose GeoNames namesake within CLOSE_KM lies in a zone
    of other offsets takes the zone REVIEWED_ZONES gives it; the tool stops at
    one the table does not name."""
    unreviewed = []
    for country in countries:
        for city in country.cities:
            review = reviewed_zones.get((city.iso, city.name_en))
            namesake, km = index.namesake(city)
            if namesake is None or km > CLOSE_KM or not _known(namesake.zone) or \
                    not _zones_differ(city.zone, namesake.zone):
                if review is not None:
                    raise SystemExit('%s (%s) is reviewed in REVIEWED_ZONES, but its zone '
                                     'and its namesake\'s give the same offsets'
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
                         'give the zone to use in REVIEWED_ZONES:\n  ' +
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


def check_point(city):
    """Stops the tool on a point that cannot be."""
    if not (-90.0 <= city.lat <= 90.0 and -180.0 <= city.lon <= 180.0):
        raise SystemExit('impossible coordinates of %s (%s): latitude %s, longitude %s'
                         % (city.name_en, city.iso, city.lat, city.lon))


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
                         'REVIEWED: %s' % (FAR_KM, ', '.join(unreviewed)))
    return same, forced


def _wanted(city, country, forced_ids):
    if id(city) in forced_ids or not country.had_cities:
        return True
    if city.iso == 'RU' or city.iso in SNG:
        return city.population > ADD_SNG_POPULATION
    return city.population > ADD_POPULATION


def _near(city, cities):
    """A city of the list within CLOSE_KM."""
    room = CLOSE_KM / 111.0
    for other in cities:
        if abs(other.lat - city.lat) <= room and distance_km(city, other) <= CLOSE_KM:
            return True
    return False


def _places_near(city, cities):
    """The cities of the list within CLOSE_KM."""
    room = CLOSE_KM / 111.0
    return [other for other in cities
            if abs(other.lat - city.lat) <= room and distance_km(city, other) <= CLOSE_KM]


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
                                 'give its atlas in COUNTRY_ATLAS' % city.iso)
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
                if not any(_is_cyrillic(c) for c in city.name_ru):
                    latin.append('%s (%s)' % (city.name_en, city.iso))
        added = City()
        for slot in City.__slots__:
            setattr(added, slot, getattr(city, slot))
        if review is not None:
            added.name_ru = review.name
        elif (city.iso, city.name_en) not in names and \
                looks_inflected(city.name_en, city.name_ru):
            inflected.append('%s (%s): %s' % (city.name_en, city.iso, city.name_ru))
        # GeoNames' zone is the city's own, as a gazetteer city's hint; the
        # city table names gazetteer cities, and an added city of the same
        # name lies elsewhere (Mirny of Arkhangelsk beside Mirny of Yakutia).
        added.zone = city_zone(city.iso, city.state_en, city, city.zone, None, country.zone_hint,
                               city_table=False)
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
                         'place of another name; add them or leave them out in NEIGHBOURS:'
                         '\n  %s' % (ADD_POPULATION, CLOSE_KM, '\n  '.join(unreviewed)))
    if other_zones:
        raise SystemExit('these atlas places stand for a GeoNames city that NEIGHBOURS leaves '
                         'out, whose zone gives other offsets; give the zone to use in '
                         'CITY_ZONES:\n  ' + '\n  '.join(other_zones))
    if inflected:
        raise SystemExit('GeoNames gives these names in another case than the nominative; '
                         'give the name in GEONAMES_NAMES:\n  ' + '\n  '.join(inflected))
    if latin:
        raise SystemExit('GeoNames names these cities added beside a neighbour in English '
                         'only; give their Russian names in GEONAMES_NAMES:\n  ' +
                         '\n  '.join(latin))


def read_cities(locations=DEFAULT_LOCATIONS, translate=None, only=None, reviewed=None,
                geonames=None, reviewed_added=None, names=None, neighbours=None,
                reviewed_zones=None):
    """The countries and their cities of both sources: the GeoNames cities
    renamed by GEONAMES_NAMES, the gazetteer's cities checked against
    GeoNames, then the GeoNames cities added. Returns (countries, survey)."""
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
    cities = renamed_geonames(original, names, translate)
    countries = read_gazetteer(locations, translate, only)
    survey = Survey()
    survey.renamed = [(city, before.name_ru, names[(city.iso, city.name_en)])
                      for city, before in zip(cities, original)
                      if (city.iso, city.name_en) in names and (not only or city.iso in only)]
    index = GeoIndex(cities)
    same, forced = _check_against_geonames(countries, index, reviewed, survey)
    _check_shared_names(countries, [c for c in cities if not only or c.iso in only], names)
    _check_zones(countries, index, reviewed_zones, survey)
    _add_from_geonames(countries, cities, country_names, same, forced, survey, only,
                       reviewed_added, neighbours, names)
    return countries, survey


# ---------------------------------------------------------------- atlases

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


def _sort_key(data):
    # CP1251 order with Ё/ё beside Е/е, case-insensitive.
    text = data.decode('cp1251').replace('ё', 'е').replace('Ё', 'Е')
    return (text.casefold(), data)


def _letters(text):
    text = unicodedata.normalize('NFKD', text.casefold())
    return ''.join(c for c in text if c.isalpha() and not unicodedata.combining(c))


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


def build_atlas(file_name, countries, exemplars, clashes, header_zones=None):
    """Lines (bytes, without line ends) of one atlas; cities that would share
    a name under one header are told in clashes (see city_names). Zones share
    a header where their fields and dated periods agree, that is where they
    give the same offset on every day; header_zones, when given, takes the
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
        groups = {}
        for city in country.cities:
            fields = (zone_fields(city.zone, russian), later_periods(city.zone, russian))
            groups.setdefault(fields, []).append(city)
        if not groups:
            continue
        if len(groups) == 1:
            (fields, cities), = groups.items()
            sections.append((to_cp1251(country.name_ru), fields, cities))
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
        short = SHORT_COUNTRY_NAMES.get(country.iso, country.name_ru)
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
        if header_zones is not None:
            header_zones[name] = {city.zone for city in cities}
        for name, city in city_names(cities, clashes, in_country):
            lines.append(city_line(name, city.lat, city.lon))
    return lines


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
    their state in brackets. Cities whose names still share the first
    NAME_WIDTH bytes cannot be told apart in the list: each such group is
    appended to clashes as a text naming them, and the caller stops."""
    base = [(name_bytes(c), c) for c in cities]
    counts = {}
    for name, _ in base:
        counts[fit(name, NAME_WIDTH)] = counts.get(fit(name, NAME_WIDTH), 0) + 1
    named = []
    for name, city in base:
        count = counts[fit(name, NAME_WIDTH)]
        if in_country is not None:
            count = max(count, in_country.get(id(city), 0))
        if count > 1 and city.state_ru:
            name = name + b' (' + to_cp1251(city.state_ru) + b')'
        named.append((name, city))
    groups = {}
    for name, city in named:
        groups.setdefault(fit(name, NAME_WIDTH), []).append(city)
    for key, group in groups.items():
        if len(group) > 1:
            clashes.append(_clash_text(key.rstrip(), group))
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
    for name in ATLAS_FILES:
        result[name] = build_atlas(name, by_file[name], exemplars, clashes,
                                   None if header_zones is None else
                                   header_zones.setdefault(name, {}))
    if clashes:
        raise SystemExit('cities of one name under one header; settle them in '
                         'REVIEWED_ADDED or REVIEWED:\n  ' +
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
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
