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
"""

import os
import subprocess
import sys

import system_files

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, '..'))
FOLDER = 'data/System'


def git(*args):
    return subprocess.run(['git', '-C', TOP] + list(args), capture_output=True, check=True).stdout


def main():
    if git('rev-parse', '--is-shallow-repository').strip() != b'false':
        sys.exit('list_shipped_files.py: a shallow clone lacks the earlier versions; '
                 'run "git fetch --unshallow" first')
    blobs = {}
    for commit in git('rev-list', '--full-history', 'HEAD', '--', FOLDER).split():
        for row in git('ls-tree', '-z', commit.decode(), FOLDER + '/').split(b'\0'):
            if not row:
                continue
            meta, _, path = row.partition(b'\t')
            name = path.decode('utf-8').rsplit('/', 1)[-1]
            if meta.split()[1] == b'blob' and system_files.is_upgraded(name):
                blobs.setdefault(name.lower(), set()).add(meta.split()[2].decode())
    known = {}
    for name, ids in blobs.items():
        entry = known.setdefault(name, system_files.Known())
        for blob in sorted(ids):
            entry.add_version(name, git('cat-file', 'blob', blob))
    text = system_files.list_text(known, heading=(
        'The atlases and notes this project shipped: per file the hashes of every',
        'version and, for the atlases, of every line a version held. Written by',
        'tools/list_shipped_files.py from the history; not edited by hand.'))
    with open(system_files.SHIPPED_LIST, 'w', encoding='ascii') as f:
        f.write(text)
    print('%s: %d files, %d versions' % (system_files.SHIPPED_LIST,
                                        len(known), sum(len(k.files) for k in known.values())))


if __name__ == '__main__':
    main()
