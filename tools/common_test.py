#!/usr/bin/python3
"""Installing what is missing while another program holds the package
manager's locks: the package index update is tried again until the lock is
free, the install is told to wait for the dpkg locks (five minutes unless
told otherwise) and is tried again on a lock it does not wait for, and a
lock that stays held stops the set-up, within the time it was given, with a
message that names it. Runs common.sh against
stand-ins for dpkg-query, apt-get, id and sudo: no root, no real lock, no
network."""

import os
import re
import shlex
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
COMMON = os.path.join(HERE, 'common.sh')
MISSING = 'libswe-dev'
LOCK_MESSAGE = 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)'
# A lock DPkg::Lock::Timeout does not wait for: that of the downloaded packages.
CACHE_LOCK_MESSAGE = 'E: Could not get lock /var/cache/apt/archives/lock. It is held by process 4243 (apt-get)'

# Every package is installed but one.
DPKG_QUERY = '''#!/bin/sh
for last; do :; done
[ "$last" = "%s" ] && exit 1
printf 'install ok installed'
''' % MISSING

# Records each call; `update` and `install` each fail as many times as the
# file `locked_update` or `locked_install` says ("always": every time; no
# file: never) with the message in the file `message_update` or
# `message_install`: by default apt's own while an automatic update holds
# the lock of the package lists or of the package cache.
APT_GET = '''#!/bin/sh
echo "$*" >> "$STUB_DIR/calls"
if [ -f "$STUB_DIR/locked_$1" ]; then
  locked=$(cat "$STUB_DIR/locked_$1")
  if [ "$locked" = always ] || [ "$locked" -gt 0 ]; then
    [ "$locked" = always ] || echo $((locked - 1)) > "$STUB_DIR/locked_$1"
    cat "$STUB_DIR/message_$1" >&2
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

    def install(self, locked, wait, install_locked=0, pause='0.2'):
        """Runs the set-up with `update` locked `locked` times and `install`
        `install_locked` times; `wait` None leaves ORVALIS_APT_LOCK_WAIT
        unset."""
        for command, times, message in (
                ('update', locked, LOCK_MESSAGE + '\nE: Unable to lock directory /var/lib/apt/lists/\n'),
                ('install', install_locked, CACHE_LOCK_MESSAGE + '\nE: Unable to lock directory /var/cache/apt/archives/\n')):
            with open(os.path.join(self.dir, 'locked_' + command), 'w') as f:
                f.write(str(times))
            if not os.path.exists(os.path.join(self.dir, 'message_' + command)):
                with open(os.path.join(self.dir, 'message_' + command), 'w') as f:
                    f.write(message)
        env = dict(os.environ, PATH=self.dir + os.pathsep + os.environ['PATH'], STUB_DIR=self.dir,
                   ORVALIS_APT_LOCK_PAUSE=pause)
        env.pop('ORVALIS_APT_LOCK_WAIT', None)
        if wait is not None:
            env['ORVALIS_APT_LOCK_WAIT'] = str(wait)
        # As run.sh and test.sh source it.
        script = 'set -euo pipefail; . %s; orvalis_install_packages; echo "went on"' % shlex.quote(COMMON)
        done = subprocess.run(['bash', '-c', script], env=env, capture_output=True, text=True, timeout=60)
        calls_path = os.path.join(self.dir, 'calls')
        calls = []
        if os.path.exists(calls_path):
            with open(calls_path) as f:
                calls = [line.split() for line in f.read().splitlines() if line != 'sudo']
        return done, calls

    @staticmethod
    def lock_timeout(install):
        return install[install.index('-o') + 1] if '-o' in install else None

    def test_update_is_tried_again_until_the_lock_is_free(self):
        done, calls = self.install(locked=2, wait=300)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn('went on', done.stdout)
        self.assertEqual([c[0] for c in calls], ['update', 'update', 'update', 'install'])
        install = calls[-1]
        self.assertEqual(install[-1], MISSING)
        self.assertEqual(self.lock_timeout(install), 'DPkg::Lock::Timeout=300')
        self.assertEqual(done.stderr.count(LOCK_MESSAGE), 2)

    def test_the_install_waits_five_minutes_for_the_dpkg_locks_unless_told_otherwise(self):
        for wait, expected in ((None, 300), (45, 45)):
            with self.subTest(wait=wait):
                calls_path = os.path.join(self.dir, 'calls')
                if os.path.exists(calls_path):
                    os.remove(calls_path)
                done, calls = self.install(locked=0, wait=wait)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual([c[0] for c in calls], ['update', 'install'])
                self.assertEqual(self.lock_timeout(calls[-1]), 'DPkg::Lock::Timeout=%d' % expected)

    def test_an_install_that_meets_a_lock_it_does_not_wait_for_is_tried_again(self):
        done, calls = self.install(locked=0, wait=300, install_locked=2)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn('went on', done.stdout)
        self.assertEqual([c[0] for c in calls], ['update', 'install', 'install', 'install'])
        self.assertEqual(calls[-1][-1], MISSING)
        self.assertEqual(done.stderr.count(CACHE_LOCK_MESSAGE), 2)

    def test_a_lock_never_freed_stops_the_set_up_and_is_named(self):
        done, calls = self.install(locked='always', wait=1)
        self.assertNotEqual(done.returncode, 0)
        self.assertNotIn('went on', done.stdout)
        self.assertTrue(calls and all(c[0] == 'update' for c in calls), calls)
        last = done.stderr.strip().splitlines()[-1]
        self.assertIn('/var/lib/apt/lists/lock', last)
        self.assertIn('waited', last)

    def test_a_lock_never_freed_is_waited_for_no_longer_than_told(self):
        # The wait is counted in the shell's whole seconds: it ends after
        # the first pause that reaches it, one second of that clock aside.
        wait, pause = 2, 1
        done, calls = self.install(locked='always', wait=wait, pause=str(pause))
        self.assertNotEqual(done.returncode, 0)
        self.assertNotIn('went on', done.stdout)
        waited = re.search(r'waited (\d+) s', done.stderr)
        self.assertIsNotNone(waited, done.stderr)
        self.assertGreaterEqual(int(waited.group(1)), wait)
        self.assertLessEqual(int(waited.group(1)), wait + pause + 1)
        self.assertLessEqual(len(calls), wait // pause + 3)

    def test_a_failure_of_another_kind_is_not_waited_for(self):
        with open(os.path.join(self.dir, 'message_update'), 'w') as f:
            f.write('E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease')
        done, calls = self.install(locked='always', wait=300)
        self.assertNotEqual(done.returncode, 0)
        self.assertEqual([c[0] for c in calls], ['update'])
        self.assertNotIn('waited', done.stderr)


if __name__ == '__main__':
    unittest.main()
