#!/usr/bin/env python3
"""Draws Lopkin's pictures into resources/: the program icon, the five button pictures and the
three rabbit frames. Run it again after changing a figure; the PNGs are committed.

Only the standard library: figures are unions of ellipses and polygons on a small pixel canvas,
outlined where a filled pixel touches an empty one, and written as RGBA PNGs by hand.
"""

import math
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

BLACK = (40, 40, 48, 255)
WHITE = (255, 255, 255, 255)
SHADE = (222, 226, 236, 255)
PINK = (255, 160, 190, 255)
RED = (214, 64, 80, 255)
BLUE = (40, 90, 230, 255)
LIGHT_BLUE = (150, 190, 255, 255)
YELLOW = (255, 220, 40, 255)
GREY_BG = (192, 192, 192, 255)   # the rabbit frames' background, left unpainted when shown
CYAN_BG = (0, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


class Canvas:
    """A picture drawn in logical pixels and stored at `scale` device pixels per logical one.

    Shapes are tested at the centre of every device pixel, so the same figure comes out crisp
    at twice the size (the @2x pictures of a HiDPI screen) and at the icon sizes of a desktop.
    """

    def __init__(self, width, height, fill=CLEAR, scale=1):
        self.width = width
        self.height = height
        self.scale = scale
        self.device_width = max(1, round(width * scale))
        self.device_height = max(1, round(height * scale))
        self.pixels = [[fill] * self.device_width for _ in range(self.device_height)]

    def logical(self, device):
        """The logical coordinate whose pixel centre (it + 0.5) is the device pixel's centre."""
        return (device + 0.5) / self.scale - 0.5

    def device_span(self, logical):
        return range(math.floor(logical * self.scale + 1e-9),
                     max(math.floor(logical * self.scale + 1e-9) + 1,
                         math.ceil((logical + 1) * self.scale - 1e-9)))

    def put(self, x, y, colour):
        """Paints the logical pixel (x, y): a block of device pixels."""
        for dy in self.device_span(y):
            for dx in self.device_span(x):
                self.put_device(dx, dy, colour)

    def put_device(self, x, y, colour):
        if 0 <= x < self.device_width and 0 <= y < self.device_height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        """The colour at logical point (x, y), which may lie between pixel centres."""
        dx = min(self.device_width - 1, max(0, math.floor((x + 0.5) * self.scale)))
        dy = min(self.device_height - 1, max(0, math.floor((y + 0.5) * self.scale)))
        return self.pixels[dy][dx]

    def paste(self, other, left, top):
        """Copies `other`, drawn at the same scale, with its corner at logical (left, top)."""
        ox, oy = round(left * self.scale), round(top * self.scale)
        for y in range(other.device_height):
            for x in range(other.device_width):
                self.put_device(ox + x, oy + y, other.pixels[y][x])

    def write_png(self, name):
        raw = b"".join(
            b"\x00" + b"".join(struct.pack("BBBB", *p) for p in row) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.device_width, self.device_height, 8, 6, 0, 0, 0)
        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
               + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        path = os.path.join(OUT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png)


def in_ellipse(x, y, cx, cy, rx, ry, angle=0.0):
    # Pixel centres, so a radius of 2.5 covers five pixels.
    dx, dy = x + 0.5 - cx, y + 0.5 - cy
    if angle:
        c, s = math.cos(angle), math.sin(angle)
        dx, dy = dx * c + dy * s, -dx * s + dy * c
    return (dx / rx) ** 2 + (dy / ry) ** 2 <= 1.0


def in_polygon(x, y, points):
    px, py = x + 0.5, y + 0.5
    inside = False
    for i in range(len(points)):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % len(points)]
        if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def in_rect(x, y, left, top, right, bottom):
    """The pixels left..right, top..bottom (inclusive), by their centres."""
    return left <= x + 0.5 < right + 1 and top <= y + 0.5 < bottom + 1


def device_points(canvas):
    for dy in range(canvas.device_height):
        for dx in range(canvas.device_width):
            yield dx, dy, canvas.logical(dx), canvas.logical(dy)


