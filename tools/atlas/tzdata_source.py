"""The offset a user enters for a place on a day, read straight from the
source text of the time-zone database (tzdata.zi, written in the input
language of the zone compiler), for the atlas test: a reckoning of its own,
sharing nothing with the atlas tool. The notes tool (make_time_notes) takes
from it the standard offset (STDOFF) of the days of a summer time that is
not one hour, which the compiled database does not keep.

The offset a user enters beside the summer-time flag is the standard offset
(STDOFF) of the zone line in force at local noon of the day, plus the SAVE in
force then where that SAVE is negative (a winter time below the legal
standard, as Morocco's Ramadan hour back); where the SAVE is positive and not
one hour (Britain's two hours of 1941-45, Lord Howe's half hour), the clock
less the flag's hour, STDOFF + SAVE - 1 h.

The source's lines:
  R NAME FROM TO - IN ON AT SAVE LETTER    a rule of summer time
  Z NAME STDOFF RULES FORMAT [UNTIL]       a zone's first line
  STDOFF RULES FORMAT [UNTIL]              a zone's further lines
  L TARGET NAME                            another name of a zone
Words may be cut to any prefix that names one thing ("Ja" January, "o"
only, "ma" maximum, "lastSu", "Sa>=8"); a time may end in w (wall clock, the
default), s (standard time) or u, g, z (universal time). RULES is "-" (no
summer time), an amount of summer time, or the name of a set of rules. A
line is in force from the moment the line before it ends (its UNTIL, on the
clock of that line) to its own UNTIL."""

import datetime

SOURCE = '/usr/share/zoneinfo/tzdata.zi'
LAST_YEAR = 2100                  # rules running to "max" are followed until then
DAY = 86400
UNINHABITED = '-00'               # the FORMAT of days on which no one lived there

_MONTHS = ['january', 'february', 'march', 'april', 'may', 'june', 'july', 'august',
           'september', 'october', 'november', 'december']
_WEEKDAYS = ['monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday', 'sunday']


def _word(text, words):
    """The index of the one word of `words` that `text` begins."""
    found = [i for i, word in enumerate(words) if word.startswith(text.lower())]
    if not text or len(found) != 1:
        raise ValueError('%r names no one word of %s' % (text, words))
    return found[0]


def parse_time(text):
    """(seconds, clock) of a time such as "2", "-0:25:21", "2:30s", "1u";
    clock is 'w' (wall), 's' (standard) or 'u' (universal)."""
    clock = 'w'
    if text and text[-1] in 'wsugz':
        clock = {'g': 'u', 'z': 'u'}.get(text[-1], text[-1])
        text = text[:-1]
    sign = -1 if text.startswith('-') else 1
    parts = [int(p) for p in text.lstrip('-').split(':')]
    if not 1 <= len(parts) <= 3:
        raise ValueError('not a time: %r' % text)
    seconds = sum(p * 60 ** (2 - i) for i, p in enumerate(parts + [0] * (3 - len(parts))))
    return sign * seconds, clock


def _amount(text):
    """An offset or an amount of summer time, in seconds."""
    return parse_time(text)[0]


def day_of(year, month, on):
    """The date of ON ("5", "lastSu", "Su>=8", "Sa<=5") in the month."""
    first = datetime.date(year, month, 1)
    if on[0].isdigit():
        return first.replace(day=int(on))
    if on.startswith('last'):
        weekday = _word(on[4:], _WEEKDAYS)
        following = (first + datetime.timedelta(days=32)).replace(day=1)
        last = following - datetime.timedelta(days=1)
        return last - datetime.timedelta(days=(last.weekday() - weekday) % 7)
    for sign in ('>=', '<='):
        if sign in on:
            name, number = on.split(sign)
            weekday = _word(name, _WEEKDAYS)
            anchor = first + datetime.timedelta(days=int(number) - 1)
            if sign == '>=':
                return anchor + datetime.timedelta(days=(weekday - anchor.weekday()) % 7)
            return anchor - datetime.timedelta(days=(anchor.weekday() - weekday) % 7)
    raise ValueError('not a day: %r' % on)


def _local_seconds(day, seconds):
    return day.toordinal() * DAY + seconds


class Rule:
    def __init__(self, fields):
        _, self.name, first, last, _, month, self.on, at, save = fields[:9]
        self.first = int(first)
        if last.isdigit():
            self.last = int(last)
        elif _word(last, ['only', 'maximum']) == 0:
            self.last = self.first
        else:
            self.last = LAST_YEAR
        self.month = _word(month, _MONTHS) + 1
        self.at, self.clock = parse_time(at)
        self.save = _amount(save)
        day_of(self.first, self.month, self.on)     # a day that names no day stops here


class Line:
    """One line of a zone: STDOFF, RULES, FORMAT and UNTIL (local seconds
    and clock, None for the last line)."""

    def __init__(self, fields):
        self.stdoff = _amount(fields[0])
        rules = fields[1]
        self.rules = None                       # no set of rules
        self.fixed = 0                          # the summer time of a line without rules
        if rules != '-':
            if rules[0].isdigit() or rules[0] == '-':
                self.fixed = _amount(rules)
            else:
                self.rules = rules
        self.format = fields[2]
        self.until = None
        if len(fields) > 3:
            until = fields[3:] + ['Ja', '1', '0'][len(fields) - 4:]
            month = _word(until[1], _MONTHS) + 1
            seconds, self.until_clock = parse_time(until[3])
            self.until = _local_seconds(day_of(int(until[0]), month, until[2]), seconds)


