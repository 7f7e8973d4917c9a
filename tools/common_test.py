#!/usr/bin/python3
"""Installing what is missing while another program holds the package
manager's locks: the package index update is tried again until the lock is
free, the install is told to wait for the dpkg locks, and a lock that stays
held stops the set-up with a message that names it. Runs common.sh against
stand-ins for dpkg-query, apt-get, id and sudo: no root, no real lock, no
network."""

import os
import shlex
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
COMMON = os.path.join(HERE, 'common.sh')
MISSING = 'libswe-dev'
LOCK_MESSAGE = 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)'

# Every package is installed but one.
DPKG_QUERY = '''#!/bin/sh
for last; do :; done
[ "$last" = "%s" ] && exit 1
printf 'install ok installed'
''' % MISSING

# Records each call; `update` fails as many times as the file `locked` says
# ("always": every time) with the message in the file `message`: by default
# apt's own while an automatic update holds the lists lock.
APT_GET = '''#!/bin/sh
echo "$*" >> "$STUB_DIR/calls"
if [ "$1" = update ]; then
  locked=$(cat "$STUB_DIR/locked")
  if [ "$locked" = always ] || [ "$locked" -gt 0 ]; then
    [ "$locked" = always ] || echo $((locked - 1)) > "$STUB_DIR/locked"
    cat "$STUB_DIR/message" >&2
    exit 100
  fi
fi
exit 0
'''

ID = '''#!/bin/sh
echo 1000
'''

SUDO = '''#!/bin/sh
echo "sudo" >> "$STUB_DIR/calls"
exec "$@"
'''


class InstallWaitsForTheLocks(unittest.TestCase):
    def setUp(self):
        self.stubs = tempfile.TemporaryDirectory()
        self.dir = self.stubs.name
        for name, text in (('dpkg-query', DPKG_QUERY), ('apt-get', APT_GET), ('id', ID), ('sudo', SUDO)):
            path = os.path.join(self.dir, name)
            with open(path, 'w') as f:
                f.write(text)
            os.chmod(path, 0o755)

    def tearDown(self):
        self.stubs.cleanup()

    def install(self, locked, wait):
        with open(os.path.join(self.dir, 'locked'), 'w') as f:
            f.write(str(locked))
        if not os.path.exists(os.path.join(self.dir, 'message')):
            with open(os.path.join(self.dir, 'message'), 'w') as f:
                f.write(LOCK_MESSAGE + '\nE: Unable to lock directory /var/lib/apt/lists/\n')
        env = dict(os.environ, PATH=self.dir + os.pathsep + os.environ['PATH'], STUB_DIR=self.dir,
                   ORVALIS_APT_LOCK_WAIT=str(wait), ORVALIS_APT_LOCK_PAUSE='0.2')
        # As run.sh and test.sh source it.
        script = 'set -euo pipefail; . %s; orvalis_install_packages; echo "went on"' % shlex.quote(COMMON)
        done = subprocess.run(['bash', '-c', script], env=env, capture_output=True, text=True, timeout=60)
        calls_path = os.path.join(self.dir, 'calls')
        calls = []
        if os.path.exists(calls_path):
            with open(calls_path) as f:
                calls = [line.split() for line in f.read().splitlines() if line != 'sudo']
        return done, calls

    def test_update_is_tried_again_until_the_lock_is_free(self):
        done, calls = self.install(locked=2, wait=300)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn('went on', done.stdout)
        self.assertEqual([c[0] for c in calls], ['update', 'update', 'update', 'install'])
        install = calls[-1]
        self.assertEqual(install[-1], MISSING)
        self.assertIn('-o', install)
        self.assertEqual(install[install.index('-o') + 1], 'DPkg::Lock::Timeout=300')
        self.assertEqual(done.stderr.count(LOCK_MESSAGE), 2)

    def test_a_lock_never_freed_stops_the_set_up_and_is_named(self):
        done, calls = self.install(locked='always', wait=1)
        self.assertNotEqual(done.returncode, 0)
        self.assertNotIn('went on', done.stdout)
        self.assertTrue(calls and all(c[0] == 'update' for c in calls), calls)
        last = done.stderr.strip().splitlines()[-1]
        self.assertIn('/var/lib/apt/lists/lock', last)
        self.assertIn('waited', last)

    def test_a_failure_of_another_kind_is_not_waited_for(self):
        with open(os.path.join(self.dir, 'message'), 'w') as f:
            f.write('E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease')
        done, calls = self.install(locked='always', wait=300)
        self.assertNotEqual(done.returncode, 0)
        self.assertEqual([c[0] for c in calls], ['update'])
        self.assertNotIn('waited', done.stderr)


if __name__ == '__main__':
    unittest.main()
