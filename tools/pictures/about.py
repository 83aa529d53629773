"""The emblem of the about screen."""

import math
import os

from PIL import Image, ImageChops, ImageDraw

from .drawing import (
    FONT_BOLD,
    blurred,
    font,
    hgradient,
    paint,
    radial,
    save_png,
    save_sizes,
    scaled_mask,
    shadow_from,
    text_mask,
    vgradient,
)
from .computer import draw_coin, draw_computer, face_painter, sparkle
from .splash import draw_circuits


def draw_about(out):
    w, h, s = 241, 385, 3
    W, H = w * s, h * s
    size = (W, H)
    base = vgradient(size, [(0.0, (26, 48, 104)), (0.5, (18, 36, 84)), (1.0, (8, 16, 42))]).convert("RGBA")

    # Soft rays behind the mascot.
    cx, cy = W / 2, H * 0.36
    rays = Image.new("L", size, 0)
    rd = ImageDraw.Draw(rays)
    n = 18
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        R = H
        rd.polygon([(cx, cy), (cx + math.cos(a0) * R, cy + math.sin(a0) * R),
                    (cx + math.cos(a1) * R, cy + math.sin(a1) * R)], fill=255)
    fade = radial(size, (cx, cy), W * 0.95, 255, 0)
    paint(base, (120, 170, 255), scaled_mask(ImageChops.multiply(rays, fade), 0.22))
    paint(base, (90, 150, 240), radial(size, (cx, cy), W * 0.55, 140, 0))
    draw_circuits(base, (0, int(H * 0.62), W, H), s, 77, (90, 190, 255), 0.12)

    # A ring around the mascot.
    ring = Image.new("L", size, 0)
    R = W * 0.40
    ImageDraw.Draw(ring).ellipse((cx - R, cy - R, cx + R, cy + R), outline=255, width=3 * s)
    paint(base, (255, 210, 90), scaled_mask(blurred(ring, 4 * s), 0.8))
    paint(base, (255, 226, 130), ring)

    # The mascot: the retro computer with a smiling face.
    mw = W * 0.56
    draw_computer(base, cx - mw / 2, cy - mw * 0.50, mw, s, face_painter(s))

    # Coins circling the mascot.
    for ang, r in ((-145, 13), (-32, 11), (152, 9), (28, 8)):
        a = math.radians(ang)
        draw_coin(base, cx + math.cos(a) * R * 1.0, cy + math.sin(a) * R * 1.0, r * s, s, tilt=1.0)
    for (sx, sy, sr) in [(0.16, 0.12, 8), (0.86, 0.10, 6), (0.90, 0.50, 7), (0.10, 0.50, 5)]:
        sparkle(base, W * sx, H * sy, sr * s, (255, 244, 200), 0.9)

    # Title plate at the bottom.
    title_font = font(FONT_BOLD, 33 * s)
    ty = H * 0.775
    tm = text_mask(size, (cx, ty), "ЗОРБАТИК", title_font, anchor="mm")
    outline = text_mask(size, (cx, ty), "ЗОРБАТИК", title_font, anchor="mm", stroke=2 * s)
    paint(base, (0, 0, 0), shadow_from(outline, (2 * s, 4 * s), 4 * s, 0.7))
    paint(base, (22, 20, 50), outline)
    top = (ty - 16 * s) / H
    paint(base, vgradient(size, [(0.0, (255, 250, 200)), (top, (255, 250, 200)), (top + 14 * s / H, (255, 220, 100)),
                                 (top + 26 * s / H, (230, 146, 20)), (top + 34 * s / H, (255, 212, 90)),
                                 (1.0, (255, 212, 90))]), tm)

    d = ImageDraw.Draw(base)
    ly = H * 0.835
    for side in (-1, 1):
        x0 = cx + side * 20 * s
        x1 = cx + side * 100 * s
        line = Image.new("L", size, 0)
        ImageDraw.Draw(line).line([(x0, ly), (x1, ly)], fill=255, width=int(1.5 * s))
        paint(base, hgradient(size, [(min(x0, x1) / W, (255, 214, 100) if side > 0 else (40, 60, 120)),
                                     (max(x0, x1) / W, (40, 60, 120) if side > 0 else (255, 214, 100))]), line)
    d.regular_polygon((cx, ly, 5 * s), 4, fill=(255, 214, 100))

    vf = font(FONT_BOLD, 22 * s)
    vm = text_mask(size, (cx, H * 0.885), "v2.0", vf, anchor="mm")
    paint(base, (0, 0, 0), shadow_from(vm, (s, 2 * s), 2 * s, 0.7))
    paint(base, vgradient(size, [(0.0, (230, 255, 255)), (0.87, (150, 230, 255)), (0.91, (60, 170, 240)),
                                 (1.0, (60, 170, 240))]), vm)

    # A golden frame with rounded corners.
    frame = Image.new("L", size, 0)
    ImageDraw.Draw(frame).rounded_rectangle((4 * s, 4 * s, W - 1 - 4 * s, H - 1 - 4 * s), radius=10 * s,
                                            outline=255, width=2 * s)
    paint(base, (230, 180, 70), frame)
    inner = Image.new("L", size, 0)
    ImageDraw.Draw(inner).rounded_rectangle((8 * s, 8 * s, W - 1 - 8 * s, H - 1 - 8 * s), radius=7 * s,
                                            outline=255, width=max(1, s))
    paint(base, (230, 180, 70), scaled_mask(inner, 0.45))

    save_sizes(base, (w, h), os.path.join(out, "embedded", "about.png"),
               lambda img, path: save_png(img.convert("RGB"), path))
