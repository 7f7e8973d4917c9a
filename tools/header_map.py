#!/usr/bin/python3
"""The headers of the shipped atlases that a later version renamed or split,
so that a city a user added under an old header goes under the header that
lists that header's cities now.

tools/list_shipped_files.py writes the map (tools/shipped_headers.txt) from
every version of each atlas in the history; the layout reads it, so that a
source without its history still knows the headers. Headers are matched by
their cities' points, not by names (a later version renames cities too):

- a header none of whose cities stands under a header of the same name in
  the newest atlas leads to the header(s) holding them there; where its
  cities stand under several headers (a split), a city added under it goes
  under the header that holds the old header's city nearest to it;
- a point the newest atlas lists under more than one header counts for the
  old header's own name where that is one of them, else for the header
  that takes most of the old header's other cities.

A header renamed where the version gave its country a second header
("Кирибати" -> "Кирибати (Лондон)" beside the new "Кирибати (Тарава)" and
"Кирибати (Кантон)") keeps the cities added under it: no distance tells
which clock a city kept, so it stays under the renamed header, whose
offsets are those the user had. The map names the headers added beside it
(those of the country that the old version lacked and whose cities lie
nearer the old header's cities than any other header's of that version),
so that the layout can say which ones there are to choose from. A header
renamed so stays renamed where a later version moved one of its cities to
a header beside it, though its cities' points then read as a split: the
reviewed table tools/header_renames.tsv names each such header, and why.

The map also holds, per atlas, the line that stood directly after each
header in each version (as a hash of the header's name and that line): a
city added with "Добавить город" stands above it, so the layout finds the
added cities by it even where a user's line is exactly one that some atlas
ships.
"""

import collections
import os
import sys

import atlas_file

HERE = os.path.dirname(os.path.abspath(__file__))
MAP = os.path.join(HERE, 'shipped_headers.txt')
RENAMES = os.path.join(HERE, 'header_renames.tsv')


def first_key(header, line):
    """The hash by which a header's first line is known."""
    return atlas_file.line_hash(atlas_file.entry_name(header) + b'\n' + line)


def blocks(lines):
    """[(header name, [city point, ...])] of an atlas, in file order."""
    out = []
    for line in lines:
        if atlas_file.is_header(line):
            out.append((atlas_file.entry_name(line), []))
        elif out:
            point = atlas_file.city_point(line)
            if point is not None:
                out[-1][1].append(point)
    return out


def country(name):
    """The country a header names: its name less the part in brackets."""
    return name.lstrip(b'*').split(b' (', 1)[0].rstrip(b' ')


def minutes(point):
    """A point as whole minutes of arc (the atlas's own precision)."""
    return (int(round(point[0] * 60)), int(round(point[1] * 60)))


class AtlasHeaders:
    """What is known of one atlas's headers across its shipped versions."""

    def __init__(self):
        self.target = None      # hash of the atlas the headers lead to
        # old name -> ([new name, ...], [(minutes, index of the new name)]);
        # the points are given where there are several new names.
        self.moves = {}
        # old name of a header renamed (one new name) -> [the headers of its
        # country the newest atlas added beside it]
        self.beside = {}
        self.firsts = set()     # first_key of each header's first line

    def add_firsts(self, lines):
        for i, line in enumerate(lines):
            if atlas_file.is_header(line):
                self.firsts.add(first_key(line, lines[i + 1] if i + 1 < len(lines) else b''))

    def new_name(self, name, point, present=None):
        """The header of the newest atlas for a city at `point` added
        under header `name` (an entry_name), or `name` where it was kept.
        `present`: the header names of the user's file, or None. A header
        the file held already was there to be chosen, so a city added under
        another one does not go to it: the split came before that version
        (a city added under "Аргентина (Буэнос-Айрес)" beside
        "Аргентина (Кордова)" stays where the user put it)."""
        if name not in self.moves:
            return name
        names, points = self.moves[name]
        open_to = [k for k, n in enumerate(names) if present is None or n == name or n not in present]
        if not open_to:
            open_to = list(range(len(names)))
        if len(open_to) == 1 or point is None:
            return names[open_to[0]]
        best = min((p for p in points if p[1] in open_to),
                   key=lambda p: atlas_file.distance_km((p[0][0] / 60.0, p[0][1] / 60.0), point))
        return names[best[1]]

    def added_beside(self, name, present=None):
        """The headers added beside the renamed header `name` that a city
        under it may belong to instead, less those the user's file had
        (`present`), which were there to be chosen."""
        return [n for n in self.beside.get(name, []) if present is None or n not in present]

    def copy(self):
        other = AtlasHeaders()
        other.target, other.moves, other.beside = self.target, self.moves, self.beside
        other.firsts = set(self.firsts)
        return other


