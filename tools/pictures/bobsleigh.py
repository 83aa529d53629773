"""The entertainment screen's bobsleigh picture."""

import math
import os
import random

from PIL import Image, ImageChops, ImageDraw

from .drawing import (
    bezier,
    blurred,
    hgradient,
    lerp,
    mask_ellipse,
    mask_polygon,
    mask_rrect,
    paint,
    radial,
    save_gif,
    save_sizes,
    scaled_mask,
    vgradient,
)
from .computer import sparkle


def draw_tree(base, cx, bottom, height, s):
    size = base.size
    width = height * 0.55
    trunk_w = height * 0.08
    d = ImageDraw.Draw(base)
    d.rectangle((cx - trunk_w / 2, bottom - height * 0.14, cx + trunk_w / 2, bottom), fill=(86, 58, 40))
    tiers = 3
    for i in range(tiers):
        tb = bottom - height * 0.10 - i * height * 0.26
        tt = tb - height * 0.42
        tw = width * (1 - i * 0.24) / 2
        tri = [(cx, tt), (cx + tw, tb), (cx - tw, tb)]
        paint(base, hgradient(size, [(0.0, (40, 110, 70)), ((cx - tw) / size[0], (40, 110, 70)),
                                     ((cx + tw) / size[0], (18, 66, 46)), (1.0, (18, 66, 46))]),
              mask_polygon(size, tri))
        # Snow resting on each tier.
        snow = [(cx, tt), (cx + tw * 0.45, lerp(tt, tb, 0.45)), (cx + tw * 0.15, lerp(tt, tb, 0.55)),
                (cx - tw * 0.05, lerp(tt, tb, 0.47)), (cx - tw * 0.30, lerp(tt, tb, 0.58)),
                (cx - tw * 0.45, lerp(tt, tb, 0.45))]
        paint(base, (246, 250, 255), mask_polygon(size, snow))
        d.line([(cx - tw, tb), (cx + tw, tb)], fill=(236, 244, 252), width=max(1, int(1.6 * s)))


