#!/usr/bin/python3
"""Lists the atlases and time-change notes this project shipped, for the
layout to tell a user's untouched or only added-to files from changed ones.

    tools/list_shipped_files.py

Run it in a full clone (not a shallow one) after committing new atlases or
notes, and commit what it writes: tools/shipped_files.txt, every version of
data/System/*.wdt, *.gmt and Times.txt in the history of HEAD, as the hash
of each whole file and, for the atlases, of every line any version held.
The layout takes the version in its source as shipped without this list,
and a folder's own manifest names the versions laid out there; the list
is how the layout knows the versions of a folder laid out before it kept a
manifest, or one whose manifest is lost.

Beside it, tools/shipped_headers.txt: the headers of every version that the
atlases of HEAD renamed or split, found by their cities' points, the headers
added beside one renamed, and each header's first line in every version
(tools/header_map.py), so that a city added under an old header goes under
the header that lists its cities now. Both are written from the history
alone; a header the reviewed table tools/header_renames.tsv names stays
renamed, though a later version moves one of its cities.
"""

import os
import subprocess
import sys

import header_map
import system_files

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, '..'))
FOLDER = 'data/System'


def git(*args):
    return subprocess.run(['git', '-C', TOP] + list(args), capture_output=True, check=True).stdout


def files_at(commit):
    """{name: blob id} of the files of data/System this layout looks after,
    at `commit`."""
    files = {}
    for row in git('ls-tree', '-z', commit, FOLDER + '/').split(b'\0'):
        if not row:
            continue
        meta, _, path = row.partition(b'\t')
        name = path.decode('utf-8').rsplit('/', 1)[-1]
        if meta.split()[1] == b'blob' and system_files.is_upgraded(name):
            files[name] = meta.split()[2].decode()
    return files


def shipped_versions():
    """{name (lower case): [blob id, ...]} of every version of the files of
    data/System in the history of HEAD, and {name: blob id} of HEAD's."""
    if git('rev-parse', '--is-shallow-repository').strip() != b'false':
        raise RuntimeError('a shallow clone lacks the earlier versions; run "git fetch --unshallow" first')
    blobs = {}
    for commit in git('rev-list', '--full-history', 'HEAD', '--', FOLDER).split():
        for name, blob in files_at(commit.decode()).items():
            blobs.setdefault(name.lower(), set()).add(blob)
    newest = {name.lower(): blob for name, blob in files_at('HEAD').items()}
    return {name: sorted(ids) for name, ids in blobs.items()}, newest


def read_blobs(ids):
    """{blob id: bytes} of the blobs `ids`, read by one git process."""
    ids = sorted(set(ids))
    out = subprocess.run(['git', '-C', TOP, 'cat-file', '--batch'], input=''.join(i + '\n' for i in ids).encode(),
                         capture_output=True, check=True).stdout
    found, at = {}, 0
    for blob in ids:
        end = out.index(b'\n', at)
        head = out[at:end].split()
        if len(head) != 3 or head[0].decode() != blob:
            raise RuntimeError('git cat-file: %s' % out[at:end].decode('utf-8', 'replace'))
        size = int(head[2])
        found[blob] = out[end + 1:end + 1 + size]
        at = end + 2 + size
    return found


def header_maps(blobs, newest, data, renames, warn=lambda text: None):
    """{atlas name: header_map.AtlasHeaders} of the atlases of HEAD, from the
    blobs of their versions (`data`: {blob id: bytes}) and the reviewed
    table `renames` (header_map.read_renames); what the map cannot lead
    anywhere, or a row of the table that no longer applies, goes to
    `warn`."""
    headers = {}
    for name, ids in sorted(blobs.items()):
        if not system_files.is_atlas(name) or name not in newest:
            continue
        target = data[newest[name]]
        table = renames.get(name, {})
        headers[name] = header_map.build([data[blob] for blob in ids], target, table)
        for lost in header_map.unmatched([data[blob] for blob in ids], headers[name], target):
            warn('%s: no city of the old header "%s" stands in the atlas at its point: a city '
                 'added under it is kept beside' % (name, lost[1:].decode('cp1251')))
        for old, new in header_map.unused_renames(headers[name], table):
            warn('%s: %s: "%s" is no longer renamed "%s" by the history: its row goes'
                 % (name, os.path.relpath(header_map.RENAMES, TOP), old[1:].decode('cp1251'),
                    new[1:].decode('cp1251')))
    for name in sorted(set(renames) - set(headers)):
        warn('%s: %s names an atlas the source lacks' % (name, os.path.relpath(header_map.RENAMES, TOP)))
    return headers


def map_text(headers):
    """The text of tools/shipped_headers.txt."""
    return header_map.map_text(headers, heading=(
        'The headers of the shipped atlases that the newest ones renamed or split:',
        'per old header the headers that list its cities now (h, then >) and, where',
        'they are several, its cities\' points in minutes of arc with the header',
        'each stands under (p); where one header takes them, the headers the newest',
        'atlas added beside it in its country (+); the hash of the atlas they lead',
        'to (c), and of each header\'s first line in every version (f). Written by',
        'tools/list_shipped_files.py from the history; not edited by hand.'))


def written_map():
    """The text of tools/shipped_headers.txt as this tool writes it from the
    history of HEAD and the reviewed table."""
    blobs, newest = shipped_versions()
    atlases = [blob for name, ids in blobs.items() if system_files.is_atlas(name) for blob in ids]
    data = read_blobs(atlases + [newest[n] for n in newest if system_files.is_atlas(n)])
    return map_text(header_maps(blobs, newest, data, header_map.read_renames()))


def write(path, text, encoding, said):
    with open(path, 'w', encoding=encoding) as f:
        f.write(text)
    print('%s: %s' % (path, said))


def main():
    try:
        blobs, newest = shipped_versions()
    except RuntimeError as e:
        sys.exit('list_shipped_files.py: %s' % e)
    data = read_blobs([blob for ids in blobs.values() for blob in ids] + list(newest.values()))
    known = {}
    for name, ids in sorted(blobs.items()):
        entry = known.setdefault(name, system_files.Known())
        for blob in ids:
            entry.add_version(name, data[blob])
    headers = header_maps(blobs, newest, data, header_map.read_renames(),
                          lambda text: print(text, file=sys.stderr))
    write(system_files.SHIPPED_LIST, system_files.list_text(known, heading=(
        'The atlases and notes this project shipped: per file the hashes of every',
        'version and, for the atlases, of every line a version held. Written by',
        'tools/list_shipped_files.py from the history; not edited by hand.')), 'ascii',
        '%d files, %d versions' % (len(known), sum(len(k.files) for k in known.values())))
    write(header_map.MAP, map_text(headers), 'utf-8',
          '%d headers renamed or split' % sum(len(h.moves) for h in headers.values()))


if __name__ == '__main__':
    main()
