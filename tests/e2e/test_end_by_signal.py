#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game ended as a desktop ends it at logout: the mode is switched in the window, then
SIGTERM comes. The game ends by itself, without the closing question, and the settings file
holds the new mode.

Usage: test_end_by_signal.py ZELVOTAVLA_BINARY
"""
import signal
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from player import MAIN_CAPTION, Player, check, report, wait_for  # noqa: E402

TWO_PLAYERS = MAIN_CAPTION + "( Iki Kisi  ) Sira Sende...   "


def main():
    failures = []
    player = Player(sys.argv[1])
    try:
        player.click("VersusHumanBtn")
        check(failures, wait_for(lambda: player.caption() == TWO_PLAYERS, 5),
              f"the mode did not change: {player.caption()!r}")
        player.game.send_signal(signal.SIGTERM)
        code = player.wait_exit(10)
        check(failures, code == 0, f"after SIGTERM the game ended with {code}")
        text = player.settings.read_text() if player.settings.exists() else ""
        check(failures, "Computer Mode=0\n" in text, f"settings after SIGTERM: {text!r}")
        check(failures, "settings not saved" not in player.error_output(),
              player.error_output())
    finally:
        player.close()
    return report("end by signal", failures)


if __name__ == "__main__":
    sys.exit(main())
