#!/usr/bin/python3
"""Brings the atlases and time-change notes of a main folder up to date.

    system_files.py [--wait SECONDS] <source> <main>
    system_files.py --left-locks <lock file>...

Called by layout.sh before it seeds what is missing. For each atlas (*.wdt)
and notes file (*.gmt, Times.txt) of <source>/data/System that the folder
has under any case of its name:

- a file that is exactly one this project shipped (any earlier version:
  tools/shipped_files.txt, the versions this layout laid out before,
  recorded in <main>/System/layout-manifest.txt, and the version in
  <source>) is replaced by the new one;
- an atlas that is a shipped one with cities added by "Добавить город"
  (city lines directly after a header, above the version's own first line)
  gets the new atlas with those cities under the header of the same name,
  or under the header that lists the old header's cities now where a later
  version renamed or split it (header_map.py); a city the new header
  already lists (the same name within 10 km) is not added twice, nor one
  that another header of its country lists where the user's file did not
  list it there (the line names that header); where the version renamed a
  header and gave its country further headers, the city stays under the
  renamed one and the line names the headers added beside it, where a city
  on one of their clocks is to be added again; a header that kept its name
  keeps a city added under it within 100 km of a city the atlas moved from
  it since the user's version, and the line names where those went;
- any other change (a line changed by hand, a header edited, a city whose
  header the new atlas no longer has) keeps the user's file beside the new
  one as "<name>.old-<date>", and one line says which file and why.

A file is changed under the lock the programs take to change it, and left
to the next start while another program holds that lock (for --wait
seconds, 5 unless given). A file that cannot be written (a full disk, a
folder without the right to write) stays as it is, is said in one line and
is looked at again at the next start; every file is written through a
temporary name, so none is left cut off: ".<name>.<pid>.new", the layout's
own, which the next start removes where this one was killed.

With --left-locks it removes the given lock files that programs or layouts
killed while they held them left behind, where no process holds them
(remove_left_lock); layout.sh calls it for those of the folders it sweeps.

A file is looked at once per version shipped: the manifest records the
version laid out, and while the source's file is that version the user's
file is left as it is, whatever it holds. The layout's other files
(archives, settings, keyed texts) are not touched here.

Files are compared line by line, a line being what the place window reads
as one (the bytes up to LF, a CR before it dropped); the bytes are CP1251
and written back with CR LF.
"""

import contextlib
import datetime
import fcntl
import itertools
import os
import shutil
import stat
import sys
import time

import header_map
from atlas_file import city_point, distance_km, entry_name, file_hash, is_header, line_hash, split_lines

HERE = os.path.dirname(os.path.abspath(__file__))
SHIPPED_LIST = os.path.join(HERE, 'shipped_files.txt')
MANIFEST = 'layout-manifest.txt'
SAME_CITY_KM = 10.0
CUT_TRIALS = 256        # ways of telling the added lines from the shipped ones


def is_upgraded(name):
    """The files of data/System this upgrade looks after."""
    low = name.lower()
    return low.endswith('.wdt') or low.endswith('.gmt') or low == 'times.txt'


def is_atlas(name):
    return name.lower().endswith('.wdt')


class Known:
    """What is known of the versions of one file: the hashes of the whole
    files and, for an atlas, of every line any of them held."""

    def __init__(self):
        self.files = set()
        self.lines = set()

    def add_version(self, name, data):
        lines = split_lines(data)
        self.files.add(file_hash(lines))
        if is_atlas(name):
            self.lines.update(line_hash(line) for line in lines)


class ListError(ValueError):
    """A line of a list that is not one list_text writes."""

    def __init__(self, path, number):
        super().__init__('%s:%d: not a row of a list of shipped files' % (path, number))
        self.number = number