def fill(canvas, test, colour):
    for dx, dy, x, y in list(device_points(canvas)):
        if test(x, y):
            canvas.put_device(dx, dy, colour)


def figure(canvas, shapes, colour, outline=BLACK):
    """Fills the union of shapes and outlines its edge, so touching parts read as one body.

    The outline is one logical pixel wide at every scale."""
    w, h = canvas.device_width, canvas.device_height
    mask = [[False] * w for _ in range(h)]
    for dx, dy, x, y in device_points(canvas):
        mask[dy][dx] = any(s(x, y) for s in shapes)
    reach = range(1, max(1, round(canvas.scale)) + 1)
    for y in range(h):
        for x in range(w):
            if not mask[y][x]:
                continue
            edge = any(not (0 <= x + dx * r < w and 0 <= y + dy * r < h
                            and mask[y + dy * r][x + dx * r])
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)) for r in reach)
            canvas.put_device(x, y, outline if edge else colour)


def ellipse(cx, cy, rx, ry, angle=0.0):
    return lambda x, y: in_ellipse(x, y, cx, cy, rx, ry, angle)


# ---- The rabbit ----

def rabbit(background, arms, struck=False, scale=1):
    c = Canvas(32, 32, background, scale)
    ears = [ellipse(12.5, 7, 2.6, 6.5, -0.15), ellipse(19.5, 7, 2.6, 6.5, 0.15)]
    body = [ellipse(16, 24.5, 7.5, 6), ellipse(16, 15, 8.5, 6.5),
            ellipse(12, 30, 3.2, 1.8), ellipse(20, 30, 3.2, 1.8)]
    if arms == "out":
        limbs = [ellipse(6.5, 22, 3.5, 1.8, 0.35), ellipse(25.5, 22, 3.5, 1.8, -0.35)]
    elif arms == "up":
        limbs = [ellipse(6.5, 15.5, 1.9, 4.2, -0.7), ellipse(25.5, 15.5, 1.9, 4.2, 0.7)]
    else:
        limbs = []
    figure(c, ears + body + limbs, WHITE)
    # Inner ears and a soft belly.
    fill(c, ellipse(12.6, 7.5, 1.0, 4.0, -0.15), PINK)
    fill(c, ellipse(19.4, 7.5, 1.0, 4.0, 0.15), PINK)
    fill(c, lambda x, y: in_ellipse(x, y, 16, 25.5, 4.5, 3.5) and c.get(x, y) == WHITE, SHADE)
    if struck:
        for ex in (12, 19):          # crossed-out eyes
            for d in range(-1, 2):
                c.put(ex + d, 14 + d, BLACK)
                c.put(ex + d, 14 - d, BLACK)
        for x in range(14, 19):      # a wavy mouth
            c.put(x, 18 + (x % 2), BLACK)
        # The ball, with a highlight, and the marks of the hit.
        figure(c, [ellipse(26, 6.5, 4.2, 4.2)], BLUE, (20, 40, 140, 255))
        fill(c, ellipse(24.8, 5.3, 1.2, 1.0), LIGHT_BLUE)
        for x, y in ((23, 1), (22, 0), (29, 12), (30, 13), (19, 11), (18, 12)):
            c.put(x, y, YELLOW)
    else:
        for ex in (12, 19):
            c.put(ex, 13, BLACK)
            c.put(ex, 14, BLACK)
            c.put(ex + 1, 13, BLACK)
            c.put(ex + 1, 14, BLACK)
        c.put(15, 16, PINK)          # nose and a small smile
        c.put(16, 16, PINK)
        c.put(14, 18, BLACK)
        c.put(15, 19, BLACK)
        c.put(16, 19, BLACK)
        c.put(17, 18, BLACK)
        for cx in (9, 22):           # cheeks
            c.put(cx, 16, PINK)
            c.put(cx + 1, 16, PINK)
    return c


# ---- Button pictures: the normal image and the disabled one side by side ----

def disabled_of(normal):
    """Greyed and embossed, as disabled toolbar pictures are drawn."""
    d = Canvas(normal.width, normal.height, CLEAR, normal.scale)
    shift = round(normal.scale)
    for y in range(normal.device_height):
        for x in range(normal.device_width):
            if normal.pixels[y][x][3]:
                d.put_device(x + shift, y + shift, WHITE)
    for y in range(normal.device_height):
        for x in range(normal.device_width):
            if normal.pixels[y][x][3]:
                d.put_device(x, y, (128, 128, 128, 255))
    return d


