"""The retro computer, the coins and the sparkles of the splash and about pictures."""

import math

from PIL import Image, ImageChops, ImageDraw

from .drawing import (
    FONT_BOLD,
    blurred,
    font,
    hgradient,
    lerp,
    mask_ellipse,
    mask_polygon,
    mask_rrect,
    paint,
    radial,
    scaled_mask,
    vgradient,
)


CASE_LIGHT = (238, 228, 204)
CASE_MID = (214, 201, 172)
CASE_DARK = (160, 146, 116)
PHOSPHOR = (110, 255, 150)


def draw_computer(base, x, y, w, scale, screen_painter):
    """A beige monitor on a stand with a keyboard, top-left corner at (x, y), width w.

    Returns the rectangle of the screen glass so callers can decorate it.
    """
    s = scale
    h = int(w * 0.78)
    size = base.size
    d = ImageDraw.Draw(base)

    # Soft shadow under the whole set.
    sh = Image.new("L", size, 0)
    ImageDraw.Draw(sh).ellipse((x - 0.05 * w, y + h + 0.28 * w, x + 1.05 * w, y + h + 0.42 * w), fill=150)
    paint(base, (0, 0, 0), blurred(sh, 6 * s))

    # Stand.
    stand_top = y + h - 2 * s
    neck = [(x + 0.40 * w, stand_top), (x + 0.60 * w, stand_top),
            (x + 0.66 * w, stand_top + 0.12 * w), (x + 0.34 * w, stand_top + 0.12 * w)]
    paint(base, vgradient(size, [(0.0, CASE_MID), (1.0, CASE_DARK)]), mask_polygon(size, neck))

    # Keyboard.
    kx0, ky0 = x - 0.02 * w, stand_top + 0.13 * w
    kx1, ky1 = x + 1.02 * w, ky0 + 0.17 * w
    kb = [(kx0 + 0.06 * w, ky0), (kx1 - 0.06 * w, ky0), (kx1, ky1), (kx0, ky1)]
    paint(base, (120, 108, 84), mask_polygon(size, [(px, py + 2 * s) for px, py in kb]))
    paint(base, vgradient(size, [(0.0, CASE_LIGHT), (1.0, CASE_MID)]), mask_polygon(size, kb))
    rows = 4
    for row in range(rows):
        t0 = (row + 0.18) / rows
        t1 = (row + 0.82) / rows
        ya, yb = lerp(ky0, ky1, t0), lerp(ky0, ky1, t1)
        left_a, right_a = lerp(kb[0][0], kb[3][0], t0), lerp(kb[1][0], kb[2][0], t0)
        left_b, right_b = lerp(kb[0][0], kb[3][0], t1), lerp(kb[1][0], kb[2][0], t1)
        keys = 12 if row < 3 else 1
        for k in range(keys):
            if row == 3:
                fa, fb = 0.28, 0.72
            else:
                fa, fb = (k + 0.14) / keys, (k + 0.86) / keys
            key = [(lerp(left_a, right_a, fa), ya), (lerp(left_a, right_a, fb), ya),
                   (lerp(left_b, right_b, fb), yb), (lerp(left_b, right_b, fa), yb)]
            d.polygon(key, fill=(250, 245, 232))
            d.line([key[3], key[2]], fill=(170, 156, 126), width=max(1, s))

    # Monitor body with a bevelled front.
    body = (x, y, x + w, y + h)
    paint(base, (90, 80, 60), scaled_mask(mask_rrect(size, (x + 3 * s, y + 4 * s, x + w + 3 * s, y + h + 4 * s), 0.09 * w), 0.35))
    paint(base, vgradient(size, [(y / size[1], CASE_LIGHT), ((y + h) / size[1], CASE_DARK)]),
          mask_rrect(size, body, 0.09 * w))
    inset = 0.035 * w
    front = (x + inset, y + inset, x + w - inset, y + h - inset)
    paint(base, vgradient(size, [(y / size[1], (248, 241, 222)), ((y + h) / size[1], CASE_MID)]),
          mask_rrect(size, front, 0.07 * w))

    # Screen: dark glass with a phosphor glow.
    gx0, gy0 = x + 0.11 * w, y + 0.10 * w
    gx1, gy1 = x + w - 0.11 * w, y + h - 0.17 * w
    paint(base, (70, 64, 50), mask_rrect(size, (gx0 - 0.03 * w, gy0 - 0.03 * w, gx1 + 0.03 * w, gy1 + 0.03 * w), 0.06 * w))
    glass_mask = mask_rrect(size, (gx0, gy0, gx1, gy1), 0.05 * w)
    paint(base, (8, 30, 22), glass_mask)
    glow = radial(size, ((gx0 + gx1) / 2, (gy0 + gy1) / 2), (gx1 - gx0) * 0.7, 90, 0)
    paint(base, (40, 140, 90), ImageChops.multiply(glow, glass_mask))

    screen_painter(base, (gx0, gy0, gx1, gy1), glass_mask)

    # Scan lines and a reflection on the glass.
    lines = Image.new("L", size, 0)
    ld = ImageDraw.Draw(lines)
    yy = gy0
    while yy < gy1:
        ld.line([(gx0, yy), (gx1, yy)], fill=40, width=max(1, s))
        yy += 3 * s
    paint(base, (0, 0, 0), ImageChops.multiply(lines, glass_mask))
    shine = mask_polygon(size, [(gx0, gy0), (lerp(gx0, gx1, 0.55), gy0),
                                (lerp(gx0, gx1, 0.30), gy1), (gx0, gy1)])
    paint(base, (255, 255, 255), scaled_mask(ImageChops.multiply(shine, glass_mask), 0.10))

    # Power light and vents on the front.
    led_y = y + h - 0.085 * w
    d.ellipse((x + w - 0.17 * w, led_y - 0.018 * w, x + w - 0.134 * w, led_y + 0.018 * w), fill=(60, 230, 90))
    for i in range(5):
        vx = x + 0.14 * w + i * 0.045 * w
        d.line([(vx, led_y - 0.02 * w), (vx, led_y + 0.02 * w)], fill=CASE_DARK, width=max(1, int(1.5 * s)))
    return (gx0, gy0, gx1, gy1)


