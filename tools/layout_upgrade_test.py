#!/usr/bin/python3
"""Cities a user added under an atlas header that a later version renamed
or split go under the header that lists that header's cities now: the map
of such headers that tools/list_shipped_files.py writes from the history
(tools/shipped_headers.txt, read by tools/header_map.py) and its use by the
upgrade of an old main folder (tools/system_files.py)."""

import contextlib
import io
import os
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, '..'))
sys.path.insert(0, HERE)
import header_map  # noqa: E402
import list_shipped_files  # noqa: E402
import system_files  # noqa: E402
from layout_test import add_city, block, city_line, header_of, old_file, read  # noqa: E402

# The place window's own reader of an atlas (built with the system; the
# checks through it are left out where the test runs without it).
ZONE_DAYS = os.environ.get('ORVALIS_ATLAS_ZONE_DAYS')


def cp(text):
    return text.encode('cp1251')


def header(name):
    return cp('*' + name)


def new_atlas(name):
    return read(os.path.join(SOURCE, 'data', 'System', name))


def atlas(*blocks):
    """An atlas of (header name, [city line, ...]) blocks, CR LF ended."""
    lines = []
    for name, cities in blocks:
        lines.append(header(name).ljust(32) + b' 3.0')
        lines.extend(cities)
    return b''.join(line + b'\r\n' for line in lines)


def window_zones(data, region, header_name, first, last):
    """The zones the place window gives under a header of an atlas (`data`),
    one row per change from `first` to `last`, and the name of the header's
    first city, which the window's whole lookup of that city agrees with."""
    at, under = block(data, header_name)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'atlas.wdt')
        with open(path, 'wb') as f:
            f.write(data)
        rows = subprocess.run([ZONE_DAYS, path, str(region), first, last], capture_output=True,
                              encoding='utf-8', check=True).stdout.splitlines()
    days = []
    for row in rows[rows.index('H %d' % (at + 1)) + 1:]:
        if row.startswith(('H ', 'S ')):
            break
        days.append(row)
    return days, system_files.entry_name(under[0]).strip()


def upgrade_files(files, source=SOURCE):
    """Runs system_files.py, as the layout does, on a System folder holding
    `files` ({name: bytes}) and no manifest: (what it says, {name: bytes of
    every file the folder holds then})."""
    with tempfile.TemporaryDirectory() as main:
        os.mkdir(os.path.join(main, 'System'))
        for name, data in files.items():
            with open(os.path.join(main, 'System', name), 'wb') as f:
                f.write(data)
        done = subprocess.run([sys.executable, os.path.join(HERE, 'system_files.py'), source, main],
                              check=True, capture_output=True, encoding='utf-8')
        again = subprocess.run([sys.executable, os.path.join(HERE, 'system_files.py'), source, main],
                               check=True, capture_output=True, encoding='utf-8')
        left = {n: read(os.path.join(main, 'System', n)) for n in os.listdir(os.path.join(main, 'System'))
                if n != system_files.MANIFEST}
    return done.stdout.splitlines() + done.stderr.splitlines(), again.stdout + again.stderr, left


class RenamedHeaders(unittest.TestCase):
    """A folder laid out by 8ba4a39, with cities added under headers that
    later versions renamed."""

    def test_cities_go_under_the_new_names(self):
        ranch = city_line('Ранчо Ивановых', 34, 10, False, 118, 20, True)
        dacha = city_line('Дача у Кувасая', 40, 20, False, 72, 1, False)
        # The user's line of Кувасай is exactly the line the new atlas has.
        kuvasai = next(l for l in block(new_atlas('sng.wdt'), header('Узбекистан (Кувасай)'))[1]
                       if system_files.entry_name(l).strip() == cp('Кувасай'))
        user = {
            'namerica.wdt': add_city(old_file('namerica.wdt'), header('США (Лос-Анжелес)'), ranch),
            'sng.wdt': add_city(add_city(old_file('sng.wdt'), header('Узбекистан (Бишкек)'), dacha),
                                header('Узбекистан (Бишкек)'), kuvasai),
        }
        said, again, left = upgrade_files(user)
        self.assertEqual(sorted(left), ['namerica.wdt', 'sng.wdt'], 'no copy is kept beside')
        self.assertEqual(left['namerica.wdt'],
                         add_city(new_atlas('namerica.wdt'), header('США (Лос-Анджелес)'), ranch))
        self.assertEqual(left['sng.wdt'], add_city(new_atlas('sng.wdt'), header('Узбекистан (Кувасай)'), dacha))
        self.assertEqual(said, [
            'System/namerica.wdt: the new atlas laid out, with the city added by hand carried over '
            '("Ранчо Ивановых")',
            'System/sng.wdt: the new atlas laid out, with the city added by hand carried over ("Дача у Кувасая"); '
            '"Кувасай", added by hand, is in it already'])
        self.assertEqual(again, '')

    def test_a_header_the_file_had_takes_no_city_added_beside_it(self):
        # A header the user's file had already was there to be chosen: a
        # city added under another one stays there, though the map leads
        # that header's old cities nearby to the first. 8ba4a39's sng.wdt
        # has "Украина (Симферополь)" beside "Украина (Киев)" (the line
        # names it: Симферополь, then under "Украина (Киев)", moved to it
        # and stands 97 km away); today's samerica.wdt has
        # "Аргентина (Кордова)" beside "(Буэнос-Айрес)".
        crimea = city_line('Хутор у Феодосии', 45, 3, False, 35, 20, False)
        cordoba = city_line('Эстансия', 31, 30, True, 64, 0, True)
        kiev, buenos_aires = header('Украина (Киев)'), header('Аргентина (Буэнос-Айрес)')
        user = {
            'sng.wdt': add_city(old_file('sng.wdt'), kiev, crimea),
            'samerica.wdt': add_city(new_atlas('samerica.wdt'), buenos_aires, cordoba),
        }
        said, again, left = upgrade_files(user)
        self.assertEqual(left['sng.wdt'], add_city(new_atlas('sng.wdt'), kiev, crimea))
        self.assertEqual(left['samerica.wdt'], user['samerica.wdt'])
        self.assertEqual(said, ['System/sng.wdt: the new atlas laid out, with the city added by hand carried over '
                                '("Хутор у Феодосии"); "Хутор у Феодосии" stays under "Украина (Киев)"; since your '
                                'version the atlas moved "Симферополь" from it to "Украина (Симферополь)": a city on '
                                'that clock is to be added again under it'])


