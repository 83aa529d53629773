"""The manual pages as man shows them: no warning from groff at its strictest, and every option that a program's
--help lists described in its page's OPTIONS.

Usage: manual_pages.py ZORBATIK PAGE ZORBATIK_SCRIPT PAGE   (ZORBATIK may be "-" where the game is not built;
exits with 77, skipped, where groff is missing)
"""

import os
import re
import shutil
import subprocess
import sys

SKIPPED = 77


def rendered(page, strict):
    """The page as plain text, and what groff said about it. -k reads the UTF-8 source through preconv, as man
    does; -ww turns every warning on."""
    args = ["groff", "-k", "-man", "-Tutf8", "-P-cbou"] + (["-ww"] if strict else []) + [page]
    env = dict(os.environ, LC_ALL="C.UTF-8")
    done = subprocess.run(args, capture_output=True, env=env, timeout=60)
    return done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def section(text, name):
    """The body of a section of the rendered page: from its heading to the next one."""
    found = re.search(r"^%s\n(.*?)(?=^\S|\Z)" % re.escape(name), text, re.M | re.S)
    return found.group(1) if found else ""


OPTION = r"--?[a-z][a-z-]*"


def listed_options(program):
    """The options of the program's --help: those of its lines that start with options, and those it only
    mentions in its text (Qt's)."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["QT_QPA_PLATFORM"] = "offscreen"
    done = subprocess.run([program, "--help"], capture_output=True, env=env, timeout=60)
    help_text = done.stdout.decode("utf-8")
    own = set()
    for line in re.findall(r"^\s+(-.*)$", help_text, re.M):
        own.update(re.findall(r"(?:^|, )(%s)" % OPTION, line))
    mentioned = set(re.findall(r"(?:^|[\s,(\[])(%s)" % OPTION, help_text, re.M)) - own
    return sorted(own), sorted(mentioned)


def check(program, page):
    failures = []
    text, warnings = rendered(page, strict=True)
    if warnings:
        failures.append("groff -ww on %s: %s" % (page, warnings.strip()))
    man = shutil.which("man")
    if man:
        # man's own run, as Debian's package checker makes it.
        env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
        done = subprocess.run([man, "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page],
                              capture_output=True, env=env, timeout=60)
        if done.returncode != 0 or done.stderr:
            failures.append("man -l %s: status %d, %s" % (page, done.returncode, done.stderr.decode().strip()))
    name = os.path.basename(program)
    if not re.search(r"^\s+%s\b" % re.escape(name), section(text, "SYNOPSIS"), re.M):
        failures.append("%s: the SYNOPSIS does not start with %s" % (page, name))
    described = section(text, "OPTIONS")
    own, mentioned = listed_options(program)
    if not own:
        failures.append("%s --help lists no option" % name)
    for option in own:
        # Told at the start of a paragraph of its own, or among others there ("-h, --help").
        if not re.search(r"^\s+(?:\S+, )*%s(?=[\s,=]|$)" % re.escape(option), described, re.M):
            failures.append("%s: the option %s of %s --help is not described in OPTIONS" % (page, option, name))
    for option in mentioned:
        if not re.search(r"(?<![\w-])%s(?![\w-])" % re.escape(option), described):
            failures.append("%s: the option %s that %s --help names is not in OPTIONS" % (page, option, name))
    for section_name in ("FILES", "EXIT STATUS", "EXAMPLES"):
        if not section(text, section_name).strip():
            failures.append("%s: no %s" % (page, section_name))
    return failures


def main(argv):
    if shutil.which("groff") is None:
        print("groff is missing: the manual pages are not checked")
        return SKIPPED
    failures = []
    pairs = list(zip(argv[1::2], argv[2::2]))
    for program, page in pairs:
        if program == "-":
            continue
        found = check(program, page)
        failures += found
        print("%s %s" % ("FAIL" if found else "ok  ", page))
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
