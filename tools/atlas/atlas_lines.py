"""The lines of an atlas: offsets in four or five characters, degrees and minutes,
city lines, headers with their zone fields and dated periods."""

import math

from atlas_text import fit

NAME_WIDTH = 29          # columns 2-30
# What the place window shows of a city's name and keeps as the place of
# birth: columns 2-26.
PLACE_WIDTH = 25
LINE_END = b'\r\n'
# The tool stops at a header longer than this (see header_line). The
# longest is Lord Howe's ("Австралия (Лорд-Хау)"), 1,696 characters: its
# summers of half an hour from 1985, on which the header gives the clock less
# the flag's hour, two dated periods a year to 2037. The place window reads a
# header of any length, and the add-a-city window keeps it whole.
LONGEST_HEADER = 1700


# Minutes by which a four-character offset may miss the offset it stands
# for: one that misses it by more is written in five characters.
NEAR_ENOUGH_MINUTES = 3


def _nearest_text(hours, width):
    """The text of at most `width` characters, read as a decimal number,
    closest to the offset: one or two decimals or a whole number; on a tie
    one decimal, then nearer to zero."""
    texts = ['%.1f' % hours, '%.2f' % hours,
             '%d' % math.floor(hours), '%d' % math.ceil(hours)]
    candidates = []
    for preference, text in enumerate(texts):
        if text.startswith('-') and float(text) == 0:
            text = text[1:]
        if len(text) <= width:
            candidates.append((round(abs(float(text) - hours), 9), preference > 0,
                               abs(float(text)), text))
    return min(candidates)[3]


def missed_minutes(text, hours):
    """Minutes by which an offset text misses the offset."""
    return round(abs(float(text) - hours) * 60, 6)


def field_offset(hours):
    """An offset in hours as a 4-character zone field read as a decimal
    number: " 3.0", "-5.0", " 5.5", "5.75", "-3.5", "10.0", " -10"; an
    offset that four characters cannot hold gets the closest text that fits
    (-10.5 as " -10"), which the dated periods then correct (see
    later_periods)."""
    return _nearest_text(hours, 4).rjust(4)


def format_offset(hours):
    """An offset in hours as the text of a dated period: the four characters
    of field_offset where they miss it by NEAR_ENOUGH_MINUTES or less
    (-3:45 as "-3.8"), else five, to the hundredth where five characters hold
    it, else to the tenth (-10:30 as "-10.5", -11:20 as "-11.3")."""
    text = field_offset(hours)
    if missed_minutes(text, hours) <= NEAR_ENOUGH_MINUTES:
        return text
    wide = '%.2f' % hours
    if len(wide) > 5:
        wide = '%.1f' % hours
    if len(wide) > 5:
        raise SystemExit('an offset of %s hours: five characters cannot hold it' % hours)
    return wide.rjust(5)


def degrees_minutes(value, limit):
    """Signed degree text and two-digit minutes of a decimal angle, rounded
    to the minute and kept below the limit (89°59' or 179°59'): a pole or
    the 180th meridian is written a minute short of it. An angle beyond the
    limit's next degree cannot be and raises ValueError."""
    if abs(value) > limit + 1:
        raise ValueError('%s is beyond %d degrees' % (value, limit + 1))
    negative = value < 0
    total = round(abs(value) * 60)
    total = min(total, limit * 60 + 59)
    deg, minute = divmod(total, 60)
    deg_text = ('-%d' % deg) if negative and total > 0 else '%d' % deg
    return deg_text, '%02d' % minute


def city_line(name_bytes, lat, lon):
    lat_deg, lat_min = degrees_minutes(lat, 89)
    lon_deg, lon_min = degrees_minutes(lon, 179)
    tail = (' ' + lat_deg.rjust(3) + ' ' + lat_min + lon_deg.rjust(5) + ' ' +
            lon_min)
    return b' ' + fit(name_bytes, NAME_WIDTH) + tail.encode('ascii')


def later_group(day, hours):
    """One later period of a header: a blank, "DD.MM.YYYY", the offset in
    four characters, or in five where four miss it by more than
    NEAR_ENOUGH_MINUTES (format_offset). A reader tells the two apart by the
    character after the fourth of the offset: the end of the header or a
    blank after four, a digit after five."""
    return ' %02d.%02d.%04d%s' % (day.day, day.month, day.year, format_offset(hours))


def header_line(name_bytes, offsets, later=()):
    """A country header; one longer than LONGEST_HEADER characters stops the
    tool."""
    fields = ''.join(field_offset(h) for h in offsets)
    fields += ''.join(later_group(day, hours) for day, hours in later)
    line = b'*' + fit(name_bytes, NAME_WIDTH) + b'  ' + fields.encode('ascii')
    if len(line) > LONGEST_HEADER:
        raise SystemExit('a header longer than %d characters (%d): %s' % (
            LONGEST_HEADER, len(line), line.decode('cp1251')))
    return line

