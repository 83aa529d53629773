"""The nine symbols of the slot machine's reels.

1 seven, 2 star, 3 bar, 4 cherries, 5 bell, 6 lemon, 7 plum, 8 orange,
9 grapes.  Each is painted into a square box of any size, so the reels and
the pay table share one drawing.
"""

import math

from PIL import Image, ImageChops, ImageDraw

from .drawing import (
    FONT_BOLD,
    bezier,
    blurred,
    font,
    hgradient,
    mask_ellipse,
    mask_polygon,
    mask_rrect,
    paint,
    radial,
    scaled_mask,
    shadow_from,
    text_mask,
    vgradient,
)

NAMES = {1: "seven", 2: "star", 3: "bar", 4: "cherries", 5: "bell", 6: "lemon", 7: "plum",
         8: "orange", 9: "grapes"}


def _glossy_ball(base, cx, cy, r, light, mid, dark):
    """A shaded round fruit: a gradient body, a darker rim and a white highlight."""
    size = base.size
    box = (cx - r, cy - r, cx + r, cy + r)
    body = mask_ellipse(size, box)
    paint(base, vgradient(size, [((cy - r) / size[1], light), ((cy + r * 0.2) / size[1], mid),
                                 ((cy + r) / size[1], dark)]), body)
    hl = radial(size, (cx - r * 0.35, cy - r * 0.4), r * 0.45, 210, 0)
    paint(base, (255, 255, 255), _clip(hl, body))


def _clip(mask, within):
    return ImageChops.multiply(mask, within)


def _leaf(base, x0, y0, x1, y1, width, color=(60, 150, 50), vein=(30, 90, 30)):
    """A pointed leaf from (x0, y0) to (x1, y1)."""
    size = base.size
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length * width, dx / length * width
    upper = bezier([(x0, y0), (x0 + dx * 0.3 + nx, y0 + dy * 0.3 + ny),
                    (x0 + dx * 0.7 + nx, y0 + dy * 0.7 + ny), (x1, y1)], 24)
    lower = bezier([(x1, y1), (x0 + dx * 0.7 - nx, y0 + dy * 0.7 - ny),
                    (x0 + dx * 0.3 - nx, y0 + dy * 0.3 - ny), (x0, y0)], 24)
    paint(base, color, mask_polygon(size, upper + lower))
    ImageDraw.Draw(base).line([(x0, y0), (x1, y1)], fill=vein + (255,), width=max(1, int(width * 0.12)))


def _seven(base, x, y, d):
    size = base.size
    f = font(FONT_BOLD, d * 1.05)
    cx, cy = x + d / 2, y + d * 0.52
    outline = text_mask(size, (cx, cy), "7", f, stroke=max(1, int(d * 0.05)))
    paint(base, (0, 0, 0), shadow_from(outline, (int(d * 0.03), int(d * 0.04)), d * 0.02, 0.5))
    paint(base, (90, 10, 10), outline)
    face = text_mask(size, (cx, cy), "7", f)
    paint(base, vgradient(size, [(y / size[1], (255, 120, 100)), ((y + d * 0.5) / size[1], (225, 20, 20)),
                                 ((y + d) / size[1], (140, 0, 0))]), face)


def _star(base, x, y, d):
    size = base.size
    cx, cy = x + d / 2, y + d * 0.53
    outer, inner = d * 0.48, d * 0.20
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        points.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    m = mask_polygon(size, points)
    paint(base, (0, 0, 0), shadow_from(m, (int(d * 0.03), int(d * 0.04)), d * 0.02, 0.45))
    paint(base, (170, 90, 0), m)
    small = [(cx + (px - cx) * 0.86, cy + (py - cy) * 0.86) for px, py in points]
    paint(base, vgradient(size, [((cy - outer) / size[1], (255, 250, 170)), (cy / size[1], (255, 210, 40)),
                                 ((cy + outer) / size[1], (235, 140, 0))]), mask_polygon(size, small))
    # Facets: each ray lit on one side.
    for i in range(0, 10, 2):
        a = -math.pi / 2 + i * math.pi / 5
        tip = (cx + math.cos(a) * outer * 0.86, cy + math.sin(a) * outer * 0.86)
        b = a + math.pi / 5
        side = (cx + math.cos(b) * inner * 0.86, cy + math.sin(b) * inner * 0.86)
        paint(base, (255, 255, 230), scaled_mask(mask_polygon(size, [(cx, cy), tip, side]), 0.45))