def build(versions, newest, renames=None):
    """AtlasHeaders of one atlas from the bytes of its versions (any order)
    and of its newest version. `renames`: {old name: renamed name} of the
    headers that stay renamed where a later version moved one of their
    cities to another header (read_renames): their users were told that
    their cities stay under the renamed header, with the headers beside it
    named ("Кипр", renamed "Кипр (Никосия)" beside "Кипр (Фамагуста)", to
    which a city moved later)."""
    result = AtlasHeaders()
    new_lines = atlas_file.split_lines(newest)
    result.target = atlas_file.file_hash(new_lines)
    result.add_firsts(new_lines)
    holders = collections.defaultdict(set)      # point -> names of the newest headers
    for name, points in blocks(new_lines):
        for point in points:
            holders[minutes(point)].add(name)
    # old name -> {point: the newest headers holding it}
    old = collections.defaultdict(dict)
    for data in versions:
        lines = atlas_file.split_lines(data)
        result.add_firsts(lines)
        for name, points in blocks(lines):
            for point in map(minutes, points):
                if point in holders:
                    old[name][point] = holders[point]
    for name in sorted(old):
        points = old[name]
        taken = collections.Counter(next(iter(h)) for h in points.values() if len(h) == 1)

        def holder(held):
            if name in held:
                return name
            return min(held, key=lambda h: (-taken[h], h))

        label = {point: holder(held) for point, held in points.items()}
        names = sorted(set(label.values()))
        if names == [name]:
            continue
        if renames and renames.get(name) in names:
            names = [renames[name]]
        index = {n: k for k, n in enumerate(names)}
        result.moves[name] = (names, [] if len(names) == 1 else
                              sorted((point, index[n]) for point, n in label.items()))
    result.beside = added_beside(versions, new_lines, result.moves)
    return result


def added_beside(versions, new_lines, moves):
    """{old name: [newest header, ...]} of the headers renamed to one new
    name: the headers of the new name's country that a version holding the
    old header lacked, where that version's city nearest to the new
    header's first city stood under the old header."""
    newest = [(name, points) for name, points in blocks(new_lines) if points]
    beside = collections.defaultdict(set)
    for data in versions:
        old = blocks(atlas_file.split_lines(data))
        held = {name for name, _ in old}
        now = set()
        for name in held:
            now.update(moves[name][0] if name in moves else [name])
        for name in held:
            if name not in moves or len(moves[name][0]) != 1:
                continue
            land = country(moves[name][0][0])
            # The cities of this version under headers of that country now.
            cities = [(point, header) for header, points in old
                      if any(country(n) == land for n in (moves[header][0] if header in moves else [header]))
                      for point in points]
            for new, points in newest:
                if country(new) != land or new in now or new in held or not cities:
                    continue
                _, nearest = min(cities, key=lambda c: (atlas_file.distance_km(c[0], points[0]), c[1]))
                if nearest == name:
                    beside[name].add(new)
    return {name: sorted(names) for name, names in beside.items()}


def unmatched(versions, headers, newest):
    """Names of old headers that the newest atlas lacks and that the map
    cannot lead anywhere (none of their cities stands in it at its point)."""
    kept = {name for name, _ in blocks(atlas_file.split_lines(newest))}
    gone = set()
    for data in versions:
        gone.update(name for name, _ in blocks(atlas_file.split_lines(data)))
    return sorted(n for n in gone - kept if n not in headers.moves)


