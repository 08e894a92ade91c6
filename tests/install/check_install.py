#!/usr/bin/env python3
"""Checks an installation of Lopkin in a prefix (LOPKIN_PREFIX) as a desktop and a user see it:
the tree, the desktop entry, the AppStream data, the word-file type, and the installed programs
running from the prefix."""

import configparser
import gzip
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

PREFIX = pathlib.Path(os.environ["LOPKIN_PREFIX"])
SOURCE = pathlib.Path(os.environ["LOPKIN_SOURCE_DIR"])
SCRATCH = pathlib.Path(os.environ["LOPKIN_SCRATCH_DIR"])
WITH_WINDOW = os.environ.get("LOPKIN_UI", "1") == "1"
WITH_DICTIONARY = os.environ.get("LOPKIN_DICTIONARY", "1") == "1"

APP_ID = "org.example.lopkin"
MIME_TYPE = "application/x-lopkin-words"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SHARE = PREFIX / "share"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def run(*command, **kwargs):
    return subprocess.run([str(c) for c in command], capture_output=True, text=True,
                          timeout=60, **kwargs)


def png_size(path):
    data = path.read_bytes()[:24]
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return struct.unpack(">II", data[16:24])


def installed_programs():
    return sorted(p.name for p in (PREFIX / "bin").iterdir())


class InstallTree(unittest.TestCase):
    def test_programs_are_executables_in_bin(self):
        expected = {"lopkin-search", "lopkin-import", "lopkin-lyric"} | ({"lopkin"} if WITH_WINDOW else set())
        programs = set(installed_programs())
        self.assertLessEqual(expected, programs)
        for name in programs:
            self.assertTrue(os.access(PREFIX / "bin" / name, os.X_OK), name)

    def test_every_program_has_a_manual_page(self):
        for name in installed_programs():
            page = SHARE / "man" / "man1" / f"{name}.1.gz"
            self.assertTrue(page.is_file(), f"no manual page for {name}")
            text = gzip.decompress(page.read_bytes()).decode("utf-8")
            self.assertIn(f".TH {name.upper()} 1", text)
            self.assertRegex(text, rf"\.SH NAME\n{name} \\- ")

    def test_every_manual_page_has_a_japanese_one_in_step(self):
        for name in installed_programs():
            english = gzip.decompress(
                (SHARE / "man" / "man1" / f"{name}.1.gz").read_bytes()).decode("utf-8")
            page = SHARE / "man" / "ja" / "man1" / f"{name}.1.gz"
            self.assertTrue(page.is_file(), f"no Japanese manual page for {name}")
            text = gzip.decompress(page.read_bytes()).decode("utf-8")
            self.assertIn(f".TH {name.upper()} 1", text)
            self.assertRegex(text, rf"\.SH 名前\n{name} \\- .*[\u3040-\u30ff\u4e00-\u9fff]")
            self.assertEqual(text.count(".SH "), english.count(".SH "), name)
            # A translation left behind lacks an option or a page the English one names.
            for pattern in (r"\\-\\-[a-z]+", r"^\.BI? \\-[a-z]\b", r"^\.BR [a-z-]+ \(1\)"):
                self.assertEqual(set(re.findall(pattern, text, re.M)),
                                 set(re.findall(pattern, english, re.M)), f"{name}: {pattern}")
            if name != "lopkin":
                usage = run(PREFIX / "bin" / name, "--help")
                self.assertEqual(usage.returncode, 0, usage.stderr)
                self.assertEqual(set(re.findall(r"--[a-z]+", usage.stdout)),
                                 {o.replace("\\", "") for o in re.findall(r"\\-\\-[a-z]+", text)},
                                 name)

    @unittest.skipUnless(WITH_DICTIONARY, "built without the dictionary")
    def test_dictionary_and_its_notice_installed(self):
        self.assertTrue((SHARE / "lopkin" / "dictionaries" / "ipadic.tng").is_file())
        self.assertTrue((SHARE / "lopkin" / "dictionaries" / "ipadic.tng.traits").is_file())
        copyright = (SHARE / "doc" / "lopkin" / "copyright").read_text(encoding="utf-8")
        self.assertIn("Files: usr/share/lopkin/dictionaries/ipadic.tng "
                      "usr/share/lopkin/dictionaries/ipadic.tng.traits", copyright)
        self.assertIn("Nara Institute of Science", copyright)
        # EDICT's licence asks for an acknowledgement and a copy of its licence statement.
        self.assertIn("License: BSD-3-Clause-with-ICOT-term and CC-BY-SA-3.0", copyright)
        self.assertIn("Electronic Dictionary Research and Development Group (EDRDG)", copyright)
        self.assertIn("GENERAL DICTIONARY LICENCE STATEMENT", copyright)

    def test_help_file_in_the_data_folder(self):
        installed = SHARE / "lopkin" / "Lopkin.hlp"
        self.assertEqual(installed.read_bytes(), (SOURCE / "resources" / "Lopkin.hlp").read_bytes())

    def test_icons_at_every_usual_size(self):
        for size in ICON_SIZES:
            icon = SHARE / "icons" / "hicolor" / f"{size}x{size}" / "apps" / f"{APP_ID}.png"
            self.assertTrue(icon.is_file(), icon)
            self.assertEqual(png_size(icon), (size, size), icon)

    def test_desktop_files_in_place(self):
        for path in (SHARE / "applications" / f"{APP_ID}.desktop",
                     SHARE / "metainfo" / f"{APP_ID}.metainfo.xml",
                     SHARE / "mime" / "packages" / "lopkin.xml",
                     SHARE / "doc" / "lopkin" / "copyright"):
            self.assertTrue(path.is_file(), path)