class HeadersAddedBeside(unittest.TestCase):
    """A folder laid out by 135385c, with cities added under headers that the
    next version renamed where it gave their countries further headers: each
    city stays under the renamed header, whose offsets are those it had (no
    distance tells which clock it kept), and the layout names the headers
    added beside it."""

    def test_cities_stay_and_the_new_headers_are_named(self):
        tarawa = city_line('Пробная Тарава', 1, 21, False, 172, 56, False)
        kiritimati = city_line('Пробный Лондон', 1, 52, False, 157, 20, True)
        rabaul = city_line('Пробный Рабаул', 4, 12, True, 152, 11, False)
        old = old_file('austral.wdt', '135385c')
        user = add_city(add_city(add_city(old, header('Кирибати'), kiritimati), header('Кирибати'), tarawa),
                        header('Папуа-Новая Гвинея'), rabaul)
        said, again, left = upgrade_files({'austral.wdt': user})
        self.assertEqual(sorted(left), ['austral.wdt'], 'no copy is kept beside')
        for city, under in ((tarawa, 'Кирибати (Лондон)'), (kiritimati, 'Кирибати (Лондон)'),
                            (rabaul, 'Папуа-Н. Гвинея (Порт-Морсби)')):
            with self.subTest(city=city.decode('cp1251').split('  ')[0]):
                self.assertEqual(header_of(left['austral.wdt'], system_files.entry_name(city).strip()),
                                 header(under))
        self.assertEqual(left['austral.wdt'], add_city(add_city(add_city(
            new_atlas('austral.wdt'), header('Кирибати (Лондон)'), kiritimati), header('Кирибати (Лондон)'), tarawa),
            header('Папуа-Н. Гвинея (Порт-Морсби)'), rabaul))
        if ZONE_DAYS:
            # The place window finds each city under a header that gives the
            # zones the old header gave, every day since 1900.
            for old_header, new_header, first in (('Кирибати', 'Кирибати (Лондон)', 'Пробная Тарава'),
                                                   ('Папуа-Новая Гвинея', 'Папуа-Н. Гвинея (Порт-Морсби)',
                                                    'Пробный Рабаул')):
                with self.subTest(header=new_header):
                    was = window_zones(user, 8, header(old_header), '1900-01-01', '2026-12-31')
                    now = window_zones(left['austral.wdt'], 8, header(new_header), '1900-01-01', '2026-12-31')
                    self.assertEqual(now, (was[0], cp(first)))
        # For each city the headers added beside its own, the nearest first.
        self.assertEqual(said, [
            'System/austral.wdt: the new atlas laid out, with the 3 cities added by hand carried over '
            '("Пробная Тарава", "Пробный Лондон", "Пробный Рабаул"); '
            '"Пробная Тарава" stays under "Кирибати", now "Кирибати (Лондон)"; this version adds '
            '"Кирибати (Тарава)" and "Кирибати (Кантон)": a city that keeps one of their clocks is to be added '
            'again under it; '
            '"Пробный Лондон" stays under "Кирибати", now "Кирибати (Лондон)"; this version adds '
            '"Кирибати (Кантон)" and "Кирибати (Тарава)": a city that keeps one of their clocks is to be added '
            'again under it; '
            '"Пробный Рабаул" stays under "Папуа-Новая Гвинея", now "Папуа-Н. Гвинея (Порт-Морсби)"; this '
            'version adds "Папуа-Н. Гвинея (Арава)": a city that keeps its clock is to be added again under it'])
        self.assertEqual(again, '')


def place(name, lat, lat_min, lon, lon_min):
    """A city line at a point given in degrees and minutes, negative south
    and west."""
    return city_line(name, abs(lat), abs(lat_min), lat < 0, abs(lon), abs(lon_min), lon < 0)


def with_cities(data, cities):
    """The atlas `data` with [(header name, city line)] each directly after
    its header, in the order given, as the layout carries them."""
    lines = system_files.split_lines(data)
    for name, city in reversed(cities):
        at = next(i for i, l in enumerate(lines) if system_files.is_header(l) and
                  system_files.entry_name(l) == header(name))
        lines.insert(at + 1, city)
    return b''.join(l + b'\r\n' for l in lines)


