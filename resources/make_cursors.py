#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the two hand cursors, 32 x 32 with an alpha channel: "OPENHAND", an open hand shown
over a place that takes the carried stone, and "GRABHAND", a closed hand shown elsewhere.
Black outline round a white hand, so they stand out on light and dark ground alike. The hot
spot is the top-left corner, so the hands start there. Each is also drawn 64 x 64 for screens
at twice the pixel density ("OPENHAND@2x.png"), the same hand from the same top-left corner.
Run it again only to change them."""
from pathlib import Path

from PIL import Image

# X outline, o fill, blank transparent; each cell becomes 2 x 2 pixels, 4 x 4 at twice the size.
OPEN_HAND = """
   XX XX
  XooXooX
  XooXooXXX
  XooXooXooX
  XooXooXooX XX
  XooXooXooXXooX
  XooXooXooXXooX
XXXooooooooXooX
XooXoooooooooX
XoooXooooooooX
 XoooooooooooX
  XoooooooooX
  XooooooooX
   XoooooooX
    XooooooX
    XXXXXXXX
"""

GRAB_HAND = """

   XX XX XX
  XooXooXooXX
  XooXooXooXoX
 XXoooooooooX
XooXooooooooX
XoooooooooooX
 XoooooooooooX
  XooooooooooX
  XoooooooooX
   XooooooooX
    XoooooooX
    XXXXXXXXX
"""

COLOURS = {"X": (0, 0, 0, 255), "o": (255, 255, 255, 255)}


def cursor(art: str, scale: int = 1) -> Image.Image:
    cell = 2 * scale
    image = Image.new("RGBA", (16 * cell, 16 * cell), (0, 0, 0, 0))
    for row, line in enumerate(art.strip("\n").split("\n")):
        for column, mark in enumerate(line):
            if mark in COLOURS:
                for dy in range(cell):
                    for dx in range(cell):
                        image.putpixel((cell * column + dx, cell * row + dy), COLOURS[mark])
    return image


def main():
    here = Path(__file__).resolve().parent
    for name, art in (("OPENHAND", OPEN_HAND), ("GRABHAND", GRAB_HAND)):
        cursor(art).save(here / f"{name}.png")
        cursor(art, 2).save(here / f"{name}@2x.png")


if __name__ == "__main__":
    main()