def session(language):
    """The environment of a session in `language` (a locale name), whose manual pages are 80
    columns wide. A Japanese locale the system lacks is made in the scratch folder."""
    environment = dict(os.environ, LANG=language, LC_ALL=language, MANWIDTH="80")
    environment.pop("LANGUAGE", None)
    if language == "C.UTF-8" or language.replace("UTF-8", "utf8") in run("locale", "-a").stdout.split():
        return environment
    folder = SCRATCH / "locale"
    if not (folder / language).is_dir():
        folder.mkdir(parents=True, exist_ok=True)
        name, charset = language.split(".")
        made = run("localedef", "-i", name, "-f", charset, folder / language)
        assert (folder / language).is_dir(), made.stdout + made.stderr
    environment["LOCPATH"] = str(folder)
    return environment


class ManualPages(unittest.TestCase):
    english = sorted((SHARE / "man" / "man1").glob("*.1.gz"))
    japanese = sorted((SHARE / "man" / "ja" / "man1").glob("*.1.gz"))

    def test_every_page_prints_without_warnings(self):
        self.assertTrue(self.english and self.japanese)
        for language in ("C.UTF-8", "ja_JP.UTF-8"):
            environment = session(language)
            for page in self.english + self.japanese:
                shown = run("man", "--warnings", "-l", page, env=environment)
                self.assertEqual(shown.returncode, 0, f"{page} in {language}")
                self.assertEqual(shown.stderr, "", f"{page} in {language}")

    def test_japanese_pages_are_set_ragged_right(self):
        # Justified, a line of Japanese with a few Latin words among it spreads the blanks
        # between them wide ("lopkin    は単語帳"). The heading and footer lines stand at the margin.
        for page in self.japanese:
            shown = run("man", "-l", page, env=session("ja_JP.UTF-8")).stdout
            for line in shown.splitlines():
                if line.startswith(" "):
                    self.assertNotRegex(line, r"\S {3,}\S", page.name)


class DesktopEntry(unittest.TestCase):
    path = SHARE / "applications" / f"{APP_ID}.desktop"

    def entry(self):
        parser = configparser.RawConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(self.path, encoding="utf-8")
        return parser["Desktop Entry"]

    def test_validates(self):
        result = run("desktop-file-validate", self.path)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout.strip(), "", "validator hints: " + result.stdout)

    def test_starts_lopkin_on_word_files(self):
        entry = self.entry()
        self.assertEqual(entry["Name"], "Lopkin")
        self.assertEqual(entry["Exec"], "lopkin %F")
        self.assertEqual(entry["Type"], "Application")
        self.assertIn(MIME_TYPE, entry["MimeType"].split(";"))
        self.assertTrue(entry["Comment"])
        self.assertRegex(entry["Comment[ja]"], r"[\u3040-\u30ff\u4e00-\u9fff]")
        self.assertIn("Office", entry["Categories"].split(";"))

    def test_icon_names_an_installed_icon(self):
        icon = self.entry()["Icon"]
        self.assertTrue((SHARE / "icons" / "hicolor" / "48x48" / "apps" / f"{icon}.png").is_file())


class AppStreamData(unittest.TestCase):
    path = SHARE / "metainfo" / f"{APP_ID}.metainfo.xml"

    def test_validates(self):
        result = run("appstreamcli", "validate", "--no-net", "--pedantic", self.path)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_names_the_desktop_entry_programs_and_type(self):
        root = ET.parse(self.path).getroot()
        self.assertEqual(root.findtext("id"), APP_ID)
        launchable = root.find("launchable")
        self.assertTrue((SHARE / "applications" / launchable.text).is_file())
        self.assertEqual(sorted(b.text for b in root.iter("binary")), installed_programs())
        self.assertEqual([m.text for m in root.iter("mediatype")], [MIME_TYPE])

    def test_screenshot_and_description_in_japanese_and_english(self):
        root = ET.parse(self.path).getroot()
        images = [i.text for i in root.iter("image")]
        self.assertTrue(images and all(i.startswith("https://") for i in images), images)
        paragraphs = root.find("description").findall("p")
        languages = {p.get(XML_LANG, "en") for p in paragraphs}
        self.assertEqual(languages, {"en", "ja"})
        self.assertTrue(any(s.get(XML_LANG) == "ja" for s in root.findall("summary")))


