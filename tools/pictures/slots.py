"""The slot machine: its nine reel symbols, the machine itself and its pay table."""

import math
import os

from PIL import Image, ImageDraw

from .drawing import (
    FONT_BOLD,
    FONT_REGULAR,
    blurred,
    font,
    hgradient,
    mask_ellipse,
    mask_rrect,
    paint,
    radial,
    save_bmp,
    save_jpeg,
    save_sizes,
    scaled_mask,
    shadow_from,
    text_mask,
    vgradient,
)
from .symbols import cross_out, draw_symbol

# The reels stand in the machine's window, relative to the machine picture (as the casino's table places
# them): three of 77 x 93, 81 pixels apart, from (80, 118).
REEL_W, REEL_H = 77, 93
REEL_LEFT, REEL_TOP, REEL_STEP = 80, 118, 81

# What the machine pays, as the game's win table has it: (left, middle, right, chips); a negative symbol
# means "any symbol but this one".
WINS = [
    (1, 1, 1, 200), (2, 2, 2, 175), (3, 3, 3, 150), (1, 1, 2, 100), (2, 2, -2, 25), (3, 3, 2, 50),
    (5, 5, 5, 75), (6, 6, 6, 75), (7, 7, 7, 75), (5, 5, 2, 40), (6, 6, 2, 40), (7, 7, 2, 40),
    (8, 8, 8, 20), (9, 9, 9, 30), (8, 8, 2, 10), (9, 9, 2, 10), (8, 8, -8, 2), (9, 9, -9, 2),
    (4, -4, -4, 2), (4, 4, -4, 4), (4, 4, 4, 8),
]


def reel_face(size):
    """The white drum of a reel, shaded as a cylinder."""
    return vgradient(size, [(0.0, (150, 150, 160)), (0.18, (236, 236, 240)), (0.5, (255, 255, 255)),
                            (0.82, (236, 236, 240)), (1.0, (150, 150, 160))]).convert("RGBA")


def draw_reel_symbols(folder):
    s = 4
    W, H = REEL_W * s, REEL_H * s
    for number in range(1, 10):
        base = reel_face((W, H))
        d = W * 0.84
        draw_symbol(base, number, (W - d) / 2, (H - d) / 2, d)
        save_sizes(base, (REEL_W, REEL_H), os.path.join(folder, "vybor%d.jpg" % number), save_jpeg)


def _bulbs(base, points, r, on=(255, 236, 150)):
    size = base.size
    glow = Image.new("L", size, 0)
    gd = ImageDraw.Draw(glow)
    for x, y in points:
        gd.ellipse((x - r * 2.2, y - r * 2.2, x + r * 2.2, y + r * 2.2), fill=255)
    paint(base, (255, 200, 80), scaled_mask(blurred(glow, r * 1.4), 0.5))
    for x, y in points:
        paint(base, on, mask_ellipse(size, (x - r, y - r, x + r, y + r)))
        hr = r * 0.45
        paint(base, (255, 255, 255), mask_ellipse(size, (x - hr - r * 0.2, y - hr - r * 0.25,
                                                         x + hr - r * 0.2, y + hr - r * 0.25)))