def button_picture(draw, scale=1):
    normal = Canvas(16, 16, CLEAR, scale)
    draw(normal)
    picture = Canvas(32, 16, CLEAR, scale)
    picture.paste(normal, 0, 0)
    picture.paste(disabled_of(normal), 16, 0)
    return picture


ARROW = (30, 120, 70, 255)


def triangle(c, tip_x, base_x):
    points = [(base_x, 3), (base_x, 13), (tip_x, 8)]
    figure(c, [lambda x, y: in_polygon(x, y, points)], (70, 190, 110, 255), ARROW)


def first(c):
    fill(c, lambda x, y: in_rect(x, y, 2, 3, 3, 12), ARROW)
    triangle(c, 4, 10)
    triangle(c, 9, 15)


def previous(c):
    triangle(c, 4, 12)


def next_(c):
    triangle(c, 12, 4)


def last(c):
    fill(c, lambda x, y: in_rect(x, y, 12, 3, 13, 12), ARROW)
    triangle(c, 12, 6)
    triangle(c, 7, 1)


def register(c):
    # A small notebook with a red pencil across it.
    figure(c, [lambda x, y: in_rect(x, y, 2, 1, 11, 14)], (255, 250, 225, 255))
    fill(c, lambda x, y: in_rect(x, y, 3, 2, 3, 13), (120, 170, 230, 255))
    for y in (4, 7, 10):
        fill(c, lambda x, yy, y=y: in_rect(x, yy, 5, y, 9, y), (170, 170, 190, 255))
    pencil = [(15, 3), (13, 1), (6, 10), (5, 13), (8, 12)]
    figure(c, [lambda x, y: in_polygon(x, y, pencil)], RED)


# ---- The program icon: the rabbit's face on a rounded aqua tile ----

# The sizes a desktop's icon theme asks for.
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
APP_ID = "org.example.lopkin"


def icon(scale=1):
    c = Canvas(32, 32, CLEAR, scale)
    tile = lambda x, y: (min(x + 0.5, 32 - (x + 0.5)) >= 4.5 or min(y + 0.5, 32 - (y + 0.5)) >= 4.5
                         or in_ellipse(x, y, 4 if x < 15.5 else 28, 4 if y < 15.5 else 28, 4, 4))
    figure(c, [tile], (0, 215, 215, 255), (0, 128, 128, 255))
    # The rabbit's head, moved down 7 pixels and cut off above the tile's bottom edge.
    head = rabbit(CLEAR, "none", scale=scale)
    for dx, dy, x, y in list(device_points(c)):
        if y < 28.5 and y >= 6.5:
            colour = head.get(x, y - 7)
            if colour[3]:
                c.put_device(dx, dy, colour)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    # Each picture of the window at its own size and at twice it, for Qt to pick on a HiDPI
    # screen (QT_SCALE_FACTOR=2).
    for scale, suffix in ((1, ""), (2, "@2x")):
        rabbit(GREY_BG, "out", scale=scale).write_png(f"Rabbit0{suffix}.png")
        rabbit(CYAN_BG, "up", scale=scale).write_png(f"Rabbit1{suffix}.png")
        rabbit(GREY_BG, "out", struck=True, scale=scale).write_png(f"Rabbit2{suffix}.png")
        button_picture(first, scale).write_png(f"BtnFirst{suffix}.png")
        button_picture(previous, scale).write_png(f"BtnPrevious{suffix}.png")
        button_picture(next_, scale).write_png(f"BtnNext{suffix}.png")
        button_picture(last, scale).write_png(f"BtnLast{suffix}.png")
        button_picture(register, scale).write_png(f"BtnToroku{suffix}.png")
        icon(scale).write_png(f"Lopkin{suffix}.png")
    # The desktop's icons, installed into the hicolor theme.
    for size in ICON_SIZES:
        icon(size / 32).write_png(f"icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
