#!/usr/bin/python3
"""Draws the pictures of "Зорбатик v2.0" into a build folder.

Usage: make_pictures.py OUTDIR

Every picture is drawn from scratch with Pillow: shapes are painted at a larger
scale and then reduced with a Lanczos filter, so edges come out smooth.  Each
picture is reduced twice from the same drawing: to the size the game's windows
lay it out, and to twice that size, saved beside it with "@2x" before the
extension for screens of high pixel density.  The script uses no randomness
except a generator with a fixed seed, and writes no timestamps, so two runs
give byte-identical files.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pictures.about import draw_about  # noqa: E402
from pictures.bobsleigh import draw_bobsleigh  # noqa: E402
from pictures.buttons import draw_buttons  # noqa: E402
from pictures.icon import draw_icon  # noqa: E402
from pictures.site import draw_site_counter  # noqa: E402
from pictures.roulette import draw_roulette  # noqa: E402
from pictures.slots import draw_slots  # noqa: E402
from pictures.splash import draw_splash  # noqa: E402


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: make_pictures.py OUTDIR\n")
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    draw_buttons(out)
    draw_splash(out)
    draw_bobsleigh(out)
    draw_about(out)
    draw_site_counter(out)
    draw_roulette(out)
    draw_slots(out)
    draw_icon(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
