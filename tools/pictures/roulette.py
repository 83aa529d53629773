"""The casino's roulette pictures: the betting table, the wheel and the exchange counter."""

import math
import os

from PIL import Image, ImageDraw

from .drawing import (
    FONT_BOLD,
    FONT_REGULAR,
    SKY_BLUE,
    blurred,
    font,
    hgradient,
    mask_ellipse,
    mask_polygon,
    mask_rrect,
    paint,
    radial,
    save_gif,
    save_sizes,
    scaled_mask,
    shadow_from,
    text_mask,
    vgradient,
)

# The red numbers as the game's tables have them; every other number but 0 is black.
RED = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}
# The pockets of a single-zero wheel, clockwise from the zero.
WHEEL_ORDER = [0, 32, 15, 19, 4, 21, 2, 25, 17, 34, 6, 27, 13, 36, 11, 30, 8, 23, 10, 5, 24, 16, 33, 1, 20, 14,
               31, 9, 22, 18, 29, 7, 28, 12, 35, 3, 26]

FELT = [(0.0, (20, 120, 60)), (1.0, (8, 80, 38))]
RED_CELL = (200, 20, 30)
BLACK_CELL = (22, 22, 26)
GREEN_CELL = (10, 150, 70)
LINE = (245, 245, 235)


def number_colour(n):
    if n == 0:
        return GREEN_CELL
    return RED_CELL if n in RED else BLACK_CELL


def _vertical_text(base, box, text, fnt, fill):
    """Text turned a quarter to the left, centred in the box."""
    x0, y0, x1, y1 = [int(v) for v in box]
    strip = Image.new("L", (y1 - y0, x1 - x0), 0)
    ImageDraw.Draw(strip).text((strip.width / 2, strip.height / 2), text, font=fnt, fill=255, anchor="mm")
    turned = strip.rotate(90, expand=True)
    mask = Image.new("L", base.size, 0)
    mask.paste(turned, (x0, y0))
    paint(base, fill, mask)


def _diamond(base, box, colour):
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    rx, ry = (x1 - x0) * 0.34, (y1 - y0) * 0.30
    shape = [(cx, cy - ry), (cx + rx, cy), (cx, cy + ry), (cx - rx, cy)]
    paint(base, colour, mask_polygon(base.size, shape))
    outline = Image.new("L", base.size, 0)
    ImageDraw.Draw(outline).polygon(shape, outline=255)
    paint(base, LINE, outline)