def draw_machine(folder):
    w, h, s = 400, 400, 3
    W, H = w * s, h * s
    size = (W, H)
    base = vgradient(size, [(0.0, (60, 8, 16)), (0.6, (30, 4, 10)), (1.0, (14, 2, 6))]).convert("RGBA")
    paint(base, (170, 30, 50), radial(size, (W * 0.45, H * 0.35), W * 0.6, 110, 0))

    # The cabinet.
    bx0, bx1 = 40 * s, 352 * s
    by0, by1 = 44 * s, 392 * s
    body = mask_rrect(size, (bx0, by0, bx1, by1), 24 * s)
    paint(base, (0, 0, 0), shadow_from(body, (5 * s, 6 * s), 8 * s, 0.6))
    paint(base, hgradient(size, [(bx0 / W, (120, 0, 10)), (0.25, (225, 40, 40)), (0.45, (250, 90, 80)),
                                 (bx1 / W, (110, 0, 10))]), body)
    rim = Image.new("L", size, 0)
    ImageDraw.Draw(rim).rounded_rectangle((bx0, by0, bx1, by1), radius=24 * s, outline=255, width=4 * s)
    paint(base, hgradient(size, [(bx0 / W, (150, 150, 160)), (0.4, (250, 250, 255)), (bx1 / W, (120, 120, 130))]),
          rim)

    # The crown with its sign and lights.
    cx = (bx0 + bx1) / 2
    crown = mask_rrect(size, (bx0 + 14 * s, 8 * s, bx1 - 14 * s, 100 * s), 40 * s)
    paint(base, (0, 0, 0), shadow_from(crown, (3 * s, 4 * s), 5 * s, 0.5))
    paint(base, vgradient(size, [(8 / h, (255, 220, 90)), (54 / h, (235, 160, 10)), (100 / h, (150, 80, 0))]), crown)
    plate = mask_rrect(size, (bx0 + 30 * s, 22 * s, bx1 - 30 * s, 86 * s), 28 * s)
    paint(base, vgradient(size, [(22 / h, (40, 0, 60)), (86 / h, (10, 0, 20))]), plate)
    f = font(FONT_BOLD, 24 * s)
    for text, ty in (("ОДНОРУКИЙ", 43 * s), ("БАНДИТ", 68 * s)):
        t = text_mask(size, (cx, ty), text, f)
        paint(base, (255, 120, 200), scaled_mask(blurred(t, 3 * s), 0.9))
        paint(base, vgradient(size, [((ty - 12 * s) / H, (255, 255, 230)), ((ty + 12 * s) / H, (255, 200, 60))]), t)
    lights = []
    for i in range(13):
        a = math.pi + math.pi * i / 12
        lights.append((cx + math.cos(a) * 146 * s, 58 * s + math.sin(a) * 44 * s))
    _bulbs(base, lights, 3.2 * s)

    # The window where the reels turn: a chrome frame around a dark slot.
    wx0, wy0 = (REEL_LEFT - 8) * s, (REEL_TOP - 8) * s
    wx1, wy1 = (REEL_LEFT + 2 * REEL_STEP + REEL_W + 8) * s, (REEL_TOP + REEL_H + 8) * s
    frame = mask_rrect(size, (wx0 - 6 * s, wy0 - 6 * s, wx1 + 6 * s, wy1 + 6 * s), 12 * s)
    paint(base, vgradient(size, [((wy0 - 6 * s) / H, (255, 255, 255)), ((wy0 + 20 * s) / H, (170, 170, 180)),
                                 ((wy1 + 6 * s) / H, (90, 90, 100))]), frame)
    paint(base, (12, 10, 16), mask_rrect(size, (wx0, wy0, wx1, wy1), 6 * s))
    for i in range(3):
        x0 = (REEL_LEFT + i * REEL_STEP) * s
        drum = reel_face((REEL_W * s, REEL_H * s))
        base.alpha_composite(drum, (x0, REEL_TOP * s))
    # The pay line across the reels.
    line_y = (REEL_TOP + REEL_H / 2) * s
    for side in (wx0 - 6 * s, wx1 + 6 * s):
        d = -1 if side < cx else 1
        tri = [(side, line_y - 7 * s), (side, line_y + 7 * s), (side - d * 10 * s, line_y)]
        ImageDraw.Draw(base).polygon(tri, fill=(255, 220, 60, 255))

    # Under the window: the hint how to play and the coin slot.
    hint_y = wy1 + 30 * s
    panel = mask_rrect(size, (bx0 + 30 * s, hint_y - 16 * s, bx1 - 30 * s, hint_y + 16 * s), 10 * s)
    paint(base, (40, 0, 8), scaled_mask(panel, 0.75))
    hf = font(FONT_BOLD, 13 * s)
    paint(base, (255, 230, 150), text_mask(size, (cx, hint_y), "ПРАВЫЙ ЩЕЛЧОК - ЗАПУСК", hf))
    slot_y = hint_y + 40 * s
    paint(base, vgradient(size, [((slot_y - 14 * s) / H, (240, 240, 250)), ((slot_y + 14 * s) / H, (110, 110, 120))]),
          mask_rrect(size, (cx - 60 * s, slot_y - 14 * s, cx + 60 * s, slot_y + 14 * s), 7 * s))
    paint(base, (10, 10, 10), mask_rrect(size, (cx - 4 * s, slot_y - 10 * s, cx + 4 * s, slot_y + 10 * s), 3 * s))
    cf = font(FONT_REGULAR, 10 * s)
    paint(base, (40, 40, 50), text_mask(size, (cx - 34 * s, slot_y), "1 $", cf))
    paint(base, (40, 40, 50), text_mask(size, (cx + 34 * s, slot_y), "1 $", cf))

    # The coin tray at the bottom.
    tray = mask_rrect(size, (bx0 + 40 * s, by1 - 50 * s, bx1 - 40 * s, by1 - 14 * s), 12 * s)
    paint(base, vgradient(size, [((by1 - 50 * s) / H, (60, 60, 70)), ((by1 - 14 * s) / H, (200, 200, 210))]), tray)
    paint(base, (15, 15, 20), mask_rrect(size, (bx0 + 52 * s, by1 - 44 * s, bx1 - 52 * s, by1 - 28 * s), 6 * s))
    for i, (ox, oy) in enumerate(((-40, -34), (-12, -31), (22, -35), (48, -30))):
        r = 9 * s
        x, y = cx + ox * s, by1 + oy * s
        paint(base, (120, 80, 0), mask_ellipse(size, (x - r, y - r * 0.45 + s, x + r, y + r * 0.45 + s)))
        paint(base, (255, 210, 70), mask_ellipse(size, (x - r, y - r * 0.45, x + r, y + r * 0.45)))

    # The lever on the right.
    lx = bx1 + 8 * s
    paint(base, vgradient(size, [(200 / h, (230, 230, 240)), (260 / h, (100, 100, 110))]),
          mask_rrect(size, (bx1 - 4 * s, 200 * s, lx + 14 * s, 262 * s), 8 * s))
    rod = Image.new("L", size, 0)
    ImageDraw.Draw(rod).line([(lx + 8 * s, 230 * s), (lx + 22 * s, 90 * s)], fill=255, width=7 * s)
    paint(base, hgradient(size, [((lx + 4 * s) / W, (250, 250, 255)), ((lx + 26 * s) / W, (110, 110, 120))]), rod)
    kr = 16 * s
    kx, ky = lx + 22 * s, 80 * s
    knob = mask_ellipse(size, (kx - kr, ky - kr, kx + kr, ky + kr))
    paint(base, (0, 0, 0), shadow_from(knob, (3 * s, 4 * s), 4 * s, 0.5))
    paint(base, vgradient(size, [((ky - kr) / H, (255, 120, 120)), ((ky + kr) / H, (140, 0, 0))]), knob)
    paint(base, (255, 255, 255), mask_ellipse(size, (kx - kr * 0.6, ky - kr * 0.7, kx - kr * 0.05, ky - kr * 0.2)))

    save_sizes(base, (w, h), os.path.join(folder, "bandit.jpg"), save_jpeg)


