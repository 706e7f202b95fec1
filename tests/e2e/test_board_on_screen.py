#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game in a real X window: caption, window size and the opening position on screen,
and a start that loaded none of Qt's image-format plugins.

Usage: test_board_on_screen.py ZELVOTAVLA_BINARY [--save-board PNG]
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from player import AQUA, Player, check, opening_mismatches, option, report  # noqa: E402


def main():
    save_to = option(sys.argv, "--save-board")
    failures = []
    player = Player(sys.argv[1])
    try:
        title = player.caption()
        check(failures, title == "Zelvo TAVLA( Makinaya Karsi ) Sira Sende...   ",
              f"caption is {title!r}")
        check(failures, (player.width, player.height) == (635, 457),
              f"window is {player.width} x {player.height}")

        shot = player.screenshot()
        board = player.board_picture(shot)
        failures += opening_mismatches(board)
        for probe in ((300, 20), (300, 430), (20, 20), (20, 430)):  # bars and trays are empty
            check(failures, board.getpixel(probe) == AQUA, f"bar or tray at {probe} is not empty")
        for x in (80, 160, 400, 480):  # no dice before the first roll
            check(failures, board.getpixel((x + 20, 226)) == AQUA, f"a die shows at x {x}")
        if save_to:
            player.window_picture(shot).save(save_to)

        # The game reads its PNG pictures itself; Qt's reader would have loaded every plugin.
        libraries = set(re.findall(r"\S+\.so[.\d]*$",
                                   Path(f"/proc/{player.game.pid}/maps").read_text(), re.M))
        for library in sorted(libraries):
            check(failures, "/imageformats/" not in library and "libjpeg" not in library,
                  f"the start loaded {library}")
        check(failures, any("libQt6Gui" in library for library in libraries),
              "the program's libraries were not found in its memory map")
    finally:
        player.close()
    return report("board on screen", failures)


if __name__ == "__main__":
    sys.exit(main())
