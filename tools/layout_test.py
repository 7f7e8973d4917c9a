#!/usr/bin/python3
"""Laying out a main folder: the time-change notes, the summer-time overview
and the empty lunar-day and degree texts arrive where they are missing, and
a user's own copies (under any case of their names) are kept; the monthly
transit program's files arrive in System and its bar images beside its page
in Output; one folder of each name whatever the case of its spelling; the
atlases and notes of a folder laid out by an earlier version replaced by the
new ones, with the cities the user added carried over and any other change
kept beside; a layout that cannot write (a folder without the right to
write, a full disk) says so, loses nothing and leaves nothing cut off; what
a layout or program killed half-way left goes at the next start, and two
layouts at once both end well."""

import contextlib
import fcntl
import gzip
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import unittest.mock

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, '..'))
sys.path.insert(0, HERE)
import system_files  # noqa: E402
SEEDED = ['System/sng.gmt', 'System/europa.gmt', 'System/namerica.gmt', 'System/samerica.gmt',
          'System/africa.gmt', 'System/azia.gmt', 'System/austral.gmt', 'System/Times.txt',
          'T_DayMoon/DayMoon.doc', 'T_Raziz/Stars2.doc', 'T_Raziz/Nakshat1.doc'] + ['T_Gradus/Gradus%d.doc' % k for k in range(1, 7)] + \
         ['System/%s' % f for f in ('1.dat', '2.dat', '3.dat', 'style_1.dat', 'style_2.dat', 'style_3.dat',
                                    'help_tranz.dat', 'month.bmp')]
BARS = ['b_%s%d.gif' % (c, n) for c in ('blu', 'red') for n in range(1, 6)]


def read(path):
    with open(path, 'rb') as f:
        return f.read()


NOWHERE = os.path.join(os.devnull, 'none')      # never a folder


def start_layout(main, source=SOURCE, build=NOWHERE, ephe=NOWHERE, user=(), tools=HERE):
    """Starts the layout of `main` (by default without programs or ephemeris
    files). `user`: the command that runs it as another user; `tools`: the
    folder of the layout's scripts."""
    return subprocess.Popen(list(user) + ['bash', os.path.join(tools, 'layout.sh'), source, build, main],
                            env=dict(os.environ, ORVALIS_EPHE_DIR=ephe), stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, encoding='utf-8')


def said_by(layout):
    """What a layout started says beyond its closing line, once it ended well."""
    out, err = layout.communicate()
    if layout.returncode != 0:
        raise AssertionError('the layout ended with %d: %s' % (layout.returncode, err))
    return [line for line in (out + err).splitlines() if not line.startswith('Main folder laid out')]


def lay_out(main, **how):
    return said_by(start_layout(main, **how))


LAID_OUT = None


def setUpModule():
    # One empty folder laid out for all the tests that start from one.
    global LAID_OUT
    LAID_OUT = tempfile.TemporaryDirectory()
    lay_out(LAID_OUT.name)


def tearDownModule():
    LAID_OUT.cleanup()


def laid_out(main):
    """Makes the empty folder `main` one that the layout laid out."""
    shutil.copytree(LAID_OUT.name, main, symlinks=True, dirs_exist_ok=True)


class Layout(unittest.TestCase):
    def test_seeded_where_missing_and_kept_where_present(self):
        with tempfile.TemporaryDirectory() as main:
            laid_out(main)
            for name in SEEDED:
                with self.subTest(file=name):
                    self.assertEqual(read(os.path.join(main, name)), read(os.path.join(SOURCE, 'data', name)))
            for name in BARS:
                with self.subTest(file=name):
                    self.assertEqual(read(os.path.join(main, 'Output', name)),
                                     read(os.path.join(SOURCE, 'data', 'System', name)))
            # The user's own texts, one of them under another case of its name.
            with open(os.path.join(main, 'System', 'Times.txt'), 'wb') as f:
                f.write(b'own notes\r\n')
            os.remove(os.path.join(main, 'T_DayMoon', 'DayMoon.doc'))
            with open(os.path.join(main, 'T_DayMoon', 'DAYMOON.DOC'), 'wb') as f:
                f.write(b'own texts\r\n')
            lay_out(main)
            self.assertEqual(read(os.path.join(main, 'System', 'Times.txt')), b'own notes\r\n')
            self.assertEqual(read(os.path.join(main, 'T_DayMoon', 'DAYMOON.DOC')), b'own texts\r\n')
            self.assertFalse(os.path.exists(os.path.join(main, 'T_DayMoon', 'DayMoon.doc')))

    def test_one_folder_whatever_the_case(self):
        with tempfile.TemporaryDirectory() as main:
            # A fresh folder: one TEXTS, empty: the working files of the
            # windows that write there are made by the windows themselves.
            laid_out(main)
            texts = [d for d in os.listdir(main) if d.lower() == 'texts']
            self.assertEqual(texts, ['TEXTS'])
            self.assertEqual(os.listdir(os.path.join(main, 'TEXTS')), [])
            # A folder laid out before with both spellings: the reports move
            # into TEXTS, the seed's copies the same in both go, and a file
            # of the same name with other contents is kept where it is.
            os.mkdir(os.path.join(main, 'Texts'))
            for name, data in (('Reloc.txt', b'reloc\r\n'), ('TmpFile2.tmp', b''),
                               ('Raziz.txt', b'older\r\n')):
                with open(os.path.join(main, 'Texts', name), 'wb') as f:
                    f.write(data)
            with open(os.path.join(main, 'TEXTS', 'Raziz.txt'), 'wb') as f:
                f.write(b'newer\r\n')
            os.mkdir(os.path.join(main, 't_raziz'))
            with open(os.path.join(main, 't_raziz', 'Raziz.doc'), 'wb') as f:
                f.write(b'texts\r\n')
            lay_out(main)
            self.assertEqual(read(os.path.join(main, 'TEXTS', 'Reloc.txt')), b'reloc\r\n')
            self.assertEqual(read(os.path.join(main, 'TEXTS', 'Raziz.txt')), b'newer\r\n')
            self.assertEqual(sorted(os.listdir(os.path.join(main, 'Texts'))), ['Raziz.txt'])
            self.assertEqual(read(os.path.join(main, 'T_Raziz', 'Raziz.doc')), b'texts\r\n')
            self.assertFalse(os.path.exists(os.path.join(main, 't_raziz')))
            # Once the kept file is gone, the second spelling goes too.
            os.remove(os.path.join(main, 'Texts', 'Raziz.txt'))
            lay_out(main)
            self.assertEqual([d for d in os.listdir(main) if d.lower() == 'texts'], ['TEXTS'])


