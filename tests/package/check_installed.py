#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed game as an ordinary user meets it: it starts, keeps its settings in the user's
configuration folder (never beside the program), and reads them back on the next start. Run as
root, the game first runs as root too, rolls, and is ended by SIGTERM: its settings and its game
in progress go to root's folders, nothing under /usr changes, and the ordinary user (nobody)
then starts from the defaults, not from root's mode.

Usage: check_installed.py INSTALLED_PROGRAM
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
from player import Player  # noqa: E402

NOBODY = 65534


def play_and_quit(program, home, user, failures, choose_two_players=False):
    """Starts the game, optionally picks the two-player mode, and ends it with Esc and Yes."""
    player = Player(program, home=home, user=user)
    try:
        caption = player.caption()
        if choose_two_players:
            player.click("VersusHumanBtn")
            player.park_mouse()
            time.sleep(0.3)
        player.xdotool("windowfocus", "--sync", player.window)
        player.xdotool("key", "Escape")
        box = player.wait_for_box()
        if box is None:
            failures.append("Esc brought no question")
        else:
            player.answer(box[0], "Return")
            code = player.wait_exit()
            if code != 0:
                failures.append(f"the game ended with {code}: {player.error_output()}")
    finally:
        player.close()
    return caption


def root_run(program, failures):
    """Root plays in the two-player mode, rolls, and is ended by SIGTERM."""
    home = Path(tempfile.mkdtemp(prefix="zelvotavla-root-"))
    stamp = home / "stamp"
    stamp.touch()
    time.sleep(0.05)
    player = Player(program, home=home)
    try:
        player.click("VersusHumanBtn")
        player.park_mouse()
        time.sleep(0.3)
        player.xdotool("windowfocus", "--sync", player.window)
        player.xdotool("key", "ctrl+r")
        time.sleep(0.5)
        player.game.send_signal(signal.SIGTERM)
        code = player.wait_exit()
        if code != 0:
            failures.append(f"root's game ended with {code}: {player.error_output()}")
    finally:
        player.close()
    newer = subprocess.run(["find", "/usr", "-newer", str(stamp), "-not", "-type", "d"],
                           capture_output=True, text=True).stdout.split()
    print("under /usr, newer than root's start:", ", ".join(newer) or "nothing")
    if newer:
        failures.append(f"root's run wrote under /usr: {newer}")
    for kept in (home / "config/ZelvoTavla/zelvotavla.INI",
                 home / ".local/state/ZelvoTavla/zelvotavla.game"):
        if not kept.is_file():
            failures.append(f"root's run kept no {kept.relative_to(home)}")


def main():
    program = Path(sys.argv[1])
    user = NOBODY if os.geteuid() == 0 else None
    failures = []
    if user is not None:
        root_run(program, failures)
    home = Path(tempfile.mkdtemp(prefix="zelvotavla-home-"))
    if user is not None:
        os.chown(home, user, user)

    first = play_and_quit(program, home, user, failures, choose_two_players=True)
    if not first.startswith("Zelvo TAVLA( Makinaya Karsi )"):
        failures.append(f"first start: caption {first!r}")
    saved = sorted(home.rglob("*.INI"))
    print("settings written to:", ", ".join(str(p) for p in saved) or "nothing")
    if len(saved) != 1 or "Computer Mode=0" not in saved[0].read_text():
        failures.append(f"the home folder holds {saved}, not one file with the two-player mode")
    beside = program.resolve().with_suffix(".INI")
    if beside.exists():
        failures.append(f"a settings file beside the installed program: {beside}")

    second = play_and_quit(program, home, user, failures)
    if "Iki Kisi" not in second:
        failures.append(f"second start did not read the two-player mode: caption {second!r}")

    for failure in failures:
        print("FAIL:", failure)
    print("installed game:", "ok" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
