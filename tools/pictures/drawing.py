"""Drawing helpers shared by every picture, and saving."""

import math
import os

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

def at_2x(path):
    """The file of a picture's twin at twice the size: "@2x" before the extension.

    On a screen of twice the pixel density (a desktop scale of 200%, or 150%
    shown reduced) the game shows the twin in the same place, so the picture
    stays sharp instead of being blown up.
    """
    root, ext = os.path.splitext(path)
    return root + "@2x" + ext


def save_sizes(big, size, path, save, **options):
    """Reduces the large drawing `big` to `size` and saves it with `save`, and its "@2x" twin beside it."""
    w, h = size
    save(shrink(big, (w, h)), path, **options)
    save(shrink(big, (2 * w, 2 * h)), at_2x(path), **options)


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


def save_bmp(img, path):
    ensure_dir(path)
    img.convert("RGB").save(path, format="BMP")


def save_png(img, path):
    ensure_dir(path)
    img.save(path, optimize=False, compress_level=6)