# The atlas and the summer-time overview a folder laid out by 8ba4a39 holds
# (gzip), for the upgrade of such a folder without the history at hand; in
# 135385c/, that version's Australia and Oceania atlas.
OLD = os.path.join(HERE, 'layout_fixture')
ZONE_DAYS = os.environ.get('ORVALIS_ATLAS_ZONE_DAYS')


def old_file(name, version=''):
    """A file of the folder laid out by 8ba4a39, or by `version` where the
    fixture has one of its."""
    with gzip.open(os.path.join(OLD, version, name + '.gz')) as f:
        return f.read()


def city_line(name, lat_deg, lat_min, south, lon_deg, lon_min, west):
    """A city line as "Добавить город" writes it (CP1251)."""
    return (' ' + name.ljust(30)[:30] + (('-' if south else '') + str(lat_deg)).rjust(3) +
            str(lat_min).rjust(3) + (('-' if west else '') + str(lon_deg)).rjust(5) +
            str(lon_min).rjust(3)).encode('cp1251')


def add_city(data, header, line):
    """The atlas after "Добавить город" put `line` under `header`: the line
    directly after the header, every line ended by CR LF."""
    lines = system_files.split_lines(data)
    at = next(i for i, l in enumerate(lines) if system_files.is_header(l) and system_files.entry_name(l) == header)
    lines.insert(at + 1, line)
    return b''.join(l + b'\r\n' for l in lines)


def block(data, header):
    """(index of the header, the lines under it) in an atlas's lines."""
    lines = system_files.split_lines(data)
    at = next(i for i, l in enumerate(lines) if system_files.is_header(l) and system_files.entry_name(l) == header)
    under = []
    for line in lines[at + 1:]:
        if system_files.is_header(line):
            break
        under.append(line)
    return at, under


def header_of(data, city):
    """The header under which an atlas lists `city` (CP1251 name)."""
    header = None
    for line in system_files.split_lines(data):
        if system_files.is_header(line):
            header = system_files.entry_name(line)
        elif system_files.entry_name(line).strip() == city:
            return header
    raise AssertionError('%s is not in the atlas' % city.decode('cp1251'))


def snapshot(folder):
    """{relative path: (bytes, modification time)} of every file below."""
    files = {}
    for top, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(top, name)
            with open(path, 'rb') as f:
                files[os.path.relpath(path, folder)] = (f.read(), os.stat(path).st_mtime_ns)
    return files


BAKU = 'Баку'.encode('cp1251')
NEW_CITY = city_line('Дача Ивановых', 40, 34, False, 49, 53, False)


