#!/usr/bin/python3
"""Laying out a main folder: the time-change notes, the summer-time overview
and the empty lunar-day and degree texts arrive where they are missing, and
a user's own copies (under any case of their names) are kept; the monthly
transit program's files arrive in System and its bar images beside its page
in Output; one folder of each name whatever the case of its spelling."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, '..'))
SEEDED = ['System/sng.gmt', 'System/europa.gmt', 'System/namerica.gmt', 'System/samerica.gmt',
          'System/africa.gmt', 'System/azia.gmt', 'System/austral.gmt', 'System/Times.txt',
          'T_DayMoon/DayMoon.doc', 'T_Raziz/Stars2.doc', 'T_Raziz/Nakshat1.doc'] + ['T_Gradus/Gradus%d.doc' % k for k in range(1, 7)] + \
         ['System/%s' % f for f in ('1.dat', '2.dat', '3.dat', 'style_1.dat', 'style_2.dat', 'style_3.dat',
                                    'help_tranz.dat', 'month.bmp')]
BARS = ['b_%s%d.gif' % (c, n) for c in ('blu', 'red') for n in range(1, 6)]


def read(path):
    with open(path, 'rb') as f:
        return f.read()


class Layout(unittest.TestCase):
    def lay_out(self, main):
        with tempfile.TemporaryDirectory() as empty:
            env = dict(os.environ, ORVALIS_EPHE_DIR=os.path.join(empty, 'none'))
            subprocess.run(['bash', os.path.join(HERE, 'layout.sh'), SOURCE, empty, main],
                           check=True, env=env, stdout=subprocess.DEVNULL)

    def test_seeded_where_missing_and_kept_where_present(self):
        with tempfile.TemporaryDirectory() as main:
            self.lay_out(main)
            for name in SEEDED:
                with self.subTest(file=name):
                    self.assertEqual(read(os.path.join(main, name)), read(os.path.join(SOURCE, 'data', name)))
            for name in BARS:
                with self.subTest(file=name):
                    self.assertEqual(read(os.path.join(main, 'Output', name)),
                                     read(os.path.join(SOURCE, 'data', 'System', name)))
            # The user's own texts, one of them under another case of its name.
            with open(os.path.join(main, 'System', 'Times.txt'), 'wb') as f:
                f.write(b'own notes\r\n')
            os.remove(os.path.join(main, 'T_DayMoon', 'DayMoon.doc'))
            with open(os.path.join(main, 'T_DayMoon', 'DAYMOON.DOC'), 'wb') as f:
                f.write(b'own texts\r\n')
            self.lay_out(main)
            self.assertEqual(read(os.path.join(main, 'System', 'Times.txt')), b'own notes\r\n')
            self.assertEqual(read(os.path.join(main, 'T_DayMoon', 'DAYMOON.DOC')), b'own texts\r\n')
            self.assertFalse(os.path.exists(os.path.join(main, 'T_DayMoon', 'DayMoon.doc')))

    def test_one_folder_whatever_the_case(self):
        with tempfile.TemporaryDirectory() as main:
            # A fresh folder: one TEXTS, empty: the working files of the
            # windows that write there are made by the windows themselves.
            self.lay_out(main)
            texts = [d for d in os.listdir(main) if d.lower() == 'texts']
            self.assertEqual(texts, ['TEXTS'])
            self.assertEqual(os.listdir(os.path.join(main, 'TEXTS')), [])
            # A folder laid out before with both spellings: the reports move
            # into TEXTS, the seed's copies the same in both go, and a file
            # of the same name with other contents is kept where it is.
            os.mkdir(os.path.join(main, 'Texts'))
            for name, data in (('Reloc.txt', b'reloc\r\n'), ('TmpFile2.tmp', b''),
                               ('Raziz.txt', b'older\r\n')):
                with open(os.path.join(main, 'Texts', name), 'wb') as f:
                    f.write(data)
            with open(os.path.join(main, 'TEXTS', 'Raziz.txt'), 'wb') as f:
                f.write(b'newer\r\n')
            os.mkdir(os.path.join(main, 't_raziz'))
            with open(os.path.join(main, 't_raziz', 'Raziz.doc'), 'wb') as f:
                f.write(b'texts\r\n')
            self.lay_out(main)
            self.assertEqual(read(os.path.join(main, 'TEXTS', 'Reloc.txt')), b'reloc\r\n')
            self.assertEqual(read(os.path.join(main, 'TEXTS', 'Raziz.txt')), b'newer\r\n')
            self.assertEqual(sorted(os.listdir(os.path.join(main, 'Texts'))), ['Raziz.txt'])
            self.assertEqual(read(os.path.join(main, 'T_Raziz', 'Raziz.doc')), b'texts\r\n')
            self.assertFalse(os.path.exists(os.path.join(main, 't_raziz')))
            # Once the kept file is gone, the second spelling goes too.
            os.remove(os.path.join(main, 'Texts', 'Raziz.txt'))
            self.lay_out(main)
            self.assertEqual([d for d in os.listdir(main) if d.lower() == 'texts'], ['TEXTS'])


if __name__ == '__main__':
    unittest.main()
