#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game on a screen at twice the pixel density (QT_SCALE_FACTOR=2): the board is drawn
at the screen's resolution, not enlarged; a double-click rolls dice drawn at that resolution;
a stone carried across the board leaves nothing behind and stands on its new place after the
drop.

Usage: test_scaled_board.py ZELVOTAVLA_BINARY [--save-window PNG]
"""
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from player import (RED_DICE_X, RED_FACE, Player, check, column_left, option,  # noqa: E402
                    read_dice, report, stone_corner, stone_face, wait_for)

SCALE = 2
MAROON = (128, 0, 0)


def at(board, x, y):
    """The screen pixel at the top-left of board pixel (x, y)."""
    return board.getpixel((x * SCALE, y * SCALE))


def enlarged_blocks(board):
    """How many of the board's 2 x 2 blocks of screen pixels, aligned to its board pixels, hold
    more than one colour: none, for a picture drawn at half the resolution and enlarged."""
    width, height = board.size
    pixels = board.load()
    mixed = 0
    for y in range(0, height - 1, SCALE):
        for x in range(0, width - 1, SCALE):
            if len({pixels[x, y], pixels[x + 1, y], pixels[x, y + 1], pixels[x + 1, y + 1]}) > 1:
                mixed += 1
    return mixed


def main():
    save_to = option(sys.argv, "--save-window")
    failures = []
    player = Player(sys.argv[1], scale=SCALE)
    try:
        check(failures, (player.width, player.height) == (635 * SCALE, 457 * SCALE),
              f"window is {player.width} x {player.height}")
        player.park_mouse()
        opening = player.board_picture()
        check(failures, at(opening, *stone_face(6, 5, 5)) == RED_FACE, "no red stone on point 6")
        mixed = enlarged_blocks(opening)
        check(failures, mixed > 2000, f"only {mixed} blocks of mixed colour: the board is enlarged")

        player.hover(250, 226)
        player.xdotool("click", "--repeat", 2, "--delay", 60, 1)

        def rolled():
            dice = read_dice(player.board_picture(), RED_DICE_X, SCALE)
            return dice if None not in dice else None

        dice = wait_for(rolled)
        if not dice:
            failures.append("no dice drawn at twice the size after the double-click")
            return report("scaled board", failures)

        # Carry the top stone of 8 to 8 - first die; look at the board before letting go.
        target = 8 - dice[0]
        count = 5 if target == 6 else 0
        corner = stone_corner(8, 3, 3)
        start = (column_left(8) + 20, corner[1] + 19)
        end = (column_left(target) + 20, 300)
        chain = ["mousemove", *player.board_point(*start), "mousedown", 1]
        for i in range(1, 9):
            point = (start[0] + (end[0] - start[0]) * i // 8, start[1] + (end[1] - start[1]) * i // 8)
            chain += ["sleep", 0.04, "mousemove", *player.board_point(*point)]
        player.xdotool(*chain)
        time.sleep(0.3)
        carrying = player.board_picture()
        player.xdotool("mouseup", 1)

        left_behind = [(x, y) for y in range(corner[1] * SCALE, (corner[1] + 38) * SCALE)
                       for x in range(corner[0] * SCALE, (corner[0] + 38) * SCALE)
                       if carrying.getpixel((x, y)) in (RED_FACE, MAROON)]
        check(failures, not left_behind,
              f"{len(left_behind)} stone pixels left where the carried stone stood")
        check(failures, at(carrying, end[0], end[1] - 3) == RED_FACE,
              "the carried stone is not under the pointer")

        def moved():
            board = player.board_picture()
            return board if at(board, *stone_face(target, count + 1, count + 1)) == RED_FACE else None

        after = wait_for(moved, timeout=5) or player.board_picture()
        check(failures, at(after, *stone_face(target, count + 1, count + 1)) == RED_FACE,
              f"no Red stone on point {target} after dragging with a {dice[0]}")
        check(failures, at(after, *stone_face(8, 3, 3)) != RED_FACE,
              "the dragged stone is still on point 8")
        check(failures, at(after, *stone_face(8, 2, 2)) == RED_FACE, "point 8 lost more stones")
        if save_to:
            player.window_picture().save(save_to)
    finally:
        player.close()
    return report("scaled board", failures)


if __name__ == "__main__":
    sys.exit(main())
