"""The command lines of the game and of the script runner: help and version on standard output with status 0,
a wrong option refused on standard error with status 2, and script files run as before.

Usage: command_line.py ZORBATIK ZORBATIK_SCRIPT VERSION   (ZORBATIK may be "-" where the game is not built)
"""

import os
import re
import subprocess
import sys
import tempfile


def run(program, args, stdin, folder):
    # No display: the answers below all come before the game would open a window.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["QT_QPA_PLATFORM"] = "offscreen"
    done = subprocess.run([program] + args, input=stdin.encode(), capture_output=True, env=env,
                          cwd=folder, timeout=60)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def main(argv):
    game, runner, version = argv[1:4]
    with tempfile.TemporaryDirectory() as folder:
        return check(game, runner, version, folder)


def check(game, runner, version, folder):
    passing = os.path.join(folder, "passing.scenario")
    failing = os.path.join(folder, "failing.scenario")
    dashed = "-dashed.scenario"  # in the current folder, which is the scratch folder
    for path, text in ((passing, 'expect Form28.Visible "1"\n'), (failing, 'expect Form28.Visible "0"\n'),
                       (dashed, 'expect Form28.Visible "1"\n')):
        with open(os.path.join(folder, path), "w", encoding="utf-8") as f:
            f.write(text)

    usage_ru = r"^Использование: zorbatik .*--help.*--version"
    refused_ru = r"Справка о параметрах: zorbatik --help\n$"
    usage_en = r"^usage: zorbatik-script \[OPTION\]\.\.\. FILE\.\.\..*--help.*--version"
    refused_en = r"Try 'zorbatik-script --help' for more information\.\n$"
    # (program, arguments, standard input, status, standard output, standard error), the texts as patterns.
    cases = [
        (game, ["--help"], "", 0, usage_ru, r"^$"),
        (game, ["-h"], "", 0, usage_ru, r"^$"),
        (game, ["--version"], "", 0, r"^zorbatik \(Зорбатик\) %s\n$" % re.escape(version), r"^$"),
        (game, ["--quit-when-shown", "--version"], "", 0, r"^zorbatik \(Зорбатик\) ", r"^$"),
        (game, ["--bogus"], "", 2, r"^$", r"^zorbatik: неизвестный параметр «--bogus»\n" + refused_ru),
        (game, ["-x"], "", 2, r"^$", r"«-x»\n" + refused_ru),
        (game, ["saved.velmorazorb"], "", 2, r"^$", r"^zorbatik: лишний аргумент «saved\.velmorazorb»\n" + refused_ru),
        (game, ["-platform"], "", 2, r"^$", r"^zorbatik: нет значения у параметра «-platform»\n" + refused_ru),
        (runner, ["--help"], "", 0, usage_en, r"^$"),
        (runner, ["-h", passing], "", 0, usage_en, r"^$"),
        (runner, ["--version"], "", 0, r"^zorbatik-script \(Зорбатик\) %s\n$" % re.escape(version), r"^$"),
        (runner, ["--bogus"], "", 2, r"^$", r"^zorbatik-script: unknown option '--bogus'\n" + refused_en),
        (runner, [passing, "-q"], "", 2, r"^$", r"unknown option '-q'\n" + refused_en),
        # Script files as before: no file, a file that passes, one that fails, standard input, the worst status.
        (runner, [], "", 2, r"^$", r"^usage: zorbatik-script FILE\.\.\.   \(\"-\" reads standard input\)\n$"),
        (runner, [passing], "", 0, r"^$", r"^$"),
        (runner, [failing], "", 1, r"^FAIL line 1: Form28\.Visible = 1 \(expected 0\)\n$", r"^$"),
        (runner, ["-"], 'print Form28.Visible\n', 0, r"^Form28\.Visible = 1\n$", r"^$"),
        (runner, [passing, failing, passing], "", 1, r"^FAIL line 1:", r"^$"),
        (runner, [os.path.join(folder, "missing.scenario")], "", 2, r"^$", r"^zorbatik-script: cannot read .*missing"),
        # A file whose name starts with a dash: an option before "--", a file after it.
        (runner, [dashed], "", 2, r"^$", r"^zorbatik-script: unknown option '-dashed\.scenario'\n"),
        (runner, ["--", dashed], "", 0, r"^$", r"^$"),
    ]
    failures = 0
    for program, args, stdin, status, out, err in cases:
        if program == "-":
            continue
        got = run(program, args, stdin, folder)
        wrong = []
        if got[0] != status:
            wrong.append("status %d, expected %d" % (got[0], status))
        for what, text, pattern in (("standard output", got[1], out), ("standard error", got[2], err)):
            if not re.search(pattern, text, re.S):
                wrong.append("%s %r does not match %r" % (what, text, pattern))
        name = "%s %s" % (os.path.basename(program), " ".join(args))
        if wrong:
            failures += 1
            print("FAIL %s: %s" % (name, "; ".join(wrong)))
        else:
            print("ok   %s" % name)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
