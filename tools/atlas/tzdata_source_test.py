#!/usr/bin/python3
"""Checks of tzdata_source, the atlas test's own reading of the time-zone
database's source: the words and times of the source, a small source of
known lines, known days of the installed database, and the clock it gives
against the compiled database on every zone."""

import datetime
import os
import sys
import tempfile
import unittest
from zoneinfo import ZoneInfo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True      # no __pycache__ in the source tree
sys.path.insert(0, HERE)
import tzdata_source  # noqa: E402

D = datetime.date


class Words(unittest.TestCase):
    def test_times(self):
        cases = [('2', (7200, 'w')), ('2s', (7200, 's')), ('1u', (3600, 'u')),
                 ('0:30', (1800, 'w')), ('-0:25:21', (-1521, 'w')), ('24', (86400, 'w')),
                 ('12:44:35', (45875, 'w')), ('23:30g', (84600, 'u')), ('0z', (0, 'u')),
                 ('-1', (-3600, 'w'))]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(tzdata_source.parse_time(text), expected)
        for text in ('1:2:3:4', 'x', ''):
            with self.subTest(text=text):
                with self.assertRaises(ValueError):
                    tzdata_source.parse_time(text)

    def test_days(self):
        cases = [(2024, 3, 'lastSu', D(2024, 3, 31)), (2024, 10, 'lastSu', D(2024, 10, 27)),
                 (2023, 2, 'lastTh', D(2023, 2, 23)), (2024, 3, 'Su>=8', D(2024, 3, 10)),
                 (2024, 9, 'Su>=1', D(2024, 9, 1)), (2024, 3, 'Sa<=5', D(2024, 3, 2)),
                 (2023, 4, 'F>=30', D(2023, 5, 5)), (2024, 6, '14', D(2024, 6, 14)),
                 (2024, 2, 'lastM', D(2024, 2, 26)), (2024, 4, 'Tu>=1', D(2024, 4, 2))]
        for year, month, on, expected in cases:
            with self.subTest(on=on, month=month):
                self.assertEqual(tzdata_source.day_of(year, month, on), expected)
        for on in ('S>=1', 'lastX', 'Su=1'):
            with self.subTest(on=on):
                with self.assertRaises(ValueError):
                    tzdata_source.day_of(2024, 3, on)


# A source of the shapes the database uses: rules of summer time with wall,
# standard and universal times, a negative SAVE, a line with a fixed amount
# of summer time, amounts of half an hour and of two hours, UNTIL on each
# clock, a link to a link, a change at noon.
FIXTURE = """\
# a comment
R Eu 1981 ma - Mar lastSu 1u 1 S
R Eu 1996 ma - O lastSu 1u 0 -
R Ir 1971 o - O 31 2u -1 -
R Ir 1972 ma - Mar Su>=16 2u 0 -
R Ir 1972 ma - O Su>=23 2u -1 -
R Wa 1990 o - May 1 2 1 S
R Wa 1990 o - S 1 2 0 -
R Wb 1990 o - May 1 2 1 D
R Wb 1990 o - S 1 2 0 S
Z Test/Mean 0:19:32 - LMT 1937 Jul
0:20 - +0020 1940 May 16
1 Eu CE%sT
Z Test/Ireland -0:25 - LMT 1916
0 - GMT 1968 O 27
1 Ir IST/GMT
Z Test/Wall -5 Wa E%sT 1990 Jun 1 12
-4 1 XDT 1990 Jul 1 12s
-4 - XST 1990 Au 1 12u
-3 - YST 1990 S 1
-00 - -00
Z Test/Noon 2 - CAT 2000 Ja 15 12
3 - EAT
Z Test/Back -5 Wb E%sT
Z Test/Odd 10:30 - +1030 1990 May
10:30 0:30 +11 1990 Jun
0 2 BDST 1990 Jul
0 1 BST 1990 Au
0 - GMT
L Test/Mean Old/Name
L Old/Name Older/Name
"""


def check_offsets(test, cases, source):
    """Each case (zone, day, offset or None) is the offset a user enters by
    the source."""
    for zone, day, expected in cases:
        with test.subTest(zone=zone, day=day):
            got = tzdata_source.user_offset(zone, day, source)
            if expected is None:
                test.assertIsNone(got)
            else:
                test.assertAlmostEqual(got, expected, places=9)


