#!/usr/bin/python3
"""Checks of the monthly transit data: the committed files are what the
generator makes, every theme file holds each key once with a weight an
astrologer would accept for the aspect, bodies are one short line, and the
pictures have the size and colours the program relies on."""

import os
import struct
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True      # no __pycache__ in the source tree
sys.path.insert(0, HERE)
import make_vevedur_data as gen  # noqa: E402

COMMITTED = os.path.normpath(os.path.join(HERE, '..', '..', 'data', 'System'))


def read(name, folder=COMMITTED):
    with open(os.path.join(folder, name), 'rb') as f:
        return f.read()


def records(data):
    """(transit, angle, natal, weight key, body lines) of a theme file."""
    lines = data.decode('cp1251').split('\r\n')
    out = []
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith('*'):
            keys = tuple(int(line[c:c + 3]) for c in (2, 6, 10, 14))
            body = []
            i += 1
            while i < len(lines) and lines[i] != '@':
                body.append(lines[i])
                i += 1
            out.append(keys + (body,))
        i += 1
    return out


def signed(key):
    return key if key <= 5 else 100 - key


class CommittedData(unittest.TestCase):
    def test_regenerated_files_equal_the_committed_ones(self):
        with tempfile.TemporaryDirectory() as out:
            with open(os.devnull, 'w') as quiet:
                old = sys.stdout
                sys.stdout = quiet
                try:
                    gen.main(['--out', out])
                finally:
                    sys.stdout = old
            names = sorted(os.listdir(out))
            self.assertEqual(len(names), 18)
            for name in names:
                self.assertEqual(read(name, out), read(name), name)

    def test_text_files_are_cp1251_with_crlf(self):
        for name in ['1.dat', '2.dat', '3.dat', 'style_1.dat', 'style_2.dat', 'style_3.dat', 'help_tranz.dat']:
            data = read(name)
            self.assertTrue(data.endswith(b'\r\n'), name)
            self.assertNotIn(b'\n', data.replace(b'\r\n', b''), name)
            self.assertNotIn(b'\r', data.replace(b'\r\n', b''), name)
            data.decode('cp1251')

    def test_each_theme_has_every_key_once_with_one_short_line(self):
        for theme in (1, 2, 3):
            recs = records(read('%d.dat' % theme))
            keys = [(t, a, n) for t, a, n, _, _ in recs]
            expected = [(t, a, n) for t in (1, 3, 4, 5) for a in (0, 60, 90, 120, 180)
                        for n in (1, 3, 4, 5, 6, 7, 8, 9, 10)]
            self.assertEqual(keys, expected)
            for t, a, n, w, body in recs:
                self.assertIn(w, [1, 2, 3, 4, 5, 101, 102, 103, 104, 105])
                self.assertEqual(len(body), 1, (theme, t, a, n))
                text = body[0]
                self.assertTrue(0 < len(text.encode('cp1251')) <= 255)
                self.assertTrue(text.endswith('.'))
                self.assertNotIn('<', text)
                self.assertNotIn('@', text)
                self.assertFalse(text.startswith('*'))

    def test_weights_follow_the_nature_of_aspect_and_planets(self):
        for theme in (1, 2, 3):
            w = {(t, a, n): signed(k) for t, a, n, k, _ in records(read('%d.dat' % theme))}
            for (t, a, n), v in w.items():
                if a in (60, 120):
                    self.assertGreater(v, 0, (theme, t, a, n))
                if a in (90, 180):
                    self.assertLess(v, 0, (theme, t, a, n))
                # A trine weighs at least as much as a sextile of the same pair.
                if a == 120:
                    self.assertGreaterEqual(v, w[(t, 60, n)])
            self.assertGreater(w[(4, 0, 6)], 0)     # Venus with Jupiter
            self.assertLess(w[(5, 0, 7)], 0)        # Mars with Saturn
            self.assertLess(w[(5, 0, 10)], 0)       # Mars with Pluto
        personal = {(t, a, n): signed(k) for t, a, n, k, _ in records(read('1.dat'))}
        business = {(t, a, n): signed(k) for t, a, n, k, _ in records(read('2.dat'))}
        health = {(t, a, n): signed(k) for t, a, n, k, _ in records(read('3.dat'))}
        # Each theme weighs its own planets more.
        self.assertGreater(personal[(4, 120, 4)], business[(4, 120, 4)])
        self.assertGreater(business[(3, 120, 6)], personal[(3, 120, 6)])
        self.assertLess(health[(5, 90, 7)], personal[(3, 90, 7)])
        self.assertGreaterEqual(abs(health[(1, 180, 5)]), 4)

    def test_style_files_grow_with_the_font_size(self):
        sizes = []
        for n in (1, 2, 3):
            text = read('style_%d.dat' % n).decode('cp1251')
            self.assertTrue(text.startswith('<style type="text/css">'))
            self.assertTrue(text.rstrip().endswith('</style>'))
            body = [line for line in text.split('\r\n') if line.startswith('body ')][0]
            sizes.append(int(body.split('font-size:')[1].split('pt')[0]))
        self.assertEqual(sizes, sorted(sizes))
        self.assertEqual(len(set(sizes)), 3)

    def test_background_is_a_626_by_205_bitmap_with_the_label_band(self):
        data = read('month.bmp')
        self.assertEqual(data[:2], b'BM')
        offset, = struct.unpack_from('<I', data, 10)
        width, height, _, bits = struct.unpack_from('<iiHH', data, 18)
        self.assertEqual((width, height, bits), (626, 205, 24))
        row = (width * 3 + 3) // 4 * 4

        def pixel(x, y):
            at = offset + (height - 1 - y) * row + 3 * x
            b, g, r = data[at:at + 3]
            return (r, g, b)
        # The labels are written on the brush colour 111, 145, 190.
        for x, y in ((100, 160), (300, 175), (560, 190)):
            self.assertEqual(pixel(x, y), (111, 145, 190))
        self.assertEqual(pixel(300, 92), gen.BASE)
        self.assertEqual(pixel(90, 60), gen.GRID)
        self.assertEqual(pixel(555, 60), gen.ABOVE)   # the end of a 31-day month is inside the plot
        self.assertEqual(pixel(555, 120), gen.BELOW)

    def test_bars_are_gif_pictures_longer_by_weight(self):
        for colour in ('blu', 'red'):
            widths = []
            for n in range(1, 6):
                data = read('b_%s%d.gif' % (colour, n))
                self.assertEqual(data[:6], b'GIF89a')
                w, h = struct.unpack_from('<HH', data, 6)
                self.assertEqual(h, 10)
                widths.append(w)
                self.assertEqual(data[-1:], b';')
            self.assertEqual(widths, [10, 18, 26, 34, 42])


if __name__ == '__main__':
    unittest.main()