# Three versions of one atlas: Тимбу moves from "Кипр (Никосия)" to
# "Кипр (Фамагуста)" after "Кипр" was renamed beside it (the reviewed table
# keeps that a rename), and the newest lists Кирения there too; Moncton's
# and Sydney's towns go to headers of their own clocks, "Австралия (Сидней)"
# in the middle version already; "Палестинские территории" is split.
NICOSIA, PAPHOS = place('Никосия', 35, 10, 33, 22), place('Пафос', 34, 46, 32, 25)
TYMBOU, FAMAGUSTA = place('Тимбу', 35, 8, 33, 31), place('Фамагуста', 35, 7, 33, 56)
KYRENIA = place('Кирения', 35, 20, 33, 19)
HALIFAX, SUMMERSIDE = place('Галифакс', 44, 39, -63, -36), place('Саммерсайд', 46, 24, -63, -47)
MONCTON, SAINT_JOHN = place('Монктон', 46, 5, -64, -46), place('Сент-Джон', 45, 16, -66, -4)
SAINT_JOHN_NOW = place('Сент-Джон', 45, 17, -66, -3)     # a minute off, as the atlas moved it
BRISBANE, TOOWOOMBA = place('Брисбен', -27, -30, 153, 1), place('Тувумба', -27, -34, 151, 57)
SYDNEY, TAMWORTH = place('Сидней', -33, -53, 151, 13), place('Тамворт', -31, -6, 150, 56)
GAZA, RAFAH = place('Газа', 31, 30, 34, 28), place('Рафах', 31, 17, 34, 16)
RAMALLAH, NABLUS = place('Рамалла', 31, 54, 35, 11), place('Наблус', 32, 13, 35, 15)
MIDDLE, WEST = place('Середина', 50, 0, 30, 0), place('Запад', 50, 0, 29, 0)
EAST, CAPE = place('Восток', 50, 0, 31, 10), place('Мыс', 50, 30, 31, 0)
MOVES = {
    'old': atlas(('Кипр', [NICOSIA, PAPHOS, TYMBOU]),
                 ('Канада (Галифакс)', [HALIFAX, MONCTON, SUMMERSIDE, SAINT_JOHN]),
                 ('Австралия (Брисбен)', [BRISBANE, SYDNEY, TAMWORTH, TOOWOOMBA]),
                 ('Палестинские территории', [GAZA, NABLUS, RAFAH, RAMALLAH]),
                 ('Остров (Середина)', [CAPE, EAST, MIDDLE, WEST])),
    'middle': atlas(('Кипр (Никосия)', [NICOSIA, PAPHOS, TYMBOU]), ('Кипр (Фамагуста)', [FAMAGUSTA]),
                    ('Канада (Галифакс)', [HALIFAX, MONCTON, SUMMERSIDE, SAINT_JOHN]),
                    ('Австралия (Брисбен)', [BRISBANE, TAMWORTH, TOOWOOMBA]), ('Австралия (Сидней)', [SYDNEY]),
                    ('Палестинские территории', [GAZA, NABLUS, RAFAH, RAMALLAH]),
                    ('Остров (Середина)', [CAPE, EAST, MIDDLE, WEST])),
    'new': atlas(('Кипр (Никосия)', [NICOSIA, PAPHOS]), ('Кипр (Фамагуста)', [FAMAGUSTA, KYRENIA, TYMBOU]),
                 ('Канада (Галифакс)', [HALIFAX, SUMMERSIDE]), ('Канада (Монктон)', [MONCTON, SAINT_JOHN_NOW]),
                 ('Австралия (Брисбен)', [BRISBANE, TOOWOOMBA]), ('Австралия (Сидней)', [SYDNEY, TAMWORTH]),
                 ('Палестина (Газа)', [GAZA, RAFAH]), ('Палестина (Хеврон)', [NABLUS, RAMALLAH]),
                 ('Остров (Середина)', [MIDDLE]), ('Остров (Восток)', [CAPE, EAST]), ('Остров (Запад)', [WEST])),
}


def upgrade_moves(user):
    """Lays out the newest of MOVES over a folder whose x.wdt is `user`, as
    the layout does, twice: (what the first says, what the second says, the
    atlas after)."""
    with tempfile.TemporaryDirectory() as top:
        os.makedirs(os.path.join(top, 'source', 'data', 'System'))
        os.makedirs(os.path.join(top, 'main', 'System'))
        with open(os.path.join(top, 'source', 'data', 'System', 'x.wdt'), 'wb') as f:
            f.write(MOVES['new'])
        with open(os.path.join(top, 'main', 'System', 'x.wdt'), 'wb') as f:
            f.write(user)
        known = system_files.Known()
        for version in MOVES.values():
            known.add_version('x.wdt', version)
        with open(os.path.join(top, 'shipped.txt'), 'w') as f:
            f.write(system_files.list_text({'x.wdt': known}))
        built = header_map.build(MOVES.values(), MOVES['new'], {header('Кипр'): header('Кипр (Никосия)')})
        with open(os.path.join(top, 'map.txt'), 'w', encoding='utf-8') as f:
            f.write(header_map.map_text({'x.wdt': built}))
        how = dict(shipped_list=os.path.join(top, 'shipped.txt'), header_list=os.path.join(top, 'map.txt'),
                   today='2030-01-02')
        said = system_files.upgrade(os.path.join(top, 'source'), os.path.join(top, 'main'), **how)
        again = system_files.upgrade(os.path.join(top, 'source'), os.path.join(top, 'main'), **how)
        return said, again, read(os.path.join(top, 'main', 'System', 'x.wdt'))


