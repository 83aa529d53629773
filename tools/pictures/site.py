"""The visitor counter of the player's web site: a small 88 x 31 badge.

The game writes three lines of tiny digits over the dark field on the right
(total visits, visits of the last tick, visitors), each 8 pixels high from 4
pixels below the badge's top edge, ending 3 pixels from its right edge.  The
left part carries a globe and a rising bar chart.
"""

import os

from PIL import Image, ImageDraw

from .drawing import mask_ellipse, mask_rrect, paint, save_gif, save_sizes, scaled_mask, vgradient

W_PX, H_PX = 88, 31

RIM = [(0.0, (74, 108, 160)), (1.0, (22, 42, 84))]
FACE = [(0.0, (58, 92, 150)), (0.5, (30, 56, 108)), (1.0, (18, 34, 72))]
FIELD = [(0.0, (4, 18, 10)), (1.0, (10, 34, 20))]
GLOBE = [(0.0, (150, 214, 255)), (1.0, (40, 120, 210))]
GOLD = [(0.0, (255, 236, 150)), (1.0, (214, 140, 24))]


def draw_site_counter(out):
    s = 4
    W, H = W_PX * s, H_PX * s
    size = (W, H)
    base = Image.new("RGBA", size, (0, 0, 0, 0))

    # The badge: the game's blue rim around a darker face.
    paint(base, vgradient(size, RIM), mask_rrect(size, (0, 0, W - 1, H - 1), 4 * s))
    paint(base, vgradient(size, FACE), mask_rrect(size, (s, s, W - 1 - s, H - 1 - s), 3 * s))
    sheen = mask_rrect(size, (2 * s, 2 * s, W - 1 - 2 * s, 12 * s), 3 * s)
    paint(base, (255, 255, 255), scaled_mask(sheen, 0.12))

    # The globe: a sphere with its meridians and parallels.
    cx, cy, r = 14 * s, 15.5 * s, 10 * s
    paint(base, vgradient(size, GLOBE), mask_ellipse(size, (cx - r, cy - r, cx + r, cy + r)))
    lines = Image.new("L", size, 0)
    d = ImageDraw.Draw(lines)
    width = max(1, s // 2)
    for k in (0.0, 0.5):
        rx = r * k
        d.ellipse((cx - rx, cy - r, cx + rx, cy + r), outline=255, width=width)
    d.line((cx, cy - r, cx, cy + r), fill=255, width=width)
    for dy in (-0.5, 0.0, 0.5):
        y = cy + r * dy
        half = (r * r - (r * dy) ** 2) ** 0.5
        d.line((cx - half, y, cx + half, y), fill=255, width=width)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), outline=255, width=width)
    paint(base, (235, 248, 255), scaled_mask(lines, 0.75))
    paint(base, (255, 255, 255), scaled_mask(mask_ellipse(size, (cx - 0.7 * r, cy - 0.8 * r, cx - 0.1 * r,
                                                                  cy - 0.3 * r)), 0.45))

    # Three rising bars: the visitors coming.
    for i, height in enumerate((7, 12, 18)):
        x0 = (28 + i * 4.5) * s
        box = (x0, (26 - height) * s, x0 + 3 * s, 26 * s)
        paint(base, vgradient(size, GOLD), mask_rrect(size, box, s // 2))

    # The field of the digits, sunk into the face, with faint rules between its three lines.
    field = (43 * s, 3 * s, 86 * s - 1, 28 * s - 1)
    paint(base, (8, 16, 36), mask_rrect(size, (field[0] - s, field[1] - s, field[2] + s // 2, field[3] + s // 2),
                                        2 * s))
    paint(base, vgradient(size, FIELD), mask_rrect(size, field, 2 * s))
    rules = Image.new("L", size, 0)
    for y in (12, 20):
        ImageDraw.Draw(rules).line((field[0] + s, y * s, field[2] - s, y * s), fill=255, width=max(1, s // 2))
    paint(base, (80, 150, 100), scaled_mask(rules, 0.5))

    save_sizes(base, (W_PX, H_PX), os.path.join(out, "Pictures", "site.gif"), save_gif)
