#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the six die pictures, 40 x 40 board pixels each and also for the pixel ratios of
scaled screens, 1.25 to 3 ("Dice1@1.5x.png", "Dice1@2x.png"): a die in perspective, white front face with black pips, silver sides,
on the board's aqua. One description in board pixels serves every size: a pixel of a picture
takes the colour of the shapes its centre lies in, and lines are one board pixel wide, so the
larger pictures are the same die drawn finer, not enlarged. The game draws the same die for a
ratio without a picture here (view/DiePicture.cpp), and a test holds the two drawings to the
same pixels: a change here goes there too. Run it again only to change the pictures."""
import math
from pathlib import Path

from PIL import Image

AQUA, WHITE, BLACK, SILVER, GRAY = (0, 255, 255), (255, 255, 255), (0, 0, 0), (192, 192, 192), (128, 128, 128)

SIZE = 40
SCALES = (1, 1.25, 1.5, 1.75, 2, 3)  # each gives a whole number of pixels
FRONT = (3, 11, 29, 37)          # left, top, right, bottom pixel of the front face
DEPTH = 8                        # how far the back edges lie up and to the right
PIP_RADIUS = 2.5
PIP_OFFSETS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def centre(x, y):
    """The centre of board pixel (x, y); pixel x covers x to x + 1."""
    return x + 0.5, y + 0.5


def inside(polygon, x, y):
    result = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def distance_to_segment(x, y, a, b):
    (x1, y1), (x2, y2) = a, b
    dx, dy = x2 - x1, y2 - y1
    t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - x1 - t * dx, y - y1 - t * dy)


def on_outline(polygon, x, y):
    """Within half a board pixel of an edge: a one-pixel line."""
    return any(distance_to_segment(x, y, a, b) <= 0.5
               for a, b in zip(polygon, polygon[1:] + polygon[:1]))


def shapes(value):
    """The die as shapes in board pixels, back to front: each a test of a point and a colour."""
    left, top, right, bottom = FRONT
    top_face = [centre(left, top), centre(left + DEPTH, top - DEPTH),
                centre(right + DEPTH, top - DEPTH), centre(right, top)]
    side_face = [centre(right, top), centre(right + DEPTH, top - DEPTH),
                 centre(right + DEPTH, bottom - DEPTH), centre(right, bottom)]
    # A darker edge line where the top meets the side gives the die its depth.
    edge = (centre(right + 1, top - 1), centre(right + DEPTH - 1, top - DEPTH + 1))
    cx, cy = (left + right) // 2, (top + bottom) // 2
    pips = [centre(cx + 7 * dx, cy + 7 * dy) for dx, dy in PIP_OFFSETS[value]]

    def face(polygon):
        def colour(x, y):
            if on_outline(polygon, x, y):
                return BLACK
            return SILVER if inside(polygon, x, y) else None
        return colour

    def front(x, y):
        if not (left <= x < right + 1 and top <= y < bottom + 1):
            return None
        rim = x < left + 1 or x >= right or y < top + 1 or y >= bottom
        return BLACK if rim else WHITE

    return [face(top_face), face(side_face),
            lambda x, y: GRAY if distance_to_segment(x, y, *edge) <= 0.5 else None,
            front,
            lambda x, y: BLACK if any(math.hypot(x - px, y - py) <= PIP_RADIUS
                                      for px, py in pips) else None]


def die(value: int, scale: int = 1) -> Image.Image:
    side = round(SIZE * scale)
    image = Image.new("RGB", (side, side), AQUA)
    pixels = image.load()
    layers = shapes(value)
    for row in range(side):
        for column in range(side):
            x, y = (column + 0.5) / scale, (row + 0.5) / scale
            for layer in layers:
                colour = layer(x, y)
                if colour:
                    pixels[column, row] = colour
    return image.quantize(colors=16)


def file_name(value, scale):
    return f"Dice{value}.png" if scale == 1 else f"Dice{value}@{scale:g}x.png"


if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    for value in range(1, 7):
        for scale in SCALES:
            die(value, scale).save(here / file_name(value, scale), optimize=True)
