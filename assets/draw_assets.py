#!/usr/bin/env python3
"""Draws the program's artwork as PNG / ICO files (standard library only).

    assets/draw_assets.py            rewrites every file below, next to this script
    assets/draw_assets.py NAME...    rewrites only the named files (while drawing)

The drawing primitives live in artlib.py beside this script. All PNGs are
straight (non-premultiplied) RGBA with a fully transparent background where
nothing is drawn. Sizes are width x height in pixels.

caption-sprite.png   729 x 20  caption buttons of a frameless window: white glyphs
                               for the blue skin, one cell per state (normal,
                               hover, pressed); the buttons show rows 2..20 of a
                               cell. Cells (left x of normal / hover / pressed):
                               close 39 wide 0/40/80; 28 wide: maximize
                               120/149/178, restore 207/236/265, minimize
                               294/323/352, settings (gear) 381/410/439, pin
                               (top-most) 468/497/526, help 555/584/613, menu
                               642/671/700. Normal: the glyph alone (alpha 230);
                               hover and pressed: a flat white plate (alpha 50 /
                               90), red for close.
skin-background.png  681 x 550 window background (blues and teals) for the demo
                               and the program's windows.
shine-button.png     55 x 28   shine-button faces, 13 x 28 frames at x = 0 normal,
                               14 hover / focused, 28 pressed; drawn nine-grid
                               with margins left 5, top 5, right 3, bottom 15.
msgbox-icons.png     200 x 40  message-box icons, 40 x 40 each: x = 0 error,
                               40 warning, 80 question, 120 information,
                               160 success.
msgbox-body.png      2 x 160   message-box body strip: white, alpha 58..234 over
                               rows 0..95, 234..240 over rows 96..128 and
                               165..250 over rows 129..159.
menu-check.png       20 x 20   the check mark of a checked menu row.
checkbox-strip.png   51 x 17   list-view check boxes, 17 x 17 cells: x = 0
                               unchecked, 17 unchecked under the mouse,
                               34 checked.
question-icon.png    16 x 16   help icon (white "?" on a blue disc with a white
                               ring) shown beside input boxes.
gradient-panel.png   50 x 400  pale green to pale yellow panel shown over the
                               results box, corners rounded by 4 px; alpha 96,
                               so that titles under it stay readable.
program-icon.ico     16 x 16, 32 x 32 and 48 x 48 (32-bit DIB entries): the
                               program's icon, three white text lines and a
                               yellow spark on a rounded blue tile.
menu-paste.png       18 x 18   root-word menu: paste root words (clipboard).
menu-optimise.png    18 x 18   root-word menu: optimise the list (magic wand).
menu-weight.png      18 x 18   root-word menu: change the weight (balance).
menu-add.png         18 x 18   root-word menu: add a root word (plus in a circle).
menu-copy-all.png    18 x 18   root-word menu: copy all root words (two pages).
menu-equal-weights.png 18 x 18 root-word menu: set all weights equal (equal bars).
menu-delete.png      18 x 18   root-word menu: delete the selected rows (bin).
menu-clear.png       18 x 18   root-word menu: clear the list (eraser).
menu-pin.png         22 x 22   caption menu: keep the window on top (pin).
menu-unpin.png       22 x 22   caption menu: stop keeping it on top (pin, struck).
menu-chat.png        22 x 22   caption menu: contact by the first messenger
                               (speech bubble).
menu-shop.png        22 x 22   caption menu: contact by the shop's messenger
                               (shopping bag).
menu-home.png        22 x 22   caption menu: open the web site (house).
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # keep assets/ free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import (Canvas, arc, circle, ico_bytes, lerp, pixels, png_bytes, polygon,  # noqa: E402
                    polyline, rect, segment, star, union, vgradient)

HERE = os.path.dirname(os.path.abspath(__file__))

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
SLATE = (60, 70, 90)        # line colour of the menu pictures
ACCENT = (0, 120, 215)      # the one accent colour
DANGER = (214, 43, 52)      # accent of destructive commands
WIN_RED = (232, 17, 35)     # close button under the mouse


def px(x0, y0, x1, y1, radius=0.0):
    """Rectangle covering whole pixels x0..x1, y0..y1 (inclusive)."""
    return rect(x0, y0, x1 + 1, y1 + 1, radius)


# ---------------------------------------------------------------- caption sprite

# kind -> (width, [normal x, hover x, pressed x])
CELLS = {
    "close": (39, [0, 40, 80]),
    "maximize": (28, [120, 149, 178]),
    "restore": (28, [207, 236, 265]),
    "minimize": (28, [294, 323, 352]),
    "settings": (28, [381, 410, 439]),
    "pin": (28, [468, 497, 526]),
    "help": (28, [555, 584, 613]),
    "menu": (28, [642, 671, 700]),
}

# The buttons show rows 2..20 of the strip; the glyphs sit in a 10 x 10 box,
# rows 6..15, which centres them on the cell's plate (rows 2..19).
GLYPH_TOP = 6


# A 1-px question mark drawn pixel by pixel: "#" whole, "+" half covered.
HELP_GLYPH = [
    ".####.",
    "#....#",
    ".....#",
    "....+#",
    "...##+",
    "..#+..",
    "..#...",
    "..#...",
    "......",
    "..#...",
]


def caption_glyph(kind, x):
    """The glyph of a caption button whose cell starts at x, as a shape."""
    t = GLYPH_TOP
    if kind == "close":
        # two 1-px diagonals through pixel centres of a 10 x 10 box
        a, b = x + 15.5, x + 24.5
        return segment(a, t + 0.5, b, t + 9.5, 1.15) | segment(a, t + 9.5, b, t + 0.5, 1.15)
    if kind == "maximize":
        return px(x + 9, t, x + 18, t + 9).border(1)
    if kind == "restore":
        front = px(x + 9, t + 2, x + 16, t + 9)
        back = px(x + 11, t, x + 18, t + 7)
        return front.border(1) | (back.border(1) - front)
    if kind == "minimize":
        return px(x + 9, t + 5, x + 18, t + 5)
    if kind == "settings":
        # a solid six-toothed wheel; the side teeth lie on whole pixels
        cx, cy = x + 14, t + 5
        teeth = []
        for i in range(6):
            a = math.radians(i * 60)
            ca, sa = math.cos(a), math.sin(a)
            pts = [(cx + along * ca - across * sa, cy + along * sa + across * ca)
                   for along, across in ((3.4, -1.35), (5.0, -1.0), (5.0, 1.0), (3.4, 1.35))]
            teeth.append(polygon(pts))
        return union(circle(cx, cy, 3.9), *teeth) - circle(cx, cy, 1.75)
    if kind == "pin":
        cx = x + 13
        head = px(cx - 2, t, cx + 2, t + 5).border(1)
        collar = px(cx - 4, t + 6, cx + 4, t + 6)
        needle = px(cx, t + 7, cx, t + 9)
        return head | collar | needle
    if kind == "help":
        return pixels(x + 11, t, HELP_GLYPH)
    if kind == "menu":
        return union(*[px(x + 9, t + r, x + 18, t + r) for r in (1, 5, 9)])
    raise ValueError(kind)


def caption_sprite():
    c = Canvas(729, 20)
    for kind, (width, xs) in CELLS.items():
        if kind == "close":
            plates = [None, (WIN_RED, 1.0), ((170, 14, 28), 1.0)]
        else:
            plates = [None, (WHITE, 50 / 255), (WHITE, 90 / 255)]
        for state, x in enumerate(xs):
            plate = plates[state]
            if plate:
                c.fill(rect(x, 2, x + width, 20), plate[0], plate[1])
            c.fill(caption_glyph(kind, x), WHITE, 230 / 255 if state == 0 else 1.0)
    return c


# ---------------------------------------------------------------- skin

def skin_background():
    w, h = 681, 550
    c = Canvas(w, h)
    top, bottom = (42, 110, 190), (20, 160, 170)
    lights = [(120, 90, 160, 0.35), (520, 140, 220, 0.25), (330, 470, 260, 0.2)]
    for y in range(h):
        for x in range(w):
            t = (0.7 * y / h + 0.3 * x / w)
            rgb = [top[i] + (bottom[i] - top[i]) * t for i in range(3)]
            for lx, ly, radius, strength in lights:
                glow = max(0.0, 1 - math.hypot(x - lx, y - ly) / radius) ** 2 * strength
                rgb = [v + (255 - v) * glow for v in rgb]
            p = c.px[y * w + x]
            p[0], p[1], p[2], p[3] = rgb[0] / 255, rgb[1] / 255, rgb[2] / 255, 1.0
    return c


# ---------------------------------------------------------------- shine button

def shine_button():
    c = Canvas(55, 28)
    looks = [
        # face at the top, in the middle (rows 5..12, stretched) and at the bottom; outline; lit rim
        ((255, 255, 255), (247, 249, 251), (225, 231, 238), (112, 128, 150), True),    # normal
        ((255, 255, 255), (241, 248, 255), (211, 229, 250), (0, 110, 200), True),      # hover, focused
        ((205, 217, 231), (219, 229, 240), (236, 241, 247), (60, 90, 130), False),     # pressed
    ]
    # The face colour changes only in the fixed top and bottom margins, so the
    # stretched middle stays even whatever the button's height.
    for ox, (top, mid, bottom, outline, lit) in zip((0, 14, 28), looks):
        def face(x, y, top=top, mid=mid, bottom=bottom):
            if y < 5:
                return lerp(top, mid, y / 5)
            if y < 13:
                return mid
            return lerp(mid, bottom, (y - 13) / 13)

        body = rect(ox, 0, ox + 13, 27, 3)
        c.fill(rect(ox, 1, ox + 13, 28, 3), BLACK, 0.16)            # soft bottom shadow
        c.fill(body, face)
        if lit:
            c.fill(rect(ox + 1, 1, ox + 12, 26, 2).border(1), WHITE,
                   lambda x, y: 0.85 if y < 2 else 0.45)          # inner light rim
        else:
            c.fill(px(ox + 2, 1, ox + 10, 1), BLACK, 0.07)         # pressed: inner top shade
        c.fill(body.border(1), outline)
    return c


# ---------------------------------------------------------------- message box

def msgbox_icons():
    c = Canvas(200, 40)
    discs = [
        ((236, 64, 64), (200, 28, 36)),    # error
        ((255, 170, 40), (232, 128, 0)),   # warning
        ((40, 146, 230), (0, 103, 192)),   # question
        ((40, 146, 230), (0, 103, 192)),   # information
        ((44, 170, 90), (16, 128, 62)),    # success
    ]
    for i, (light, dark) in enumerate(discs):
        ox = 40 * i
        cx, cy = ox + 20, 20
        c.fill(circle(cx, cy + 0.6, 17.5), BLACK, 0.12)             # soft ground shadow
        c.fill(circle(cx, cy, 17.5), vgradient(3, light, 37, dark))
        c.fill(circle(cx, cy, 17.5).border(1), dark, 0.6)
        w = 3.6
        if i == 0:
            glyph = (segment(cx - 6.5, cy - 6.5, cx + 6.5, cy + 6.5, w)
                     | segment(cx - 6.5, cy + 6.5, cx + 6.5, cy - 6.5, w))
        elif i == 1:
            glyph = polygon([(cx - 2.0, cy - 11), (cx + 2.0, cy - 11), (cx + 1.3, cy + 3.5),
                             (cx - 1.3, cy + 3.5)]).grow(0.3) | circle(cx, cy + 8.5, 2.3)
        elif i == 2:
            r = 5.2
            hook = arc(cx, cy - 5, r, 180, 40, w)
            ex, ey = cx + r * math.cos(math.radians(40)), cy - 5 + r * math.sin(math.radians(40))
            glyph = hook | segment(ex, ey, cx, cy + 2.5, w) | segment(cx, cy + 2.5, cx, cy + 3.5, w) \
                | circle(cx, cy + 9.2, 2.3)
        elif i == 3:
            glyph = circle(cx, cy - 8.5, 2.4) | rect(cx - 1.8, cy - 3.5, cx + 1.8, cy + 10, 0.6)
        else:
            glyph = polyline([(cx - 8, cy + 0.5), (cx - 2.5, cy + 6), (cx + 8, cy - 5.5)], w + 0.3)
        c.fill(glyph, WHITE)
    return c


def msgbox_body():
    c = Canvas(2, 160)
    for y in range(160):
        if y <= 95:
            a = 58 + (234 - 58) * y / 95
        elif y <= 128:
            a = 234 + (240 - 234) * (y - 96) / 32
        else:
            a = 165 + (250 - 165) * (y - 129) / 30
        for x in range(2):
            c.set(x, y, WHITE, round(a) / 255)
    return c


# ---------------------------------------------------------------- small controls

def tick(x0, y0, scale=1.0):
    """The three points of a tick 10 x 7 units large (times scale), top-left at (x0, y0)."""
    return [(x0, y0 + 3.6 * scale), (x0 + 3.4 * scale, y0 + 7 * scale), (x0 + 10 * scale, y0)]


def menu_check():
    c = Canvas(20, 20)
    c.fill(polyline(tick(4.8, 6.3, 1.04), 2.0), (40, 44, 52))
    return c


def checkbox_strip():
    c = Canvas(51, 17)
    for i in range(3):
        ox = 17 * i
        box = px(ox + 2, 2, ox + 14, 14, 2)
        if i == 0:
            c.fill(box, WHITE)
            c.fill(box.border(1), (122, 138, 156))
        elif i == 1:
            c.fill(box, (232, 243, 253))
            c.fill(box.border(1), ACCENT)
        else:
            c.fill(box, ACCENT)
            c.fill(polyline(tick(ox + 4.6, 5.4, 0.78), 1.6), WHITE)
    return c


QUESTION_16 = [
    "-####-",
    "##++##",
    "+...##",
    "...##+",
    "..##+.",
    "..##..",
    "......",
    "..##..",
    "..##..",
]


def question_icon():
    c = Canvas(16, 16)
    c.fill(circle(8, 8, 8), WHITE)
    c.fill(circle(8, 8, 6.9), vgradient(1, (40, 146, 230), 15, (0, 96, 180)))
    c.fill(pixels(5, 4, QUESTION_16), WHITE)
    return c


def gradient_panel():
    c = Canvas(50, 400)
    c.fill(rect(0, 0, 50, 400, 4), vgradient(0, (214, 245, 214), 400, (255, 250, 205)), alpha=96 / 255)
    return c


# ---------------------------------------------------------------- program icon

# Per size: corner radius, line thickness, left end, lines (top, right end), spark (x, y, outer, inner).
ICON_LAYOUTS = {
    16: (3.0, 1, 3, [(4, 13), (7, 11), (10, 8)], (11.5, 10.5, 3.3, 1.0)),
    32: (5.5, 2, 7, [(8, 25), (14, 20), (20, 15)], (23.5, 21.5, 6.0, 1.8)),
    48: (8.0, 3, 10, [(12, 38), (21, 30), (30, 23)], (35.5, 32.5, 9.0, 2.7)),
}


def program_icon(size):
    """A blue tile with three text lines of falling length and a spark: titles being composed."""
    radius, thick, left, lines, (sx, sy, outer, inner) = ICON_LAYOUTS[size]
    c = Canvas(size, size)
    tile = rect(0, 0, size, size, radius)
    c.fill(tile, vgradient(0, (38, 146, 236), size, (0, 92, 184)))
    c.fill(tile.border(1), (0, 64, 140), 0.6)
    if size > 16:
        c.fill(rect(1, 1, size - 1, size - 1, radius - 1).border(1) - rect(0, size / 2, size, size), WHITE, 0.18)
    for top, right in lines:
        c.fill(rect(left, top, right, top + thick, thick / 2 if thick > 1 else 0), WHITE)
    c.fill(star(sx, sy, outer, inner), (255, 196, 40))
    return c


# ---------------------------------------------------------------- menu pictures

# One line style: 2-px strokes in slate whose straight edges lie on whole pixels,
# one accent colour per picture, nothing drawn closer than 1 px to the border.
W = 2.0


def menu_paste():
    c = Canvas(18, 18)
    board = rect(2, 3, 16, 17, 2)
    c.fill(board.border(W), SLATE)
    c.fill(rect(5, 1, 13, 5, 1), ACCENT)
    c.fill(rect(6, 8, 12, 9), SLATE)
    c.fill(rect(6, 11, 12, 12), SLATE)
    return c


def menu_optimise():
    c = Canvas(18, 18)
    c.fill(segment(3, 15, 10, 8, W), SLATE)
    c.fill(star(13.5, 4.5, 4.5, 1.5), ACCENT)
    c.fill(star(5.5, 4.5, 2.5, 0.7), ACCENT)
    c.fill(star(14.5, 12.5, 2.5, 0.7), ACCENT)
    return c


def menu_weight():
    c = Canvas(18, 18)
    c.fill(rect(8, 3, 10, 15), SLATE)                      # post
    c.fill(rect(4, 15, 14, 17, 0.5), SLATE)                # foot
    c.fill(rect(1, 4, 17, 6), SLATE)                       # beam
    for cx in (4, 14):
        c.fill(polyline([(cx - 2.5, 11), (cx, 5.5), (cx + 2.5, 11)], 1.0), SLATE)
        c.fill(rect(cx - 3.5, 8, cx + 3.5, 14, 3.5) & rect(cx - 4, 11, cx + 4, 14), ACCENT)
    return c


def menu_add():
    c = Canvas(18, 18)
    c.fill(circle(9, 9, 8).border(W), SLATE)
    c.fill(rect(8, 5, 10, 13) | rect(5, 8, 13, 10), ACCENT)
    return c


def menu_copy_all():
    c = Canvas(18, 18)
    back = rect(1, 1, 11, 13, 1.5)
    front = rect(6, 5, 17, 17, 1.5)
    c.fill(back.border(W) - front.grow(1.0), SLATE)
    c.fill(front, WHITE, 0.9)
    c.fill(front.border(W), SLATE)
    c.fill(rect(9, 8, 14, 9), ACCENT)
    c.fill(rect(9, 11, 14, 12), ACCENT)
    return c


def menu_equal_weights():
    c = Canvas(18, 18)
    for x in (3, 8, 13):
        c.fill(rect(x, 5, x + 2, 14), ACCENT)
    c.fill(rect(1, 15, 17, 17), SLATE)
    return c


def menu_delete():
    c = Canvas(18, 18)
    c.fill(rect(1, 3, 17, 5), SLATE)                                         # lid
    c.fill(rect(6, 1, 12, 4, 1).border(W) - rect(0, 3, 18, 18), SLATE)      # handle
    body = rect(3, 2, 15, 17, 2)
    c.fill(body.border(W) - rect(0, 0, 18, 5), SLATE)
    c.fill(rect(7, 8, 8, 14), DANGER)
    c.fill(rect(10, 8, 11, 14), DANGER)
    return c


def menu_clear():
    """An eraser lying at 45 degrees over a base line."""
    c = Canvas(18, 18)
    k = math.sqrt(0.5)

    def rot(u, v, cx=8.5, cy=8.5):  # u along the eraser (down-left to up-right), v across it
        return (cx + (u + v) * k, cy + (v - u) * k)

    whole = polygon([rot(-7, -3.2), rot(7, -3.2), rot(7, 3.2), rot(-7, 3.2)])
    tip = polygon([rot(-7, -3.2), rot(-1.5, -3.2), rot(-1.5, 3.2), rot(-7, 3.2)])
    c.fill(tip, ACCENT)
    c.fill(whole.border(W) - tip, SLATE)
    c.fill(rect(9, 15, 17, 17), SLATE)
    return c


def pin_shape():
    head = rect(7, 2, 15, 11, 2)
    collar = rect(4, 11, 18, 13, 1)
    needle = rect(10, 13, 12, 21)
    return head, collar, needle


def menu_pin(struck=False):
    c = Canvas(22, 22)
    head, collar, needle = pin_shape()
    c.fill(head, ACCENT, 0.3)
    c.fill(head.border(W), ACCENT)
    c.fill(collar | needle, SLATE)
    if struck:
        slash = segment(3.5, 3.5, 18.5, 18.5, 2.0)
        c.erase(slash.grow(1.5))
        c.fill(slash, DANGER)
    return c


def menu_chat():
    c = Canvas(22, 22)
    bubble = rect(1, 3, 21, 16, 4) | polygon([(5, 14), (11, 14), (5, 20)])
    c.fill(bubble.border(W), SLATE)
    for x in (6, 10, 14):
        c.fill(rect(x, 9, x + 2, 11, 0.4), ACCENT)
    return c


def menu_shop():
    c = Canvas(22, 22)
    c.fill(rect(3, 7, 19, 20, 1.5).border(W), SLATE)
    c.fill(arc(11, 7.5, 4, 180, 0, W) | rect(6, 7.5, 8, 11) | rect(14, 7.5, 16, 11), ACCENT)
    return c


def menu_home():
    c = Canvas(22, 22)
    c.fill(polyline([(2, 11), (11, 2.5), (20, 11)], W), SLATE)
    walls = rect(5, 9, 17, 20, 0.5)
    c.fill(walls.border(W) - polygon([(0, 0), (22, 0), (22, 12.5), (11, 2), (0, 12.5)]), SLATE)
    c.fill(rect(9, 13, 13, 20, 0.8), ACCENT)
    return c


# ---------------------------------------------------------------- output

def outputs():
    return [
        ("caption-sprite.png", caption_sprite),
        ("skin-background.png", skin_background),
        ("shine-button.png", shine_button),
        ("msgbox-icons.png", msgbox_icons),
        ("msgbox-body.png", msgbox_body),
        ("menu-check.png", menu_check),
        ("checkbox-strip.png", checkbox_strip),
        ("question-icon.png", question_icon),
        ("gradient-panel.png", gradient_panel),
        ("menu-paste.png", menu_paste),
        ("menu-optimise.png", menu_optimise),
        ("menu-weight.png", menu_weight),
        ("menu-add.png", menu_add),
        ("menu-copy-all.png", menu_copy_all),
        ("menu-equal-weights.png", menu_equal_weights),
        ("menu-delete.png", menu_delete),
        ("menu-clear.png", menu_clear),
        ("menu-pin.png", menu_pin),
        ("menu-unpin.png", lambda: menu_pin(struck=True)),
        ("menu-chat.png", menu_chat),
        ("menu-shop.png", menu_shop),
        ("menu-home.png", menu_home),
    ]


def main():
    only = set(sys.argv[1:])  # optional file names: redraw just those
    for name, draw in outputs():
        if not only or name in only:
            with open(os.path.join(HERE, name), "wb") as f:
                f.write(png_bytes(draw()))
    if not only or "program-icon.ico" in only:
        with open(os.path.join(HERE, "program-icon.ico"), "wb") as f:
            f.write(ico_bytes([program_icon(16), program_icon(32), program_icon(48)]))


if __name__ == "__main__":
    main()
