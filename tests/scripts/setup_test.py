#!/usr/bin/python3
"""scripts/setup against stand-ins for apt-get, dpkg, dpkg-query, sudo and
id, first on PATH: what it shows and how it ends when apt fails at each of
its steps, what it passes to apt through sudo, and which i386 packages it
lets in. No package is installed; each case takes a fraction of a second."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

SETUP = Path(__file__).resolve().parents[2] / "scripts" / "setup"

# Each stand-in logs its arguments, one call a line, and acts as the case
# asks through the environment.
STAND_INS = {
    "apt-get": r'''
echo "apt-get $*" >>"$STAND_IN_LOG"
case "$1 $2" in
  update*) [ "$STAND_IN_FAIL" != update ] || { echo "E: The repository is not signed." >&2; exit 100; } ;;
  "install -s")
    if [ "$STAND_IN_FAIL" = resolve ]; then
      echo "Some packages could not be installed."
      echo "The following packages have unmet dependencies:"
      echo " cmake : Conflicts: make"
      echo "E: Unable to correct problems, you have held broken packages." >&2
      exit 100
    fi
    echo "NOTE: This is only a simulation!"
    echo "Inst cmake (3.25.1-1 Debian:12.12/stable [amd64])"
    echo "Inst make (4.3-4.1 Debian:12.12/stable [amd64])" ;;
  install*)
    echo "Reading package lists..."
    echo "Get:1 http://deb.debian.org/debian bookworm/main amd64 cmake amd64 3.25.1-1 [1 kB]"
    echo "debconf: delaying package configuration, since apt-utils is not installed" >&2
    echo "Unpacking cmake (3.25.1-1) ..."
    if [ "$STAND_IN_FAIL" = dpkg ]; then
      echo "dpkg: error processing package cmake (--configure):" >&2
      echo " installed cmake package post-installation script subprocess returned error exit status 1" >&2
      echo "Errors were encountered while processing:"
      echo " cmake"
      echo "E: Sub-process /usr/bin/dpkg returned an error code (1)" >&2
      exit 100
    fi
    echo "Setting up cmake (3.25.1-1) ..."
    echo "W: Download is performed unsandboxed as root." >&2
    echo "Processing triggers for man-db (2.11.2-2) ..." ;;
esac
''',
    "dpkg": r'''
echo "dpkg $*" >>"$STAND_IN_LOG"
[ "$1" != --print-foreign-architectures ] || printf '%s' "$STAND_IN_FOREIGN"
''',
    "dpkg-query": r'''
for installed in $STAND_IN_INSTALLED; do
  [ "$installed" != "${@: -1}" ] || { echo "install ok installed"; exit 0; }
done
exit 1
''',
    "id": r'''[ "$1" = -u ] && echo "$STAND_IN_UID" || echo alice''',
    "sudo": r'''
echo "sudo $*" >>"$STAND_IN_LOG"
exec env "$@"
''',
}

# Everything playing needs is there but the two packages for building, so
# apt has cmake and make to install.
ALL_BUT_BUILD = "g++ pkg-config qt6-base-dev libxcb1-dev fonts-monapo xvfb xauth"
PROGRESS = ["Get:1 http://deb.debian.org/debian bookworm/main amd64 cmake amd64 3.25.1-1 [1 kB]",
            "Unpacking cmake (3.25.1-1) ..."]


class Setup(unittest.TestCase):
    def setUp(self):
        work = tempfile.TemporaryDirectory()
        self.addCleanup(work.cleanup)
        self.work = Path(work.name)
        bin_dir = self.work / "bin"
        bin_dir.mkdir()
        for name, body in STAND_INS.items():
            path = bin_dir / name
            path.write_text("#!/bin/bash\n" + body)
            path.chmod(0o755)
        self.env = dict(os.environ, PATH=f"{bin_dir}:{os.environ['PATH']}",
                        STAND_IN_LOG=str(self.work / "calls"), STAND_IN_FAIL="",
                        STAND_IN_FOREIGN="", STAND_IN_INSTALLED="", STAND_IN_UID="0",
                        ZORVANTE_WINE64="1")

    def setup(self, purpose="play", **stand_in):
        env = dict(self.env, **{f"STAND_IN_{key.upper()}": value
                                for key, value in stand_in.items()})
        done = subprocess.run(["bash", str(SETUP), purpose], env=env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              timeout=30)
        calls = self.work / "calls"
        return done.returncode, done.stdout.splitlines(), \
            calls.read_text().splitlines() if calls.exists() else []

    def test_failures_show_apt_explanation_once_in_order_then_a_last_line(self):
        cases = {
            "update": ["scripts/setup: reading Debian's package lists",
                       "E: The repository is not signed.",
                       "scripts/setup: reading Debian's package lists failed: "
                       "apt-get exited with status 100"],
            "resolve": ["scripts/setup: reading Debian's package lists",
                        "Some packages could not be installed.",
                        "The following packages have unmet dependencies:",
                        " cmake : Conflicts: make",
                        "E: Unable to correct problems, you have held broken packages.",
                        "scripts/setup: installing the packages for play failed: "
                        "apt-get exited with status 100"],
            "dpkg": ["scripts/setup: reading Debian's package lists",
                     "scripts/setup: installing 2 packages for play (cmake make); "
                     "a first run takes a few minutes",
                     *PROGRESS,
                     "Reading package lists...",
                     "dpkg: error processing package cmake (--configure):",
                     " installed cmake package post-installation script subprocess "
                     "returned error exit status 1",
                     "Errors were encountered while processing:",
                     " cmake",
                     "E: Sub-process /usr/bin/dpkg returned an error code (1)",
                     "scripts/setup: installing the packages for play failed: "
                     "apt-get exited with status 100"],
        }
        for step, expected in cases.items():
            with self.subTest(step=step):
                status, output, _ = self.setup(installed=ALL_BUT_BUILD, fail=step)
                self.assertEqual(status, 100)
                self.assertEqual(output, expected)

    def test_an_install_shows_one_line_a_package_step_and_apt_warnings(self):
        status, output, _ = self.setup(installed=ALL_BUT_BUILD)
        self.assertEqual(status, 0)
        self.assertEqual(output[2:], [*PROGRESS, "Setting up cmake (3.25.1-1) ...",
                                      "W: Download is performed unsandboxed as root."])

    def test_nothing_to_install_asks_apt_nothing(self):
        status, output, calls = self.setup(installed=f"cmake make {ALL_BUT_BUILD}")
        self.assertEqual((status, output), (0, []))
        self.assertFalse([call for call in calls if call.startswith("apt-get")])

    def test_an_ordinary_user_installs_through_sudo_with_apt_settings(self):
        status, _, calls = self.setup(uid="1000")
        self.assertEqual(status, 0)
        through_sudo = [call for call in calls if call.startswith("sudo")]
        self.assertEqual(len(through_sudo), 2)  # the lists, then the install
        for call in through_sudo:
            self.assertIn("DEBIAN_FRONTEND=noninteractive", call)
            self.assertIn("LC_ALL=C.UTF-8", call)
        self.assertIn("--force-confold", through_sudo[1])

    def test_no_i386_package_unless_the_probe_asks_for_them(self):
        # foreign i386, whether wine32:i386 is there, whether it is kept out
        cases = [("", "", False), ("i386", "", True), ("i386", "wine32:i386", False)]
        for foreign, installed, kept_out in cases:
            with self.subTest(foreign=foreign, installed=installed):
                (self.work / "calls").unlink(missing_ok=True)
                status, output, calls = self.setup("test", foreign=foreign, installed=installed)
                self.assertEqual(status, 0)
                self.assertIn("scripts/setup: no i386 packages: the tests play the 64-bit "
                              "ZORVANTE.exe under 64-bit Wine", output)
                installs = [call for call in calls if call.startswith("apt-get install")]
                self.assertEqual(len(installs), 2)
                for call in installs:
                    self.assertEqual("wine32:i386-" in call.split(), kept_out)
                    self.assertNotIn("wine32:i386 ", call + " ")
                self.assertFalse([call for call in calls if "--add-architecture" in call])


if __name__ == "__main__":
    unittest.main()