def draw_table(folder):
    w, h, s = 167, 389, 4
    W, H = w * s, h * s
    size = (W, H)
    base = Image.new("RGBA", size, SKY_BLUE + (255,))
    # The wooden rim and the felt inside it.
    paint(base, vgradient(size, [(0.0, (150, 90, 40)), (0.5, (110, 60, 25)), (1.0, (80, 40, 15))]),
          mask_rrect(size, (0, 0, W - 1, H - 1), 10 * s))
    paint(base, vgradient(size, FELT), mask_rrect(size, (4 * s, 4 * s, W - 4 * s, H - 4 * s), 7 * s))

    lines = Image.new("L", size, 0)
    ld = ImageDraw.Draw(lines)
    lw = max(1, int(0.9 * s))
    ax0, bx0, gx0 = 7 * s, 29 * s, 51 * s  # outside bets, dozens, numbers
    cell_w, cell_h = 37 * s, 26.5 * s
    gx1 = gx0 + 3 * cell_w
    zy0 = 8 * s
    gy0 = zy0 + 28 * s
    gy1 = gy0 + 12 * cell_h
    cy1 = gy1 + 24 * s

    # The zero: a green cell over the three columns, pointed at the top.
    zero = [(gx0, gy0), (gx0, zy0 + 10 * s), ((gx0 + gx1) / 2, zy0), (gx1, zy0 + 10 * s), (gx1, gy0)]
    paint(base, GREEN_CELL, mask_polygon(size, zero))
    ld.line(zero + [zero[0]], fill=255, width=lw)
    nf = font(FONT_BOLD, 14 * s)
    paint(base, (255, 255, 255), text_mask(size, ((gx0 + gx1) / 2, (zy0 + gy0) / 2 + 2 * s), "0", nf))

    # The numbers, three to a row: 1, 2, 3 at the top, 34, 35, 36 at the bottom.
    for row in range(12):
        for col in range(3):
            n = row * 3 + col + 1
            x0, y0 = gx0 + col * cell_w, gy0 + row * cell_h
            inset = 3 * s
            oval = mask_rrect(size, (x0 + inset, y0 + inset, x0 + cell_w - inset, y0 + cell_h - inset), 6 * s)
            paint(base, number_colour(n), oval)
            paint(base, (255, 255, 255), text_mask(size, (x0 + cell_w / 2, y0 + cell_h / 2 + s), str(n), nf))
            ld.rectangle((x0, y0, x0 + cell_w, y0 + cell_h), outline=255, width=lw)

    # "2 к 1" under each column.
    cf = font(FONT_BOLD, 11 * s)
    for col in range(3):
        x0 = gx0 + col * cell_w
        ld.rectangle((x0, gy1, x0 + cell_w, cy1), outline=255, width=lw)
        paint(base, (255, 235, 150), text_mask(size, (x0 + cell_w / 2, (gy1 + cy1) / 2), "2 к 1", cf))

    # The dozens beside the numbers, and the even-money bets beside them.
    vf = font(FONT_BOLD, 10 * s)
    for i, text in enumerate(("1-12", "13-24", "25-36")):
        y0, y1 = gy0 + i * 4 * cell_h, gy0 + (i + 1) * 4 * cell_h
        ld.rectangle((bx0, y0, gx0, y1), outline=255, width=lw)
        _vertical_text(base, (bx0, y0, gx0, y1), text, vf, (255, 255, 255))
    for i, text in enumerate(("1-18", "ЧЕТ", None, None, "НЕЧЕТ", "19-36")):
        y0, y1 = gy0 + i * 2 * cell_h, gy0 + (i + 1) * 2 * cell_h
        ld.rectangle((ax0, y0, bx0, y1), outline=255, width=lw)
        if text:
            _vertical_text(base, (ax0, y0, bx0, y1), text, vf, (255, 255, 255))
        else:
            _diamond(base, (ax0, y0, bx0, y1), RED_CELL if i == 2 else BLACK_CELL)

    paint(base, LINE, lines)

    # A stack of chips left on the table.
    chip_y = (cy1 + H - 4 * s) / 2
    for i, colour in enumerate(((30, 90, 200), (220, 30, 30), (240, 200, 40))):
        cx = 18 * s + i * 3 * s
        cy = chip_y - i * 3 * s
        r = 8 * s
        paint(base, (0, 0, 0), scaled_mask(mask_ellipse(size, (cx - r, cy - r * 0.5 + 2 * s, cx + r, cy + r * 0.5 + 2 * s)),
                                           0.3))
        paint(base, colour, mask_ellipse(size, (cx - r, cy - r * 0.5, cx + r, cy + r * 0.5)))
        ring = Image.new("L", size, 0)
        ImageDraw.Draw(ring).ellipse((cx - r * 0.6, cy - r * 0.3, cx + r * 0.6, cy + r * 0.3), outline=255, width=s)
        paint(base, (255, 255, 255), ring)

    save_sizes(base, (w, h), os.path.join(folder, "polecasinog.gif"), save_gif, transparent=False)


