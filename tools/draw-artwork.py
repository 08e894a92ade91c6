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
    def __init__(self, width, height, fill=CLEAR):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def paste(self, other, left, top):
        for y in range(other.height):
            for x in range(other.width):
                self.put(left + x, top + y, other.get(x, y))

    def write_png(self, name):
        raw = b"".join(
            b"\x00" + b"".join(struct.pack("BBBB", *p) for p in row) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
               + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        with open(os.path.join(OUT, name), "wb") as f:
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


def fill(canvas, test, colour):
    for y in range(canvas.height):
        for x in range(canvas.width):
            if test(x, y):
                canvas.put(x, y, colour)


def figure(canvas, shapes, colour, outline=BLACK):
    """Fills the union of shapes and outlines its edge, so touching parts read as one body."""
    mask = [[any(s(x, y) for s in shapes) for x in range(canvas.width)]
            for y in range(canvas.height)]
    for y in range(canvas.height):
        for x in range(canvas.width):
            if not mask[y][x]:
                continue
            edge = any(not (0 <= x + dx < canvas.width and 0 <= y + dy < canvas.height
                            and mask[y + dy][x + dx])
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            canvas.put(x, y, outline if edge else colour)


def ellipse(cx, cy, rx, ry, angle=0.0):
    return lambda x, y: in_ellipse(x, y, cx, cy, rx, ry, angle)


# ---- The rabbit ----

def rabbit(background, arms, struck=False):
    c = Canvas(32, 32, background)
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
    d = Canvas(normal.width, normal.height)
    for y in range(normal.height):
        for x in range(normal.width):
            if normal.get(x, y)[3]:
                d.put(x + 1, y + 1, WHITE)
    for y in range(normal.height):
        for x in range(normal.width):
            if normal.get(x, y)[3]:
                d.put(x, y, (128, 128, 128, 255))
    return d


def button_picture(draw):
    normal = Canvas(16, 16)
    draw(normal)
    picture = Canvas(32, 16)
    picture.paste(normal, 0, 0)
    picture.paste(disabled_of(normal), 16, 0)
    return picture


ARROW = (30, 120, 70, 255)


def triangle(c, tip_x, base_x):
    points = [(base_x, 3), (base_x, 13), (tip_x, 8)]
    figure(c, [lambda x, y: in_polygon(x, y, points)], (70, 190, 110, 255), ARROW)


def first(c):
    fill(c, lambda x, y: 2 <= x <= 3 and 3 <= y <= 12, ARROW)
    triangle(c, 4, 10)
    triangle(c, 9, 15)


def previous(c):
    triangle(c, 4, 12)


def next_(c):
    triangle(c, 12, 4)


def last(c):
    fill(c, lambda x, y: 12 <= x <= 13 and 3 <= y <= 12, ARROW)
    triangle(c, 12, 6)
    triangle(c, 7, 1)


def register(c):
    # A small notebook with a red pencil across it.
    figure(c, [lambda x, y: 2 <= x <= 11 and 1 <= y <= 14], (255, 250, 225, 255))
    fill(c, lambda x, y: x == 3 and 2 <= y <= 13, (120, 170, 230, 255))
    for y in (4, 7, 10):
        fill(c, lambda x, yy, y=y: yy == y and 5 <= x <= 9, (170, 170, 190, 255))
    pencil = [(15, 3), (13, 1), (6, 10), (5, 13), (8, 12)]
    figure(c, [lambda x, y: in_polygon(x, y, pencil)], RED)


# ---- The program icon: the rabbit's face on a rounded aqua tile ----

def icon():
    c = Canvas(32, 32)
    tile = lambda x, y: (min(x, 31 - x) >= 4 or min(y, 31 - y) >= 4
                         or in_ellipse(x, y, 4 if x < 16 else 28, 4 if y < 16 else 28, 4, 4))
    figure(c, [tile], (0, 215, 215, 255), (0, 128, 128, 255))
    head = rabbit(CLEAR, "none")
    face = Canvas(32, 32)
    for y in range(24):
        for x in range(32):
            face.put(x, y + 7, head.get(x, y))
    for y in range(32):
        for x in range(32):
            if face.get(x, y)[3] and y < 29:
                c.put(x, y, face.get(x, y))
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    rabbit(GREY_BG, "out").write_png("Rabbit0.png")
    rabbit(CYAN_BG, "up").write_png("Rabbit1.png")
    rabbit(GREY_BG, "out", struck=True).write_png("Rabbit2.png")
    button_picture(first).write_png("BtnFirst.png")
    button_picture(previous).write_png("BtnPrevious.png")
    button_picture(next_).write_png("BtnNext.png")
    button_picture(last).write_png("BtnLast.png")
    button_picture(register).write_png("BtnToroku.png")
    icon().write_png("Lopkin.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