def track_polygon(center, widths):
    left, right = [], []
    for i, (x, y) in enumerate(center):
        j0, j1 = max(0, i - 1), min(len(center) - 1, i + 1)
        dx = center[j1][0] - center[j0][0]
        dy = center[j1][1] - center[j0][1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        half = widths[i] / 2
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
    return left, right


def draw_bobsleigh(out):
    w, h, s = 201, 289, 3
    W, H = w * s, h * s
    size = (W, H)
    horizon = 0.40
    base = vgradient(size, [(0.0, (56, 112, 196)), (0.25, (110, 166, 228)),
                            (horizon, (206, 228, 248)), (1.0, (206, 228, 248))]).convert("RGBA")

    # The low winter sun.
    paint(base, (255, 250, 214), radial(size, (W * 0.78, H * 0.12), W * 0.42, 200, 0))
    sun = mask_ellipse(size, (W * 0.78 - 14 * s, H * 0.12 - 14 * s, W * 0.78 + 14 * s, H * 0.12 + 14 * s))
    paint(base, (255, 252, 232), sun)

    # Far and near mountains with snowy peaks.
    far = [(0, H * 0.33), (W * 0.12, H * 0.25), (W * 0.26, H * 0.31), (W * 0.42, H * 0.19),
           (W * 0.58, H * 0.30), (W * 0.74, H * 0.22), (W * 0.90, H * 0.29), (W, H * 0.26), (W, H * 0.45), (0, H * 0.45)]
    paint(base, vgradient(size, [(0.0, (150, 176, 214)), (0.45, (176, 198, 230)), (1.0, (176, 198, 230))]),
          mask_polygon(size, far))
    near = [(0, H * 0.36), (W * 0.18, H * 0.27), (W * 0.30, H * 0.33), (W * 0.50, H * 0.24),
            (W * 0.70, H * 0.35), (W * 0.86, H * 0.30), (W, H * 0.36), (W, H * 0.47), (0, H * 0.47)]
    paint(base, vgradient(size, [(0.0, (110, 140, 188)), (0.45, (146, 172, 214)), (1.0, (146, 172, 214))]),
          mask_polygon(size, near))
    caps = [
        [(W * 0.18, H * 0.27), (W * 0.23, H * 0.30), (W * 0.20, H * 0.305), (W * 0.17, H * 0.30),
         (W * 0.14, H * 0.305), (W * 0.115, H * 0.298)],
        [(W * 0.50, H * 0.24), (W * 0.57, H * 0.285), (W * 0.535, H * 0.28), (W * 0.51, H * 0.292),
         (W * 0.48, H * 0.28), (W * 0.44, H * 0.285)],
        [(W * 0.86, H * 0.30), (W * 0.92, H * 0.32), (W * 0.885, H * 0.322), (W * 0.86, H * 0.33),
         (W * 0.83, H * 0.322), (W * 0.80, H * 0.32)],
    ]
    for cap in caps:
        paint(base, (244, 248, 255), mask_polygon(size, cap))

    # Snowfield with gentle hills.
    field = [(0, H * 0.42)]
    for i in range(41):
        t = i / 40
        field.append((W * t, H * (0.415 + 0.02 * math.sin(t * 5.2 + 0.6))))
    field += [(W, H), (0, H)]
    paint(base, vgradient(size, [(0.0, (226, 238, 252)), (0.45, (236, 244, 253)), (1.0, (250, 252, 255))]),
          mask_polygon(size, field))
    hill = [(0, H * 0.52)]
    for i in range(41):
        t = i / 40
        hill.append((W * t, H * (0.50 - 0.05 * math.sin(t * 3.1))))
    hill += [(W, H), (0, H)]
    paint(base, vgradient(size, [(0.0, (214, 230, 250)), (0.6, (244, 249, 255)), (1.0, (255, 255, 255))]),
          mask_polygon(size, hill))

    # Pine trees behind the track.
    for (tx, tb, th) in [(0.08, 0.47, 44), (0.20, 0.45, 34), (0.90, 0.48, 50), (0.78, 0.455, 30),
                         (0.67, 0.44, 22), (0.33, 0.438, 20)]:
        sh = mask_ellipse(size, (W * tx - th * 0.35 * s, H * tb - 2 * s, W * tx + th * 0.45 * s, H * tb + 3 * s))
        paint(base, (150, 176, 214), scaled_mask(sh, 0.5))
        draw_tree(base, W * tx, H * tb, th * s, s)

    # The ice channel: an S-curve coming down from the hill towards the viewer.
    center = bezier([(W * 0.60, H * 0.435), (W * -0.20, H * 0.48), (W * -0.10, H * 0.82), (W * 1.25, H * 0.93)], 90)
    widths = [lerp(10, 96, (i / 90) ** 1.3) * s for i in range(91)]
    outer_l, outer_r = track_polygon(center, [wd * 1.28 for wd in widths])
    inner_l, inner_r = track_polygon(center, widths)
    floor_l, floor_r = track_polygon(center, [wd * 0.80 for wd in widths])

    shadow = mask_polygon(size, [(x + 4 * s, y + 3 * s) for x, y in outer_l] +
                          [(x + 4 * s, y + 3 * s) for x, y in reversed(outer_r)])
    paint(base, (120, 150, 200), scaled_mask(blurred(shadow, 4 * s), 0.45))
    # Snow walls.
    paint(base, vgradient(size, [(0.0, (232, 242, 254)), (1.0, (255, 255, 255))]),
          mask_polygon(size, outer_l + list(reversed(outer_r))))
    # Banked ice walls.
    paint(base, vgradient(size, [(0.0, (150, 196, 232)), (1.0, (176, 218, 244))]),
          mask_polygon(size, inner_l + list(reversed(inner_r))))
    # The glassy floor of the track with a streak of light.
    floor = mask_polygon(size, floor_l + list(reversed(floor_r)))
    paint(base, vgradient(size, [(0.0, (196, 228, 250)), (1.0, (222, 242, 255))]), floor)
    streak_l, streak_r = track_polygon([(x + 0, y) for x, y in center], [wd * 0.16 for wd in widths])
    streak = mask_polygon(size, streak_l + list(reversed(streak_r)))
    paint(base, (255, 255, 255), scaled_mask(blurred(streak, 2 * s), 0.8))
    # Rims along both walls.
    d = ImageDraw.Draw(base)
    for edge, colour in ((outer_l, (120, 160, 214)), (outer_r, (120, 160, 214))):
        for i in range(len(edge) - 1):
            d.line([edge[i], edge[i + 1]], fill=colour, width=max(1, int(lerp(0.6, 2.4, i / 90) * s)))
    for edge in (floor_l, floor_r):
        for i in range(len(edge) - 1):
            d.line([edge[i], edge[i + 1]], fill=(130, 184, 226), width=max(1, int(lerp(0.4, 1.6, i / 90) * s)))

    # The start hut at the far end of the run, a snowman and young firs inside the bend.
    draw_hut(base, center[0][0] + 2 * s, center[0][1] + 3 * s, 22 * s, s)
    for (tx, tb, th) in [(0.56, 0.565, 16), (0.94, 0.60, 24)]:
        draw_tree(base, W * tx, H * tb, th * s, s)
    draw_snowman(base, W * 0.79, H * 0.665, 38 * s, s)

    # Red and blue flags along the track.
    for k, idx in enumerate((14, 30, 48, 70)):
        edge = outer_r if k % 2 == 0 else outer_l
        fx, fy = edge[idx]
        pole = lerp(8, 26, idx / 90) * s
        d.line([(fx, fy), (fx, fy - pole)], fill=(70, 70, 80), width=max(1, int(lerp(0.8, 2.0, idx / 90) * s)))
        colour = (220, 40, 50) if k % 2 == 0 else (40, 90, 210)
        fl = pole * 0.45
        d.polygon([(fx, fy - pole), (fx + fl, fy - pole + fl * 0.3), (fx, fy - pole + fl * 0.6)], fill=colour)

    # The bobsleigh, racing down the lower bend.
    i_sled = 64
    sx, sy = center[i_sled]
    dx = center[i_sled + 3][0] - center[i_sled - 3][0]
    dy = center[i_sled + 3][1] - center[i_sled - 3][1]
    heading = math.degrees(math.atan2(dy, dx))
    sled = draw_sled(4)
    sled = sled.rotate(-heading - 180 if dx < 0 else -heading, resample=Image.BICUBIC, expand=True)
    if dx < 0:
        sled = sled.transpose(Image.FLIP_TOP_BOTTOM)
    # Speed lines behind the sled.
    sp = Image.new("L", size, 0)
    spd = ImageDraw.Draw(sp)
    for k, off in enumerate((-9, -3, 3, 9)):
        a = center[i_sled - 14 + k]
        bpt = center[i_sled - 6]
        spd.line([(a[0], a[1] + off * s), (bpt[0], bpt[1] + off * s)], fill=255, width=int(1.6 * s))
    paint(base, (255, 255, 255), scaled_mask(sp, 0.8))
    sh = mask_ellipse(size, (sx - 30 * s, sy + 4 * s, sx + 34 * s, sy + 14 * s))
    paint(base, (90, 130, 180), scaled_mask(blurred(sh, 3 * s), 0.55))
    base.alpha_composite(sled, (int(sx - sled.width / 2), int(sy - sled.height / 2 - 6 * s)))

    # Snowflakes from a seeded generator.
    rng = random.Random(7)
    flakes = Image.new("L", size, 0)
    fd = ImageDraw.Draw(flakes)
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = rng.choice((0.8, 1.0, 1.2, 1.6, 2.0)) * s
        fd.ellipse((x - r, y - r, x + r, y + r), fill=rng.randint(170, 255))
    paint(base, (255, 255, 255), flakes)
    for _ in range(6):
        x, y = rng.uniform(0.05, 0.95) * W, rng.uniform(0.03, 0.38) * H
        sparkle(base, x, y, rng.uniform(3, 5) * s, (255, 255, 255), 0.9)

    save_sizes(base, (w, h), os.path.join(out, "pictures", "bobslei.gif"), save_gif, transparent=False, dither=True)


def draw_hut(base, cx, bottom, width, s):
    """A little wooden start hut with a snowy roof and a flag."""
    size = base.size
    d = ImageDraw.Draw(base)
    hw = width / 2
    wall_top = bottom - width * 0.55
    paint(base, (150, 176, 214), scaled_mask(mask_ellipse(size, (cx - hw * 1.3, bottom - 2 * s, cx + hw * 1.5, bottom + 3 * s)), 0.6))
    paint(base, hgradient(size, [(0.0, (170, 104, 60)), ((cx - hw) / size[0], (170, 104, 60)),
                                 ((cx + hw) / size[0], (120, 70, 40)), (1.0, (120, 70, 40))]),
          mask_rrect(size, (cx - hw, wall_top, cx + hw, bottom), s))
    for i in range(1, 4):
        yy = lerp(wall_top, bottom, i / 4)
        d.line([(cx - hw, yy), (cx + hw, yy)], fill=(104, 60, 34), width=max(1, s // 2))
    d.rectangle((cx - hw * 0.55, wall_top + width * 0.12, cx - hw * 0.05, wall_top + width * 0.32), fill=(255, 226, 140))
    d.rectangle((cx + hw * 0.15, wall_top + width * 0.18, cx + hw * 0.6, bottom), fill=(86, 50, 28))
    roof = [(cx - hw * 1.25, wall_top + s), (cx, wall_top - width * 0.42), (cx + hw * 1.25, wall_top + s)]
    paint(base, (196, 40, 48), mask_polygon(size, roof))
    snow = [(cx - hw * 1.3, wall_top + s), (cx, wall_top - width * 0.46), (cx + hw * 1.3, wall_top + s),
            (cx + hw * 0.9, wall_top - width * 0.02), (cx + hw * 0.4, wall_top - width * 0.10),
            (cx - hw * 0.2, wall_top - width * 0.04), (cx - hw * 0.8, wall_top - width * 0.06)]
    paint(base, (248, 251, 255), mask_polygon(size, snow))
    top = wall_top - width * 0.46
    d.line([(cx, top), (cx, top - width * 0.5)], fill=(70, 70, 80), width=max(1, s))
    d.polygon([(cx, top - width * 0.5), (cx + width * 0.32, top - width * 0.42), (cx, top - width * 0.32)],
              fill=(230, 50, 60))


def draw_snowman(base, cx, bottom, height, s):
    """A cheerful snowman with a red scarf, a bucket hat and a carrot nose."""
    size = base.size
    d = ImageDraw.Draw(base)
    r1, r2, r3 = height * 0.24, height * 0.18, height * 0.13
    c1 = bottom - r1
    c2 = c1 - r1 - r2 * 0.7
    c3 = c2 - r2 - r3 * 0.7
    paint(base, (150, 176, 214), scaled_mask(mask_ellipse(size, (cx - r1 * 1.2, bottom - r1 * 0.25, cx + r1 * 1.6, bottom + r1 * 0.25)), 0.6))
    # Stick arms.
    d.line([(cx - r2 * 0.8, c2), (cx - r2 * 2.1, c2 - r2 * 0.9), (cx - r2 * 2.4, c2 - r2 * 1.4)], fill=(96, 62, 36), width=max(1, s))
    d.line([(cx + r2 * 0.8, c2), (cx + r2 * 2.0, c2 - r2 * 0.5)], fill=(96, 62, 36), width=max(1, s))
    for (cy, r) in ((c1, r1), (c2, r2), (c3, r3)):
        ball = mask_ellipse(size, (cx - r, cy - r, cx + r, cy + r))
        paint(base, (182, 206, 236), ball)
        lit = mask_ellipse(size, (cx - r * 1.02, cy - r * 1.04, cx + r * 0.78, cy + r * 0.80))
        paint(base, (255, 255, 255), ImageChops.multiply(blurred(lit, r * 0.12), ball))
    # Scarf.
    d.rounded_rectangle((cx - r3 * 1.05, c3 + r3 * 0.62, cx + r3 * 1.05, c3 + r3 * 1.02), radius=s, fill=(220, 40, 50))
    d.polygon([(cx + r3 * 0.3, c3 + r3 * 0.8), (cx + r3 * 0.75, c3 + r3 * 0.8), (cx + r3 * 0.95, c3 + r3 * 2.0),
               (cx + r3 * 0.5, c3 + r3 * 2.0)], fill=(196, 30, 40))
    # Face and buttons.
    for ex in (-0.38, 0.30):
        d.ellipse((cx + r3 * ex - r3 * 0.13, c3 - r3 * 0.36, cx + r3 * ex + r3 * 0.13, c3 - r3 * 0.10), fill=(30, 34, 48))
    d.polygon([(cx, c3 - r3 * 0.05), (cx + r3 * 1.1, c3 + r3 * 0.12), (cx, c3 + r3 * 0.22)], fill=(255, 140, 30))
    for k in range(3):
        by = c2 - r2 * 0.45 + k * r2 * 0.45
        d.ellipse((cx - r2 * 0.1, by - r2 * 0.1, cx + r2 * 0.1, by + r2 * 0.1), fill=(30, 34, 48))
    # Bucket hat.
    d.polygon([(cx - r3 * 0.75, c3 - r3 * 0.75), (cx + r3 * 0.75, c3 - r3 * 0.75), (cx + r3 * 0.55, c3 - r3 * 1.6),
               (cx - r3 * 0.55, c3 - r3 * 1.6)], fill=(40, 100, 200))
    d.rectangle((cx - r3 * 0.9, c3 - r3 * 0.85, cx + r3 * 0.9, c3 - r3 * 0.68), fill=(30, 76, 160))


def draw_sled(s):
    """A red two-man bobsleigh drawn from the side, facing right."""
    L, T = 64 * s, 30 * s
    img = Image.new("RGBA", (L + 20 * s, T + 20 * s), (0, 0, 0, 0))
    size = img.size
    ox, oy = 10 * s, 10 * s
    d = ImageDraw.Draw(img)
    # Runners.
    d.line([(ox + 6 * s, oy + T - 2 * s), (ox + L - 6 * s, oy + T - 2 * s)], fill=(60, 64, 76), width=2 * s)
    d.arc((ox + L - 14 * s, oy + T - 12 * s, ox + L - 2 * s, oy + T - 2 * s), start=0, end=90,
          fill=(60, 64, 76), width=2 * s)
    for px in (ox + 14 * s, ox + L - 18 * s):
        d.line([(px, oy + T - 7 * s), (px, oy + T - 2 * s)], fill=(60, 64, 76), width=2 * s)
    # Riders' helmets.
    for hx, colour, visor in ((ox + 22 * s, (250, 200, 40), (40, 50, 70)), (ox + 36 * s, (40, 110, 220), (40, 50, 70))):
        helm = mask_ellipse(size, (hx - 7 * s, oy + 2 * s, hx + 7 * s, oy + 16 * s))
        paint(img, colour, helm)
        d.chord((hx - 1 * s, oy + 6 * s, hx + 7 * s, oy + 12 * s), start=270, end=90, fill=visor)
        d.ellipse((hx - 4 * s, oy + 4 * s, hx - 1 * s, oy + 7 * s), fill=(255, 255, 255))
    # The shell: a long nose on the right, a cut-off tail on the left.
    shell = [(ox, oy + 10 * s), (ox + L * 0.55, oy + 9 * s), (ox + L * 0.82, oy + 11 * s),
             (ox + L, oy + 17 * s), (ox + L * 0.96, oy + 23 * s), (ox + L * 0.80, oy + 25 * s),
             (ox + 3 * s, oy + 25 * s)]
    sm = mask_polygon(size, shell)
    paint(img, vgradient(size, [(0.0, (255, 120, 110)), ((oy + 12 * s) / size[1], (230, 40, 44)),
                                ((oy + 25 * s) / size[1], (140, 16, 26)), (1.0, (140, 16, 26))]), sm)
    # White racing stripe and a highlight.
    stripe = mask_polygon(size, [(ox + 2 * s, oy + 16 * s), (ox + L * 0.90, oy + 16 * s),
                                 (ox + L * 0.96, oy + 19 * s), (ox + 3 * s, oy + 19 * s)])
    paint(img, (250, 250, 255), ImageChops.multiply(stripe, sm))
    hl = mask_polygon(size, [(ox + 6 * s, oy + 11 * s), (ox + L * 0.7, oy + 11 * s), (ox + L * 0.72, oy + 12.5 * s),
                             (ox + 6 * s, oy + 12.5 * s)])
    paint(img, (255, 220, 214), scaled_mask(ImageChops.multiply(hl, sm), 0.45))
    # Cockpit rim.
    d.line([(ox + 12 * s, oy + 9.6 * s), (ox + L * 0.68, oy + 9.6 * s)], fill=(90, 10, 16), width=int(1.4 * s))
    return img