def draw_wheel(folder):
    w = h = 273
    s = 4
    W = H = w * s
    size = (W, H)
    base = Image.new("RGBA", size, SKY_BLUE + (255,))
    c = W / 2
    R = W / 2 - 2 * s

    # The wooden bowl with a polished track.
    bowl = mask_ellipse(size, (c - R, c - R, c + R, c + R))
    paint(base, (0, 0, 0), shadow_from(bowl, (2 * s, 3 * s), 3 * s, 0.4))
    paint(base, vgradient(size, [(0.0, (170, 100, 45)), (0.5, (110, 55, 20)), (1.0, (70, 32, 10))]), bowl)
    r_track = R * 0.90
    paint(base, vgradient(size, [(0.0, (250, 235, 200)), (1.0, (190, 160, 110))]),
          mask_ellipse(size, (c - r_track, c - r_track, c + r_track, c + r_track)))

    # The pockets.
    r_out, r_in = R * 0.80, R * 0.55
    n = len(WHEEL_ORDER)
    step = 2 * math.pi / n
    pockets = Image.new("RGBA", size, (0, 0, 0, 0))
    pd = ImageDraw.Draw(pockets)
    for i, number in enumerate(WHEEL_ORDER):
        a0 = -math.pi / 2 + (i - 0.5) * step
        a1 = a0 + step
        pts = []
        for k in range(9):
            a = a0 + (a1 - a0) * k / 8
            pts.append((c + math.cos(a) * r_out, c + math.sin(a) * r_out))
        for k in range(9):
            a = a1 - (a1 - a0) * k / 8
            pts.append((c + math.cos(a) * r_in, c + math.sin(a) * r_in))
        pd.polygon(pts, fill=number_colour(number) + (255,))
    base.alpha_composite(pockets)
    sep = Image.new("L", size, 0)
    sd = ImageDraw.Draw(sep)
    for i in range(n):
        a = -math.pi / 2 + (i - 0.5) * step
        sd.line([(c + math.cos(a) * r_in, c + math.sin(a) * r_in), (c + math.cos(a) * r_out, c + math.sin(a) * r_out)],
                fill=255, width=max(1, int(0.8 * s)))
    sd.ellipse((c - r_out, c - r_out, c + r_out, c + r_out), outline=255, width=s)
    sd.ellipse((c - r_in, c - r_in, c + r_in, c + r_in), outline=255, width=s)
    paint(base, (230, 200, 120), sep)

    # The numbers, each upright on its pocket's radius.
    nf = font(FONT_BOLD, 9.5 * s)
    r_text = (r_out + r_in) / 2 + 4 * s
    for i, number in enumerate(WHEEL_ORDER):
        a = -math.pi / 2 + i * step
        tile = Image.new("L", (24 * s, 16 * s), 0)
        ImageDraw.Draw(tile).text((tile.width / 2, tile.height / 2), str(number), font=nf, fill=255, anchor="mm")
        turned = tile.rotate(-math.degrees(a) - 90, resample=Image.BICUBIC, expand=True)
        x = c + math.cos(a) * r_text - turned.width / 2
        y = c + math.sin(a) * r_text - turned.height / 2
        mask = Image.new("L", size, 0)
        mask.paste(turned, (int(x), int(y)))
        paint(base, (255, 255, 255), mask)

    # The cone and the turret in the middle.
    r_cone = r_in * 0.96
    cone = mask_ellipse(size, (c - r_cone, c - r_cone, c + r_cone, c + r_cone))
    paint(base, vgradient(size, [(0.2, (160, 95, 40)), (0.8, (90, 45, 15))]), cone)
    glow = radial(size, (c - r_cone * 0.25, c - r_cone * 0.3), r_cone * 0.9, 120, 0)
    paint(base, (255, 220, 160), scaled_mask(glow, 0.6))
    arms = Image.new("L", size, 0)
    ad = ImageDraw.Draw(arms)
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        ad.line([(c, c), (c + math.cos(a) * r_cone * 0.78, c + math.sin(a) * r_cone * 0.78)], fill=255, width=5 * s)
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        x, y = c + math.cos(a) * r_cone * 0.78, c + math.sin(a) * r_cone * 0.78
        ad.ellipse((x - 5 * s, y - 5 * s, x + 5 * s, y + 5 * s), fill=255)
    paint(base, (0, 0, 0), shadow_from(arms, (s, 2 * s), 2 * s, 0.4))
    paint(base, hgradient(size, [(0.3, (255, 240, 170)), (0.7, (200, 140, 30))]), arms)
    hub = mask_ellipse(size, (c - 12 * s, c - 12 * s, c + 12 * s, c + 12 * s))
    paint(base, vgradient(size, [((c - 12 * s) / H, (255, 245, 190)), ((c + 12 * s) / H, (180, 120, 20))]), hub)

    # The ball, resting in the pocket of 17.
    i = WHEEL_ORDER.index(17)
    a = -math.pi / 2 + i * step
    br = 6 * s
    bx, by = c + math.cos(a) * (r_in + 8 * s), c + math.sin(a) * (r_in + 8 * s)
    ball = mask_ellipse(size, (bx - br, by - br, bx + br, by + br))
    paint(base, (0, 0, 0), shadow_from(ball, (s, 2 * s), 2 * s, 0.5))
    paint(base, vgradient(size, [((by - br) / H, (255, 255, 255)), ((by + br) / H, (170, 170, 180))]), ball)

    save_sizes(base, (w, h), os.path.join(folder, "rul.gif"), save_gif, transparent=False)


def _chip(base, cx, cy, r, colour, s):
    size = base.size
    paint(base, (0, 0, 0), scaled_mask(mask_ellipse(size, (cx - r, cy - r * 0.45 + 2 * s, cx + r, cy + r * 0.45 + 2 * s)),
                                       0.35))
    edge = tuple(max(0, v - 60) for v in colour)
    paint(base, edge, mask_ellipse(size, (cx - r, cy - r * 0.45 + s, cx + r, cy + r * 0.45 + s)))
    paint(base, colour, mask_ellipse(size, (cx - r, cy - r * 0.45, cx + r, cy + r * 0.45)))
    ring = Image.new("L", size, 0)
    ImageDraw.Draw(ring).ellipse((cx - r * 0.62, cy - r * 0.28, cx + r * 0.62, cy + r * 0.28), outline=255,
                                 width=max(1, int(1.2 * s)))
    paint(base, (255, 255, 255), ring)


