#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the two hand cursors, 32 x 32 with an alpha channel: "OPENHAND", an open hand shown
over a place that takes the carried stone, and "GRABHAND", a closed hand shown elsewhere.
Black outline round a white hand, so they stand out on light and dark ground alike. The hot
spot is the top-left corner, so the hands start there. Run it again only to change them."""
from pathlib import Path

from PIL import Image

# X outline, o fill, blank transparent; each cell becomes 2 x 2 pixels.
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


def cursor(art: str) -> Image.Image:
    image = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    for row, line in enumerate(art.strip("\n").split("\n")):
        for column, cell in enumerate(line):
            if cell in COLOURS:
                for dy in (0, 1):
                    for dx in (0, 1):
                        image.putpixel((2 * column + dx, 2 * row + dy), COLOURS[cell])
    return image


def main():
    here = Path(__file__).resolve().parent
    cursor(OPEN_HAND).save(here / "OPENHAND.png")
    cursor(GRAB_HAND).save(here / "GRABHAND.png")


if __name__ == "__main__":
    main()
