#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game ended in the middle of a turn comes back as it was: a roll and a stone played
with the mouse, then SIGTERM (as at logout) or SIGKILL once the game is on the disk; the next
start shows the same window, pixel for pixel, with the same caption.

Usage: test_game_comes_back.py ZELVOTAVLA_BINARY
"""
import shutil
import signal
import sys
import time
from pathlib import Path

from PIL import ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parent))
from player import (RED_DICE_X, RED_FACE, Player, check, column_left, copy_program,  # noqa: E402
                    read_dice, report, stone_corner, stone_face, wait_for)


def roll_and_play_one(player, failures):
    """Rolls with a double-click and drags a stone from 8 by the first die; the dice read."""
    player.hover(250, 226)
    player.xdotool("click", "--repeat", 2, "--delay", 60, 1)
    dice = wait_for(lambda: (lambda d: d if None not in d else None)(
        read_dice(player.board_picture(), RED_DICE_X)))
    if not dice:
        failures.append("no dice to read after the double-click")
        return None
    target = 8 - dice[0]
    player.drag_on_board((column_left(8) + 20, stone_corner(8, 3, 3)[1] + 19),
                         (column_left(target) + 20, 350), steps=8, pause=0.05)
    played = wait_for(lambda: player.board_picture().getpixel(stone_face(8, 3, 3)) != RED_FACE,
                      timeout=5)
    check(failures, played, "the stone did not leave point 8")
    return dice


def end_and_start_again(binary, end, failures):
    program = copy_program(binary)
    folder = program.parent
    kept = folder / (program.stem + ".game")
    name = signal.Signals(end).name
    try:
        player = Player(program, home=folder)
        try:
            if roll_and_play_one(player, failures) is None:
                return
            check(failures, wait_for(lambda: kept.exists() and "moves-left" in kept.read_text(),
                                     timeout=5), f"{name}: no game kept after the stone")
            player.park_mouse()
            time.sleep(0.3)
            before = player.window_picture()
            caption = player.caption()
            player.game.send_signal(end)
            player.wait_exit(10)
        finally:
            player.close()

        again = Player(program, home=folder)
        try:
            again.park_mouse()
            time.sleep(0.3)
            after = again.window_picture()
            difference = ImageChops.difference(before.convert("RGB"), after.convert("RGB"))
            check(failures, before.size == after.size and difference.getbbox() is None,
                  f"{name}: the window differs after the restart: {difference.getbbox()} "
                  f"({before.size} against {after.size})")
            check(failures, again.caption() == caption,
                  f"{name}: caption {again.caption()!r}, before {caption!r}")
            check(failures, "not taken up" not in again.error_output(), again.error_output())
        finally:
            again.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    failures = []
    for end in (signal.SIGTERM, signal.SIGKILL):
        end_and_start_again(sys.argv[1], end, failures)
    return report("game comes back", failures)


if __name__ == "__main__":
    sys.exit(main())
