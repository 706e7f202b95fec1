#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a Wayland client: it opens its window at its fixed size with the opening board,
a left double-click rolls, a stone is carried with the hand cursors and dropped, and Esc with Yes
ends it with the settings written. Skipped (status 77) where Weston or Qt's Wayland plugin is not
installed.

Usage: test_wayland.py ZELVOTAVLA_BINARY --platform-plugins QT_PLATFORM_PLUGIN_FOLDER
"""
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
from board import RESOURCES  # noqa: E402
from player import (BOARD_SIZE, OPENING, RED_DICE_X, RED_FACE, SANITIZER_MARKS,  # noqa: E402
                    check, copy_program, opening_mismatches, option, program_under_test,
                    read_dice, report, stone_face, wait_for)
from wayland import WestonSession, missing  # noqa: E402

SKIP = 77
AQUA = b"\x00\xff\xff"
CAPTION = "Zelvo TAVLA( Makinaya Karsi ) Sira Sende...   "


def skip_reason(plugins):
    reason = missing()
    if reason:
        return reason
    if not plugins or not list(Path(plugins).glob("libqwayland-*.so")):
        return f"Qt's Wayland platform plugin is not installed (in {plugins})"
    return None


def find_board(shot):
    """The top-left corner of the board on Weston's output: its first aqua pixel (the tray's
    corner), taken only where the whole opening position stands below it."""
    width = shot.width
    data = shot.tobytes()
    at = data.find(AQUA)
    while at >= 0 and at % 3:
        at = data.find(AQUA, at + 1)
    if at < 0:
        return None
    x, y = (at // 3) % width, (at // 3) // width
    board = shot.crop((x, y, x + BOARD_SIZE[0], y + BOARD_SIZE[1]))
    return (x, y) if not opening_mismatches(board) else None


def cursor_shown(shot, name, at):
    """Whether the opaque pixels of a cursor picture stand on the output with their top-left
    corner (the hot spot) at the pointer."""
    picture = Image.open(RESOURCES / f"{name}.png").convert("RGBA")
    for (px, py) in ((i, j) for i in range(picture.width) for j in range(picture.height)):
        r, g, b, a = picture.getpixel((px, py))
        if a == 255 and shot.getpixel((at[0] + px, at[1] + py)) != (r, g, b):
            return False
    return True


def game_toplevel(lines):
    """What the game asked of its main window: title and sizes, from Weston's protocol log."""
    asked = {}
    for line in lines:
        match = re.search(r"rq xdg_toplevel@\d+\.(set_title|set_min_size|set_max_size)\((.*)\)$",
                          line)
        if match and (match[1] != "set_title" or "Zelvo" in match[2]):
            asked.setdefault(match[1], match[2])
    return asked


def main():
    binary = program_under_test(sys.argv)
    reason = skip_reason(option(sys.argv, "--platform-plugins"))
    if reason:
        print(f"SKIP: {reason}")
        return SKIP
    failures = []
    program = copy_program(binary)
    folder = program.parent
    session = WestonSession()
    game = None
    try:
        env = session.client_env(folder)
        if "ASAN_OPTIONS" in env:
            # System libraries keep no frame pointers; only a full unwind names the library of a
            # leak in a driver that is unloaded before the leaks are counted.
            env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        with open(folder / "stderr.txt", "wb") as errors:
            game = subprocess.Popen([str(program)], cwd=folder, env=env,
                                    stdout=subprocess.DEVNULL, stderr=errors)
        origin = wait_for(lambda: game.poll() is None and find_board(session.screenshot()), 20)
        if not check(failures, origin, "no window with the opening board on Weston's output"):
            return report("wayland", failures)
        asked = game_toplevel(session.protocol())
        check(failures, asked.get("set_title") == f'"{CAPTION}"', f"title asked: {asked}")
        check(failures, asked.get("set_min_size") == asked.get("set_max_size") == "635, 457",
              f"not fixed at 635 x 457: {asked}")

        def at(x, y):  # a board pixel as X sees it
            return session.point(origin[0] + x, origin[1] + y)

        board = lambda: session.screenshot().crop(  # noqa: E731
            (origin[0], origin[1], origin[0] + BOARD_SIZE[0], origin[1] + BOARD_SIZE[1]))
        session.xdotool("mousemove", *at(250, 226), "click", "--repeat", 2, "--delay", 80, 1)
        dice = wait_for(lambda: all(read_dice(board(), RED_DICE_X)) and read_dice(board(),
                                                                                  RED_DICE_X), 5)
        if not check(failures, dice, "a left double-click on the board showed no dice"):
            return report("wayland", failures)
        print("rolled:", dice)

        # Point 8's top stone goes the first die on; below 8 no point is blocked at the start.
        target = 8 - dice[0]
        landing = stone_face(target, OPENING.get(target, (None, 0))[1] + 1)
        start, blocked = stone_face(8, 3), stone_face(1, 1)
        session.xdotool("mousemove", *at(*start), "mousedown", 1, "sleep", 0.1,
                        "mousemove", *at(start[0] - 10, start[1] - 10), "sleep", 0.1,
                        "mousemove", *at(*landing))
        for place, cursor, what in ((landing, "OPENHAND", "a place that takes the stone"),
                                    (blocked, "GRABHAND", "a place that does not")):
            session.xdotool("mousemove", *at(*place))
            pointer = (origin[0] + place[0], origin[1] + place[1])
            check(failures, wait_for(lambda: cursor_shown(session.screenshot(), cursor, pointer),
                                     3), f"no {cursor} cursor over {what}")
        session.xdotool("mousemove", *at(*landing), "sleep", 0.1, "mouseup", 1)
        moved = wait_for(lambda: board().getpixel(landing) == RED_FACE
                         and board().getpixel(start) != RED_FACE, 3)
        check(failures, moved, f"the stone did not go from point 8 to point {target}")

        logged = len(session.protocol())
        session.xdotool("key", "Escape")
        question = wait_for(lambda: 'set_title("ZelvoTavla")' in
                            "".join(session.protocol()[logged:]), 5)
        check(failures, question, "Esc brought no closing question")
        time.sleep(0.3)
        session.xdotool("key", "Return")
        try:
            code = game.wait(timeout=15)
        except subprocess.TimeoutExpired:
            code = None
        check(failures, code == 0, f"the game did not end with status 0 after Yes: {code}")
        settings = folder / (program.stem + ".INI")
        check(failures, settings.is_file() and "Computer Mode=1" in settings.read_text(),
              "no settings file written at the end")
        errors = (folder / "stderr.txt").read_text(errors="replace")
        check(failures, not any(mark in errors for mark in SANITIZER_MARKS),
              f"a sanitizer report: {errors[-4000:]}")
    finally:
        if game and game.poll() is None:
            game.kill()
            game.wait()
        session.close()
        shutil.rmtree(folder, ignore_errors=True)
    return report("wayland", failures)


if __name__ == "__main__":
    sys.exit(main())
