#!/usr/bin/python3
"""./run.sh starts the shell laid out in the main folder whatever the layout
could not do: over a System folder that cannot be written the shell laid out
before starts; where no shell could be laid out at all, it says so (not that
the shell is not built) and ends with an error. The set-up of the source
tree used here neither installs nor builds: its programs are small scripts
that note which copy started, and where."""

import os
import shutil
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, '..'))

# The user who lays out and starts where root would write whatever the rights.
NOBODY = ('setpriv', '--reuid=65534', '--regid=65534', '--clear-groups')


def program(name, started):
    """A program that notes "<name> <folder it started in>" in `started`."""
    return '#!/bin/sh\necho "%s $PWD" >> "%s"\n' % (name, started)


class Start(unittest.TestCase):

    def setUp(self):
        self.user = ()
        if os.geteuid() == 0:
            if not shutil.which('setpriv'):
                self.skipTest('setpriv (util-linux) is needed to start as a user other than root')
            self.user = NOBODY
        self.folder = tempfile.TemporaryDirectory()
        top = self.folder.name
        os.chmod(top, 0o777)
        # The source tree: run.sh, the layout's scripts and data, a set-up
        # that finds everything installed and built.
        self.source = os.path.join(top, 'source')
        tools = os.path.join(self.source, 'tools')
        os.makedirs(tools)
        shutil.copy2(os.path.join(SOURCE, 'run.sh'), self.source)
        shutil.copytree(os.path.join(SOURCE, 'data'), os.path.join(self.source, 'data'))
        for name in os.listdir(HERE):
            if os.path.isfile(os.path.join(HERE, name)) and name != 'common.sh':
                shutil.copy2(os.path.join(HERE, name), tools)
        with open(os.path.join(tools, 'common.sh'), 'w') as f:
            f.write('orvalis_install_packages() { :; }\norvalis_build() { :; }\n')
        # The programs built, and where they note that they started.
        self.started = os.path.join(top, 'started')
        open(self.started, 'w').close()
        os.chmod(self.started, 0o666)
        self.build = os.path.join(top, 'build')
        os.makedirs(os.path.join(self.build, 'bin'))
        self.shell = os.path.join(self.build, 'bin', 'OrvalisShell')
        with open(self.shell, 'w') as f:
            f.write(program('new', self.started))
        os.chmod(self.shell, 0o755)
        self.parent = os.path.join(top, 'home')
        os.makedirs(self.parent)
        self.main = os.path.join(self.parent, 'Orvalis')
        if self.user:
            subprocess.run(['chown', '-R', '65534:65534', top], check=True)

    def tearDown(self):
        self.folder.cleanup()

    def start(self):
        """Runs ./run.sh; returns its exit code, its error lines and the
        programs that started."""
        env = dict(os.environ, ORVALIS_HOME=self.main, ORVALIS_BUILD=self.build, DISPLAY=':99',
                   ORVALIS_EPHE_DIR=os.path.join(os.devnull, 'none'))
        done = subprocess.run(list(self.user) + [os.path.join(self.source, 'run.sh')], env=env,
                              capture_output=True, encoding='utf-8', timeout=120)
        with open(self.started) as f:
            return done.returncode, done.stderr.splitlines(), f.read().splitlines()

    def test_the_shell_starts_whatever_the_layout_could_not_do(self):
        code, said, started = self.start()
        self.assertEqual((code, started), (0, ['new ' + self.main]), said)
        # A folder laid out by an earlier version, its System folder no
        # longer to be written: the shell laid out before starts.
        shell = os.path.join(self.main, 'System', 'OrvalisShell')
        with open(shell, 'w') as f:
            f.write(program('old', self.started))
        os.chmod(os.path.join(self.main, 'System'), 0o555)
        code, said, started = self.start()
        self.assertEqual((code, started[1:]), (0, ['old ' + self.main]), said)
        self.assertTrue(any(line.startswith('The new programs were not copied') for line in said), said)

    def test_no_shell_laid_out(self):
        # The main folder cannot be made: nothing starts, and the last line
        # says why, not that the shell is not built.
        os.chmod(self.parent, 0o555)
        code, said, started = self.start()
        self.assertEqual((code, started), (1, []), said)
        self.assertEqual(said[-1], 'OrvalisShell could not be laid out in %s/System (see above): '
                                   'it is laid out at the next start' % self.main)


if __name__ == '__main__':
    unittest.main()