def draw_exchange(folder):
    w, h, s = 249, 185, 4
    W, H = w * s, h * s
    size = (W, H)
    # The wall behind the counter.
    base = vgradient(size, [(0.0, (90, 20, 30)), (1.0, (50, 8, 16))]).convert("RGBA")
    paint(base, (200, 60, 80), radial(size, (W * 0.5, H * 0.35), W * 0.55, 90, 0))

    # The sign.
    sign = mask_rrect(size, (40 * s, 8 * s, W - 40 * s, 40 * s), 10 * s)
    paint(base, (0, 0, 0), shadow_from(sign, (2 * s, 3 * s), 3 * s, 0.5))
    paint(base, vgradient(size, [(8 / h, (255, 225, 100)), (40 / h, (200, 130, 10))]), sign)
    sf = font(FONT_BOLD, 20 * s)
    paint(base, (70, 20, 0), text_mask(size, (W / 2, 24 * s + s), "ОБМЕН", sf))

    # The cashier's window with its bars.
    wx0, wy0, wx1, wy1 = 58 * s, 50 * s, W - 58 * s, 118 * s
    paint(base, (200, 170, 90), mask_rrect(size, (wx0 - 5 * s, wy0 - 5 * s, wx1 + 5 * s, wy1 + 2 * s), 30 * s))
    paint(base, vgradient(size, [(wy0 / H, (160, 210, 240)), (wy1 / H, (70, 120, 160))]),
          mask_rrect(size, (wx0, wy0, wx1, wy1), 26 * s))
    bars = Image.new("L", size, 0)
    bd = ImageDraw.Draw(bars)
    for k in range(1, 8):
        x = wx0 + (wx1 - wx0) * k / 8
        bd.line([(x, wy0 + 4 * s), (x, wy1)], fill=255, width=int(1.5 * s))
    paint(base, (230, 200, 120), scaled_mask(bars, 0.85))
    lf = font(FONT_REGULAR, 11 * s)
    paint(base, (20, 40, 70), text_mask(size, (W / 2, (wy0 + wy1) / 2 + 4 * s), "$  →  фишки", lf))

    # The counter.
    cy0 = 118 * s
    paint(base, vgradient(size, [(cy0 / H, (170, 105, 50)), (1.0, (90, 45, 15))]),
          mask_rrect(size, (6 * s, cy0, W - 6 * s, H - 4 * s), 6 * s))
    paint(base, vgradient(size, [(cy0 / H, (230, 180, 110)), ((cy0 + 8 * s) / H, (160, 100, 45))]),
          mask_rrect(size, (2 * s, cy0 - 2 * s, W - 2 * s, cy0 + 8 * s), 4 * s))
    panel = Image.new("L", size, 0)
    ImageDraw.Draw(panel).rounded_rectangle((20 * s, cy0 + 18 * s, W - 20 * s, H - 14 * s), radius=5 * s, outline=255,
                                            width=int(1.5 * s))
    paint(base, (60, 25, 5), scaled_mask(panel, 0.6))
    tf = font(FONT_BOLD, 12 * s)
    paint(base, (255, 230, 150), text_mask(size, (W / 2, cy0 + 33 * s), "1 $ = 1 фишка", tf))

    # Chips and a banknote on the counter.
    for i, colour in enumerate(((220, 30, 30), (30, 90, 200), (240, 200, 40), (30, 150, 70), (220, 30, 30))):
        _chip(base, 30 * s, cy0 - 6 * s - i * 4 * s, 13 * s, colour, s)
    for i, colour in enumerate(((30, 90, 200), (30, 90, 200), (240, 200, 40))):
        _chip(base, 58 * s, cy0 - 4 * s - i * 4 * s, 12 * s, colour, s)
    note = [(W - 80 * s, cy0 - 4 * s), (W - 20 * s, cy0 - 12 * s), (W - 14 * s, cy0), (W - 74 * s, cy0 + 6 * s)]
    paint(base, (0, 0, 0), shadow_from(mask_polygon(size, note), (s, 2 * s), 2 * s, 0.4))
    paint(base, (120, 180, 110), mask_polygon(size, note))
    paint(base, (40, 90, 40), text_mask(size, (W - 47 * s, cy0 - 3 * s), "$", font(FONT_BOLD, 10 * s)))

    save_sizes(base, (w, h), os.path.join(folder, "obmencasino.gif"), save_gif, transparent=False, dither=True)


def draw_roulette(out):
    folder = os.path.join(out, "Pictures", "New")
    os.makedirs(folder, exist_ok=True)
    draw_table(folder)
    draw_wheel(folder)
    draw_exchange(folder)