def read_list(path):
    """{file name (lower case): Known}, and {name: hash of the version laid
    out} (manifest only), from a list written by list_text."""
    known, current = {}, {}
    if not os.path.exists(path):
        return known, current
    entry = None
    with open(path, 'rb') as f:
        for number, raw in enumerate(f, start=1):
            try:
                row = raw.decode('ascii').strip()
            except UnicodeDecodeError:
                raise ListError(path, number) from None
            if not row or row.startswith('#'):
                continue
            kind, _, value = row.partition(' ')
            if kind == '=':
                entry = value.lower()
                known.setdefault(entry, Known())
            elif entry is None:
                raise ListError(path, number)
            elif kind == 'f':
                known[entry].files.add(value)
            elif kind == 'l':
                known[entry].lines.add(value)
            elif kind == 'c':
                current[entry] = value
            else:
                raise ListError(path, number)
    return known, current


def list_text(known, current=None, heading=()):
    rows = ['# ' + text for text in heading]
    for name in sorted(known):
        rows.append('= ' + name)
        if current and name in current:
            rows.append('c ' + current[name])
        rows.extend('f ' + h for h in sorted(known[name].files))
        rows.extend('l ' + h for h in sorted(known[name].lines))
    return '\n'.join(rows) + '\n'


def temp_name(path):
    """The temporary name this process writes `path` through, as the layout
    names its own: ".<name>.<pid>.new" beside it, which the next start
    removes once this process is gone."""
    folder, name = os.path.split(path)
    return os.path.join(folder, '.%s.%d.new' % (name, os.getpid()))


def write_atomic(path, data, like=None):
    """Writes a file through a temporary one beside it, so that a file is
    either the old or the new one (or, new, whole or not there). `like`: a
    file whose mode and times the new one takes."""
    path = os.path.realpath(path)       # a link stays a link to the file
    if like is not None:
        mode = None
    elif os.path.exists(path):
        mode = os.stat(path).st_mode & 0o7777
    else:
        umask = os.umask(0)
        os.umask(umask)
        mode = 0o666 & ~umask
    temp = temp_name(path)
    fd = os.open(temp, os.O_WRONLY | os.O_CREAT | os.O_TRUNC | os.O_NOFOLLOW, 0o600)
    try:
        with os.fdopen(fd, 'wb') as f:
            f.write(data)
        if like is not None:
            shutil.copystat(like, temp)
        else:
            os.chmod(temp, mode)
        os.replace(temp, path)
    except BaseException:
        if os.path.exists(temp):
            os.remove(temp)
        raise


class Busy(Exception):
    """Another program holds a file's lock."""


@contextlib.contextmanager
def file_lock(path, wait=5.0):
    """Holds the lock the programs take before they change a file (the lock
    file ".<name>.lock" beside it, taken with flock), so that a city another
    program adds meanwhile is not lost. Raises Busy when it stays held for
    `wait` seconds."""
    target = os.path.realpath(path)
    lock_path = os.path.join(os.path.dirname(target), '.' + os.path.basename(target) + '.lock')
    mode = (os.stat(target).st_mode & 0o666) | 0o600
    deadline = time.monotonic() + wait
    while True:
        try:
            fd = os.open(lock_path, os.O_RDWR | os.O_CREAT | os.O_EXCL, mode)
            os.fchmod(fd, mode)
        except FileExistsError:
            try:
                fd = os.open(lock_path, os.O_RDWR)
            except FileNotFoundError:
                continue
        try:
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            os.close(fd)
            if time.monotonic() >= deadline:
                raise Busy(path)
            time.sleep(0.02)
            continue
        try:
            same = os.path.samestat(os.fstat(fd), os.stat(lock_path))
        except FileNotFoundError:
            same = False
        if same:
            break
        os.close(fd)
    try:
        yield
    finally:
        os.unlink(lock_path)
        fcntl.flock(fd, fcntl.LOCK_UN)
        os.close(fd)


def remove_left_lock(lock_path):
    """Removes the lock file ".<name>.lock" (empty) that a program or layout
    killed while it held the lock left behind, where no process holds it.
    The lock is taken as its holders take it, without waiting and through a
    read-only descriptor where this user cannot write the file, and the file
    goes while it is held and only while it is still the file of that name:
    a program that holds the lock keeps it, and one that opened the file to
    take it finds it gone once it has it and makes a new one, as it does
    when a holder ends. True when the file went."""
    flags = os.O_NOFOLLOW | os.O_NONBLOCK | os.O_CLOEXEC
    try:
        try:
            fd = os.open(lock_path, os.O_RDWR | flags)
        except PermissionError:
            fd = os.open(lock_path, os.O_RDONLY | flags)
    except OSError:
        return False
    try:
        try:
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except OSError:
            return False                # held
        held = os.fstat(fd)
        try:
            same = os.path.samestat(held, os.lstat(lock_path))
        except OSError:
            same = False
        if not same or not stat.S_ISREG(held.st_mode) or held.st_size != 0:
            return False
        try:
            os.unlink(lock_path)
        except OSError:
            return False
        return True
    finally:
        os.close(fd)                    # and the lock with it