class OldFolder(unittest.TestCase):
    """A folder laid out by an earlier version gets the new atlases and
    notes; what its user made is carried over or kept beside, and said."""

    def old_folder(self, main, files):
        """A folder laid out before the layout kept its manifest, holding
        `files` ({name in System: bytes}) instead of today's."""
        laid_out(main)
        os.remove(os.path.join(main, 'System', system_files.MANIFEST))
        for name, data in files.items():
            with open(os.path.join(main, 'System', name), 'wb') as f:
                f.write(data)

    def source_with(self, folder, files):
        """A source tree whose data/System holds only `files`."""
        os.makedirs(os.path.join(folder, 'data', 'System'))
        for name, data in files.items():
            with open(os.path.join(folder, 'data', 'System', name), 'wb') as f:
                f.write(data)
        return folder

    def zone(self, path, header, day):
        """The zone the place window gives under `header` on `day`."""
        with open(path, 'rb') as f:
            at, _ = block(f.read(), header)
        done = subprocess.run([ZONE_DAYS, path, '2', day, day], capture_output=True, encoding='utf-8', check=True)
        rows = done.stdout.splitlines()
        return float(rows[rows.index('H %d' % (at + 1)) + 1].split()[1])

    def test_cities_added_are_carried_to_the_new_atlas(self):
        new = read(os.path.join(SOURCE, 'data', 'System', 'sng.wdt'))
        old = old_file('sng.wdt')
        header = header_of(old, BAKU)
        # Baku itself once more, about 4 km from the atlas's own: listed already.
        _, listed = block(new, header)
        baku = next(l for l in listed if system_files.entry_name(l).strip() == BAKU)
        lat, lon = system_files.city_point(baku)
        again = city_line('Баку', int(lat), int(round(lat % 1 * 60)) + 2, False, int(lon), int(round(lon % 1 * 60)),
                          False)
        user = add_city(add_city(old, header, again), header, NEW_CITY)
        with tempfile.TemporaryDirectory() as main:
            self.old_folder(main, {'sng.wdt': user, 'Times.txt': old_file('Times.txt')})
            own = {os.path.join('Archivs', 'Archiv1'): b'own persons\r\n',
                   os.path.join('System', 'Set_Harm.dat'): b'own settings\r\n',
                   os.path.join('T_Raziz', 'Stars2.doc'): b'own texts\r\n'}
            for name, data in own.items():
                with open(os.path.join(main, name), 'wb') as f:
                    f.write(data)
            if ZONE_DAYS:
                self.assertEqual(self.zone(os.path.join(main, 'System', 'sng.wdt'), header, '1970-06-01'), 3.0)
            os.chmod(os.path.join(main, 'System', 'sng.wdt'), 0o640)
            said = lay_out(main)
            self.assertEqual(os.stat(os.path.join(main, 'System', 'sng.wdt')).st_mode & 0o777, 0o640)
            laid = read(os.path.join(main, 'System', 'sng.wdt'))
            # The new atlas, the user's city first under its header, as the
            # window adds one; Baku once.
            self.assertEqual(laid, add_city(new, header, NEW_CITY))
            self.assertEqual([system_files.entry_name(l).strip() for l in block(laid, header)[1]].count(BAKU), 1)
            if ZONE_DAYS:
                self.assertEqual(self.zone(os.path.join(main, 'System', 'sng.wdt'), header, '1970-06-01'), 4.0)
            self.assertEqual(read(os.path.join(main, 'System', 'Times.txt')),
                             read(os.path.join(SOURCE, 'data', 'System', 'Times.txt')))
            for name, data in own.items():
                with self.subTest(untouched=name):
                    self.assertEqual(read(os.path.join(main, name)), data)
            self.assertEqual(len(said), 2, said)
            self.assertIn('Times.txt', said[0])
            self.assertIn('System/sng.wdt', said[1])
            self.assertIn('"Дача Ивановых"', said[1])
            self.assertIn('"Баку", added by hand, is in it already', said[1])
            self.assertEqual([n for n in os.listdir(os.path.join(main, 'System')) if '.old-' in n], [])
            # Once done, the upgrade changes and says nothing.
            before = snapshot(main)
            self.assertEqual(lay_out(main), [])
            self.assertEqual(snapshot(main), before)

    def test_other_changes_are_kept_beside(self):
        old = old_file('sng.wdt')
        lines = system_files.split_lines(old)
        header = header_of(old, BAKU)
        at, _ = block(old, header)
        city = at + 3

        def changed(index, line):
            return b''.join(l + b'\r\n' for l in lines[:index] + [line] + lines[index + 1:])

        moved = lines[city][:35] + b'59' + lines[city][37:]     # its latitude's minutes
        self.assertNotEqual(moved, lines[city])

        notes = old_file('Times.txt')
        cases = [
            ('a city line changed by hand', 'sng.wdt', changed(city, moved)),
            ('a header edited', 'sng.wdt', changed(at, lines[at].replace(b'3.0', b'4.0', 1))),
            ('a city removed', 'sng.wdt', b''.join(l + b'\r\n' for l in lines[:city] + lines[city + 1:])),
            ('a city added and a city changed', 'sng.wdt',
             add_city(changed(city, moved), header, NEW_CITY)),
            ('notes changed by hand', 'Times.txt', notes.replace(b'\r\n', b' \r\n', 1)),
        ]
        for what, name, data in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as main:
                self.old_folder(main, {name: data})
                said = lay_out(main)
                kept = [n for n in os.listdir(os.path.join(main, 'System')) if n.startswith(name + '.old-')]
                self.assertEqual(len(kept), 1)
                self.assertEqual(read(os.path.join(main, 'System', kept[0])), data)
                self.assertEqual(read(os.path.join(main, 'System', name)),
                                 read(os.path.join(SOURCE, 'data', 'System', name)))
                self.assertEqual(said, ['System/%s was changed by hand%s: it is kept as System/%s beside the '
                                        'new version' % (name, ' beyond cities added with "Добавить город"'
                                                         if name.endswith('.wdt') else '', kept[0])])
                # The user who takes the old file back keeps it.
                shutil.copy(os.path.join(main, 'System', kept[0]), os.path.join(main, 'System', name))
                before = snapshot(main)
                self.assertEqual(lay_out(main), [])
                self.assertEqual(snapshot(main), before)

    def test_city_whose_header_is_gone_keeps_the_old_atlas(self):
        new = read(os.path.join(SOURCE, 'data', 'System', 'sng.wdt'))
        old = old_file('sng.wdt')
        header = header_of(old, BAKU)
        other = next(system_files.entry_name(l) for l in system_files.split_lines(new)
                     if system_files.is_header(l) and system_files.entry_name(l) != header)
        # The new atlas names the header otherwise.
        lines = system_files.split_lines(new)
        at, _ = block(new, header)
        lines[at] = (header + ' (Б)'.encode('cp1251')).ljust(30) + lines[at][30:]
        renamed = b''.join(l + b'\r\n' for l in lines)
        user = add_city(add_city(old, header, NEW_CITY), other, city_line('Посёлок', 5, 7, True, 123, 4, True))
        with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as main:
            source = self.source_with(folder, {'sng.wdt': renamed})
            os.makedirs(os.path.join(main, 'System'))
            with open(os.path.join(main, 'System', 'sng.wdt'), 'wb') as f:
                f.write(user)
            said = lay_out(main, source=source)
            kept = [n for n in os.listdir(os.path.join(main, 'System')) if n.startswith('sng.wdt.old-')]
            self.assertEqual(len(kept), 1)
            self.assertEqual(read(os.path.join(main, 'System', kept[0])), user)
            # The city that has its header is carried over all the same.
            self.assertEqual(read(os.path.join(main, 'System', 'sng.wdt')),
                             add_city(renamed, other, city_line('Посёлок', 5, 7, True, 123, 4, True)))
            self.assertEqual(len(said), 1, said)
            self.assertIn('"Посёлок"', said[0])
            self.assertIn('kept as System/%s' % kept[0], said[0])
            self.assertIn('no header "%s" for "Дача Ивановых"' % header[1:].decode('cp1251'), said[0])

    def test_versions_laid_out_are_known_without_the_list(self):
        # A version the list of shipped files does not name (one that came
        # before the list was written again) is known by the manifest of
        # the folder it was laid out in.
        new = read(os.path.join(SOURCE, 'data', 'System', 'sng.wdt'))
        header = header_of(new, BAKU)
        at, _ = block(new, header)
        lines = system_files.split_lines(new)
        between = b''.join(l + b'\r\n' for l in lines[:at] + [lines[at] + b' 01.01.2040 5.0'] + lines[at + 1:])
        # Without the manifest, or with one that does not read (said in
        # plain words), the file is kept beside the new one. The sources
        # hold the atlas alone.
        with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as first:
            newest = self.source_with(os.path.join(folder, 'newest'), {'sng.wdt': new})
            self.assertEqual(lay_out(first, source=self.source_with(os.path.join(folder, 'between'),
                                                                   {'sng.wdt': between})), [])
            for manifest, carried, lines_said in (('kept', True, 1), ('removed', False, 1), ('garbled', False, 2)):
                with self.subTest(manifest=manifest), tempfile.TemporaryDirectory() as main:
                    shutil.copytree(first, main, dirs_exist_ok=True)
                    path = os.path.join(main, 'System', 'sng.wdt')
                    with open(path, 'wb') as f:
                        f.write(add_city(between, header, NEW_CITY))
                    listed = os.path.join(main, 'System', system_files.MANIFEST)
                    if manifest == 'removed':
                        os.remove(listed)
                    elif manifest == 'garbled':
                        with open(listed, 'wb') as f:
                            f.write('= sng.wdt\nсписок\n'.encode('cp1251'))
                    said = lay_out(main, source=newest)
                    kept = [n for n in os.listdir(os.path.join(main, 'System')) if n.startswith('sng.wdt.old-')]
                    self.assertEqual(read(path), add_city(new, header, NEW_CITY) if carried else new)
                    self.assertEqual(len(kept), 0 if carried else 1)
                    self.assertEqual(len(said), lines_said, said)
                    if manifest == 'garbled':
                        self.assertEqual(said[0], 'System/layout-manifest.txt does not read (its line 2 is not one '
                                         'the layout writes): the atlases and notes are looked at as in a folder '
                                         'laid out before it')
                    self.assertEqual(lay_out(main, source=newest), [])

    def test_file_another_program_changes_waits(self):
        # A program adding a city holds the atlas's lock: the layout leaves
        # the file to the next layout rather than lose that city.
        with tempfile.TemporaryDirectory() as main:
            self.old_folder(main, {'sng.wdt': old_file('sng.wdt')})
            with system_files.file_lock(os.path.join(main, 'System', 'sng.wdt')):
                # The upgrade as the layout calls it, with a short wait.
                done = subprocess.run([sys.executable, os.path.join(HERE, 'system_files.py'), '--wait', '0.2',
                                       SOURCE, main], check=True, capture_output=True, encoding='utf-8')
                said = done.stdout.splitlines()
                self.assertEqual(read(os.path.join(main, 'System', 'sng.wdt')), old_file('sng.wdt'))
            self.assertEqual(said, ['System/sng.wdt is being changed by another program: it is brought up to date '
                                    'at the next start'])
            self.assertEqual(len(lay_out(main)), 1)
            self.assertEqual(read(os.path.join(main, 'System', 'sng.wdt')),
                             read(os.path.join(SOURCE, 'data', 'System', 'sng.wdt')))
            self.assertEqual([n for n in os.listdir(os.path.join(main, 'System')) if n.endswith('.lock')], [])

    def test_same_city_within_ten_kilometres(self):
        # One minute of latitude is 1.85 km: 5 minutes apart is within 10 km,
        # 6 minutes is not.
        header = '*Страна'.encode('cp1251').ljust(32) + b'3.0'
        new = header + b'\r\n' + city_line('Орёл', 50, 0, False, 30, 0, False) + b'\r\n'
        cases = [
            ('the same point', 'Орёл', 50, 0, True),
            ('5 minutes north', 'Орёл', 50, 5, True),
            ('6 minutes north', 'Орёл', 50, 6, False),
            ('written with е', 'Орел', 50, 3, True),
            ('in capitals', 'ОРЁЛ', 50, 0, True),
            ('another name', 'Орлик', 50, 0, False),
        ]
        for what, name, lat, lat_min, listed in cases:
            with self.subTest(what):
                city = city_line(name, lat, lat_min, False, 30, 0, False)
                data, carried, already, lost = system_files.carry_cities(
                    new, [((system_files.entry_name(header), 0), city)])
                self.assertEqual((already, carried, lost), ([city], [], []) if listed else ([], [city], []))
                self.assertEqual(data, new if listed else add_city(new, system_files.entry_name(header), city))



    def test_copies_kept_on_one_day(self):
        # Three versions laid out on one day over notes changed by hand each
        # time: each of the user's three files is kept, none over another.
        with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as main:
            os.makedirs(os.path.join(main, 'System'))
            notes = os.path.join(main, 'System', 'Times.txt')
            own = [b'own notes %d\r\n' % n for n in range(3)]
            for n, data in enumerate(own):
                with open(notes, 'wb') as f:
                    f.write(data)
                source = os.path.join(folder, str(n))
                self.source_with(source, {'Times.txt': b'notes of version %d\r\n' % n})
                system_files.upgrade(source, main, shipped_list=os.path.join(folder, 'none'), today='2030-01-02')
            self.assertEqual({name: read(os.path.join(main, 'System', name))
                              for name in os.listdir(os.path.join(main, 'System')) if '.old-' in name},
                             {'Times.txt.old-2030-01-02': own[0], 'Times.txt.old-2030-01-02-2': own[1],
                              'Times.txt.old-2030-01-02-3': own[2]})