def graph_painter(s):
    """Paints a rising chart with a grid on the monitor's screen."""
    def painter(base, rect, glass_mask):
        gx0, gy0, gx1, gy1 = rect
        size = base.size
        layer = Image.new("L", size, 0)
        d = ImageDraw.Draw(layer)
        cols, rows = 8, 5
        for i in range(1, cols):
            xx = lerp(gx0, gx1, i / cols)
            d.line([(xx, gy0), (xx, gy1)], fill=70, width=s)
        for j in range(1, rows):
            yy = lerp(gy0, gy1, j / rows)
            d.line([(gx0, yy), (gx1, yy)], fill=70, width=s)
        paint(base, (60, 200, 120), ImageChops.multiply(layer, glass_mask))

        # Bars growing to the right.
        bars = [0.22, 0.30, 0.27, 0.42, 0.50, 0.47, 0.66, 0.80]
        bar_layer = Image.new("L", size, 0)
        bd = ImageDraw.Draw(bar_layer)
        for i, v in enumerate(bars):
            bx0 = lerp(gx0, gx1, (i + 0.22) / len(bars))
            bx1 = lerp(gx0, gx1, (i + 0.78) / len(bars))
            bd.rectangle((bx0, lerp(gy1, gy0, v * 0.85), bx1, gy1), fill=95)
        paint(base, (60, 220, 130), ImageChops.multiply(bar_layer, glass_mask))

        # The rising line with a glow and an arrow head.
        pts = [(lerp(gx0, gx1, (i + 0.5) / len(bars)), lerp(gy1, gy0, v * 0.85 + 0.06))
               for i, v in enumerate(bars)]
        tip = (lerp(gx0, gx1, 0.985), lerp(gy1, gy0, 0.97))
        pts.append(tip)
        glow = Image.new("L", size, 0)
        ImageDraw.Draw(glow).line(pts, fill=255, width=7 * s, joint="curve")
        paint(base, PHOSPHOR, scaled_mask(blurred(glow, 4 * s), 0.7))
        line = Image.new("L", size, 0)
        ld = ImageDraw.Draw(line)
        ld.line(pts, fill=255, width=int(2.6 * s), joint="curve")
        ang = math.atan2(tip[1] - pts[-2][1], tip[0] - pts[-2][0])
        al = 9 * s
        ld.polygon([(tip[0] + math.cos(ang) * al * 0.6, tip[1] + math.sin(ang) * al * 0.6),
                    (tip[0] + math.cos(ang + 2.5) * al, tip[1] + math.sin(ang + 2.5) * al),
                    (tip[0] + math.cos(ang - 2.5) * al, tip[1] + math.sin(ang - 2.5) * al)], fill=255)
        paint(base, (220, 255, 225), ImageChops.multiply(line, glass_mask))
    return painter


