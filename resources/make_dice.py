#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the six 40 x 40 die pictures: a die in perspective, white front face with black pips,
silver sides, on the board's aqua. Run it again only to change the pictures."""
from pathlib import Path

from PIL import Image, ImageDraw

AQUA, WHITE, BLACK, SILVER, GRAY = (0, 255, 255), (255, 255, 255), (0, 0, 0), (192, 192, 192), (128, 128, 128)

FRONT = (3, 11, 29, 37)          # left, top, right, bottom of the front face
DEPTH = 8                        # how far the back edges lie up and to the right
PIP_OFFSETS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def die(value: int) -> Image.Image:
    image = Image.new("RGB", (40, 40), AQUA)
    draw = ImageDraw.Draw(image)
    left, top, right, bottom = FRONT
    draw.polygon([(left, top), (left + DEPTH, top - DEPTH), (right + DEPTH, top - DEPTH), (right, top)],
                 fill=SILVER, outline=BLACK)
    draw.polygon([(right, top), (right + DEPTH, top - DEPTH), (right + DEPTH, bottom - DEPTH), (right, bottom)],
                 fill=SILVER, outline=BLACK)
    # A darker edge line where the top meets the side gives the die its depth.
    draw.line([(right + 1, top - 1), (right + DEPTH - 1, top - DEPTH + 1)], fill=GRAY)
    draw.rectangle(FRONT, fill=WHITE, outline=BLACK)
    cx, cy = (left + right) // 2, (top + bottom) // 2
    for dx, dy in PIP_OFFSETS[value]:
        x, y = cx + 7 * dx, cy + 7 * dy
        draw.ellipse([x - 2, y - 2, x + 2, y + 2], fill=BLACK)
    return image.quantize(colors=16)


if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    for value in range(1, 7):
        die(value).save(here / f"Dice{value}.png", optimize=True)