class WordFileType(unittest.TestCase):
    path = SHARE / "mime" / "packages" / "lopkin.xml"
    namespace = "{http://www.freedesktop.org/standards/shared-mime-info}"

    def test_well_formed_with_a_japanese_comment(self):
        root = ET.parse(self.path).getroot()
        types = root.findall(f"{self.namespace}mime-type")
        self.assertEqual([t.get("type") for t in types], [MIME_TYPE])
        comments = {c.get(XML_LANG, "en"): c.text for c in types[0].findall(f"{self.namespace}comment")}
        self.assertIn("ja", comments)
        self.assertIn("en", comments)

    def test_tng_files_map_to_the_type(self):
        # The database a desktop builds from the installed file, in a copy of the prefix's.
        database = SCRATCH / "mime"
        shutil.rmtree(database, ignore_errors=True)
        (database / "packages").mkdir(parents=True)
        shutil.copy(self.path, database / "packages")
        result = run("update-mime-database", "-V", database)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotIn("warning", (result.stdout + result.stderr).lower())
        globs = (database / "globs2").read_text(encoding="utf-8").splitlines()
        self.assertIn(f"50:{MIME_TYPE}:*.tng", globs)
        self.assertIn(MIME_TYPE, (database / "types").read_text(encoding="utf-8").split())


class InstalledPrograms(unittest.TestCase):
    def test_lopkin_search_runs_from_the_prefix(self):
        result = run(PREFIX / "bin" / "lopkin-search", "--mode", "end", "ねこ",
                     SOURCE / "samples" / "sample.tng", cwd=SCRATCH.parent)
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.splitlines()
        self.assertEqual(lines[0], "---- ... 後方完全一致 ... ----")
        self.assertIn("00000:猫", lines)

    def test_lopkin_lyric_runs_from_the_prefix(self):
        result = run(PREFIX / "bin" / "lopkin-lyric", "--scheme", "-",
                     input="涙がこぼれた\n君がいた\n想いがあふれた\n", cwd=SCRATCH.parent)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, "AxA\n")

    @unittest.skipUnless(WITH_WINDOW, "built without the window")
    def test_lopkin_starts_finds_its_help_file_and_exits(self):
        # No help file beside the installed program: it must find the one in share/lopkin.
        self.assertFalse((PREFIX / "bin" / "Lopkin.hlp").exists())
        environment = dict(os.environ, LOPKIN_CLOSE_WHEN_SHOWN="1",
                           XDG_CONFIG_HOME=str(SCRATCH / "config"))
        result = run(PREFIX / "bin" / "lopkin", SOURCE / "samples" / "sample.tng",
                     env=environment, cwd=SCRATCH.parent)
        self.assertEqual(result.returncode, 0, result.stderr)
        found = pathlib.Path(result.stdout.splitlines()[0].removeprefix("help file: "))
        self.assertEqual(found.resolve(), (SHARE / "lopkin" / "Lopkin.hlp").resolve())

    @unittest.skipUnless(WITH_WINDOW and WITH_DICTIONARY, "built without the window or the dictionary")
    def test_a_first_start_opens_the_bundled_dictionary(self):
        dictionary = SHARE / "lopkin" / "dictionaries" / "ipadic.tng"
        self.assertGreater(dictionary.stat().st_size, 4_000_000)
        config = SCRATCH / "clean-home-config"
        shutil.rmtree(config, ignore_errors=True)
        environment = dict(os.environ, LOPKIN_CLOSE_WHEN_SHOWN="1", XDG_CONFIG_HOME=str(config))
        statuses = []
        for _ in range(2):
            result = run(PREFIX / "bin" / "lopkin", env=environment, cwd=SCRATCH.parent)
            self.assertEqual(result.returncode, 0, result.stderr)
            statuses.append(result.stdout.splitlines()[1])
        # The first start says the bundled dictionary opened; the second opens it as remembered.
        self.assertRegex(statuses[0], r"^status: 同梱の辞書 ipadic\.tng を開きました（\d{3},\d{3}語）。$")
        self.assertEqual(statuses[1], statuses[0].replace("同梱の", ""))
        remembered = (config / "Lopkin" / "Lopkin.conf").read_text(encoding="utf-8")
        self.assertIn(str(dictionary.resolve()), remembered)


if __name__ == "__main__":
    SCRATCH.mkdir(parents=True, exist_ok=True)
    unittest.main()