# --- the cities added by hand ------------------------------------------------

def same_name(a, b):
    def key(name):
        return name.decode('cp1251', 'replace').strip().casefold().replace('ё', 'е')
    return key(a) == key(b)


def header_keys(lines):
    """{line index of each header: (its name, how many headers of that name
    stand before it)}: a header is found again by both."""
    keys, seen = {}, {}
    for i, line in enumerate(lines):
        if is_header(line):
            name = entry_name(line)
            keys[i] = (name, seen.get(name, 0))
            seen[name] = seen.get(name, 0) + 1
    return keys


def new_key(headers, key, city, keys, present=None):
    """The header key of the new atlas (of those in `keys`) under which a city
    added under the old header `key` goes; `present` as for new_name."""
    if headers is None:
        return key
    moved = (headers.new_name(key[0], city_point(city), present), key[1])
    return moved if moved in keys else key


def cuts(lines, keys, known_lines, headers):
    """Ways to tell the cities a user added from a shipped version's lines,
    most likely first: {header index: index of its first shipped line}.

    The window inserts a city directly after its header, so a header's added
    cities are the first lines below it, above the version's own first line;
    a line no version holds is added. Where a user's line is exactly a
    shipped one, the header's first lines in the versions known say where the
    version's own lines start; the fewest departures from the likeliest way
    are tried first."""
    choices, starts = {}, {}
    for i in keys:
        end = i + 1
        while end < len(lines) and city_point(lines[end]) is not None:
            end += 1
        start = i + 1
        for j in range(i + 1, end):
            if line_hash(lines[j]) not in known_lines:
                start = j + 1
        firsts = [] if headers is None else [
            j for j in range(start, end) if header_map.first_key(lines[i], lines[j]) in headers.firsts]
        options = []
        for j in firsts + [start, end]:
            if j not in options:
                options.append(j)
        choices[i], starts[i] = options, start
    # Where no added line is a shipped one, the first known line below the
    # added ones starts the version's own, whichever version it is (one
    # that only the folder's manifest names too).
    yield starts
    base = {i: options[0] for i, options in choices.items()}
    if base != starts:
        yield base
    tried = 2
    varied = [(i, j) for i in sorted(choices) for j in choices[i][1:]]
    for count in range(1, len(varied) + 1):
        for combination in itertools.combinations(varied, count):
            if len({i for i, _ in combination}) < count:
                continue
            if tried >= CUT_TRIALS:
                return
            tried += 1
            trial = dict(base)
            trial.update(combination)
            yield trial


def added_cities(lines, known, headers=None):
    """The lines "Добавить город" added to a shipped atlas, [(header key,
    city line)] in file order, or None where the file less those lines is
    not a shipped version (a change other than added cities). `headers`:
    header_map.AtlasHeaders of the atlas, or None."""
    keys = header_keys(lines)
    for cut in cuts(lines, keys, known.lines, headers):
        added, left = [], []
        i = 0
        while i < len(lines):
            left.append(lines[i])
            if i in keys:
                # The window inserts a city directly after its header, so the
                # cities added to this header are the first lines below it.
                added.extend((keys[i], line) for line in lines[i + 1:cut[i]])
                i = cut[i]
            else:
                i += 1
        if file_hash(left) in known.files:
            return added
    return None


