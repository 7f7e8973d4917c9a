"""What every run of the atlas tool in one process reads alike, read once and
shared by the runs after it: the gazetteer's file parsed, its Russian
catalogue, and the GeoNames cities renamed by the name table with their
index. A file is known by its path, inode, size and time of change; a table
or catalogue by the object itself, held here so that it stays the one it
was (the tool and its tests never change a table in place once a run has
read it, they give another)."""

import gettext
import os
import xml.etree.ElementTree as ET

import atlas_names
from atlas_geonames import GeoIndex


def file_key(path):
    """The path, inode, size and time of change of a file."""
    status = os.stat(path)
    return (os.path.abspath(path), status.st_ino, status.st_size, status.st_mtime_ns)


_roots = {}


def gazetteer_root(locations):
    """The root element of the gazetteer's file, parsed once; the readers
    only read it."""
    key = file_key(locations)
    if key not in _roots:
        _roots[key] = ET.parse(locations).getroot()
    return _roots[key]


_catalogues = {}


def catalogue(path):
    """The messages of a gettext catalogue file as a dictionary, read once;
    the readers only read it."""
    key = file_key(path)
    if key not in _catalogues:
        with open(path, 'rb') as f:
            _catalogues[key] = gettext.GNUTranslations(f)._catalog
    return _catalogues[key]


_geonames = {}


def renamed_with_index(cities, names, translate):
    """The GeoNames cities renamed by the table (atlas_names.renamed_geonames)
    and their index (GeoIndex), made once for each list of cities, table,
    catalogue and table of region names; the cities are not changed after."""
    held = (cities, names, translate.catalogue, atlas_names.REGION_NAMES)
    key = tuple(id(value) for value in held)
    if key not in _geonames:
        renamed = atlas_names.renamed_geonames(cities, names, translate)
        _geonames[key] = (held, renamed, GeoIndex(renamed))
    _, renamed, index = _geonames[key]
    return renamed, index