def is_zombie(pid):
    """True once process `pid` has ended, before it is reaped."""
    with open('/proc/%d/stat' % pid) as f:
        return f.read().rpartition(')')[2].split()[0] == 'Z'


def is_held(path):
    """True while a process holds the lock of the lock file `path`."""
    fd = os.open(path, os.O_RDONLY)
    try:
        fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        return True
    finally:
        os.close(fd)
    return False


class LeftLock(unittest.TestCase):
    """The empty lock file ".<name>.lock" of a program killed while it held
    the lock goes (system_files.remove_left_lock, which the layout calls for
    those of the folders it sweeps); a program holding the lock, or taking
    it anew while the file is looked at, keeps it held."""

    def test_only_a_lock_no_process_holds_goes(self):
        def left(target, lock, holders, during):
            open(lock, 'wb').close()

        def held(target, lock, holders, during):
            holder = system_files.file_lock(target, wait=0)
            holder.__enter__()
            holders.append(holder)

        def taken_anew(target, lock, holders, during):
            # Between the open and the lock of the look, the holder ends
            # (its lock file goes) and another program takes the lock anew.
            open(lock, 'wb').close()
            flock, once = fcntl.flock, []

            def then_taken(fd, operation):
                if not once:
                    once.append(fd)
                    os.unlink(lock)
                    held(target, lock, holders, during)
                return flock(fd, operation)
            during.enter_context(unittest.mock.patch.object(fcntl, 'flock', then_taken))

        def not_empty(target, lock, holders, during):
            with open(lock, 'wb') as f:
                f.write(b'own\n')

        for what, make, goes in (('left by a killed program', left, True), ('held', held, False),
                                 ('taken anew meanwhile', taken_anew, False), ('not empty', not_empty, False)):
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                target, lock = os.path.join(folder, 'Archiv1'), os.path.join(folder, '.Archiv1.lock')
                with open(target, 'wb') as f:
                    f.write(b'persons\r\n')
                holders = []
                with contextlib.ExitStack() as during:
                    make(target, lock, holders, during)
                    removed = system_files.remove_left_lock(lock)
                self.assertEqual((removed, os.path.exists(lock)), (goes, not goes))
                for holder in holders:
                    self.assertTrue(is_held(lock))
                    holder.__exit__(None, None, None)
                    self.assertFalse(os.path.exists(lock))