def _bar(base, x, y, d):
    size = base.size
    bw, bh = d * 0.92, d * 0.42
    bx, by = x + (d - bw) / 2, y + (d - bh) / 2
    box = (bx, by, bx + bw, by + bh)
    m = mask_rrect(size, box, bh * 0.22)
    paint(base, (0, 0, 0), shadow_from(m, (int(d * 0.03), int(d * 0.04)), d * 0.02, 0.45))
    paint(base, vgradient(size, [(by / size[1], (70, 70, 80)), ((by + bh) / size[1], (5, 5, 10))]), m)
    rim = Image.new("L", size, 0)
    ImageDraw.Draw(rim).rounded_rectangle(box, radius=bh * 0.22, outline=255, width=max(1, int(d * 0.035)))
    paint(base, (230, 190, 60), rim)
    f = font(FONT_BOLD, bh * 0.78)
    t = text_mask(size, (x + d / 2, y + d / 2), "BAR", f)
    paint(base, vgradient(size, [(by / size[1], (255, 255, 255)), ((by + bh) / size[1], (200, 200, 210))]), t)


def _cherries(base, x, y, d):
    size = base.size
    r = d * 0.19
    left = (x + d * 0.30, y + d * 0.72)
    right = (x + d * 0.68, y + d * 0.76)
    top = (x + d * 0.58, y + d * 0.12)
    stems = Image.new("L", size, 0)
    sd = ImageDraw.Draw(stems)
    w = max(1, int(d * 0.045))
    sd.line(bezier([top, (x + d * 0.45, y + d * 0.25), (left[0], left[1] - d * 0.35), (left[0], left[1] - r)], 20),
            fill=255, width=w, joint="curve")
    sd.line(bezier([top, (x + d * 0.64, y + d * 0.30), (right[0], right[1] - d * 0.35), (right[0], right[1] - r)],
                   20), fill=255, width=w, joint="curve")
    paint(base, (70, 110, 30), stems)
    _leaf(base, top[0], top[1], x + d * 0.90, y + d * 0.14, d * 0.09)
    for cx, cy in (left, right):
        m = mask_ellipse(size, (cx - r, cy - r, cx + r, cy + r))
        paint(base, (0, 0, 0), shadow_from(m, (int(d * 0.02), int(d * 0.03)), d * 0.02, 0.4))
        _glossy_ball(base, cx, cy, r, (255, 90, 90), (210, 10, 30), (110, 0, 10))


def _bell(base, x, y, d):
    size = base.size
    cx = x + d / 2
    top, bottom = y + d * 0.12, y + d * 0.80
    half_top, half_bottom = d * 0.14, d * 0.44
    right = bezier([(cx, top), (cx + half_top * 2.2, top), (cx + half_top * 1.4, bottom - d * 0.28),
                    (cx + half_bottom, bottom)], 24)
    left = [(2 * cx - px, py) for px, py in reversed(right)]
    outline = right + [(cx + half_bottom, bottom + d * 0.06), (cx - half_bottom, bottom + d * 0.06)] + left
    m = mask_polygon(size, outline)
    paint(base, (0, 0, 0), shadow_from(m, (int(d * 0.03), int(d * 0.04)), d * 0.02, 0.45))
    paint(base, hgradient(size, [((cx - half_bottom) / size[0], (190, 120, 0)), ((cx - d * 0.1) / size[0],
                                  (255, 236, 130)), ((cx + half_bottom) / size[0], (170, 100, 0))]), m)
    lip = mask_rrect(size, (cx - half_bottom, bottom - d * 0.01, cx + half_bottom, bottom + d * 0.07), d * 0.03)
    paint(base, (160, 95, 0), lip)
    cr = d * 0.07
    paint(base, (120, 70, 0), mask_ellipse(size, (cx - cr, bottom + d * 0.04, cx + cr, bottom + d * 0.04 + 2 * cr)))
    knob = d * 0.05
    paint(base, (170, 100, 0), mask_ellipse(size, (cx - knob, top - knob * 1.6, cx + knob, top + knob * 0.4)))


def _lemon(base, x, y, d):
    size = base.size
    cx, cy = x + d / 2, y + d * 0.52
    rx, ry = d * 0.42, d * 0.30
    pts = []
    for i in range(64):
        a = 2 * math.pi * i / 64
        # Pointed ends along the long axis.
        k = 1 + 0.16 * abs(math.cos(a)) ** 8
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry))
    m = mask_polygon(size, pts)
    paint(base, (0, 0, 0), shadow_from(m, (int(d * 0.03), int(d * 0.04)), d * 0.02, 0.4))
    paint(base, vgradient(size, [((cy - ry) / size[1], (255, 250, 150)), (cy / size[1], (250, 220, 30)),
                                 ((cy + ry) / size[1], (200, 150, 0))]), m)
    paint(base, (255, 255, 255), _clip(radial(size, (cx - rx * 0.3, cy - ry * 0.4), rx * 0.4, 170, 0), m))


