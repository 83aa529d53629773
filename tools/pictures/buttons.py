"""The picture buttons, each with its picture under the pointer."""

import os

from PIL import Image, ImageChops, ImageDraw

from .drawing import blurred, mask_rrect, paint, save_gif, save_sizes, scaled_mask, vgradient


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
    """A rounded glossy button face for w x h pixels, without any caption, drawn four times as large."""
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

    return base


def draw_buttons(out):
    folder = os.path.join(out, "Pictures", "Buttons")
    sets = [
        ("mainbutton9.gif", "mainbutton10.gif", 169, 65, 14, 2),
        ("buttonfon.gif", "buttonfon1.gif", 177, 81, 16, 2),
        ("okbutton.gif", "okbutton1.gif", 57, 41, 10, 2),
        ("knopozka.gif", "knopozka1.gif", 169, 41, 11, 2),
    ]
    for normal, hover, w, h, radius, rim in sets:
        save_sizes(button_face(w, h, NORMAL_STYLE, radius, rim), (w, h), os.path.join(folder, normal), save_gif)
        save_sizes(button_face(w, h, HOVER_STYLE, radius, rim + 1), (w, h), os.path.join(folder, hover), save_gif)