def draw_pay_table(folder):
    w, h, s = 249, 372, 4
    W, H = w * s, h * s
    size = (W, H)
    base = vgradient(size, [(0.0, (70, 6, 16)), (1.0, (24, 0, 6))]).convert("RGBA")
    frame = Image.new("L", size, 0)
    ImageDraw.Draw(frame).rounded_rectangle((3 * s, 3 * s, W - 3 * s, H - 3 * s), radius=10 * s, outline=255,
                                            width=2 * s)
    paint(base, (240, 190, 70), frame)

    tf = font(FONT_BOLD, 15 * s)
    title = text_mask(size, (W / 2, 17 * s), "ВЫИГРЫШИ", tf)
    paint(base, (0, 0, 0), shadow_from(title, (s, s), s, 0.6))
    paint(base, vgradient(size, [(8 / h, (255, 250, 200)), (26 / h, (240, 170, 30))]), title)

    top, row = 31 * s, 14.6 * s
    icon = 13 * s
    nf = font(FONT_BOLD, 11.5 * s)
    for i, (left, middle, right, chips) in enumerate(WINS):
        y = top + i * row
        if i % 2 == 0:
            paint(base, (255, 255, 255), scaled_mask(mask_rrect(size, (9 * s, y, W - 9 * s, y + row), 3 * s), 0.07))
        for j, symbol in enumerate((left, middle, right)):
            x = 16 * s + j * 21 * s
            cell = mask_rrect(size, (x - s, y + 0.4 * s, x + icon + s, y + row - 0.4 * s), 2.5 * s)
            paint(base, (250, 248, 240), cell)
            draw_symbol(base, abs(symbol), x + 0.6 * s, y + 0.9 * s, icon - 1.2 * s)
            if symbol < 0:
                cross_out(base, x, y + 0.9 * s, icon, s)
        paint(base, (255, 225, 120), text_mask(size, (84 * s, y + row / 2), "=", nf))
        paint(base, (255, 255, 255), text_mask(size, (W - 16 * s, y + row / 2), "%d $" % chips, nf, anchor="rm"))

    # The legend of the crossed symbol, and how the rules pay.
    ly = top + len(WINS) * row + 9 * s
    lf = font(FONT_REGULAR, 9.5 * s)
    cross_out(base, 14 * s, ly - 6 * s, 12 * s, s)
    paint(base, (255, 240, 200), text_mask(size, (31 * s, ly), "- любой другой символ", lf, anchor="lm"))
    paint(base, (255, 240, 200), text_mask(size, (W / 2, ly + 12 * s), "Платит каждая совпавшая строка", lf))

    save_sizes(base, (w, h), os.path.join(folder, "dengiforbandit.bmp"), save_bmp)


def draw_slots(out):
    folder = os.path.join(out, "Pictures", "New")
    os.makedirs(folder, exist_ok=True)
    draw_reel_symbols(folder)
    draw_machine(folder)
    draw_pay_table(folder)