class CitiesNearMovedOnes(unittest.TestCase):
    """A city added under a header the newest atlas still has stays under it
    where a city the atlas moved from it since the user's version stands
    within 100 km, and the line names where those went; farther, it goes
    where the map puts it, never to a header the user's file had, without a
    word; a header that is gone is placed by distance. A city another header
    of its country lists is not listed twice, unless the user's file listed
    it there too."""

    def test_cities_added_under_headers_that_gave_cities_away(self):
        dali = place('Дали', 35, 1, 33, 25)             # 16 km from Тимбу, 17 km from Никосия
        shediac = place('Шедиак', 46, 13, -64, -32)     # 23 km from Монктон
        amherst = place('Амхерст', 45, 50, -64, -12)    # 52 km from Монктон, 71 km from Саммерсайд
        bedford = place('Бедфорд', 44, 44, -63, -39)    # 174 km from Монктон
        grand_bay = place('Гранд-Бей', 45, 19, -66, -13)  # 13 km from Сент-Джон, 141 km from Монктон
        moree = place('Мори', -29, -28, 149, 50)        # 210 km from Тамворт, 296 km from Тувумба
        parramatta = place('Парраматта', -33, -49, 151, 0)  # 21 km from Сидней, 302 km from Тамворт
        near_gaza = place('Бейт-Хануна', 31, 32, 34, 32)
        village = place('Хутор', 50, 10, 30, 20)       # Мыс 60 km, Восток 62 km, Запад 97 km
        near_nablus = place('Дженин', 32, 28, 35, 18)
        line = 'System/x.wdt: the new atlas laid out'
        nicosia_moved = ('since your version the atlas moved "Тимбу" from it to "Кипр (Фамагуста)": a city on '
                         'that clock is to be added again under it')
        # (what, the version, [(the header the city was added under, the
        # city)], [(the header it stands under after, the city)], the line)
        cases = [
            ('a 357758b-like file: Дали stays with the line, Кирения, which the atlas lists now under the '
             'header beside, is not listed twice', 'middle',
             [('Кипр (Никосия)', KYRENIA), ('Кипр (Никосия)', dali)], [('Кипр (Никосия)', dali)],
             line + ', with the city added by hand carried over ("Дали"); "Кирения", added by hand under '
             '"Кипр (Никосия)", is in it already under "Кипр (Фамагуста)"; "Дали" stays under "Кипр (Никосия)"; '
             + nicosia_moved),
            ('Кирения added under both headers: the second one was added on purpose', 'middle',
             [('Кипр (Фамагуста)', KYRENIA), ('Кипр (Никосия)', KYRENIA)], [('Кипр (Никосия)', KYRENIA)],
             line + ', with the city added by hand carried over ("Кирения"); "Кирения", added by hand, is in it '
             'already; "Кирения" stays under "Кипр (Никосия)"; ' + nicosia_moved),
            ('an 8a655fc-like file: Фамагуста is listed once, Дали stays under the renamed header', 'old',
             [('Кипр', FAMAGUSTA), ('Кипр', dali)], [('Кипр (Никосия)', dali)],
             line + ', with the city added by hand carried over ("Дали"); "Фамагуста", added by hand under "Кипр", '
             'is in it already under "Кипр (Фамагуста)"; "Дали" stays under "Кипр", now "Кипр (Никосия)"; this '
             'version adds "Кипр (Фамагуста)": a city that keeps its clock is to be added again under it'),
            ('near Монктон the towns stay, the nearest moved city named; farther from it a town goes where '
             'the map puts it, here under its own header, without a word', 'old',
             [('Канада (Галифакс)', shediac), ('Канада (Галифакс)', amherst), ('Канада (Галифакс)', bedford)],
             [('Канада (Галифакс)', shediac), ('Канада (Галифакс)', amherst), ('Канада (Галифакс)', bedford)],
             line + ', with the 3 cities added by hand carried over ("Шедиак", "Амхерст", "Бедфорд"); '
             '"Шедиак" stays under "Канада (Галифакс)"; since your version the atlas moved "Монктон" from it to '
             '"Канада (Монктон)": a city on that clock is to be added again under it; '
             '"Амхерст" stays under "Канада (Галифакс)"; since your version the atlas moved "Монктон" from it to '
             '"Канада (Монктон)": a city on that clock is to be added again under it'),
            ('a moved city the atlas also moved a little is known by its name', 'old',
             [('Канада (Галифакс)', grand_bay)], [('Канада (Галифакс)', grand_bay)],
             line + ', with the city added by hand carried over ("Гранд-Бей"); "Гранд-Бей" stays under '
             '"Канада (Галифакс)"; since your version the atlas moved "Сент-Джон" from it to "Канада (Монктон)": '
             'a city on that clock is to be added again under it'),
            ('cities moved to several headers: the headers by their nearest city, each city named', 'old',
             [('Остров (Середина)', village)], [('Остров (Середина)', village)],
             line + ', with the city added by hand carried over ("Хутор"); "Хутор" stays under "Остров (Середина)"; '
             'since your version the atlas moved "Мыс" and 1 more city from it to "Остров (Восток)" and '
             '"Запад" to "Остров (Запад)": a city on one of their clocks is to be added again under it'),
            ('far from every moved city a town goes under the header of its old header\'s nearest city',
             'old', [('Австралия (Брисбен)', moree)], [('Австралия (Сидней)', moree)],
             line + ', with the city added by hand carried over ("Мори")'),
            ('but never under a header the user\'s file had', 'middle',
             [('Австралия (Брисбен)', moree)], [('Австралия (Брисбен)', moree)],
             line + ', with the city added by hand carried over ("Мори")'),
            ('a city moved before the user\'s version is not named: Сидней was under its own header there',
             'middle', [('Австралия (Брисбен)', parramatta)], [('Австралия (Брисбен)', parramatta)],
             line + ', with the city added by hand carried over ("Парраматта")'),
            ('a header that is gone is placed by distance, near the moved cities too', 'old',
             [('Палестинские территории', near_nablus), ('Палестинские территории', near_gaza)],
             [('Палестина (Хеврон)', near_nablus), ('Палестина (Газа)', near_gaza)],
             line + ', with the 2 cities added by hand carried over ("Дженин", "Бейт-Хануна")'),
        ]
        for what, version, added, after, said in cases:
            with self.subTest(what):
                user = MOVES[version]
                for name, city in reversed(added):
                    user = add_city(user, header(name), city)
                first, again, left = upgrade_moves(user)
                self.assertEqual(first, [said])
                self.assertEqual(left, with_cities(MOVES['new'], after))
                self.assertEqual(again, [])


