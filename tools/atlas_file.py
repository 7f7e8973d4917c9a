#!/usr/bin/python3
"""The lines of a city atlas as the place window reads them, for the map of
renamed headers (header_map.py) and the upgrade of a main folder's atlases
(system_files.py) alike: a line is the bytes up to LF, a CR before it
dropped; a header starts with '*'; a city line has its point in fixed
columns. The bytes are CP1251."""

import hashlib
import math

LINE_HASH_CHARS = 12        # 48 bits: a few thousand lines per atlas


def split_lines(data):
    """The lines as the place window reads them (bytes, without their ends)."""
    lines = data.split(b'\n')
    if lines and lines[-1] == b'':
        lines.pop()
    return [line[:-1] if line.endswith(b'\r') else line for line in lines]


def file_hash(lines):
    """The hash of a file given by its lines, whatever their ends were."""
    h = hashlib.sha256()
    for line in lines:
        h.update(line + b'\r\n')
    return h.hexdigest()


def line_hash(line):
    return hashlib.sha256(line).hexdigest()[:LINE_HASH_CHARS]


def is_header(line):
    return line.startswith(b'*')


def entry_name(line):
    """The name an atlas line is found by: its first 30 characters less
    trailing blanks."""
    return line[:30].rstrip(b' ')


def _degrees(field):
    text = field.strip(b' ')
    negative = text.startswith(b'-')
    digits = text[1:] if negative else text
    if not digits.isdigit():
        return None
    return int(digits), negative


def city_point(line):
    """(latitude, longitude) in degrees of a city line, or None where its
    coordinates do not read as the place window reads them."""
    if is_header(line) or len(line) < 45 or not line[:1] == b' ':
        return None
    lat, lat_min = _degrees(line[31:34]), line[35:37].strip(b' ')
    lon, lon_min = _degrees(line[37:42]), line[43:45].strip(b' ')
    if lat is None or lon is None or not lat_min.isdigit() or not lon_min.isdigit():
        return None
    if lat[0] >= 90 or lon[0] >= 180 or int(lat_min) >= 60 or int(lon_min) >= 60:
        return None
    latitude = lat[0] + int(lat_min) / 60.0
    longitude = lon[0] + int(lon_min) / 60.0
    return (-latitude if lat[1] else latitude, -longitude if lon[1] else longitude)


def distance_km(a, b):
    la1, lo1, la2, lo2 = map(math.radians, (a[0], a[1], b[0], b[1]))
    h = math.sin((la2 - la1) / 2) ** 2 + math.cos(la1) * math.cos(la2) * math.sin((lo2 - lo1) / 2) ** 2
    return 2 * 6371.0 * math.asin(min(1.0, math.sqrt(h)))
