# SPDX-License-Identifier: GPL-3.0-or-later
"""The board as a player reads it off a screenshot: where places and stones stand, the opening
position and the dice.

Coordinates are board pixels: (0, 0) is the board's top-left, which sits at BOARD_IN_WINDOW in
the window's client area.
"""
from functools import lru_cache
from pathlib import Path

from PIL import Image, ImageChops

BOARD_IN_WINDOW = (3, 1)
BOARD_SIZE = (561, 453)
RESOURCES = Path(__file__).resolve().parents[2] / "resources"

RED_FACE, BLUE_FACE = (255, 0, 255), (0, 0, 255)
AQUA, WHITE = (0, 255, 255), (255, 255, 255)
OPENING = {6: ("red", 5), 8: ("red", 3), 13: ("red", 5), 24: ("red", 2),
           1: ("blue", 2), 12: ("blue", 5), 17: ("blue", 3), 19: ("blue", 5)}

# Each side's dice stand in the middle strip: Red's in the right half, Blue's in the left.
RED_DICE_X, BLUE_DICE_X, DICE_Y = (400, 480), (80, 160), 206


def column_left(place):
    """Left edge of a place's column; 0 and 25 are the bar."""
    if place in (0, 25):
        return 280
    k = place if place <= 12 else 25 - place
    return 40 * k + 40 if k > 6 else 40 * k


def stone_corner(place, stone, count=None):
    """Top-left corner of stone `stone` of a place holding `count` stones (by default `stone`,
    the top one); stones past five stand in further layers."""
    count = stone if count is None else count
    layers, n = (stone - 1) // 5, stone - 5 * ((stone - 1) // 5)
    x = column_left(place) + 1
    if place <= 12:
        return x, -7 * layers - 39 * n + 452
    return x, 7 * ((count - 1) // 5 - layers) + 39 * (n - 1) + 1


def stone_face(place, stone, count=None):
    """A pixel of the stone's face, which shows the stone's colour."""
    x, y = stone_corner(place, stone, count)
    return x + 19, y + 16


def opening_mismatches(board):
    """What differs between a board picture and the opening position (empty when it is one)."""
    wrong = []
    for place in range(1, 25):
        colour, count = OPENING.get(place, (None, 0))
        for stone in range(1, 6):
            pixel = board.getpixel(stone_face(place, stone))
            if stone <= count:
                want = RED_FACE if colour == "red" else BLUE_FACE
                if pixel != want:
                    wrong.append(f"point {place} stone {stone} is {pixel}, want {colour}")
            elif pixel in (RED_FACE, BLUE_FACE):
                wrong.append(f"point {place} has a stone {stone} ({pixel})")
    return wrong


@lru_cache(maxsize=None)
def die_pictures(scale=1):
    """The six die pictures as drawn for a screen of that pixel ratio (1, 2 or 3)."""
    suffix = "" if scale == 1 else f"@{scale}x"
    return {value: Image.open(RESOURCES / f"Dice{value}{suffix}.png").convert("RGB")
            for value in range(1, 7)}


def read_die(board, x, scale=1):
    """The value whose picture the 40 x 40 block at x matches exactly; None if none does. On a
    board shown at a pixel ratio, the block and the picture are that many times larger."""
    left, top, side = x * scale, DICE_Y * scale, 40 * scale
    block = board.crop((left, top, left + side, top + side))
    for value, picture in die_pictures(scale).items():
        if ImageChops.difference(block, picture).getbbox() is None:
            return value
    return None


def read_dice(board, xs, scale=1):
    """The dice at xs, None for each block that shows no die."""
    return tuple(read_die(board, x, scale) for x in xs)