class Placed:
    """Where one city added by hand goes in the new atlas.

    `kind`: CARRIED (under the header `target`, a header key of the new
    atlas), LISTED (`target` lists it already), ELSEWHERE (another header of
    the country, `target`, lists it, where the user's file did not) or LOST
    (the new atlas has no header for it).
    `beside`: the headers added beside the renamed header it stays under,
    the nearest first; `moved`: where it stays under a header that kept its
    name, [(header, [cities])] of the cities within NEAR_MOVED_KM that the
    atlas moved from it to other headers since the user's version, the
    nearest first."""

    def __init__(self, key, city, kind, target=None, beside=(), moved=()):
        self.key, self.city, self.kind, self.target = key, city, kind, target
        self.beside, self.moved = list(beside), list(moved)


CARRIED, LISTED, ELSEWHERE, LOST = 'carried', 'listed', 'elsewhere', 'lost'
NEAR_MOVED_KM = 100.0


def blocks_by_key(lines):
    """{header key: [the lines below it up to the next header]}."""
    keys = header_keys(lines)
    out, current = {}, None
    for i, line in enumerate(lines):
        if i in keys:
            current = out.setdefault(keys[i], [])
        elif current is not None:
            current.append(line)
    return out


def same_cities(lines, city):
    """The distances in km of the lines of `lines` that hold `city`: the
    same name within SAME_CITY_KM."""
    point = city_point(city)
    if point is None:
        return []
    return [km for km in (distance_km(city_point(line), point) for line in lines
                          if same_name(entry_name(line), entry_name(city)) and city_point(line) is not None)
            if km <= SAME_CITY_KM]


def place_cities(new_data, added, headers=None, present=None, user_lines=None):
    """[Placed] of the added cities ([(header key, city line)]) in the new
    atlas: under the header of the same name or, where `headers`
    (header_map.AtlasHeaders) says a header was renamed or split, under the
    header that lists its cities now. `present`: the header names of the
    user's file, which were there to be chosen (new_name); `user_lines`:
    the lines of the user's file, or None, which leaves out the two rules
    below that read it.

    A header the new atlas still has keeps a city added under it where a
    city that the user's file lists under it and the new atlas under
    another header stands within NEAR_MOVED_KM: no distance tells which
    clock a city near the line kept (Дали, on Nicosia's clock, is nearer
    Тимбу, now under "Кипр (Фамагуста)", than Никосия); farther, it goes
    where the map puts it. A city the header already lists, or one that
    another header of its country lists where the user's file did not list
    it there, is not added twice."""
    plain = split_lines(new_data)
    keys = {key: i for i, key in header_keys(plain).items()}
    new_blocks = blocks_by_key(plain)
    first = {}      # header name -> the point of its first city
    holders = {}    # point in minutes of arc -> the names of the headers listing it
    for key, lines in new_blocks.items():
        for line in lines:
            point = city_point(line)
            if point is not None:
                first.setdefault(key[0], point)
                holders.setdefault(header_map.minutes(point), set()).add(key[0])

    def holding(line):
        """The names of the headers of the new atlas that list the city
        `line` of the user's file: at its point, or where the atlas moved
        it a little, by its name within SAME_CITY_KM."""
        point = city_point(line)
        held = holders.get(header_map.minutes(point), set())
        if not held:
            held = {key[0] for key, lines in new_blocks.items() if same_cities(lines, line)}
        return held
    user_blocks = {} if user_lines is None else blocks_by_key(user_lines)
    own = {}        # header key -> the added lines under it
    for key, city in added:
        own.setdefault(key, []).append(city)

    def moved_near(key, point):
        """[(header, [cities])] of the cities the atlas moved from the
        header `key` since the user's version that stand near `point`."""
        shipped = list(user_blocks.get(key, []))
        for city in own.get(key, []):
            if city in shipped:
                shipped.remove(city)
        near = []
        for line in shipped:
            where = city_point(line)
            km = None if where is None else distance_km(where, point)
            if km is None or km > NEAR_MOVED_KM:
                continue
            held = holding(line)
            if held and key[0] not in held:
                near.append((km, min(held), decode(entry_name(line)).strip()))
        out = []
        for _, header, name in sorted(near):
            for moved, names in out:
                if moved == header:
                    names.append(name)
                    break
            else:
                out.append((header, [name]))
        return out

    def leads_to(name):
        """The header of the new atlas that a header of the user's file is
        renamed to, or its own name."""
        if headers is not None and name in headers.moves and len(headers.moves[name][0]) == 1:
            return headers.moves[name][0][0]
        return name

    placed, under = [], {}
    for key, city in added:
        point = city_point(city)
        moved = moved_near(key, point) if key in keys and point is not None else []
        target = key if moved else new_key(headers, key, city, keys, present)
        if target not in keys:
            placed.append(Placed(key, city, LOST))
            continue
        if same_cities(new_blocks[target] + under.get(target, []), city):
            placed.append(Placed(key, city, LISTED, target))
            continue
        if user_lines is not None:
            # Another header of the country that lists it, the nearest
            # first, unless the user's file listed it there too: the user
            # then added the second one on purpose.
            land = header_map.country(target[0])
            others = sorted((min(same_cities(lines, city)), other) for other, lines in new_blocks.items()
                            if other != target and header_map.country(other[0]) == land
                            and same_cities(lines, city))
            there = {other[0] for _, other in others}
            if others and not any(leads_to(user_key[0]) in there and
                                  len(same_cities(lines, city)) > (user_key == key)
                                  for user_key, lines in user_blocks.items()):
                placed.append(Placed(key, city, ELSEWHERE, others[0][1]))
                continue
        under.setdefault(target, []).append(city)
        beside = []
        if headers is not None and not moved:
            beside = [n for n in headers.added_beside(key[0], present) if n in first]
            if point is not None:
                beside.sort(key=lambda n: (distance_km(first[n], point), n))
        placed.append(Placed(key, city, CARRIED, target, beside, moved))
    return placed


