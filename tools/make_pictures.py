#!/usr/bin/python3
"""Draws the pictures of "Зорбатик v2.0" into a build folder.

Usage: make_pictures.py OUTDIR

Every picture is drawn from scratch with Pillow: shapes are painted at a larger
scale and then reduced with a Lanczos filter, so edges come out smooth.  The
script uses no randomness except a generator with a fixed seed, and writes no
timestamps, so two runs give byte-identical files.
"""

import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

# The background of the game's windows; soft button edges are blended with it.
SKY_BLUE = (166, 202, 240)


# ---------------------------------------------------------------------------
# Small drawing helpers
# ---------------------------------------------------------------------------

def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(int(round(lerp(x, y, t))) for x, y in zip(c1, c2))


def color_at(stops, t):
    """Colour at position t (0..1) of a gradient given as [(pos, colour), ...]."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            k = 0.0 if p1 == p0 else (t - p0) / (p1 - p0)
            return mix(c0, c1, k)
    return stops[-1][1]


def _pixels(values, mode):
    return [v[0] for v in values] if mode == "L" else values


def _ramp(length, stops, mode):
    """Colours along a gradient, at most 256 samples (enough for 8-bit colour)."""
    n = min(length, 256)
    return n, _pixels([color_at(stops, (i + 0.5) / n) for i in range(n)], mode)


class Gradient:
    """A gradient over a picture of the given size, built only where it is used."""

    def __init__(self, size, line, vertical):
        self.size = size
        self.line = line
        self.vertical = vertical

    def crop(self, box):
        x0, y0, x1, y1 = box
        if self.vertical:
            part = self.line.crop((0, y0, 1, y1))
        else:
            part = self.line.crop((x0, 0, x1, 1))
        return part.resize((x1 - x0, y1 - y0), Image.NEAREST)

    def full(self):
        return self.crop((0, 0) + tuple(self.size))

    def convert(self, mode):
        return self.full().convert(mode)


def vgradient(size, stops, mode="RGB"):
    """A vertical gradient filling a picture of the given size."""
    w, h = size
    n, pixels = _ramp(h, stops, mode)
    column = Image.new(mode, (1, n))
    column.putdata(pixels)
    return Gradient(size, column.resize((1, h), Image.BILINEAR), True)


def hgradient(size, stops, mode="RGB"):
    """A horizontal gradient filling a picture of the given size."""
    w, h = size
    n, pixels = _ramp(w, stops, mode)
    row = Image.new(mode, (n, 1))
    row.putdata(pixels)
    return Gradient(size, row.resize((w, 1), Image.BILINEAR), False)


def radial(size, center, radius, inner, outer):
    """A round glow: an 'L' image, `inner` at the centre fading to `outer` at radius."""
    w, h = size
    small = 64
    img = Image.new("L", (small, small))
    px = []
    for y in range(small):
        for x in range(small):
            d = math.hypot((x + 0.5) / small * 2 - 1, (y + 0.5) / small * 2 - 1)
            t = min(1.0, d)
            t = t * t * (3 - 2 * t)
            px.append(int(round(lerp(inner, outer, t))))
    img.putdata(px)
    d = int(radius * 2)
    glow = img.resize((d, d), Image.BICUBIC)
    out = Image.new("L", (w, h), outer)
    out.paste(glow, (int(center[0] - radius), int(center[1] - radius)))
    return out


def mask_rrect(size, box, radius):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).rounded_rectangle(box, radius=radius, fill=255)
    return m


def mask_ellipse(size, box):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).ellipse(box, fill=255)
    return m


def mask_polygon(size, points):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).polygon(points, fill=255)
    return m


def scaled_mask(mask, factor):
    """Multiplies a mask's values by factor (0..1)."""
    return mask.point(lambda v: int(round(v * factor)))


def paint(base, fill, mask):
    """Paints `fill` (a colour or an RGB image) onto the RGBA `base` through `mask`.

    Only the part of the picture the mask covers is touched, which keeps the
    script quick.
    """
    box = mask.getbbox()
    if box is None:
        return
    alpha = mask.crop(box)
    if isinstance(fill, tuple):
        layer = Image.new("RGBA", alpha.size, fill + (255,))
    else:
        layer = fill.crop(box).convert("RGBA")
    layer.putalpha(alpha)
    base.alpha_composite(layer, dest=box[:2])