def read_renames(path=RENAMES):
    """{atlas file name (lower case): {old name: renamed name}} of the
    reviewed table of headers that stay renamed (build), each row with its
    reason; {} where there is none."""
    table = {}
    if not os.path.exists(path):
        return table
    with open(path, encoding='utf-8') as f:
        for number, row in enumerate(f, start=1):
            row = row.rstrip('\n')
            if not row.strip() or row.startswith('#'):
                continue
            fields = row.split('\t')
            if len(fields) != 4 or not all(field.strip() for field in fields):
                raise ValueError('%s:%d: not "atlas, old header, renamed header, reason", tab-separated'
                                 % (path, number))
            atlas, old, new, _ = fields
            table.setdefault(atlas.lower(), {})[_name(old)] = _name(new)
    return table


def unused_renames(headers, renames):
    """[(old name, renamed name)] of the rows of `renames` ({old name:
    renamed name}) that `headers` (built with them) does not hold as a
    rename: the old header is kept, or the renamed one lists none of its
    cities."""
    return sorted((old, new) for old, new in renames.items()
                  if headers.moves.get(old, ([], []))[0] != [new])


# --- the map file ------------------------------------------------------------

def _name(text):
    return b'*' + text.encode('cp1251')


def map_text(atlases, heading=()):
    """The map's text (UTF-8) of {atlas file name: AtlasHeaders}."""
    rows = ['# ' + text for text in heading]
    for file_name in sorted(atlases):
        entry = atlases[file_name]
        rows.append('= ' + file_name)
        rows.append('c ' + entry.target)
        for name in sorted(entry.moves):
            names, points = entry.moves[name]
            rows.append('h ' + name[1:].decode('cp1251'))
            rows.extend('> ' + n[1:].decode('cp1251') for n in names)
            rows.extend('p %d %d %d' % (p[0], p[1], k) for p, k in points)
            rows.extend('+ ' + n[1:].decode('cp1251') for n in entry.beside.get(name, []))
        rows.extend('f ' + h for h in sorted(entry.firsts))
    return '\n'.join(rows) + '\n'


def read_map(path=MAP):
    """{atlas file name (lower case): AtlasHeaders} from a map written by
    map_text; {} where there is none."""
    atlases = {}
    if not os.path.exists(path):
        return atlases
    entry = names = points = old = None
    with open(path, encoding='utf-8') as f:
        for number, row in enumerate(f, start=1):
            row = row.rstrip('\n')
            if not row or row.startswith('#'):
                continue
            kind, _, value = row.partition(' ')
            if kind == '=':
                entry = atlases.setdefault(value.lower(), AtlasHeaders())
                names = points = old = None
                continue
            if entry is None:
                raise ValueError('%s:%d: a row before the first file name' % (path, number))
            if kind == 'c':
                entry.target = value
            elif kind == 'f':
                entry.firsts.add(value)
            elif kind == 'h':
                names, points, old = [], [], _name(value)
                entry.moves[old] = (names, points)
            elif kind == '>' and names is not None:
                names.append(_name(value))
            elif kind == 'p' and points is not None:
                lat, lon, k = (int(v) for v in value.split())
                if not 0 <= k < len(names):
                    raise ValueError('%s:%d: no header %d' % (path, number, k))
                points.append(((lat, lon), k))
            elif kind == '+' and old is not None:
                entry.beside.setdefault(old, []).append(_name(value))
            else:
                raise ValueError('%s:%d: unknown row "%s"' % (path, number, row))
    return atlases


_loaded = None


def for_atlas(name, new_data, path=MAP):
    """The AtlasHeaders of atlas `name` leading to `new_data`: the map's,
    with the first lines of `new_data` itself."""
    global _loaded
    if _loaded is None or _loaded[0] != path:
        try:
            _loaded = (path, read_map(path))
        except (OSError, ValueError) as e:
            # Headers are then found by their names only: a city under a
            # header the new atlas lacks keeps the old file beside.
            print('%s does not read (%s): cities added under renamed atlas headers are kept beside'
                  % (os.path.relpath(path, os.path.dirname(HERE)), e), file=sys.stderr)
            _loaded = (path, {})
    entry = _loaded[1].get(name.lower())
    entry = entry.copy() if entry else AtlasHeaders()
    entry.add_firsts(atlas_file.split_lines(new_data))
    return entry