def carry_cities(new_data, added, headers=None, present=None, user_lines=None):
    """The new atlas with the added cities placed as place_cities says, each
    directly after its header as the window inserts it: (bytes, cities
    carried, cities the new atlas lists already, [(header key, city)] whose
    header is gone)."""
    return carry_placed(new_data, place_cities(new_data, added, headers, present, user_lines))


def carry_placed(new_data, placed):
    """carry_cities of the cities placed by place_cities."""
    plain = split_lines(new_data)
    keys = {key: i for i, key in header_keys(plain).items()}
    under = {}
    for one in placed:
        if one.kind == CARRIED:
            under.setdefault(keys[one.target], []).append(one.city)
    # The new file's own lines keep their bytes and ends.
    raw = new_data.split(b'\n')
    ended = raw[-1] == b''
    if ended:
        raw.pop()
    out = []
    for i, line in enumerate(raw):
        if i in under and i == len(raw) - 1 and not ended:
            line += b'\r'       # the last line, without its end, gets one
        out.append(line)
        out.extend(city + b'\r' for city in under.get(i, []))
    data = b'\n'.join(out)
    if ended or (raw and len(raw) - 1 in under):
        data += b'\n'
    return (data, [p.city for p in placed if p.kind == CARRIED],
            [p.city for p in placed if p.kind in (LISTED, ELSEWHERE)],
            [(p.key, p.city) for p in placed if p.kind == LOST])


# --- the upgrade -------------------------------------------------------------

def find_any_case(folder, name):
    """The path of <folder>/<name> under any spelling of its case, or None."""
    exact = os.path.join(folder, name)
    if os.path.isfile(exact):
        return exact
    if os.path.isdir(folder):
        for other in sorted(os.listdir(folder)):
            if other.lower() == name.lower() and os.path.isfile(os.path.join(folder, other)):
                return os.path.join(folder, other)
    return None


def beside_name(path, today):
    base = '%s.old-%s' % (path, today)
    candidate, n = base, 2
    while os.path.exists(candidate):
        candidate = '%s-%d' % (base, n)
        n += 1
    return candidate


def keep_beside(path, data, today):
    """Keeps the user's file (`data`, read from `path`) beside the new one
    as "<name>.old-<date>", and returns that copy's path; a copy kept before
    that holds the same is taken as it is, so that a layout tried again does
    not make a second one."""
    folder, base = os.path.split(path)
    for other in sorted(os.listdir(folder)):
        kept = os.path.join(folder, other)
        if (other.startswith(base + '.old-') and os.path.isfile(kept) and
                os.path.getsize(kept) == len(data)):
            with open(kept, 'rb') as f:
                if f.read() == data:
                    return kept
    kept = beside_name(path, today)
    write_atomic(kept, data, like=path)
    return kept