def _plum(base, x, y, d):
    size = base.size
    cx, cy = x + d * 0.5, y + d * 0.56
    r = d * 0.34
    m = mask_ellipse(size, (cx - r * 0.92, cy - r, cx + r * 0.92, cy + r))
    paint(base, (0, 0, 0), shadow_from(m, (int(d * 0.03), int(d * 0.04)), d * 0.02, 0.45))
    paint(base, vgradient(size, [((cy - r) / size[1], (190, 110, 220)), (cy / size[1], (120, 40, 150)),
                                 ((cy + r) / size[1], (55, 10, 70))]), m)
    crease = Image.new("L", size, 0)
    ImageDraw.Draw(crease).arc((cx - r * 0.5, cy - r * 0.95, cx + r * 0.4, cy + r * 0.9), 200, 300,
                               fill=255, width=max(1, int(d * 0.025)))
    paint(base, (60, 10, 80), scaled_mask(crease, 0.8))
    paint(base, (255, 255, 255), _clip(radial(size, (cx - r * 0.35, cy - r * 0.45), r * 0.38, 190, 0), m))
    ImageDraw.Draw(base).line([(cx, cy - r * 0.95), (cx + d * 0.03, cy - r * 1.3)], fill=(90, 60, 20, 255),
                              width=max(1, int(d * 0.04)))
    _leaf(base, cx + d * 0.02, cy - r * 1.15, cx + d * 0.34, cy - r * 1.45, d * 0.08)


def _orange(base, x, y, d):
    size = base.size
    cx, cy = x + d / 2, y + d * 0.55
    r = d * 0.37
    m = mask_ellipse(size, (cx - r, cy - r, cx + r, cy + r))
    paint(base, (0, 0, 0), shadow_from(m, (int(d * 0.03), int(d * 0.04)), d * 0.02, 0.4))
    _glossy_ball(base, cx, cy, r, (255, 200, 90), (250, 140, 10), (190, 80, 0))
    # The pitted peel.
    pits = Image.new("L", size, 0)
    pd = ImageDraw.Draw(pits)
    pr = max(1, d * 0.012)
    for i in range(40):
        a = i * 2.39996
        rr = r * 0.85 * math.sqrt((i + 0.5) / 40)
        px, py = cx + math.cos(a) * rr, cy + math.sin(a) * rr
        pd.ellipse((px - pr, py - pr, px + pr, py + pr), fill=255)
    paint(base, (200, 100, 0), scaled_mask(pits, 0.5))
    _leaf(base, cx, cy - r * 0.95, cx + d * 0.30, cy - r * 1.35, d * 0.08)


def _grapes(base, x, y, d):
    size = base.size
    r = d * 0.11
    rows = [(0.30, 4), (0.48, 3), (0.66, 2), (0.84, 1)]
    berries = []
    for fy, count in rows:
        for i in range(count):
            fx = 0.5 + (i - (count - 1) / 2) * 0.21
            berries.append((x + d * fx, y + d * fy))
    stem = (x + d * 0.5, y + d * 0.12)
    ImageDraw.Draw(base).line([stem, (x + d * 0.5, y + d * 0.24)], fill=(90, 60, 20, 255), width=max(1, int(d * 0.04)))
    _leaf(base, x + d * 0.5, y + d * 0.14, x + d * 0.16, y + d * 0.04, d * 0.08)
    cluster = Image.new("L", size, 0)
    for bx, by in berries:
        ImageDraw.Draw(cluster).ellipse((bx - r, by - r, bx + r, by + r), fill=255)
    paint(base, (0, 0, 0), shadow_from(cluster, (int(d * 0.03), int(d * 0.04)), d * 0.02, 0.4))
    for bx, by in berries:
        _glossy_ball(base, bx, by, r, (170, 120, 230), (100, 40, 170), (40, 10, 80))


PAINTERS = {1: _seven, 2: _star, 3: _bar, 4: _cherries, 5: _bell, 6: _lemon, 7: _plum, 8: _orange, 9: _grapes}


def draw_symbol(base, number, x, y, d):
    """Paints symbol `number` into the square box of side d at (x, y) of the RGBA `base`."""
    PAINTERS[number](base, x, y, d)


def cross_out(base, x, y, d, s):
    """A red ring with a slash over a symbol: "any symbol but this one"."""
    size = base.size
    m = Image.new("L", size, 0)
    md = ImageDraw.Draw(m)
    w = max(1, int(d * 0.09))
    inset = d * 0.04
    md.ellipse((x + inset, y + inset, x + d - inset, y + d - inset), outline=255, width=w)
    k = math.sqrt(0.5) * (d / 2 - inset - w / 2)
    cx, cy = x + d / 2, y + d / 2
    md.line([(cx - k, cy - k), (cx + k, cy + k)], fill=255, width=w)
    paint(base, (255, 255, 255), blurred(m, max(1, s)))
    paint(base, (220, 0, 0), m)
