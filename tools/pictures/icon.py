"""The program's icon for the desktop's menu: a beige monitor on the game's sky-blue, with a glowing "З".

The shapes are laid out on a 256-unit square, the same as packaging/zorbatik.svg, and drawn for each of
the usual sizes of the desktop's icon theme.  At 32 pixels the letter is drawn larger, and at 16 the
screen only glows.
"""

import math
import os

from PIL import Image, ImageDraw

from .drawing import (
    SKY_BLUE,
    blurred,
    mask_polygon,
    mask_rrect,
    paint,
    save_png,
    scaled_mask,
    shrink,
    vgradient,
)

SIZES = (16, 32, 48, 64, 128, 256)

TILE_TOP = (204, 228, 251)
TILE_BOTTOM = (112, 162, 222)
TILE_EDGE = (52, 98, 160)
CASE_LIGHT = (242, 233, 210)
CASE_DARK = (198, 184, 150)
CASE_EDGE = (112, 100, 76)
GLASS = (10, 38, 26)
PHOSPHOR = (110, 255, 150)

# The letter's centre line: two bows, as (centre x, centre y, radius x, radius y, first angle, last angle)
# with angles clockwise from three o'clock, and its short middle stroke.
UPPER_BOW = (126, 94, 22, 15, 200, 450)
LOWER_BOW = (126, 126, 26, 17, 270, 520)
MIDDLE = ((110, 109), (126, 109))


def _letter_look(size):
    """How much larger than drawn on the 256-unit square the letter is, and how thick, for one size; None
    where the screen is too small for a letter at all."""
    if size <= 16:
        return None
    if size <= 32:
        return 1.2, 14
    return 1.0, 12


def _letter_mask(canvas, k, grow, stroke):
    mask = Image.new("L", canvas, 0)
    d = ImageDraw.Draw(mask)
    width = int(round(stroke * k))
    r = width / 2
    mx, my = 128, 111  # the letter grows about the middle of the screen

    def at(x, y):
        return ((mx + (x - mx) * grow) * k, (my + (y - my) * grow) * k)

    for cx, cy, rx, ry, first, last in (UPPER_BOW, LOWER_BOW):
        (x0, y0), (x1, y1) = at(cx - rx, cy - ry), at(cx + rx, cy + ry)
        # The pen runs inside the box it is given: the box is widened by half the pen.
        d.arc((x0 - r, y0 - r, x1 + r, y1 + r), first, last, fill=255, width=width)
        for angle in (first, last):  # round ends, as the scalable icon has
            ex, ey = at(cx + rx * math.cos(math.radians(angle)), cy + ry * math.sin(math.radians(angle)))
            d.ellipse((ex - r, ey - r, ex + r, ey + r), fill=255)
    start, end = at(*MIDDLE[0]), at(*MIDDLE[1])
    d.line([start, end], fill=255, width=width)
    d.ellipse((start[0] - r, start[1] - r, start[0] + r, start[1] + r), fill=255)
    return mask


def _draw(size):
    """The icon at one size: drawn four times larger, then reduced."""
    k = size * 4 / 256
    canvas = (size * 4, size * 4)
    base = Image.new("RGBA", canvas, (0, 0, 0, 0))

    def box(x0, y0, x1, y1):
        return (x0 * k, y0 * k, x1 * k, y1 * k)

    # The sky-blue tile with a darker rim.
    paint(base, TILE_EDGE, mask_rrect(canvas, box(8, 8, 248, 248), 44 * k))
    paint(base, vgradient(canvas, [(0.0, TILE_TOP), (0.5, SKY_BLUE), (1.0, TILE_BOTTOM)]),
          mask_rrect(canvas, box(14, 14, 242, 242), 39 * k))

    # The monitor's stand and its shadow on the tile.
    paint(base, (40, 70, 120), scaled_mask(blurred(mask_rrect(canvas, box(62, 204, 194, 222), 8 * k), 5 * k), 0.45))
    paint(base, CASE_EDGE, mask_rrect(canvas, box(70, 196, 186, 216), 7 * k))
    paint(base, CASE_DARK, mask_rrect(canvas, box(74, 199, 182, 212), 5 * k))
    paint(base, CASE_EDGE, mask_polygon(canvas, [(106 * k, 176 * k), (150 * k, 176 * k),
                                                 (158 * k, 200 * k), (98 * k, 200 * k)]))

    # The beige body.
    paint(base, CASE_EDGE, mask_rrect(canvas, box(34, 42, 222, 184), 20 * k))
    paint(base, vgradient(canvas, [(0.0, CASE_LIGHT), (0.72, CASE_DARK), (1.0, CASE_DARK)]),
          mask_rrect(canvas, box(38, 46, 218, 180), 17 * k))

    # The dark glass and the letter glowing on it.
    paint(base, CASE_EDGE, mask_rrect(canvas, box(50, 57, 206, 166), 12 * k))
    glass = mask_rrect(canvas, box(54, 61, 202, 162), 10 * k)
    paint(base, GLASS, glass)
    look = _letter_look(size)
    if look is None:
        paint(base, PHOSPHOR, scaled_mask(blurred(mask_rrect(canvas, box(80, 84, 176, 140), 20 * k), 14 * k), 0.6))
    else:
        letter = _letter_mask(canvas, k, *look)
        paint(base, PHOSPHOR, scaled_mask(blurred(letter, 6 * k), 0.55))
        paint(base, (214, 255, 224), letter)

    # The power light.
    paint(base, (60, 220, 90), mask_rrect(canvas, box(190, 168, 200, 175), 3 * k))
    return shrink(base, (size, size))


def draw_icon(out):
    for size in SIZES:
        save_png(_draw(size), os.path.join(out, "icons", "hicolor", "%dx%d" % (size, size), "apps", "zorbatik.png"))
