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
  already lists (the same name within 10 km) is not added twice; where the
  version renamed a header and gave its country further headers, the city
  stays under the renamed one and the line names the headers added beside
  it, where a city on one of their clocks is to be added again;
- any other change (a line changed by hand, a header edited, a city whose
  header the new atlas no longer has) keeps the user's file beside the new
  one as "<name>.old-<date>", and one line says which file and why.

A file is changed under the lock the programs take to change it, and left
to the next layout while another program holds that lock (for --wait
seconds, 5 unless given). A file that cannot be written (a full disk, a
folder without the right to write) stays as it is, is said in one line and
is looked at again at the next layout; every file is written through a
temporary name, so none is left cut off: ".<name>.<pid>.new", the layout's
own, which the next layout removes where this one was killed.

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
    names its own: ".<name>.<pid>.new" beside it, which the next layout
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


def carry_cities(new_data, added, headers=None, present=None):
    """The new atlas with the added cities under the headers of the same
    names, or where `headers` (header_map.AtlasHeaders) says a header was
    renamed or split, under the header that lists its cities now; each
    directly after its header as the window inserts it: (bytes, cities
    carried, cities the header already lists, [(header key, city)] whose
    header is gone). `present`: the header names of the user's file, which
    were there to be chosen (header_map.AtlasHeaders.new_name)."""
    plain = split_lines(new_data)
    keys = {key: i for i, key in header_keys(plain).items()}
    under = {}
    carried, listed, lost = [], [], []
    for key, city in added:
        header = keys.get(new_key(headers, key, city, keys, present))
        if header is None:
            lost.append((key, city))
            continue
        block = []
        for line in plain[header + 1:]:
            if is_header(line):
                break
            block.append(line)
        point = city_point(city)
        if any(same_name(entry_name(line), entry_name(city)) and city_point(line) is not None and
               distance_km(city_point(line), point) <= SAME_CITY_KM for line in block + under.get(header, [])):
            listed.append(city)
            continue
        under.setdefault(header, []).append(city)
        carried.append(city)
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
    return data, carried, listed, lost


def stays_under(new_data, added, carried, headers, present=None):
    """[(city, the header it is carried under, the old name of that header,
    [the headers the version added beside it, the nearest first])] of the
    cities carried under a header renamed where the version gave its country
    further headers: no distance tells which clock such a city kept, so it
    stays under the renamed header, whose offsets are those it had, and the
    user is told where else it may belong."""
    if headers is None or not headers.beside:
        return []
    plain = split_lines(new_data)
    first = {}      # header name -> the point of its first city
    name = None
    for line in plain:
        if is_header(line):
            name = entry_name(line)
        elif name is not None and name not in first and city_point(line) is not None:
            first[name] = city_point(line)
    keys = {key: i for i, key in header_keys(plain).items()}
    out, left = [], list(carried)
    for key, city in added:
        if city not in left:
            continue
        left.remove(city)
        others = [n for n in headers.added_beside(key[0], present) if n in first]
        if not others:
            continue
        under = new_key(headers, key, city, keys, present)[0]
        point = city_point(city)
        others.sort(key=lambda n: (distance_km(first[n], point), n))
        out.append((city, under, key[0], others))
    return out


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


def upgrade_file(name, new_data, path, known, today):
    """Brings the user's file at `path` up to the new version. Returns the
    line to say, REPLACED where a shipped version was replaced, or None where
    nothing changed."""
    with open(path, 'rb') as f:
        old_data = f.read()
    if old_data == new_data:
        return None
    shown = os.path.join('System', os.path.basename(path))
    lines = split_lines(old_data)
    headers = header_map.for_atlas(name, new_data) if is_atlas(name) else None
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
    data, carried, listed, lost = carry_cities(new_data, added, headers, present)
    if data == old_data:
        return None

    def names(cities):
        return ', '.join('"%s"' % decode(entry_name(c)).strip() for c in cities)

    said = '%s: the new atlas laid out' % shown
    if carried:
        said += ', with the %s added by hand carried over (%s)' % (
            'city' if len(carried) == 1 else '%d cities' % len(carried), names(carried))
    if listed:
        said += '; %s, added by hand, %s in it already' % (names(listed), 'is' if len(listed) == 1 else 'are')
    for city, kept_under, renamed, others in stays_under(new_data, added, carried, headers, present):
        said += ('; %s stays under "%s", now "%s"; this version adds %s: a city that keeps %s is to be '
                 'added again under it' % (names([city]), decode(renamed[1:]), decode(kept_under[1:]),
                                          ' and '.join('"%s"' % decode(n[1:]) for n in others),
                                          'its clock' if len(others) == 1 else 'one of their clocks'))
    if lost:
        kept = keep_beside(path, old_data, today)
        said += ('; the old one is kept as %s, since the new atlas has no header %s for %s'
                 % (os.path.join('System', os.path.basename(kept)),
                    ', '.join(sorted({'"%s"' % decode(key[0][1:]) for key, _ in lost})),
                    names(c for _, c in lost)))
    write_atomic(path, data)
    return said


def not_written(names, error):
    """The line for the files of System that could not be written."""
    if len(names) == 1:
        return ('System/%s was not brought up to date (%s): the old one stays, and it is tried again '
                'at the next start' % (names[0], error))
    return ('System: %s were not brought up to date (%s): the old ones stay, and they are tried again '
            'at the next start' % (', '.join(names), error))


def upgrade(source, main, shipped_list=SHIPPED_LIST, today=None, wait=5.0):
    """Upgrades the atlases and notes of <main>/System; returns the lines
    said. A file another program holds for `wait` seconds is left."""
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
                        line = upgrade_file(name, new_data, path, known, today)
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