def decode(text):
    return text.decode('cp1251', 'replace')


REPLACED = 'replaced'


def upgrade_file(name, new_data, path, known, today, header_list=header_map.MAP):
    """Brings the user's file at `path` up to the new version. Returns the
    line to say, REPLACED where a shipped version was replaced, or None where
    nothing changed. `header_list`: the map of renamed headers."""
    with open(path, 'rb') as f:
        old_data = f.read()
    if old_data == new_data:
        return None
    shown = os.path.join('System', os.path.basename(path))
    lines = split_lines(old_data)
    headers = header_map.for_atlas(name, new_data, header_list) if is_atlas(name) else None
    added = added_cities(lines, known, headers) if is_atlas(name) else (
        [] if file_hash(lines) in known.files else None)
    if added is not None and not added:
        write_atomic(path, new_data)
        return REPLACED
    if added is None:
        kept = keep_beside(path, old_data, today)
        write_atomic(path, new_data)
        what = ('changed by hand beyond cities added with "Добавить город"' if is_atlas(name)
                else 'changed by hand')
        return ('%s was %s: it is kept as %s beside the new version'
                % (shown, what, os.path.join('System', os.path.basename(kept))))
    present = {entry_name(line) for line in lines if is_header(line)}
    placed = place_cities(new_data, added, headers, present, lines)
    data, carried, _, lost = carry_placed(new_data, placed)
    if data == old_data:
        return None

    def names(cities):
        return ', '.join('"%s"' % decode(entry_name(c)).strip() for c in cities)

    def header(name):
        return '"%s"' % decode(name[1:])

    said = '%s: the new atlas laid out' % shown
    if carried:
        said += ', with the %s added by hand carried over (%s)' % (
            'city' if len(carried) == 1 else '%d cities' % len(carried), names(carried))
    listed = [p.city for p in placed if p.kind == LISTED]
    if listed:
        said += '; %s, added by hand, %s in it already' % (names(listed), 'is' if len(listed) == 1 else 'are')
    for p in placed:
        if p.kind == ELSEWHERE:
            said += '; %s, added by hand under %s, is in it already under %s' % (
                names([p.city]), header(p.key[0]), header(p.target[0]))
    for p in placed:
        if p.kind != CARRIED:
            continue
        if p.beside:
            said += ('; %s stays under %s, now %s; this version adds %s: a city that keeps %s is to be '
                     'added again under it' % (names([p.city]), header(p.key[0]), header(p.target[0]),
                                              ' and '.join(header(n) for n in p.beside),
                                              'its clock' if len(p.beside) == 1 else 'one of their clocks'))
        elif p.moved:
            said += ('; %s stays under %s; since your version the atlas moved %s: a city on %s is to be '
                     'added again under it' % (names([p.city]), header(p.target[0]), moved_text(p.moved),
                                              'that clock' if len(p.moved) == 1 else 'one of their clocks'))
    if lost:
        kept = keep_beside(path, old_data, today)
        said += ('; the old one is kept as %s, since the new atlas has no header %s for %s'
                 % (os.path.join('System', os.path.basename(kept)),
                    ', '.join(sorted({'"%s"' % decode(key[0][1:]) for key, _ in lost})),
                    names(c for _, c in lost)))
    write_atomic(path, data)
    return said


def and_list(items):
    """'a', 'a and b', 'a, b and c'."""
    return items[0] if len(items) == 1 else '%s and %s' % (', '.join(items[:-1]), items[-1])


def moved_text(moved):
    """What the atlas moved from a header: [(header, [cities, the nearest
    first])] as '"Тимбу" from it to "Кипр (Фамагуста)"', each header's
    nearest city named."""
    parts = []
    for header, cities in moved:
        city = '"%s"' % cities[0]
        if len(cities) > 1:
            city += ' and %d more %s' % (len(cities) - 1, 'city' if len(cities) == 2 else 'cities')
        parts.append('%s%s to "%s"' % (city, ' from it' if not parts else '', decode(header[1:])))
    return and_list(parts)


