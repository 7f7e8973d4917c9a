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
the header that lists its cities now. A header the map it wrote before gives
as renamed stays renamed, though a later version moves one of its cities.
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


def write(path, text, encoding, said):
    with open(path, 'w', encoding=encoding) as f:
        f.write(text)
    print('%s: %s' % (path, said))


def main():
    if git('rev-parse', '--is-shallow-repository').strip() != b'false':
        sys.exit('list_shipped_files.py: a shallow clone lacks the earlier versions; '
                 'run "git fetch --unshallow" first')
    blobs = {}
    for commit in git('rev-list', '--full-history', 'HEAD', '--', FOLDER).split():
        for name, blob in files_at(commit.decode()).items():
            blobs.setdefault(name.lower(), set()).add(blob)
    newest = {name.lower(): blob for name, blob in files_at('HEAD').items()}
    known, headers = {}, {}
    earlier = header_map.read_map()
    for name, ids in sorted(blobs.items()):
        entry = known.setdefault(name, system_files.Known())
        versions = [git('cat-file', 'blob', blob) for blob in sorted(ids)]
        for data in versions:
            entry.add_version(name, data)
        if system_files.is_atlas(name) and name in newest:
            target = git('cat-file', 'blob', newest[name])
            headers[name] = header_map.build(versions, target, earlier.get(name))
            for lost in header_map.unmatched(versions, headers[name], target):
                print('%s: no city of the old header "%s" stands in the atlas at its point: a city '
                      'added under it is kept beside' % (name, lost[1:].decode('cp1251')), file=sys.stderr)
    write(system_files.SHIPPED_LIST, system_files.list_text(known, heading=(
        'The atlases and notes this project shipped: per file the hashes of every',
        'version and, for the atlases, of every line a version held. Written by',
        'tools/list_shipped_files.py from the history; not edited by hand.')), 'ascii',
        '%d files, %d versions' % (len(known), sum(len(k.files) for k in known.values())))
    write(header_map.MAP, header_map.map_text(headers, heading=(
        'The headers of the shipped atlases that the newest ones renamed or split:',
        'per old header the headers that list its cities now (h, then >) and, where',
        'they are several, its cities\' points in minutes of arc with the header',
        'each stands under (p); where one header takes them, the headers the newest',
        'atlas added beside it in its country (+); the hash of the atlas they lead',
        'to (c), and of each header\'s first line in every version (f). Written by',
        'tools/list_shipped_files.py from the history; not edited by hand.')), 'utf-8',
        '%d headers renamed or split' % sum(len(h.moves) for h in headers.values()))


if __name__ == '__main__':
    main()