class Source:
    """The zones, rules and links of one tzdata.zi."""

    def __init__(self, path=SOURCE, text=None):
        """The source of the file at `path`, or of `text` where given (its
        faults then named after `path`)."""
        self.rules = {}
        self.zones = {}
        self.links = {}
        self._transitions = {}
        self._runs = {}
        if text is None:
            with open(path, encoding='utf-8') as f:
                text = f.read()
        lines = None
        for number, line in enumerate(text.split('\n'), start=1):
            fields = line.split('#', 1)[0].split()
            if not fields:
                continue
            try:
                kind = fields[0]
                if kind == 'R':
                    rule = Rule(fields)
                    self.rules.setdefault(rule.name, []).append(rule)
                elif kind == 'Z':
                    lines = self.zones.setdefault(fields[1], [])
                    lines.append(Line(fields[2:]))
                elif kind == 'L':
                    self.links[fields[2]] = fields[1]
                elif lines is not None and lines[-1].until is not None:
                    lines.append(Line(fields))
                else:
                    raise ValueError('a line outside a zone')
            except (ValueError, IndexError) as error:
                raise ValueError('%s:%d: %s' % (path, number, error)) from None

    def zone_lines(self, name):
        seen = set()
        while name in self.links and name not in seen:
            seen.add(name)
            name = self.links[name]
        return self.zones[name]

    def transitions(self, rules, stdoff):
        """[(universal seconds, SAVE), ...] of a set of rules on a standard
        offset, in order; a wall-clock time is read on the SAVE before it."""
        key = (rules, stdoff)
        if key not in self._transitions:
            found = []
            for rule in self.rules[rules]:
                for year in range(rule.first, min(rule.last, LAST_YEAR) + 1):
                    local = _local_seconds(day_of(year, rule.month, rule.on), rule.at)
                    order = local - (stdoff if rule.clock != 'u' else 0)
                    found.append((order, local, rule.clock, rule.save))
            found.sort()
            result = []
            before = 0
            for _, local, clock, save in found:
                moment = local - {'w': stdoff + before, 's': stdoff, 'u': 0}[clock]
                result.append((moment, save))
                before = save
            self._transitions[key] = result
        return self._transitions[key]

    def segments(self, name):
        """[(universal seconds from which, STDOFF, SAVE, FORMAT), ...] of a
        zone in order, the first from the beginning of time."""
        result = []
        start = None
        for line in self.zone_lines(name):
            changes = self.transitions(line.rules, line.stdoff) if line.rules else []

            def save_at(moment):
                save = line.fixed
                for when, amount in changes:
                    if when > moment:
                        break
                    save = amount
                return save

            end = None
            if line.until is not None:
                end = line.until - (0 if line.until_clock == 'u' else line.stdoff)
                if line.until_clock == 'w':
                    # on the wall clock: less the SAVE in force just before
                    end -= save_at(end - 1 - save_at(end - 1))
            first = start if start is not None else -2 ** 62
            result.append((first, line.stdoff, save_at(first), line.format))
            result += [(when, line.stdoff, amount, line.format) for when, amount in changes
                       if first < when and (end is None or when < end)]
            start = end
        return result

    def day_runs(self, name, first, last):
        """The days [first, last) as runs (first ordinal, end ordinal, STDOFF,
        SAVE, FORMAT) of the zone line and SAVE in force at local noon (a day
        the clock skipped takes what came after), offsets in seconds."""
        key = (name, first, last)
        if key in self._runs:
            return self._runs[key]
        low, high = first.toordinal(), last.toordinal()
        runs = []
        segments = self.segments(name)
        begin = low
        for i, (_, stdoff, save, form) in enumerate(segments):
            if i + 1 < len(segments):
                # the first day whose local noon, on this segment's clock, is
                # at or after the next segment's beginning
                following = segments[i + 1][0]
                end = -(-(following + stdoff + save - DAY // 2) // DAY)
            else:
                end = high
            end = min(end, high)
            if end <= begin:
                continue
            value = (stdoff, save, form)
            if runs and runs[-1][2:] == value:
                runs[-1] = (runs[-1][0], end) + value
            else:
                runs.append((begin, end) + value)
            begin = end
            if begin >= high:
                break
        self._runs[key] = runs
        return runs


HOUR = 3600


def user_hours(stdoff, save, form):
    """The offset in hours a user enters beside the summer-time flag, None
    where no one lived."""
    if form == UNINHABITED:
        return None
    if save > 0 and save != HOUR:
        return (stdoff + save - HOUR) / 3600.0
    return (stdoff + min(save, 0)) / 3600.0


_default = None


def default_source():
    global _default
    if _default is None:
        _default = Source()
    return _default


def user_offset(zone, day, source=None):
    """The offset a user enters for the zone on the day (a datetime.date)."""
    source = source or default_source()
    (_, _, stdoff, save, form), = source.day_runs(zone, day, day + datetime.timedelta(days=1))
    return user_hours(stdoff, save, form)