def face_painter(s):
    """Paints the mascot's friendly face on the monitor's screen."""
    def painter(base, rect, glass_mask):
        gx0, gy0, gx1, gy1 = rect
        size = base.size
        w, h = gx1 - gx0, gy1 - gy0
        cx = (gx0 + gx1) / 2
        layer = Image.new("L", size, 0)
        d = ImageDraw.Draw(layer)
        ey = gy0 + h * 0.40
        for side in (-1, 1):
            ex = cx + side * w * 0.21
            d.rounded_rectangle((ex - w * 0.075, ey - h * 0.19, ex + w * 0.075, ey + h * 0.13),
                                radius=w * 0.07, fill=255)
        d.arc((cx - w * 0.26, gy0 + h * 0.30, cx + w * 0.26, gy0 + h * 0.80), start=25, end=155,
              fill=255, width=int(w * 0.055))
        glow = blurred(layer, 5 * s)
        paint(base, PHOSPHOR, scaled_mask(ImageChops.multiply(glow, glass_mask), 0.8))
        paint(base, (200, 255, 215), ImageChops.multiply(layer, glass_mask))
        # Shine spots in the eyes.
        dd = ImageDraw.Draw(base)
        for side in (-1, 1):
            ex = cx + side * w * 0.21
            dd.ellipse((ex - w * 0.045, ey - h * 0.15, ex - w * 0.005, ey - h * 0.08), fill=(10, 60, 35))
        # Rosy cheeks.
        cheeks = Image.new("L", size, 0)
        cd = ImageDraw.Draw(cheeks)
        for side in (-1, 1):
            chx = cx + side * w * 0.34
            cd.ellipse((chx - w * 0.07, gy0 + h * 0.56, chx + w * 0.07, gy0 + h * 0.68), fill=150)
        paint(base, (255, 130, 150), ImageChops.multiply(blurred(cheeks, 3 * s), glass_mask))
    return painter


def draw_coin(base, cx, cy, r, s, tilt=0.35, sign=True):
    """A gold coin seen slightly from above: an edge and a face with a dollar sign."""
    size = base.size
    ry = r * tilt if tilt < 1 else r
    edge = 0.22 * r
    d = ImageDraw.Draw(base)
    paint(base, vgradient(size, [(0.0, (150, 96, 10)), (1.0, (110, 66, 6))]),
          mask_ellipse(size, (cx - r, cy - ry + edge, cx + r, cy + ry + edge)))
    paint(base, (150, 96, 10), mask_polygon(size, [(cx - r, cy), (cx + r, cy), (cx + r, cy + edge), (cx - r, cy + edge)]))
    face = mask_ellipse(size, (cx - r, cy - ry, cx + r, cy + ry))
    paint(base, hgradient(size, [(0.0, (255, 236, 140)), ((cx - r) / size[0], (255, 236, 140)),
                                 ((cx + r) / size[0], (222, 160, 30)), (1.0, (222, 160, 30))]), face)
    d.ellipse((cx - r * 0.78, cy - ry * 0.78, cx + r * 0.78, cy + ry * 0.78),
              outline=(190, 130, 20), width=max(1, int(r * 0.07)))
    if sign and tilt >= 1:
        f = font(FONT_BOLD, r * 1.15)
        d.text((cx, cy + r * 0.04), "$", font=f, fill=(176, 112, 10), anchor="mm")


def coin_stack(base, cx, bottom, r, count, s):
    step = r * 0.30
    for i in range(count):
        cy = bottom - i * step
        draw_coin(base, cx + (3 * s if i % 3 == 1 else (-2 * s if i % 3 == 2 else 0)), cy, r, s)


def sparkle(base, cx, cy, r, color=(255, 255, 255), strength=1.0):
    size = base.size
    m = Image.new("L", size, 0)
    d = ImageDraw.Draw(m)
    k = r * 0.18
    d.polygon([(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k),
               (cx, cy + r), (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)], fill=255)
    glow = blurred(m, r * 0.35)
    paint(base, color, scaled_mask(ImageChops.lighter(m, glow), strength))