def font(path, size):
    return ImageFont.truetype(path, int(size))


def text_mask(size, xy, text, fnt, anchor="mm", stroke=0):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).text(xy, text, font=fnt, fill=255, anchor=anchor,
                           stroke_width=stroke, stroke_fill=255)
    return m


def blurred(mask, radius):
    """A Gaussian blur that only works on the covered part of the mask."""
    box = mask.getbbox()
    if box is None:
        return mask
    pad = int(radius * 3) + 2
    box = (max(0, box[0] - pad), max(0, box[1] - pad),
           min(mask.width, box[2] + pad), min(mask.height, box[3] + pad))
    out = Image.new("L", mask.size, 0)
    out.paste(mask.crop(box).filter(ImageFilter.GaussianBlur(radius)), box[:2])
    return out


def shadow_from(mask, offset, blur, strength):
    sh = ImageChops.offset(mask, offset[0], offset[1])
    if blur:
        sh = blurred(sh, blur)
    return scaled_mask(sh, strength)


def shrink(img, size):
    return img.resize(size, Image.LANCZOS)


def bezier(points, steps):
    """Points along a cubic Bezier curve."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = points
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        out.append((u ** 3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t ** 3 * x3,
                    u ** 3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t ** 3 * y3))
    return out


# ---------------------------------------------------------------------------
# Saving
# ---------------------------------------------------------------------------

def ensure_dir(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)


def save_gif(rgba, path, transparent=True, dither=False):
    """Saves an RGBA picture as a GIF, optionally with one transparent colour.

    Half-covered edge pixels are blended with the windows' sky-blue background;
    what is mostly uncovered becomes fully transparent.  Smooth button faces
    keep their gradients best with a median-cut palette; a busy scene with
    small bright details is better served by an octree palette and error
    diffusion (`dither`).
    """
    ensure_dir(path)
    backdrop = Image.new("RGBA", rgba.size, SKY_BLUE + (255,))
    backdrop.alpha_composite(rgba)
    rgb = backdrop.convert("RGB")
    colours = 255 if transparent else 256
    method = Image.Quantize.FASTOCTREE if dither else Image.Quantize.MEDIANCUT
    palette_img = rgb.quantize(colors=colours, method=method,
                               dither=Image.Dither.NONE)
    if dither:
        pal = palette_img
        indexed = rgb.quantize(palette=pal, dither=Image.Dither.FLOYDSTEINBERG)
    else:
        indexed = palette_img
    if not transparent:
        indexed.save(path, optimize=False)
        return
    palette = indexed.getpalette()[:768]
    palette += [0] * (768 - len(palette))
    palette[255 * 3:255 * 3 + 3] = list(SKY_BLUE)
    indexed.putpalette(palette)
    alpha = rgba.getchannel("A")
    hole = alpha.point(lambda v: 255 if v < 110 else 0)
    indexed.paste(255, (0, 0), hole)
    indexed.info.pop("transparency", None)
    indexed.save(path, transparency=255, optimize=False)


def save_jpeg(rgb, path):
    ensure_dir(path)
    rgb.convert("RGB").save(path, quality=90, optimize=False, progressive=False,
                            subsampling="4:4:4")


def save_png(img, path):
    ensure_dir(path)
    img.save(path, optimize=False, compress_level=6)


# ---------------------------------------------------------------------------
# Buttons
# ---------------------------------------------------------------------------

NORMAL_STYLE = {
    "rim": [(0.0, (74, 108, 160)), (1.0, (22, 42, 84))],
    "face": [(0.0, (238, 244, 252)), (0.48, (200, 218, 240)),
             (0.52, (176, 200, 230)), (1.0, (208, 225, 246))],
    "gloss": 150,
    "glow": None,
}

HOVER_STYLE = {
    "rim": [(0.0, (255, 220, 110)), (0.5, (230, 168, 40)), (1.0, (168, 104, 12))],
    "face": [(0.0, (255, 253, 242)), (0.48, (236, 243, 252)),
             (0.52, (218, 232, 249)), (1.0, (240, 247, 255))],
    "gloss": 175,
    "glow": (255, 196, 60),
}


def button_face(w, h, style, radius, rim_width):
    """A rounded glossy button face of w x h pixels, without any caption."""
    s = 4
    W, H = w * s, h * s
    base = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    outer = (0, 0, W - 1, H - 1)
    r = radius * s
    outer_mask = mask_rrect((W, H), outer, r)
    paint(base, vgradient((W, H), style["rim"]), outer_mask)

    b = rim_width * s
    inner = (b, b, W - 1 - b, H - 1 - b)
    ri = max(1, r - b)
    inner_mask = mask_rrect((W, H), inner, ri)
    paint(base, vgradient((W, H), style["face"]), inner_mask)

    # A warm glow along the inner edge of the hovered button.
    if style["glow"]:
        ring = Image.new("L", (W, H), 0)
        ImageDraw.Draw(ring).rounded_rectangle(inner, radius=ri, outline=255,
                                               width=int(3.5 * s))
        ring = blurred(ring, 3 * s)
        ring = ImageChops.multiply(ring, inner_mask)
        paint(base, style["glow"], scaled_mask(ring, 0.85))

    # Gloss: a soft white sheen over the upper half of the face.
    gw = W - 2 * b - 4 * s
    gh = int((H - 2 * b) * 0.46)
    gloss_box = (b + 2 * s, b + int(1.5 * s), b + 2 * s + gw, b + int(1.5 * s) + gh)
    gloss_mask = mask_rrect((W, H), gloss_box, max(1, ri - 2 * s))
    fade = vgradient((W, H), [(0.0, (style["gloss"],)),
                              (gloss_box[3] / H, (style["gloss"] // 5,)),
                              (1.0, (0,))], mode="L").full()
    paint(base, (255, 255, 255), ImageChops.multiply(gloss_mask, fade))

    # Bevel: a light line just inside the top of the rim, a shade along the bottom.
    light = Image.new("L", (W, H), 0)
    ImageDraw.Draw(light).rounded_rectangle(inner, radius=ri, outline=255, width=s)
    top_half = vgradient((W, H), [(0.0, (230,)), (0.45, (60,)), (0.55, (0,)), (1.0, (0,))], mode="L").full()
    paint(base, (255, 255, 255), ImageChops.multiply(light, top_half))
    bottom_half = vgradient((W, H), [(0.0, (0,)), (0.6, (0,)), (1.0, (90,))], mode="L").full()
    paint(base, (20, 40, 80), ImageChops.multiply(light, bottom_half))

    return shrink(base, (w, h))


def draw_buttons(out):
    folder = os.path.join(out, "Pictures", "Buttons")
    sets = [
        ("mainbutton9.gif", "mainbutton10.gif", 169, 65, 14, 2),
        ("buttonfon.gif", "buttonfon1.gif", 177, 81, 16, 2),
        ("okbutton.gif", "okbutton1.gif", 57, 41, 10, 2),
        ("knopozka.gif", "knopozka1.gif", 169, 41, 11, 2),
    ]
    for normal, hover, w, h, radius, rim in sets:
        save_gif(button_face(w, h, NORMAL_STYLE, radius, rim), os.path.join(folder, normal))
        save_gif(button_face(w, h, HOVER_STYLE, radius, rim + 1), os.path.join(folder, hover))


# ---------------------------------------------------------------------------
# The retro computer, shared by the splash picture and the about picture
# ---------------------------------------------------------------------------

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


# ---------------------------------------------------------------------------
# The splash picture shown while the game loads
# ---------------------------------------------------------------------------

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

    save_jpeg(shrink(base, (w, h)), os.path.join(out, "my!.jpg"))


# ---------------------------------------------------------------------------
# The entertainment screen's bobsleigh picture
# ---------------------------------------------------------------------------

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

    save_gif(shrink(base, (w, h)), os.path.join(out, "pictures", "bobslei.gif"), transparent=False, dither=True)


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


# ---------------------------------------------------------------------------
# The "about" emblem
# ---------------------------------------------------------------------------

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

    save_png(shrink(base, (w, h)).convert("RGB"), os.path.join(out, "embedded", "about.png"))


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
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