def listed_under(data, city):
    """The header an atlas lists `city` (its name) under, or None."""
    try:
        return header_of(data, cp(city))
    except AssertionError:
        return None


# The atlas that gives each clock a header of its own: Кирения under
# "Кипр (Фамагуста)", New Brunswick's towns under the header of Moncton's
# clock, Sydney's out of "Австралия (Брисбен)".
ONE_CLOCK_ONE_HEADER = listed_under(new_atlas('europa.wdt'), 'Кирения') == header('Кипр (Фамагуста)')


@unittest.skipUnless(ONE_CLOCK_ONE_HEADER, 'the atlas does not list Кирения under "Кипр (Фамагуста)" yet')
class FoldersOfEarlierVersions(unittest.TestCase):
    """Folders of earlier versions with cities added under headers the atlas
    since gave cities away from, laid out with the committed atlases and
    map: as CitiesNearMovedOnes, on the real ones."""

    def test_cyprus_new_brunswick_and_moree(self):
        dali = city_line('Дали', 35, 1, False, 33, 25, False)
        kyrenia = city_line('Кирения', 35, 20, False, 33, 19, False)
        famagusta = city_line('Фамагуста', 35, 7, False, 33, 56, False)
        shediac = city_line('Шедиак', 46, 13, False, 64, 32, True)
        amherst = city_line('Амхерст', 45, 50, False, 64, 12, True)
        bedford = city_line('Бедфорд', 44, 44, False, 63, 39, True)     # 174 km from Монктон
        moree = city_line('Мори', 29, 28, True, 149, 50, False)
        nicosia, cyprus, halifax = header('Кипр (Никосия)'), header('Кипр'), header('Канада (Галифакс)')
        brisbane = header('Австралия (Брисбен)')
        moncton = listed_under(new_atlas('namerica.wdt'), 'Монктон')
        sydney = listed_under(new_atlas('austral.wdt'), 'Тамворт')
        self.assertNotIn(moncton, (None, halifax))
        self.assertNotIn(sydney, (None, brisbane))
        moved = ('since your version the atlas moved "Монктон" from it to "%s": a city on that clock is to be '
                 'added again under it' % moncton[1:].decode('cp1251'))
        # (what, the user's files, the files after, the lines)
        cases = [
            ('357758b, and the atlases of the version before this one',
             {'europa.wdt': add_city(add_city(old_file('europa.wdt', '357758b'), nicosia, dali), nicosia, kyrenia),
              'namerica.wdt': add_city(add_city(add_city(old_file('namerica.wdt', 'd2d9a01'), halifax, bedford),
                                                halifax, amherst), halifax, shediac),
              'austral.wdt': add_city(old_file('austral.wdt', 'd2d9a01'), brisbane, moree)},
             {'europa.wdt': add_city(new_atlas('europa.wdt'), nicosia, dali),
              'namerica.wdt': add_city(add_city(add_city(new_atlas('namerica.wdt'), halifax, bedford),
                                                halifax, amherst), halifax, shediac),
              'austral.wdt': add_city(new_atlas('austral.wdt'), sydney, moree)},
             ['System/austral.wdt: the new atlas laid out, with the city added by hand carried over ("Мори")',
              'System/europa.wdt: the new atlas laid out, with the city added by hand carried over ("Дали"); '
              '"Кирения", added by hand under "Кипр (Никосия)", is in it already under "Кипр (Фамагуста)"; '
              '"Дали" stays under "Кипр (Никосия)"; since your version the atlas moved "Тимбу" from it to '
              '"Кипр (Фамагуста)": a city on that clock is to be added again under it',
              'System/namerica.wdt: the new atlas laid out, with the 3 cities added by hand carried over '
              '("Шедиак", "Амхерст", "Бедфорд"); "Шедиак" stays under "Канада (Галифакс)"; ' + moved +
              '; "Амхерст" stays under "Канада (Галифакс)"; ' + moved]),
            ('8a655fc', {'europa.wdt': add_city(add_city(old_file('europa.wdt', '8a655fc'), cyprus, dali),
                                                cyprus, famagusta)},
             {'europa.wdt': add_city(new_atlas('europa.wdt'), nicosia, dali)},
             ['System/europa.wdt: the new atlas laid out, with the city added by hand carried over ("Дали"); '
              '"Фамагуста", added by hand under "Кипр", is in it already under "Кипр (Фамагуста)"; "Дали" stays '
              'under "Кипр", now "Кипр (Никосия)"; this version adds "Кипр (Фамагуста)": a city that keeps its '
              'clock is to be added again under it']),
        ]
        for what, user, after, lines in cases:
            with self.subTest(what):
                said, again, left = upgrade_files(user)
                self.assertEqual(said, lines)
                self.assertEqual(left, after)
                self.assertEqual(again, '')


