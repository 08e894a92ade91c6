#!/usr/bin/env python3
"""Builds the Debian package with CPack, as `make package` does, into a folder of its own, and
checks it as a package archive sees it: its name, its control data and dependencies, its files,
and lintian's verdict. Lintian's warnings are printed, not failed on."""

import os
import pathlib
import shutil
import subprocess
import unittest

BUILD = pathlib.Path(os.environ["LOPKIN_BUILD_DIR"])
SCRATCH = pathlib.Path(os.environ["LOPKIN_SCRATCH_DIR"]) / "package"
VERSION = os.environ["LOPKIN_VERSION"]
WITH_WINDOW = os.environ.get("LOPKIN_UI", "1") == "1"
WITH_DICTIONARY = os.environ.get("LOPKIN_DICTIONARY", "1") == "1"


def run(*command, **kwargs):
    return subprocess.run([str(c) for c in command], capture_output=True, text=True, timeout=300,
                          **kwargs)


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(SCRATCH, ignore_errors=True)
        SCRATCH.mkdir(parents=True)
        result = run("cpack", "-G", "DEB", "--config", BUILD / "CPackConfig.cmake", "-B", SCRATCH)
        if result.returncode != 0:
            raise AssertionError("cpack failed:\n" + result.stdout + result.stderr)
        cls.deb = SCRATCH / f"lopkin_{VERSION}_amd64.deb"

    def field(self, name):
        result = run("dpkg-deb", "--field", self.deb, name)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.strip()

    def depends(self):
        return {d.strip().split(" ")[0] for d in self.field("Depends").split(",")}

    def test_named_for_its_version_and_architecture(self):
        self.assertTrue(self.deb.is_file(), sorted(p.name for p in SCRATCH.iterdir()))
        self.assertEqual(self.field("Package"), "lopkin")
        self.assertEqual(self.field("Version"), VERSION)
        self.assertEqual(self.field("Architecture"), "amd64")

    def test_depends_on_its_libraries_and_run_time_data(self):
        depends = self.depends()
        # From dpkg-shlibdeps: the libraries the programs link.
        for library in ("libc6", "libstdc++6", "libmecab2"):
            self.assertIn(library, depends)
        if WITH_WINDOW:
            for library in ("libqt6core6", "libqt6gui6", "libqt6widgets6"):
                self.assertIn(library, depends)
            # What the window needs at run time that no library names.
            for package in ("fonts-ipafont-gothic", "fonts-liberation", "qt6-translations-l10n",
                            "qt6-qpa-plugins", "mecab-ipadic-utf8"):
                self.assertIn(package, depends)

    def test_holds_the_installation_under_usr(self):
        result = run("dpkg-deb", "--contents", self.deb)
        self.assertEqual(result.returncode, 0, result.stderr)
        paths = {line.split()[-1] for line in result.stdout.splitlines()}
        expected = ["./usr/bin/lopkin-search", "./usr/share/man/man1/lopkin-search.1.gz",
                    "./usr/bin/lopkin-import", "./usr/share/man/man1/lopkin-import.1.gz",
                    "./usr/share/man/ja/man1/lopkin-search.1.gz",
                    "./usr/share/man/ja/man1/lopkin-import.1.gz",
                    "./usr/bin/lopkin-lyric", "./usr/share/man/man1/lopkin-lyric.1.gz",
                    "./usr/share/man/ja/man1/lopkin-lyric.1.gz",
                    "./usr/share/doc/lopkin/copyright", "./usr/share/doc/lopkin/changelog.gz"]
        if WITH_WINDOW:
            expected += ["./usr/bin/lopkin", "./usr/share/man/ja/man1/lopkin.1.gz",
                         "./usr/share/lopkin/Lopkin.hlp",
                         "./usr/share/applications/org.example.lopkin.desktop",
                         "./usr/share/mime/packages/lopkin.xml"]
        if WITH_DICTIONARY:
            expected += ["./usr/share/lopkin/dictionaries/ipadic.tng",
                         "./usr/share/lopkin/dictionaries/ipadic.tng.traits"]
        for path in expected:
            self.assertIn(path, paths)
        self.assertFalse([p for p in paths if p.startswith("./usr/local")])

    @unittest.skipUnless(WITH_WINDOW and WITH_DICTIONARY, "built without the window or the dictionary")
    def test_a_first_start_under_a_clean_home_opens_the_dictionary(self):
        # The package's files as dpkg puts them, run from where they lie; the program finds its
        # data relative to itself, so /usr is not needed.
        root = SCRATCH / "unpacked"
        result = run("dpkg-deb", "--extract", self.deb, root)
        self.assertEqual(result.returncode, 0, result.stderr)
        home = SCRATCH / "home"
        shutil.rmtree(home, ignore_errors=True)
        home.mkdir()
        environment = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                           LOPKIN_CLOSE_WHEN_SHOWN="1")
        result = run(root / "usr" / "bin" / "lopkin", env=environment, cwd=home)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout.splitlines()[1],
                         r"^status: 同梱の辞書 ipadic\.tng を開きました（\d{3},\d{3}語）。$")
        copyright = (root / "usr" / "share" / "doc" / "lopkin" / "copyright").read_text(encoding="utf-8")
        self.assertIn("Files: usr/share/lopkin/dictionaries/ipadic.tng", copyright)

    def test_lintian_finds_no_error(self):
        result = run("lintian", "--tag-display-limit", "0", self.deb)
        tags = result.stdout.splitlines()
        for line in tags:
            print("lintian:", line)
        self.assertEqual([t for t in tags if t.startswith("E:")], [])
        self.assertNotIn("error", result.stderr.lower(), result.stderr)


if __name__ == "__main__":
    unittest.main()
