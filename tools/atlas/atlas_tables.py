"""The reviewed tables of the atlas tool: plain data files, one per table, in
tables/NAME.tsv beside this module.

A table file: UTF-8 text, fields separated by tabs; lines beginning with "#"
are comments and blank lines are skipped; the first other line names the
columns, the last of which is "reason". Every row has as many fields as
there are columns and a reason of its own: a row without one, or with
another number of fields, stops the tool with the file and line named.
Empty fields read as empty strings; what they stand for is the reader's.
"""

import collections
import datetime
import os

TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'tables')
REASON = 'reason'

_loaded = {}


class TableError(SystemExit):
    """A table file the tool cannot take: the message names the file and
    line."""


def read(path):
    """The rows of a table file as namedtuples of its columns."""
    name = os.path.basename(path)
    try:
        with open(path, encoding='utf-8') as f:
            lines = f.read().split('\n')
    except OSError as error:
        raise TableError('%s: %s' % (path, error.strerror))
    except UnicodeDecodeError:
        raise TableError('%s: not UTF-8 text' % path)
    row_type = None
    rows = []
    for number, line in enumerate(lines, start=1):
        line = line.rstrip('\r')
        if not line.strip() or line.startswith('#'):
            continue
        fields = line.split('\t')
        if row_type is None:
            if fields[-1] != REASON:
                raise TableError('%s:%d: the last column must be "%s"' % (path, number, REASON))
            try:
                row_type = collections.namedtuple(name.split('.')[0].title().replace('_', ''),
                                                  fields)
            except ValueError as error:
                raise TableError('%s:%d: bad column names: %s' % (path, number, error))
            continue
        if len(fields) != len(row_type._fields):
            raise TableError('%s:%d: %d fields where the columns are %d (%s)' % (
                path, number, len(fields), len(row_type._fields), ', '.join(row_type._fields)))
        if not fields[-1].strip():
            raise TableError('%s:%d: a row without its reason' % (path, number))
        rows.append(row_type(*fields))
    if row_type is None:
        raise TableError('%s: no line naming the columns' % path)
    return rows


def load(name):
    """The rows of tables/NAME.tsv, read once."""
    if name not in _loaded:
        _loaded[name] = read(os.path.join(TABLES, name + '.tsv'))
    return _loaded[name]


def day(text):
    """A day written YYYY-MM-DD."""
    return datetime.date.fromisoformat(text)


def optional(text):
    """An empty field as None."""
    return text or None