class CommittedMap(unittest.TestCase):
    """The committed map against the history it was written from."""

    def test_old_headers_lead_where_their_cities_are(self):
        # (atlas, header a city was added under, its point, the header it
        # goes under now)
        cases = [
            # 8ba4a39 -> 8a655fc
            ('sng.wdt', 'Узбекистан (Бишкек)', (40, 20, 72, 1), 'Узбекистан (Кувасай)'),
            ('azia.wdt', 'Вьетнам', (21, 2, 105, 51), 'Вьетнам (Ханой)'),
            ('azia.wdt', 'Вьетнам', (10, 46, 106, 42), 'Вьетнам (Хошимин)'),
            # b6f9b27 -> 8ba4a39
            ('azia.wdt', 'Китай', (31, 14, 121, 28), 'Китай (Шанхай)'),
            ('azia.wdt', 'Китай', (39, 28, 75, 59), 'Китай (Урумчи)'),
            ('samerica.wdt', 'Аргентина', (-34, 36, -58, 23), 'Аргентина (Буэнос-Айрес)'),
            ('samerica.wdt', 'Аргентина', (-31, 25, -64, 11), 'Аргентина (Кордова)'),
            ('sng.wdt', 'Украина', (50, 27, 30, 31), 'Украина (Киев)'),
            ('sng.wdt', 'Украина', (44, 57, 34, 6), 'Украина (Симферополь)'),
            # split into Cuiabá's then, a header of Campo Grande's own clock again now
            ('samerica.wdt', 'Бразилия (Кампу-Гранди)', (-20, 27, -54, 37), 'Бразилия (Кампу-Гранди)'),
            ('samerica.wdt', 'Бразилия (Кампу-Гранди)', (-15, 35, -56, 5), 'Бразилия (Куяба)'),
            # 8a655fc -> the newest
            ('namerica.wdt', 'США (Лос-Анжелес)', (34, 3, -118, 15), 'США (Лос-Анджелес)'),
            ('namerica.wdt', 'Мексика (Мехико Сити)', (19, 26, -99, 8), 'Мексика (Мехико)'),
            ('namerica.wdt', 'США (Дэнвер)', (39, 44, -104, 59), 'США (Денвер)'),
            ('azia.wdt', 'Вьетнам (Хо-Ши-Мин-Сити)', (10, 46, 106, 42), 'Вьетнам (Хошимин)'),
            ('samerica.wdt', 'Аргентина (Кордоба)', (-31, 25, -64, 11), 'Аргентина (Кордова)'),
            ('namerica.wdt', 'Канада (Гуз Бэй)', (53, 18, -60, 25), 'Канада (Гус-Бей)'),
            ('namerica.wdt', 'Канада (Свифт Керрент)', (50, 17, -107, 48), 'Канада (Свифт-Каррент)'),
            ('namerica.wdt', 'Канада (Форт Нельсон)', (58, 48, -122, 42), 'Канада (Форт-Нельсон)'),
            ('namerica.wdt', 'США (Луисвилль)', (38, 15, -85, 46), 'США (Луисвилл)'),
            # A country's name no longer cut at the field.
            ('africa.wdt', 'Центрально-африканская Респуб', (4, 22, 18, 35), 'Центральноафриканская Респ.'),
            # A header that kept its name but gave a city to a new one.
            ('sng.wdt', 'Украина (Киев)', (45, 2, 35, 23), 'Украина (Симферополь)'),
            ('sng.wdt', 'Украина (Киев)', (48, 28, 35, 2), 'Украина (Киев)'),
        ]
        maps = header_map.read_map()
        for name, old, (lat, lat_min, lon, lon_min), new in cases:
            with self.subTest(old=old, at=(lat, lon)):
                city = city_line('Хутор', abs(lat), lat_min, lat < 0, abs(lon), lon_min, lon < 0)
                data, carried, listed, lost = system_files.carry_cities(
                    new_atlas(name), [((header(old), 0), city)], maps[name])
                self.assertEqual((carried, listed, lost), ([city], [], []))
                self.assertEqual(data, add_city(new_atlas(name), header(new), city))

    def test_map_is_written_from_the_committed_atlases(self):
        maps = header_map.read_map()
        folder = os.path.join(SOURCE, 'data', 'System')
        stale = []
        for name in sorted(n for n in os.listdir(folder) if system_files.is_atlas(n)):
            lines = system_files.split_lines(read(os.path.join(folder, name)))
            entry = maps.get(name.lower())
            headers = {system_files.entry_name(l) for l in lines if system_files.is_header(l)}
            if entry is None or entry.target != system_files.file_hash(lines) or any(
                    new not in headers for names, _ in entry.moves.values() for new in names):
                stale.append(name)
        self.assertEqual(stale, [], 'run tools/list_shipped_files.py and commit what it writes')

    @unittest.skipUnless(os.path.exists(os.path.join(SOURCE, '.git')), 'a source without its history')
    def test_map_is_written_from_the_history_alone(self):
        # Written from nothing, as a clone without the committed map would:
        # the versions in the history and the reviewed table of renames, no
        # map read back.
        with open(header_map.MAP, encoding='utf-8', newline='') as f:
            committed = f.read()
        with mock.patch.object(header_map, 'read_map', side_effect=AssertionError('the map read back')):
            written = list_shipped_files.written_map()
        self.assertEqual(written, committed,
                         'run tools/list_shipped_files.py and commit what it writes')