def contents(files):
    """{relative path: bytes} of a snapshot."""
    return {name: data for name, (data, _) in files.items()}


class CannotWrite(unittest.TestCase):
    """A layout that cannot write (a System folder without the right to
    write, a full disk) goes on: each step says in one line what it did not
    do, what is there stays whole and nothing cut off is left; the next
    layout with room does it all. Two layouts at once both end well."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        root = cls.folder.name
        os.chmod(root, 0o755)       # for the layout run as another user
        # Programs enough for two layouts at once to copy them at the same
        # time and for a line to name five and count the rest (each copy is
        # two processes, so the system's 29 would only add time), the glyph
        # font and an ephemeris file.
        cls.build, cls.ephe = os.path.join(root, 'build'), os.path.join(root, 'ephe')
        os.makedirs(os.path.join(cls.build, 'bin'))
        os.makedirs(cls.ephe)
        cls.programs = ['Program%02d' % n for n in range(1, 9)]
        for name in cls.programs + ['Sigilla3.ttf']:
            path = os.path.join(cls.build, 'bin', name)
            with open(path, 'wb') as f:
                f.write(name.encode() * 3000)
            os.chmod(path, 0o644 if name.endswith('.ttf') else 0o755)
        with open(os.path.join(cls.ephe, 'seas_18.se1'), 'wb') as f:
            f.write(b'ephemeris\n' * 100)
        # A folder laid out by an earlier version: a city added to its atlas,
        # its notes changed by hand, a settings file missing, the programs
        # and font of that version, the user's persons.
        cls.old = os.path.join(root, 'old')
        laid_out(cls.old)
        system = os.path.join(cls.old, 'System')
        os.remove(os.path.join(system, system_files.MANIFEST))
        os.remove(os.path.join(system, 'Set_Harm.dat'))
        own = {'System/sng.wdt': add_city(old_file('sng.wdt'), header_of(old_file('sng.wdt'), BAKU), NEW_CITY),
               'System/Times.txt': old_file('Times.txt').replace(b'\r\n', b' \r\n', 1),
               'Sigilla3.ttf': b'the font of before',
               'Archivs/Archiv1': b'own persons\r\n'}
        own.update(('System/' + name, b'a program of before') for name in cls.programs)
        for name, data in own.items():
            with open(os.path.join(cls.old, name), 'wb') as f:
                f.write(data)
        # What the layout makes of it.
        laid = os.path.join(root, 'laid')
        shutil.copytree(cls.old, laid)
        said = cls.lay_out(laid)
        assert len(said) == 2 and 'Times.txt.old-' in said[0] and 'Дача Ивановых' in said[1], said
        cls.result = contents(snapshot(laid))

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    @classmethod
    def lay_out(cls, main, **how):
        return lay_out(main, build=cls.build, ephe=cls.ephe, **how)

    def assert_laid_out(self, main):
        """`main` holds what the layout makes of the old folder."""
        files = contents(snapshot(main))
        self.assertEqual(sorted(files), sorted(self.result))
        self.assertEqual([name for name in sorted(files) if files[name] != self.result[name]], [])

    def assert_whole(self, before, after):
        """Each file is as it was or as the layout makes it, whole; nothing
        else is there (no copy cut off, no temporary file)."""
        self.assertEqual(sorted(set(before) - set(after)), [])
        self.assertEqual([name for name in sorted(set(before) | set(after))
                          if after.get(name) not in (before.get(name), self.result.get(name))], [])

    def as_user(self, top):
        """How to lay out as a user whom the rights bind: root writes and
        reads whatever the rights, so for root the layout runs as another
        user, who owns the folder it is given, from a copy in `top` of the
        source that user can read. {} where the rights bind already."""
        if os.geteuid() != 0:
            return {}
        if not shutil.which('setpriv'):
            self.skipTest('setpriv (util-linux) is needed to lay out as a user other than root')
        os.chmod(top, 0o755)
        source = os.path.join(top, 'source')
        shutil.copytree(os.path.join(SOURCE, 'data'), os.path.join(source, 'data'))
        os.makedirs(os.path.join(source, 'tools'))
        for name in os.listdir(HERE):
            if os.path.isfile(os.path.join(HERE, name)):
                shutil.copy2(os.path.join(HERE, name), os.path.join(source, 'tools'))
        return dict(source=source, tools=os.path.join(source, 'tools'),
                    user=('setpriv', '--reuid=65534', '--regid=65534', '--clear-groups'))

    def test_folder_that_cannot_be_written(self):
        with tempfile.TemporaryDirectory() as top:
            os.chmod(top, 0o755)
            # The layout runs as a user who owns the folder but may not
            # write the folders below.
            how = self.as_user(top)
            main = os.path.join(top, 'main')
            said_of_system = [
                'System: Times.txt, sng.wdt, layout-manifest.txt were not brought up to date (Permission denied): '
                'the old ones stay, and they are tried again at the next start',
                'Not copied into %s (Permission denied): System/Set_Harm.dat; it is copied at the next start'
                % main,
                'Not copied into %s/System (Permission denied): the ephemeris file seas_18.se1; it is copied '
                'at the next start' % main]
            programs = ('The new programs were not copied into %s/System (Permission denied): Program01, Program02, '
                        'Program03, Program04, Program05 and %%d more; the ones laid out before stay, and they are '
                        'copied at the next start' % main)
            # The folders that may not be written, and what the layout says:
            # the font is copied into the main folder where it may.
            cases = [(['System'], said_of_system + [programs % 3]),
                     (['System', '.'], said_of_system[:1] + [
                         'Not made in %s (Permission denied): the folder Help; it is made at the next start'
                         % main] + said_of_system[1:] + [programs % 4])]
            for closed, lines in cases:
                with self.subTest(closed=closed):
                    shutil.rmtree(main, ignore_errors=True)
                    shutil.copytree(self.old, main)
                    os.rmdir(os.path.join(main, 'Help'))
                    if how:
                        subprocess.run(['chown', '-R', '65534:65534', main], check=True)
                    for folder in closed:
                        os.chmod(os.path.join(main, folder), 0o555)
                    before = snapshot(main)
                    said = self.lay_out(main, **how)
                    after = snapshot(main)
                    self.assert_whole(contents(before), contents(after))
                    self.assertEqual({n: f for n, f in after.items() if n.startswith('System')},
                                     {n: f for n, f in before.items() if n.startswith('System')})
                    self.assertEqual(said, lines)
                    # Once it may write, the next layout does it all.
                    for folder in closed:
                        os.chmod(os.path.join(main, folder), 0o755)
                    self.lay_out(main, **how)
                    self.assert_laid_out(main)
                    self.assertTrue(os.path.isdir(os.path.join(main, 'Help')))

    def test_atlas_that_cannot_be_read(self):
        # Only the atlas with the user's city cannot be brought up to date
        # (the layout's user may not read it, in a folder it may write): the
        # rest is laid out, the atlas is said and left to the next layout,
        # which brings it up to date once it may.
        with tempfile.TemporaryDirectory() as top:
            os.chmod(top, 0o755)
            how = self.as_user(top)
            main = os.path.join(top, 'main')
            shutil.copytree(self.old, main)
            atlas = os.path.join(main, 'System', 'sng.wdt')
            if how:
                subprocess.run(['chown', '-R', '65534:65534', main], check=True)
                os.chown(atlas, 0, 0)
            os.chmod(atlas, 0o600 if how else 0o000)
            said = self.lay_out(main, **how)
            self.assertEqual(said[1:], ['System/sng.wdt was not brought up to date (Permission denied): the old '
                                        'one stays, and it is tried again at the next start'], said)
            self.assertIn('Times.txt.old-', said[0])
            # The atlas as it was, the manifest without it, the rest laid out.
            os.chmod(atlas, 0o644)
            if how:
                os.chown(atlas, 65534, 65534)
            files = contents(snapshot(main))
            self.assertEqual(files[os.path.join('System', 'sng.wdt')], read(os.path.join(self.old, 'System', 'sng.wdt')))
            self.assertEqual([name for name in sorted(set(files) | set(self.result))
                              if files.get(name) != self.result.get(name)],
                             [os.path.join('System', n) for n in (system_files.MANIFEST, 'sng.wdt')])
            self.assertEqual(self.lay_out(main, **how), [
                'System/sng.wdt: the new atlas laid out, with the city added by hand carried over ("Дача Ивановых")'])
            self.assert_laid_out(main)

    def test_full_disk(self):
        with tempfile.TemporaryDirectory() as disk:
            mounted = subprocess.run(['mount', '-t', 'tmpfs', '-o', 'size=8m', 'tmpfs', disk],
                                     capture_output=True, encoding='utf-8')
            if mounted.returncode != 0:
                self.skipTest('a small file system to fill is mounted by root only (%s)'
                              % mounted.stderr.strip())
            try:
                self.fill(disk)
            finally:
                subprocess.run(['umount', disk], check=True)

    def fill(self, disk):
        main, filler = os.path.join(disk, 'main'), os.path.join(disk, 'filler')
        # Free: nothing; less than the notes kept beside need; room for them
        # but not the new notes; room for the new notes, not the atlas.
        for room in (0, 12 << 10, 40 << 10, 100 << 10):
            with self.subTest(free=room):
                shutil.rmtree(main, ignore_errors=True)
                if os.path.exists(filler):
                    os.remove(filler)
                shutil.copytree(self.old, main)
                before = contents(snapshot(main))
                free = os.statvfs(disk)
                with open(filler, 'wb') as f:
                    os.posix_fallocate(f.fileno(), 0, max(1, free.f_bavail * free.f_frsize - room))
                said = self.lay_out(main)
                self.assert_whole(before, contents(snapshot(main)))
                # A line for each step that did not end.
                full = [line for line in said if '(No space left on device)' in line]
                self.assertTrue(full, said)
                self.assertEqual(len({line.partition(' (')[0] for line in full}), len(full), full)
                os.remove(filler)
                self.lay_out(main)
                self.assert_laid_out(main)

    def test_layout_killed_half_way(self):
        # What layouts and programs killed half-way left goes at the next
        # start: the files they were writing under their temporary names
        # (".<name>.<pid>.new", in the main folder too, one of a process
        # that has ended and is not yet reaped too) and the empty lock files
        # of the locks they held. The layouts run as a user other than the
        # test's where the test may, a user who may not signal its
        # processes: the temporary file of a layout still running stays, and
        # so do a lock another program holds, held still, and every file of
        # another name.
        with tempfile.TemporaryDirectory() as top:
            how = self.as_user(top)
            main = os.path.join(top, 'main')
            shutil.copytree(self.old, main)
            if how:
                subprocess.run(['chown', '-R', '65534:65534', main], check=True)
            running = subprocess.Popen(['sleep', '600'])     # in place of a layout that runs
            dead = subprocess.Popen(['true'])
            dead.wait()
            ended = os.posix_spawn(shutil.which('true'), ['true'], os.environ)
            try:
                while not is_zombie(ended):
                    time.sleep(0.01)
                self.assert_left_goes(top, main, how, running.pid, dead.pid, ended)
            finally:
                running.kill()
                running.wait()
                os.waitpid(ended, 0)

    def assert_left_goes(self, top, main, how, running, dead, ended):
        """The next start clears what killed processes left in `main` and
        keeps the rest; `how`: as_user's; `running`, `dead`, `ended`: pids
        of a process that runs, one reaped, one not yet reaped."""
        user, source, tools = how.get('user', ()), how.get('source', SOURCE), how.get('tools', HERE)
        own = {os.path.join('System', '.Program08.%d.new' % running): b'being copied',
               os.path.join('System', '.Program08.new'): b'own',
               os.path.join('System', 'Program08.%d.new' % dead): b'own',
               os.path.join('System', '.sng.wdt.k3Jd8x_q'): b'own',
               os.path.join('T_Raziz', '.Stars2.doc.x%d.new' % dead): b'own',
               os.path.join('Archivs', '.Archiv1.%d.tmp' % dead): b'own',
               os.path.join('Archivs', '.Archiv1.2024.draft.new'): b'own',
               os.path.join('Archivs', '.Archiv2.lock'): b'own'}
        # Left by processes killed before: the font's copy in the main
        # folder, a program's copy by a layout ended and not yet reaped, and
        # the lock file of a program killed while it held the persons' lock
        # (the test's, which the layouts' user may not write).
        killed = {'.Sigilla3.ttf.%d.new' % dead: b'cut', os.path.join('System', '.Program09.%d.new' % ended): b'cut',
                  os.path.join('Archivs', '.Archiv1.lock'): b''}
        for name, data in list(own.items()) + list(killed.items()):
            with open(os.path.join(main, name), 'wb') as f:
                f.write(data)
        own[os.path.join('T_Raziz', '.Stars2.doc.lock')] = b''      # held below

        def left():
            return sorted(name for name in snapshot(main) if name.endswith(('.new', '.lock')) and name not in own)

        def layout(**env):
            """Starts a layout that a kill of its process group ends."""
            return subprocess.Popen(
                list(user) + ['bash', os.path.join(tools, 'layout.sh'), source, self.build, main],
                start_new_session=True, env=dict(os.environ, ORVALIS_EPHE_DIR=self.ephe, **env),
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        with system_files.file_lock(os.path.join(main, 'T_Raziz', 'Stars2.doc')):
            # A layout killed inside the notes' step: once the new notes are
            # written, as it lets go of their lock.
            kill = os.path.join(top, 'kill')
            os.mkdir(kill)
            with open(os.path.join(kill, 'sitecustomize.py'), 'w') as f:
                f.write('import os\nunlink = os.unlink\n'
                        'def killing(path, *args, **how):\n'
                        '    if str(path).endswith(".Times.txt.lock"):\n'
                        '        os.killpg(0, 9)\n'
                        '    return unlink(path, *args, **how)\n'
                        'os.unlink = killing\n')
            self.assertEqual(layout(PYTHONPATH=kill).wait(), -9)
            self.assertEqual(left(), [os.path.join('System', '.Times.txt.lock')])
            # The upgrade killed once the new atlas is written under its
            # temporary name, before it takes the atlas's name.
            writing = subprocess.Popen(
                list(user) + [sys.executable, '-c', 'import os, sys; sys.path.insert(0, sys.argv[1]); '
                              'import system_files; replace = os.replace; os.replace = lambda a, b: '
                              'os.kill(os.getpid(), 9) if b.endswith(".wdt") else replace(a, b); '
                              'system_files.main(sys.argv[1:])', tools, source, main],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.assertEqual(writing.wait(), -9)
            self.assertEqual(left(), [os.path.join('System', n) for n in (
                '.Times.txt.lock', '.sng.wdt.%d.new' % writing.pid, '.sng.wdt.lock')])
            # A cp that copies part of a program and then kills the layout
            # (its whole process group); any other file it copies.
            shim = os.path.join(top, 'bin')
            os.mkdir(shim)
            with open(os.path.join(shim, 'cp'), 'w') as f:
                f.write('#!/bin/sh\ncase "$*" in\n  *Program07*.new) head -c 1000 "$1" > "$2"; kill -9 0 ;;\n'
                        'esac\nexec %s "$@"\n' % shutil.which('cp'))
            os.chmod(os.path.join(shim, 'cp'), 0o755)
            copying = layout(PATH=shim + os.pathsep + os.environ['PATH'])
            self.assertEqual(copying.wait(), -9)
            self.assertEqual(left(), [os.path.join('System', '.Program07.%d.new' % copying.pid)])
            # The next layout: nothing of theirs is left, the rest kept.
            self.lay_out(main, **how)
            self.assertEqual(left(), [])
            self.assertTrue(is_held(os.path.join(main, 'T_Raziz', '.Stars2.doc.lock')))
            files = contents(snapshot(main))
        self.assertEqual({name: files.pop(name, None) for name in own}, own)
        self.assertEqual(sorted(files), sorted(self.result))
        self.assertEqual([name for name in sorted(files) if files[name] != self.result[name]], [])

    def test_two_layouts_at_once(self):
        # Laid out twice at once over an old folder, then twice over one
        # laid out (a temporary name the two layouts shared would show in
        # the first two rounds).
        with tempfile.TemporaryDirectory() as top:
            main = os.path.join(top, 'main')
            shutil.copytree(self.old, main)
            for _ in range(3):
                layouts = [start_layout(main, build=self.build, ephe=self.ephe) for _ in range(2)]
                ended = [(layout.communicate()[1], layout.returncode) for layout in layouts]
                self.assertEqual(ended, [('', 0), ('', 0)])
            self.assert_laid_out(main)


class ShippedList(unittest.TestCase):
    """tools/shipped_files.txt names the atlases and notes committed in
    data/System, line by line for the atlases, so that the next version's
    layout knows them as shipped in a folder without its manifest (run
    tools/list_shipped_files.py after committing new ones)."""

    def test_committed_files_are_listed(self):
        known, _ = system_files.read_list(system_files.SHIPPED_LIST)
        folder = os.path.join(SOURCE, 'data', 'System')
        names = sorted(n for n in os.listdir(folder) if system_files.is_upgraded(n))
        self.assertIn('sng.wdt', names)
        unlisted = []
        for name in names:
            lines = system_files.split_lines(read(os.path.join(folder, name)))
            listed = known.get(name.lower(), system_files.Known())
            if system_files.file_hash(lines) not in listed.files:
                unlisted.append(name)
            elif system_files.is_atlas(name) and any(system_files.line_hash(l) not in listed.lines
                                                     for l in lines):
                unlisted.append(name + ' (lines)')
        self.assertEqual(unlisted, [], 'run tools/list_shipped_files.py and commit what it writes')


if __name__ == '__main__':
    unittest.main()
