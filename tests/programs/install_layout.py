"""Installs the build into a scratch prefix and checks that everything stands where the desktop and the game
look for it, and that the installed programs start from another folder.

Usage: install_layout.py CMAKE BUILD_DIR PREFIX BINDIR DATADIR LIBDIR DOCDIR WITH_BROWSER
(the last five as the build's install folders, relative to the prefix; WITH_BROWSER is 1 or 0)
"""

import os
import shutil
import subprocess
import sys
import tempfile


def main(argv):
    cmake, build, prefix, bindir, datadir, libdir, docdir, with_browser = argv[1:9]
    shutil.rmtree(prefix, ignore_errors=True)
    subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)

    data = os.path.join(datadir, "zorbatik")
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
        os.path.join(datadir, "applications", "zorbatik.desktop"),
        os.path.join(datadir, "metainfo", "com.example.zorbatik.metainfo.xml"),
        os.path.join(datadir, "icons", "hicolor", "scalable", "apps", "zorbatik.svg"),
    ]
    expected += [os.path.join(datadir, "icons", "hicolor", "%dx%d" % (s, s), "apps", "zorbatik.png")
                 for s in (16, 32, 48, 64, 128, 256)]
    # Every picture beside the built program, at the same place in the data folder.
    pictures = os.path.join(build, "Pictures")
    built = [os.path.relpath(os.path.join(folder, f), pictures) for folder, _, files in os.walk(pictures) for f in files]
    expected += [os.path.join(data, "Pictures", picture) for picture in built]
    if with_browser == "1":
        expected.append(os.path.join(libdir, "zorbatik", "libzorbatik_browser.so"))

    failures = [path for path in expected if not os.path.isfile(os.path.join(prefix, path))]
    for path in failures:
        print("FAIL missing %s" % path)
    if not built:
        failures.append(pictures)
        print("FAIL no pictures in %s" % pictures)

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


if __name__ == "__main__":
    sys.exit(main(sys.argv))