OLD_POINT = city_line('Старое', 50, 0, False, 30, 0, False)
WEST = city_line('Западное', 50, 0, False, 20, 0, False)
EAST = city_line('Восточное', 50, 0, False, 40, 0, False)


class Building(unittest.TestCase):
    """The map written from versions of one atlas."""

    def test_headers_matched_by_their_cities_points(self):
        old = atlas(('Страна (Город)', [city_line('Город', 50, 0, False, 30, 0, False)]),
                    ('Империя', [WEST, EAST]),
                    ('Остров', [city_line('Порт', 10, 0, False, 10, 0, False)]),
                    ('Пустыня', [city_line('Оазис', 20, 0, False, 20, 0, False)]))
        # The newest version renames the cities as well as the headers, and
        # lists the port under two headers, one of them its old header's.
        new = atlas(('Страна (Новый город)', [city_line('Новгород', 50, 0, False, 30, 0, False)]),
                    ('Империя (Запад)', [city_line('Вест', 50, 0, False, 20, 0, False)]),
                    ('Империя (Восток)', [city_line('Ост', 50, 0, False, 40, 0, False)]),
                    ('Остров', [city_line('Порт', 10, 0, False, 10, 0, False)]),
                    ('Архипелаг', [city_line('Порт', 10, 0, False, 10, 0, False)]),
                    ('Пески', [city_line('Оазис', 20, 5, False, 20, 0, False)]))
        built = header_map.build([new, old], new)
        self.assertEqual(sorted(built.moves), [header('Империя'), header('Страна (Город)')])
        cases = [
            ('Страна (Город)', (45.0, 10.0), 'Страна (Новый город)'),
            ('Империя', (52.0, 24.0), 'Империя (Запад)'),
            ('Империя', (48.0, 36.0), 'Империя (Восток)'),
            ('Остров', (10.0, 10.0), 'Остров'),
            ('Пустыня', (20.0, 20.0), 'Пустыня'),
        ]
        for old_name, point, new_name in cases:
            with self.subTest(old_name, point=point):
                self.assertEqual(built.new_name(header(old_name), point), header(new_name))
        # A header none of whose cities stands anywhere at its point is said.
        self.assertEqual(header_map.unmatched([old], built, new), [header('Пустыня')])
        # The text is the same whatever order the versions come in, and
        # reads back as written.
        text = header_map.map_text({'x.wdt': built})
        self.assertEqual(header_map.map_text({'x.wdt': header_map.build([old, new], new)}), text)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'map.txt')
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
            self.assertEqual(header_map.map_text(header_map.read_map(path)), text)
            # A map that does not read leaves headers to their names, and
            # says so, rather than stop the layout.
            with open(path, 'wb') as f:
                f.write(b'= x.wdt\n\xff\n')
            said = io.StringIO()
            with contextlib.redirect_stderr(said):
                got = header_map.for_atlas('x.wdt', new, path)
            self.assertEqual(got.moves, {})
            self.assertIn('does not read', said.getvalue())


    def test_headers_added_beside_a_renamed_one(self):
        def at(lat, lon):
            return [city_line('Город', lat, 0, False, lon, 0, False)]
        old = atlas(('Страна', at(10, 10)), ('Империя (Запад)', at(50, 20)), ('Империя (Востк)', at(50, 40)))
        new = atlas(('Страна (Столица)', at(10, 10)), ('Страна (Остров)', at(10, 40)), ('Другая', at(10, 11)),
                    ('Империя (Запад)', at(50, 20)), ('Империя (Восток)', at(50, 40)),
                    ('Империя (Дальний)', at(50, 60)), ('Империя (Ближний)', at(50, 22)))
        built = header_map.build([old, new], new)
        # A new header of another country, or nearest a header kept as it
        # was, is beside no renamed one.
        self.assertEqual(built.beside, {header('Страна'): [header('Страна (Остров)')],
                                        header('Империя (Востк)'): [header('Империя (Дальний)')]})
        self.assertEqual(built.added_beside(header('Страна'), {header('Страна'), header('Страна (Остров)')}), [])
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'map.txt')
            with open(path, 'w', encoding='utf-8') as f:
                f.write(header_map.map_text({'x.wdt': built}))
            self.assertEqual(header_map.read_map(path)['x.wdt'].beside, built.beside)

    def test_a_rename_stays_when_a_city_moves_later(self):
        """A header the reviewed table gives as renamed stays renamed when a
        later version moves one of its cities to the header beside it: the
        city a user added under it stays under the renamed header whatever
        its point; without the row the move reads as a split."""
        town, port = city_line('Город', 35, 10, False, 33, 20, False), \
            city_line('Порт', 35, 8, False, 33, 30, False)
        old = atlas(('Остров', [town, port]))
        middle = atlas(('Остров (Запад)', [town, port]), ('Остров (Восток)', [city_line('Мыс', 35, 7, False, 33, 55, False)]))
        new = atlas(('Остров (Запад)', [town]), ('Остров (Восток)', [port, city_line('Мыс', 35, 7, False, 33, 55, False)]))
        self.assertEqual(header_map.build([old, middle], middle).moves[header('Остров')],
                         ([header('Остров (Запад)')], []))
        near_port = (35 + 2 / 60.0, 33 + 28 / 60.0)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'renames.tsv')
            with open(path, 'w', encoding='utf-8') as f:
                f.write('# atlas, old, renamed, why\nX.wdt\tОстров\tОстров (Запад)\tits users were told\n')
            table = header_map.read_renames(path)
            self.assertEqual(table, {'x.wdt': {header('Остров'): header('Остров (Запад)')}})
            # A row without its reason does not read.
            with open(path, 'w', encoding='utf-8') as f:
                f.write('x.wdt\tОстров\tОстров (Запад)\t \n')
            self.assertRaises(ValueError, header_map.read_renames, path)
        cases = [({}, header('Остров (Восток)'), [(header('Остров'), header('Остров (Запад)'))]),
                 (table['x.wdt'], header('Остров (Запад)'), [])]
        for renames, expected, unused in cases:
            with self.subTest(renames=bool(renames)):
                built = header_map.build([old, middle, new], new, renames)
                self.assertEqual(built.new_name(header('Остров'), near_port), expected)
                self.assertEqual(header_map.unused_renames(built, table['x.wdt']), unused)
        built = header_map.build([old, middle, new], new, table['x.wdt'])
        self.assertEqual(built.beside, {header('Остров'): [header('Остров (Восток)')]})

    def test_the_committed_map_keeps_cyprus_a_rename(self):
        """Тимбу moved from "Кипр (Никосия)" to "Кипр (Фамагуста)" after the
        header "Кипр" was renamed beside it: a city added under "Кипр" stays
        under "Кипр (Никосия)" (Дали, on Nicosia's clock, is nearer Тимбу
        than Никосия), and the line names "Кипр (Фамагуста)"."""
        entry = header_map.read_map()['europa.wdt']
        self.assertEqual(entry.new_name(header('Кипр'), (35 + 1 / 60.0, 33 + 25 / 60.0)),
                         header('Кипр (Никосия)'))
        self.assertEqual(entry.added_beside(header('Кипр')), [header('Кипр (Фамагуста)')])


