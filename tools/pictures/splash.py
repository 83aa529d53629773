"""The splash picture shown while the game loads."""

import math
import os
import random

from PIL import Image, ImageChops, ImageDraw

from .drawing import (
    FONT_BOLD,
    FONT_REGULAR,
    blurred,
    font,
    hgradient,
    lerp,
    mask_rrect,
    paint,
    radial,
    save_jpeg,
    save_sizes,
    scaled_mask,
    shadow_from,
    text_mask,
    vgradient,
)
from .computer import coin_stack, draw_coin, draw_computer, graph_painter, sparkle


def draw_circuits(base, rect, s, seed, color, strength):
    """Circuit-board traces with pads, laid out by a seeded generator."""
    rng = random.Random(seed)
    x0, y0, x1, y1 = rect
    layer = Image.new("L", base.size, 0)
    d = ImageDraw.Draw(layer)
    grid = 12 * s
    for _ in range(34):
        x = x0 + rng.randrange(0, int((x1 - x0) / grid) + 1) * grid
        y = y0 + rng.randrange(0, int((y1 - y0) / grid) + 1) * grid
        pts = [(x, y)]
        for _ in range(rng.randint(2, 4)):
            dx, dy = rng.choice([(1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (1, -1), (-1, 1), (-1, -1)])
            n = rng.randint(1, 4)
            x, y = x + dx * grid * n, y + dy * grid * n
            pts.append((x, y))
        d.line(pts, fill=255, width=int(1.6 * s), joint="curve")
        for px, py in (pts[0], pts[-1]):
            pr = 3 * s
            d.ellipse((px - pr, py - pr, px + pr, py + pr), outline=255, width=int(1.6 * s))
    paint(base, color, scaled_mask(layer, strength))


def draw_splash(out):
    w, h, s = 345, 297, 3
    W, H = w * s, h * s
    size = (W, H)
    base = vgradient(size, [(0.0, (12, 22, 52)), (0.55, (22, 46, 96)), (1.0, (14, 28, 64))]).convert("RGBA")

    # A light halo behind the computer and faint circuits all around.
    paint(base, (70, 140, 230), radial(size, (W * 0.5, H * 0.58), W * 0.48, 120, 0))
    draw_circuits(base, (0, 0, W, H), s, 2024, (90, 190, 255), 0.16)

    # A big rising arrow behind the computer.
    arrow_pts = [(W * 0.04, H * 0.86), (W * 0.30, H * 0.64), (W * 0.44, H * 0.72), (W * 0.86, H * 0.36)]
    arrow = Image.new("L", size, 0)
    ad = ImageDraw.Draw(arrow)
    ad.line(arrow_pts, fill=255, width=10 * s, joint="curve")
    tip = (W * 0.93, H * 0.30)
    ang = math.atan2(tip[1] - arrow_pts[-1][1], tip[0] - arrow_pts[-1][0])
    al = 30 * s
    ad.polygon([tip, (tip[0] - math.cos(ang - 0.5) * al, tip[1] - math.sin(ang - 0.5) * al),
                (tip[0] - math.cos(ang + 0.5) * al, tip[1] - math.sin(ang + 0.5) * al)], fill=255)
    ad.line([arrow_pts[-1], (lerp(arrow_pts[-1][0], tip[0], 0.5), lerp(arrow_pts[-1][1], tip[1], 0.5))],
            fill=255, width=10 * s)
    paint(base, (80, 220, 140), scaled_mask(blurred(arrow, 6 * s), 0.45))
    paint(base, hgradient(size, [(0.0, (40, 150, 90)), (1.0, (120, 255, 160))]), scaled_mask(arrow, 0.55))

    # The computer, a stack of coins on the right, a floppy disk on the left.
    draw_computer(base, W * 0.30, H * 0.34, W * 0.40, s, graph_painter(s))
    coin_stack(base, W * 0.84, H * 0.83, 22 * s, 7, s)
    draw_coin(base, W * 0.84, H * 0.83 - 7 * 22 * s * 0.30 - 4 * s, 22 * s, s)
    draw_coin(base, W * 0.74, H * 0.86, 17 * s, s)

    fx, fy, fs = W * 0.07, H * 0.60, W * 0.17
    floppy = mask_rrect(size, (fx, fy, fx + fs, fy + fs), 3 * s)
    paint(base, (0, 0, 0), scaled_mask(ImageChops.offset(floppy, 3 * s, 4 * s), 0.35))
    paint(base, vgradient(size, [(0.0, (70, 90, 170)), (1.0, (40, 50, 120))]), floppy)
    fd = ImageDraw.Draw(base)
    fd.rectangle((fx + fs * 0.25, fy, fx + fs * 0.75, fy + fs * 0.32), fill=(196, 202, 214))
    fd.rectangle((fx + fs * 0.56, fy + fs * 0.05, fx + fs * 0.68, fy + fs * 0.27), fill=(60, 70, 120))
    fd.rounded_rectangle((fx + fs * 0.15, fy + fs * 0.48, fx + fs * 0.85, fy + fs * 0.97), radius=2 * s,
                         fill=(246, 246, 240))
    for i in range(3):
        ly = fy + fs * (0.62 + i * 0.11)
        fd.line([(fx + fs * 0.24, ly), (fx + fs * 0.76, ly)], fill=(150, 170, 210), width=max(1, s))

    for (sx, sy, sr) in [(0.63, 0.30, 9), (0.92, 0.52, 7), (0.22, 0.44, 6), (0.76, 0.62, 5)]:
        sparkle(base, W * sx, H * sy, sr * s, (255, 240, 180), 0.9)

    # Title: "Зорбатик" in gold, "v2.0" in cyan.
    big = font(FONT_BOLD, 44 * s)
    small = font(FONT_BOLD, 24 * s)
    draw = ImageDraw.Draw(base)
    t1, t2 = "Зорбатик", "v2.0"
    w1 = draw.textlength(t1, font=big)
    w2 = draw.textlength(t2, font=small)
    gap = 8 * s
    left = (W - (w1 + gap + w2)) / 2
    baseline = 58 * s
    m1 = text_mask(size, (left, baseline), t1, big, anchor="ls")
    m2 = text_mask(size, (left + w1 + gap, baseline), t2, small, anchor="ls")
    outline = ImageChops.lighter(
        text_mask(size, (left, baseline), t1, big, anchor="ls", stroke=2 * s),
        text_mask(size, (left + w1 + gap, baseline), t2, small, anchor="ls", stroke=2 * s))
    paint(base, (0, 0, 0), shadow_from(outline, (3 * s, 4 * s), 4 * s, 0.7))
    paint(base, (20, 24, 60), outline)
    paint(base, vgradient(size, [(0.0, (255, 250, 200)), (22 / h, (255, 226, 110)),
                                 (48 / h, (234, 150, 20)), (62 / h, (255, 214, 90)), (1.0, (255, 214, 90))]), m1)
    paint(base, vgradient(size, [(0.0, (230, 255, 255)), (40 / h, (140, 230, 255)),
                                 (62 / h, (60, 170, 240)), (1.0, (60, 170, 240))]), m2)
    # A thin glint on the upper part of the letters.
    glint = ImageChops.multiply(m1, vgradient(size, [(0.0, (0,)), (26 / h, (0,)), (32 / h, (150,)),
                                                     (36 / h, (0,)), (1.0, (0,))], mode="L").full())
    paint(base, (255, 255, 255), glint)

    # Loading line with a progress bar.
    bar = (W * 0.22, H * 0.935, W * 0.78, H * 0.935 + 7 * s)
    paint(base, (4, 10, 28), mask_rrect(size, bar, 3.5 * s))
    fill = (bar[0] + 1.5 * s, bar[1] + 1.5 * s, lerp(bar[0], bar[2], 0.62), bar[3] - 1.5 * s)
    paint(base, hgradient(size, [(bar[0] / W, (40, 150, 240)), (bar[2] / W, (120, 240, 170))]),
          mask_rrect(size, fill, 2 * s))
    ImageDraw.Draw(base).rounded_rectangle(bar, radius=3.5 * s, outline=(120, 160, 220), width=max(1, s))
    label = font(FONT_REGULAR, 11 * s)
    lm = text_mask(size, (W / 2, bar[1] - 4 * s), "загрузка...", label, anchor="ms")
    paint(base, (0, 0, 0), shadow_from(lm, (s, s), s, 0.8))
    paint(base, (220, 232, 255), lm)

    # A thin frame.
    ImageDraw.Draw(base).rectangle((s, s, W - 1 - s, H - 1 - s), outline=(90, 130, 200), width=2 * s)

    save_sizes(base, (w, h), os.path.join(out, "my!.jpg"), save_jpeg)