class SmallSource(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.source = tzdata_source.Source('fixture.zi', FIXTURE)

    def test_offsets(self):
        cases = [
            ('Test/Mean', D(1930, 1, 1), 1172 / 3600.0),       # mean time
            ('Test/Mean', D(1937, 7, 1), 20 / 60.0),           # UNTIL is the day the line ends
            ('Test/Mean', D(1940, 5, 15), 20 / 60.0),
            ('Test/Mean', D(1940, 5, 16), 1.0),
            ('Test/Mean', D(1990, 7, 1), 1.0),                  # summer time is not added
            ('Older/Name', D(1990, 7, 1), 1.0),                 # a link to a link
            ('Test/Ireland', D(1960, 7, 1), 0.0),
            ('Test/Ireland', D(1970, 1, 1), 1.0),               # +1 all the year
            ('Test/Ireland', D(1971, 12, 1), 0.0),              # a negative SAVE is added
            ('Test/Ireland', D(1972, 7, 1), 1.0),
            ('Test/Ireland', D(2020, 1, 15), 0.0),
            ('Test/Ireland', D(2020, 10, 24), 1.0),             # Sunday on or after 23 October
            ('Test/Ireland', D(2020, 10, 25), 0.0),
            ('Test/Wall', D(1990, 4, 30), -5.0),
            ('Test/Wall', D(1990, 5, 31), -5.0),
            ('Test/Wall', D(1990, 6, 1), -4.0),                 # UNTIL 12 on the summer clock
            ('Test/Wall', D(1990, 6, 30), -4.0),                # fixed amount of summer time
            ('Test/Wall', D(1990, 8, 1), -3.0),
            ('Test/Wall', D(1990, 8, 31), -3.0),
            ('Test/Wall', D(1990, 9, 1), None),                 # no one lived there
            ('Test/Noon', D(2000, 1, 14), 2.0),
            ('Test/Noon', D(2000, 1, 15), 3.0),                 # the line ends at noon
            # a summer time that is not one hour: the clock less the flag's hour
            ('Test/Odd', D(1990, 4, 30), 10.5),
            ('Test/Odd', D(1990, 5, 1), 10.0),                  # +11 by half an hour
            ('Test/Odd', D(1990, 6, 1), 1.0),                   # +2 by two hours
            ('Test/Odd', D(1990, 7, 1), 0.0),                   # +1 by one hour
            ('Test/Odd', D(1990, 8, 1), 0.0),
        ]
        check_offsets(self, cases, self.source)

    def test_until_on_each_clock(self):
        """Test/Wall: the summer line ends at noon of its wall clock (-4 with
        one hour: 16:00 UT), the next at noon of standard time (16:00 UT),
        the next at noon UT (8:00 on its clock -4). Test/Back: summer time
        begins at 2:00 on the winter clock (7:00 UT) and ends at 2:00 on the
        summer clock (6:00 UT)."""
        starts = [(when, stdoff, save) for when, stdoff, save, _ in
                  self.source.segments('Test/Wall')]
        day = D(1990, 6, 1).toordinal() * tzdata_source.DAY
        self.assertIn((day + 16 * 3600, -4 * 3600, 3600), starts)
        day = D(1990, 7, 1).toordinal() * tzdata_source.DAY
        self.assertIn((day + 16 * 3600, -4 * 3600, 0), starts)
        day = D(1990, 8, 1).toordinal() * tzdata_source.DAY
        self.assertIn((day + 12 * 3600, -3 * 3600, 0), starts)
        starts = [(when, save) for when, _, save, _ in self.source.segments('Test/Back')]
        may, september = (D(1990, m, 1).toordinal() * tzdata_source.DAY for m in (5, 9))
        self.assertEqual(starts[1:], [(may + 7 * 3600, 3600), (september + 6 * 3600, 0)])

    def test_runs_of_days(self):
        runs = self.source.day_runs('Test/Ireland', D(1971, 10, 1), D(1972, 4, 1))
        self.assertEqual([(D.fromordinal(a), D.fromordinal(b), stdoff, save)
                          for a, b, stdoff, save, _ in runs],
                         [(D(1971, 10, 1), D(1971, 10, 31), 3600, 0),
                          (D(1971, 10, 31), D(1972, 3, 19), 3600, -3600),
                          (D(1972, 3, 19), D(1972, 4, 1), 3600, 0)])

    def test_faults_name_the_line(self):
        for text, line in (('Z A/B 1 - X 1990\nZ A/C 1 - X\n2 - Y\n', 3),
                           ('R X 1990 o - Mar lastXy 2 1 S\n', 1),
                           ('# note\nZ A/B 1 - X 1990 Foo\n', 2),
                           ('1 - X\n', 1)):
            with self.subTest(text=text):
                with self.assertRaises(ValueError) as fault:
                    tzdata_source.Source('fault.zi', text)
                self.assertIn('fault.zi:%d:' % line, str(fault.exception))

    def test_read_from_a_file(self):
        with tempfile.TemporaryDirectory() as temp:
            path = os.path.join(temp, 'tzdata.zi')
            with open(path, 'w', encoding='utf-8') as f:
                f.write(FIXTURE)
            source = tzdata_source.Source(path)
        self.assertEqual(tzdata_source.user_offset('Older/Name', D(1990, 7, 1), source), 1.0)


class InstalledDatabase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.source = tzdata_source.default_source()

    def test_known_days(self):
        cases = [
            ('Europe/Amsterdam', D(1939, 6, 1), 20 / 60.0),     # +0:20, summer time on it
            ('Europe/Amsterdam', D(1941, 6, 1), 1.0),           # German summer time on +1
            ('America/Santiago', D(1927, 12, 1), -5.0),
            ('America/Santiago', D(1926, 12, 1), -(4 + 42 / 60.0 + 45 / 3600.0)),
            ('America/Inuvik', D(1979, 6, 1), -7.0),
            ('America/Inuvik', D(1950, 6, 1), None),
            ('America/Scoresbysund', D(1981, 6, 1), -1.0),
            ('Pacific/Honolulu', D(1935, 6, 1), -10.5),
            ('Pacific/Honolulu', D(1943, 6, 1), -10.5),         # war time on -10:30
            ('Pacific/Honolulu', D(1948, 6, 1), -10.0),
            ('Pacific/Kiritimati', D(1970, 1, 1), -(10 + 40 / 60.0)),
            ('Africa/Casablanca', D(2024, 3, 20), 0.0),         # Ramadan
            ('Africa/Casablanca', D(2024, 5, 20), 1.0),
            ('Europe/Dublin', D(2020, 1, 15), 0.0),
            ('Europe/Dublin', D(2020, 7, 15), 1.0),
            ('Africa/Windhoek', D(2000, 7, 1), 1.0),
            ('Africa/Windhoek', D(2000, 1, 1), 2.0),
            # a SAVE that is not one hour: the clock less the flag's hour
            ('Europe/London', D(1941, 6, 1), 1.0),              # two hours on GMT
            ('Europe/London', D(1941, 1, 1), 0.0),              # one hour on GMT
            ('Asia/Hong_Kong', D(1941, 11, 1), 7.5),            # half an hour on +8
            ('Australia/Lord_Howe', D(2000, 1, 15), 10.0),      # half an hour on +10:30
            ('Australia/Lord_Howe', D(2000, 7, 15), 10.5),
            ('Australia/Lord_Howe', D(1984, 1, 15), 10.5),      # one hour on +10:30
            ('America/Montevideo', D(1974, 2, 1), -2.5),        # 90 minutes on -3
            ('America/Montevideo', D(1974, 5, 1), -3.5),        # then 30 minutes
            ('Africa/Accra', D(1930, 10, 1), -40 / 60.0),       # 20 minutes on GMT
            ('Europe/Samara', D(1991, 6, 1), 2.0),
            ('Europe/Moscow', D(1930, 6, 20), 2.0),
            ('Europe/Moscow', D(1930, 6, 21), 3.0),
            ('Europe/Moscow', D(2012, 1, 1), 4.0),
            ('Europe/Kiev', D(1941, 6, 1), 3.0),                # a link
            ('Asia/Kolkata', D(2000, 1, 1), 5.5),
            ('Asia/Kathmandu', D(2000, 1, 1), 5.75),
            ('Pacific/Apia', D(2011, 12, 29), -11.0),
            ('Pacific/Apia', D(2011, 12, 30), 13.0),            # the day the clocks skipped
        ]
        check_offsets(self, cases, self.source)

    def test_clock_is_the_compiled_databases(self):
        """On every zone, the clock (STDOFF and SAVE) at local noon is the
        compiled database's, on every seventh day from 1924 to 2037 and on
        the days either side of every change; only where local noon is the
        moment of a change or the clocks skipped the day does the compiled
        database, read at noon, give the clock before it."""
        at_noon = {
            ('America/Havana', D(1925, 7, 19)): 'a change at 12:00',
            ('Africa/Casablanca', D(1967, 6, 3)): 'a change at 12:00',
            ('Africa/Ceuta', D(1967, 6, 3)): 'a change at 12:00',
            ('Africa/Khartoum', D(2000, 1, 15)): 'a change at 12:00',
            ('Africa/Juba', D(2000, 1, 15)): 'a change at 12:00',
            ('Pacific/Kwajalein', D(1993, 8, 21)): 'a day skipped',
            ('Pacific/Kanton', D(1994, 12, 31)): 'a day skipped',
            ('Pacific/Kiritimati', D(1994, 12, 31)): 'a day skipped',
            ('Pacific/Apia', D(2011, 12, 30)): 'a day skipped',
            ('Pacific/Fakaofo', D(2011, 12, 30)): 'a day skipped',
        }
        first, end = D(1924, 1, 1), D(2038, 1, 1)
        apart = {}
        for zone in sorted(self.source.zones):
            runs = self.source.day_runs(zone, first, end)
            days = set(range(first.toordinal(), end.toordinal(), 7))
            for start, _, _, _, _ in runs:
                days.update((start - 1, start))
            clock = {}
            for start, stop, stdoff, save, _ in runs:
                clock.update((day, stdoff + save) for day in days if start <= day < stop)
            tz = ZoneInfo(zone)
            for day, seconds in clock.items():
                d = D.fromordinal(day)
                moment = datetime.datetime(d.year, d.month, d.day, 12, tzinfo=tz)
                if moment.utcoffset().total_seconds() != seconds:
                    apart[(zone, d)] = at_noon.get((zone, d), 'apart')
        self.assertEqual(apart, at_noon)


if __name__ == '__main__':
    unittest.main()