def not_written(names, error):
    """The line for the files of System that could not be written."""
    if len(names) == 1:
        return ('System/%s was not brought up to date (%s): the old one stays, and it is tried again '
                'at the next start' % (names[0], error))
    return ('System: %s were not brought up to date (%s): the old ones stay, and they are tried again '
            'at the next start' % (', '.join(names), error))


def upgrade(source, main, shipped_list=SHIPPED_LIST, today=None, wait=5.0, header_list=header_map.MAP):
    """Upgrades the atlases and notes of <main>/System; returns the lines
    said. A file another program holds for `wait` seconds is left.
    `shipped_list`, `header_list`: the list of shipped files and the map of
    renamed headers."""
    today = today or datetime.date.today().isoformat()
    data_dir = os.path.join(source, 'data', 'System')
    system = os.path.join(main, 'System')
    manifest = os.path.join(system, MANIFEST)
    said, replaced = [], []
    failed, failure = [], None      # not written, and why the first was not
    try:
        laid, current = read_list(manifest)
    except (ListError, OSError) as e:
        # Nothing is lost without it: a file it would have shown as shipped
        # is kept beside the new one.
        why = ('its line %d is not one the layout writes' % e.number if isinstance(e, ListError)
               else e.strerror or str(e))
        said.append('System/%s does not read (%s): the atlases and notes are looked at as in a folder '
                    'laid out before it' % (MANIFEST, why))
        laid, current = {}, {}
    shipped = None
    changed = False
    for name in sorted(os.listdir(data_dir)):
        if not is_upgraded(name) or not os.path.isfile(os.path.join(data_dir, name)):
            continue
        key = name.lower()
        with open(os.path.join(data_dir, name), 'rb') as f:
            new_data = f.read()
        new_hash = file_hash(split_lines(new_data))
        if current.get(key) == new_hash:
            continue
        if shipped is None:
            shipped, _ = read_list(shipped_list)
        known = Known()
        for source_list in (shipped, laid):
            if key in source_list:
                known.files |= source_list[key].files
                known.lines |= source_list[key].lines
        known.add_version(name, new_data)
        path = find_any_case(system, name)
        if path is not None:
            line = None
            try:
                with open(path, 'rb') as f:
                    same = f.read() == new_data     # nothing to write: no lock to take
                if not same:
                    with file_lock(path, wait):
                        line = upgrade_file(name, new_data, path, known, today, header_list)
            except Busy:
                said.append('System/%s is being changed by another program: it is brought up to date '
                            'at the next start' % os.path.basename(path))
                continue
            except OSError as e:
                # Not recorded as laid out, so that the next layout tries it.
                failed.append(os.path.basename(path))
                failure = failure or e.strerror or str(e)
                continue
            if line == REPLACED:
                replaced.append(os.path.basename(path))
            elif line:
                said.append(line)
        # What is laid out is known from now on, whether or not this list
        # names it.
        laid.setdefault(key, Known()).add_version(name, new_data)
        current[key] = new_hash
        changed = True
    if replaced:
        said.insert(0, 'System: the new versions replace the atlases and notes laid out before (%s)'
                    % ', '.join(replaced))
    if changed and os.path.isdir(system):
        try:
            write_atomic(manifest, list_text(laid, current, heading=(
                'The atlases and notes the layout laid out in this folder (hashes of whole',
                'files and of atlas lines): the layout replaces them by newer versions.')).encode('ascii'))
        except OSError as e:
            failed.append(MANIFEST)
            failure = failure or e.strerror or str(e)
    if failed:
        said.append(not_written(failed, failure))
    return said


def main(argv):
    args = argv[1:]
    if args[:1] == ['--left-locks']:
        for path in args[1:]:
            remove_left_lock(path)
        return 0
    wait = 5.0
    try:
        if args[:1] == ['--wait']:
            wait = float(args[1])
            args = args[2:]
    except (IndexError, ValueError):
        args = []
    if len(args) != 2:
        print('usage: system_files.py [--wait SECONDS] <source> <main>\n'
              '       system_files.py --left-locks <lock file>...', file=sys.stderr)
        return 2
    for line in upgrade(args[0], args[1], wait=wait):
        print(line)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
