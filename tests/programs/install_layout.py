"""Installs the build into a scratch prefix and checks that everything stands where the desktop and the game
look for it, and that the installed programs start from another folder.

Usage: install_layout.py CMAKE BUILD_DIR PREFIX GAMESDIR DATADIR GAMEDATADIR MODULESDIR DOCDIR MANDIR WITH_BROWSER
(the build's install folders, relative to the prefix: the programs', the shared data's, the game's own data
folder, its folder of modules, the documentation's and the manual pages'; WITH_BROWSER is 1 or 0)
"""

import gzip
import os
import posixpath
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse
from xml.etree import ElementTree


def main(argv):
    cmake, build, prefix, bindir, datadir, data, modules, docdir, mandir, with_browser = argv[1:11]
    shutil.rmtree(prefix, ignore_errors=True)
    subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)

    entry = os.path.join(datadir, "applications", "zorbatik.desktop")
    expected = [
        os.path.join(bindir, "zorbatik"),
        os.path.join(bindir, "zorbatik-script"),
        os.path.join(data, "my!.jpg"),
        os.path.join(data, "readme.txt"),
        os.path.join(data, "my!@2x.jpg"),
        os.path.join(data, "pictures", "bobslei.gif"),
        os.path.join(data, "pictures", "bobslei@2x.gif"),
        os.path.join(docdir, "readme.txt"),
        os.path.join(docdir, "copyright"),
        os.path.join(docdir, "changelog.gz"),
        os.path.join(mandir, "man6", "zorbatik.6.gz"),
        os.path.join(mandir, "man6", "zorbatik-script.6.gz"),
        entry,
        os.path.join(datadir, "metainfo", "com.example.zorbatik.metainfo.xml"),
        os.path.join(datadir, "icons", "hicolor", "scalable", "apps", "zorbatik.svg"),
    ]
    expected += [os.path.join(datadir, "icons", "hicolor", "%dx%d" % (s, s), "apps", "zorbatik.png")
                 for s in (16, 32, 48, 64, 128, 256)]
    # Every picture beside the built program, at the same place in the data folder.
    pictures = os.path.join(build, "Pictures")
    built = [os.path.relpath(os.path.join(folder, f), pictures) for folder, _, files in os.walk(pictures) for f in files]
    expected += [os.path.join(data, "Pictures", picture) for picture in built]
    # The software centre's screenshots that its description names, each installed in the data folder.
    metainfo = os.path.join(prefix, datadir, "metainfo", "com.example.zorbatik.metainfo.xml")
    shots = screenshots_named(metainfo) if os.path.isfile(metainfo) else []
    expected += [os.path.join(data, "screenshots", shot) for shot in shots]
    if with_browser == "1":
        expected.append(os.path.join(modules, "libzorbatik_browser.so"))

    failures = [path for path in expected if not os.path.isfile(os.path.join(prefix, path))]
    for path in failures:
        print("FAIL missing %s" % path)
    if not built:
        failures.append(pictures)
        print("FAIL no pictures in %s" % pictures)
    if len(shots) < 4:
        failures.append(metainfo)
        print("FAIL the software centre's description names %d screenshots, not the four windows" % len(shots))
    failures += compressed_as_debian_wants(prefix, [p for p in expected if p.endswith(".gz")])
    failures += menu_entry_starts_installed_game(prefix, entry, os.path.join(bindir, "zorbatik"))

    # The installed programs, started from a folder without any of the game's files.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["QT_QPA_PLATFORM"] = "offscreen"
    with tempfile.TemporaryDirectory() as elsewhere:
        for args in (["zorbatik", "--version"], ["zorbatik-script", "--version"], ["zorbatik", "--quit-when-shown"]):
            program = os.path.join(prefix, bindir, args[0])
            done = subprocess.run([program] + args[1:], cwd=elsewhere, env=env, capture_output=True, timeout=60)
            if done.returncode != 0:
                failures.append(args)
                print("FAIL %s: status %d, %s" % (" ".join(args), done.returncode, done.stderr.decode()))
    if not failures:
        print("ok   %d files installed where expected; the installed programs start" % len(expected))
    return 1 if failures else 0


def screenshots_named(metainfo):
    """The file names of the screenshots of the software centre's description, from their addresses."""
    images = ElementTree.parse(metainfo).getroot().iter("image")
    return [posixpath.basename(urllib.parse.urlparse(image.text.strip()).path) for image in images]


def compressed_as_debian_wants(prefix, files):
    """Each file gzip-compressed with no name or time of its own in its header, so that two builds of one
    text give the same package; what is missing was told already."""
    failures = []
    for path in files:
        full = os.path.join(prefix, path)
        if not os.path.isfile(full):
            continue
        with open(full, "rb") as f:
            header = f.read(10)
        if header[:2] != b"\x1f\x8b":
            failures.append(path)
            print("FAIL %s is not compressed with gzip" % path)
        elif header[3] & 0x08 or header[4:8] != b"\0\0\0\0":
            failures.append(path)
            print("FAIL %s keeps a file name or a time in its header" % path)
        else:
            gzip.decompress(open(full, "rb").read())  # whole
    return failures


def menu_entry_starts_installed_game(prefix, entry, program):
    """The menu entry names the game where this prefix has it, not a program looked for on the PATH."""
    full = os.path.join(prefix, entry)
    if not os.path.isfile(full):
        return []
    with open(full, encoding="utf-8") as f:
        found = re.search(r"^Exec=(.*)$", f.read(), re.M)
    wanted = os.path.join(prefix, program)
    if found is None or found.group(1) != wanted:
        print("FAIL %s starts %r, expected %r" % (entry, found and found.group(1), wanted))
        return [entry]
    return []


if __name__ == "__main__":
    sys.exit(main(sys.argv))
