#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard's mark in the real window, at scale 1 and 2: Return rolls, the arrows move a
yellow frame with a black line inside it over the places, drawn in the screen's own pixels, and
a press of the mouse takes it away, leaving the board as it was drawn. A stone picked up by key
is shown raised, and the places it may go are marked in green.

Usage: test_keyboard_mark.py ZELVOTAVLA_BINARY [--save-dir DIR]
(--save-dir keeps DIR/focus-mark-1x.png and focus-mark-2x.png: a stone held over another place;
DIR/held-targets-1x.png and held-targets-2x.png: a stone just picked up, its places marked.)
"""
import math
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from player import (RED_DICE_X, Player, check, column_left, option, read_dice,  # noqa: E402
                    report, wait_for)

YELLOW = (255, 215, 0)
TARGET_GREEN = (0, 200, 90)
BLACK = (0, 0, 0)


def mark_columns(board, left, scale, y):
    """The colours of the screen pixels across the mark's left side, at board row y."""
    start = math.floor(left * scale + 0.5)
    line = max(1, math.floor(scale))
    row = round(y * scale)
    return [board.getpixel((start + i, row)) for i in range(4 * line + 1)], line


def play(binary, scale, save_dir, failures):
    player = Player(binary, scale=scale)
    try:
        player.park_mouse()
        player.xdotool("windowfocus", "--sync", player.window)
        before = player.board_picture()
        player.xdotool("key", "Return")

        def rolled():
            dice = read_dice(player.board_picture(), RED_DICE_X, scale)
            return dice if None not in dice else None

        dice = wait_for(rolled, timeout=5)
        check(failures, dice is not None, f"scale {scale}: Return rolled no dice")

        player.xdotool("key", "Up")  # from point 1 to point 24, above it
        time.sleep(0.3)
        board = player.board_picture()
        pixels, line = mark_columns(board, column_left(24), scale, 100)
        expected = [YELLOW] * (3 * line) + [BLACK] * line
        check(failures, pixels[:4 * line] == expected,
              f"scale {scale}: the mark's side on 24 is {pixels[:4 * line]}")
        check(failures, pixels[4 * line] not in (YELLOW, BLACK),
              f"scale {scale}: the mark's side is wider than {4 * line} pixels")

        player.click_at(250, 226)  # the strip between the halves: nothing to take there
        time.sleep(0.3)
        after = player.board_picture()
        pixels, _ = mark_columns(after, column_left(24), scale, 100)
        check(failures, YELLOW not in pixels, f"scale {scale}: the mark stayed after a click")
        untouched = list(after.crop((0, 0, after.width, round(200 * scale))).getdata())
        as_drawn = list(before.crop((0, 0, before.width, round(200 * scale))).getdata())
        check(failures, untouched == as_drawn,
              f"scale {scale}: the upper half is not as it was drawn after the mark went")

        # Pick up the top stone of 13: its places are marked; then hold it over 10.
        player.xdotool("key", "Up", "Right", "Right", "Right", "Right", "Right", "Right",
                       "Right", "Right", "Right", "Right", "Right", "Right", "Right")
        player.xdotool("key", "Return")
        time.sleep(0.4)
        box = player.boxes()
        if box:  # a double one: 12 is Blue's, so 13 cannot move
            player.answer(box[0][0], "Return")
        else:
            held = player.board_picture()
            check(failures, TARGET_GREEN in set(held.getdata()),
                  f"scale {scale}: no place marked for the stone held on 13 ({dice})")
            if save_dir:
                player.window_picture().save(Path(save_dir) / f"held-targets-{scale}x.png")
        player.xdotool("key", "Down", "Left", "Left", "Left")
        time.sleep(0.4)
        if save_dir:
            player.window_picture().save(Path(save_dir) / f"focus-mark-{scale}x.png")
        player.xdotool("key", "Escape")
        player.xdotool("key", "Escape")
        question = player.wait_for_box()
        check(failures, question is not None, f"scale {scale}: Esc asked nothing")
        if question:
            player.answer(question[0], "Return")
        status = player.wait_exit()
        check(failures, status == 0, f"scale {scale}: the game ended with {status}")
    finally:
        player.close()


def main():
    save_dir = option(sys.argv, "--save-dir")
    failures = []
    for scale in (1, 2):
        play(sys.argv[1], scale, save_dir, failures)
    return report("keyboard mark", failures)


if __name__ == "__main__":
    sys.exit(main())