class AddedLines(unittest.TestCase):
    """Cities added by hand whose lines are exactly lines some atlas ships
    are told from the version's own lines."""

    def test_shipped_lines_added_by_hand(self):
        quvasoy = city_line('Quvasoy', 40, 18, False, 71, 59, False)
        kuvasai = city_line('Кувасай', 40, 18, False, 71, 59, False)
        other = city_line('Ташкент', 41, 18, False, 69, 16, False)
        own = city_line('Дача', 40, 20, False, 72, 1, False)
        old = atlas(('Узбекистан (Бишкек)', [quvasoy]), ('Узбекистан (Ташкент)', [other]))
        middle = atlas(('Узбекистан (Кувасай)', [quvasoy]), ('Узбекистан (Ташкент)', [other]))
        new = atlas(('Узбекистан (Кувасай)', [kuvasai]), ('Узбекистан (Ташкент)', [other]))
        known = system_files.Known()
        for version in (old, middle, new):
            known.add_version('x.wdt', version)
        headers = header_map.build([old, middle], new)
        bishkek, kuvasai_header = header('Узбекистан (Бишкек)'), header('Узбекистан (Кувасай)')
        # (what, the user's file, the cities found added, the new atlas after)
        cases = [
            ('the new line under the old name', add_city(old, bishkek, kuvasai),
             [kuvasai], new),
            ('the new line under the same name, whose first line it is now',
             add_city(add_city(middle, kuvasai_header, own), kuvasai_header, kuvasai),
             [kuvasai, own], add_city(new, kuvasai_header, own)),
            ('a line of another header', add_city(old, bishkek, other), [other],
             add_city(new, kuvasai_header, other)),
            ('the new line, and a line changed by hand',
             add_city(old.replace(b'41 18', b'41 19'), bishkek, kuvasai), None, None),
        ]
        for what, user, found, after in cases:
            with self.subTest(what):
                added = system_files.added_cities(system_files.split_lines(user), known, headers)
                self.assertEqual(added and [city for _, city in added], found)
                if added is not None:
                    self.assertEqual(system_files.carry_cities(new, added, headers)[0], after)


if __name__ == '__main__':
    unittest.main()
