#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the two hand cursors, 32 x 32 with an alpha channel: "OPENHAND", an open hand shown
over a place that takes the carried stone, and "GRABHAND", a closed hand shown elsewhere.
Black outline round a white hand, so they stand out on light and dark ground alike. The hot
spot is the top-left corner, so the hands start there. Each is also drawn for the pixel ratios
of scaled screens, 1.25 to 3 ("OPENHAND@1.5x.png", "OPENHAND@2x.png"): the same hand from the
same top-left corner, its outline smoothed into curves and its lines finer, not its cells
enlarged. Run it again only to change them."""
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter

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


SUPERSAMPLING = 4
# Of a cell's width: how far every line is thinned on each side at the finer sizes, so the
# outline and the lines on the hand are half a cell wide, not a whole one enlarged.
THINNING = 0.25


def cells(art, marks, side, cell):
    """A mask of the art's cells of the given marks, each `cell` pixels wide. Two cells that
    touch only at a corner are joined by a band as wide as a cell: a line of the art that runs
    diagonally stays one line."""
    rows = [line.ljust(17) for line in art.strip("\n").split("\n")]
    rows += [" " * 17] * (17 - len(rows))
    mask = Image.new("L", (side, side), 0)
    draw = ImageDraw.Draw(mask)
    for row in range(16):
        for column in range(16):
            if rows[row][column] not in marks:
                continue
            mask.paste(255, (round(column * cell), round(row * cell),
                             round((column + 1) * cell), round((row + 1) * cell)))
            for step in (-1, 1):
                other = column + step
                if 0 <= other < 16 and rows[row + 1][other] in marks and \
                        rows[row][other] not in marks and rows[row + 1][column] not in marks:
                    draw.line(((column + 0.5) * cell, (row + 0.5) * cell,
                               (other + 0.5) * cell, (row + 1.5) * cell),
                              fill=255, width=round(cell * 0.75))
    return mask


def rounded(mask, radius):
    """The mask with its steps smoothed into curves: blurred, then cut at half strength."""
    return mask.filter(ImageFilter.GaussianBlur(radius)).point(lambda v: 255 if v >= 128 else 0)


def moved(mask, distance):
    """The mask's edges moved out (distance > 0) or in by that many pixels, alike at every
    angle: blurred by a Gaussian as wide as the distance, then cut where the blur of a straight
    edge has come that far."""
    if distance == 0:
        return mask
    level = 40 if distance > 0 else 215  # one standard deviation out or in, of 255
    return mask.filter(ImageFilter.GaussianBlur(abs(distance))).point(
        lambda v: 255 if v >= level else 0)


def smooth_cursor(art, ratio):
    """The hand for a pixel ratio: the art's hand and its lines smoothed into curves and the
    lines thinned, drawn four times finer and scaled down to the picture's own resolution. The
    outline is the hand less its white grown into it; the lines on the hand are the art's own,
    so that none is closed by the smoothing."""
    side = round(16 * 2 * ratio)
    big = side * SUPERSAMPLING
    cell = big / 16
    thin = THINNING * cell
    hand = moved(rounded(cells(art, "Xo", big, cell), 0.35 * cell), -thin)
    white = moved(rounded(cells(art, "o", big, cell), 0.35 * cell), thin)
    lines = moved(rounded(cells(art, "X", big, cell), 0.3 * cell), -thin)
    black = ImageChops.lighter(ImageChops.subtract(hand, white), ImageChops.darker(lines, hand))
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    image.paste((255, 255, 255, 255), mask=hand)
    image.paste((0, 0, 0, 255), mask=black)
    image = image.resize((side, side), Image.LANCZOS)
    # The smoothing stays inside the hand, in its greys; its edge is whole pixels, shown or not,
    # as a cursor's edge is on every system.
    alpha = image.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    shown = Image.new("RGBA", image.size, (0, 0, 0, 0))
    shown.paste(image.convert("RGB"), mask=alpha)
    return shown


# Every ratio a desktop offers, but 1: the cursors at 1 are the art itself.
RATIOS = (1.25, 1.5, 1.75, 2, 3)


def main():
    here = Path(__file__).resolve().parent
    for name, art in (("OPENHAND", OPEN_HAND), ("GRABHAND", GRAB_HAND)):
        for ratio in RATIOS:
            smooth_cursor(art, ratio).save(here / f"{name}@{ratio:g}x.png")


def first_pictures():
    """How the cursors at 1 were drawn."""
    here = Path(__file__).resolve().parent
    for name, art in (("OPENHAND", OPEN_HAND), ("GRABHAND", GRAB_HAND)):
        cursor(art).save(here / f"{name}.png")


if __name__ == "__main__":
    main()
