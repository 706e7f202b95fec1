#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game under X, played with the mouse as Red: a press before rolling is answered with
a message, a double-click on the board rolls, and a stone dragged onto a legal place stands
there afterwards while the dice label shows one die less.

Usage: test_drag_a_stone.py ZELVOTAVLA_BINARY [--save-board PNG]
"""
import sys
import time
from pathlib import Path

from PIL import ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parent))
from player import (RED_DICE_X, RED_FACE, Player, check, column_left, option,  # noqa: E402
                    read_dice, read_die, report, stone_corner, stone_face, wait_for)

MESSAGE_BOX = "^ZelvoTavla$"  # the boxes carry the application's name; the main window does not


def main():
    save_to = option(sys.argv, "--save-board")
    failures = []
    player = Player(sys.argv[1])
    try:
        opening = player.board_picture()

        # A stone pressed before the roll: the box asks for a roll, and nothing moves.
        player.hover(*stone_face(6, 5, 5))
        player.xdotool("mousedown", 1)
        box = player.session.find_window(MESSAGE_BOX, timeout=10)
        player.xdotool("mouseup", 1)
        time.sleep(0.2)
        player.xdotool("key", "Return")
        gone = wait_for(lambda: not player.xdotool("search", "--onlyvisible", "--name",
                                                   MESSAGE_BOX).split())
        check(failures, box and gone, "the box asking for a roll did not come and go")
        check(failures, ImageChops.difference(player.board_picture(), opening).getbbox() is None,
              "the board changed after the refused press")

        # Roll with a double-click on the board, then read the dice off the screen.
        player.hover(250, 226)
        player.xdotool("click", "--repeat", 2, "--delay", 60, 1)

        def rolled():
            dice = read_dice(player.board_picture(), RED_DICE_X)
            return dice if None not in dice else None

        dice = wait_for(rolled)
        if not dice:
            failures.append("no dice to read after the double-click")
            return report("drag a stone", failures)
        panel_before = player.panel_picture()

        # From 8, every die lands on an empty point of the opening, or on Red's own 6.
        first = dice[0]
        target = 8 - first
        count = 5 if target == 6 else 0
        player.drag_on_board((column_left(8) + 20, stone_corner(8, 3, 3)[1] + 19),
                             (column_left(target) + 20, 350), steps=8, pause=0.05)
        time.sleep(0.3)

        def moved():
            board = player.board_picture()
            return board if board.getpixel(stone_face(8, 3, 3)) != RED_FACE else None

        after = wait_for(moved, timeout=5) or player.board_picture()
        check(failures, after.getpixel(stone_face(target, count + 1, count + 1)) == RED_FACE,
              f"no Red stone on point {target} after dragging with a {first}")
        check(failures, after.getpixel(stone_face(8, 3, 3)) != RED_FACE,
              "the dragged stone is still on point 8")
        check(failures, after.getpixel(stone_face(8, 2, 2)) == RED_FACE,
              "point 8 lost more than one stone")
        check(failures, read_die(after, RED_DICE_X[1]) == dice[1],
              "the dice are not shown after the drag")
        check(failures,
              ImageChops.difference(player.panel_picture(), panel_before).getbbox() is not None,
              "the dice label did not change")
        title = player.caption()
        check(failures, title.endswith(" Sira Sende...   "), f"caption is {title!r}")
        if save_to:
            after.save(save_to)
    finally:
        player.close()
    return report("drag a stone", failures)


if __name__ == "__main__":
    sys.exit(main())
