#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's window moved between two monitors of one X screen, the first at scale 1 and the
second at scale 2 (QT_SCREEN_SCALE_FACTORS), with no window manager and with one (openbox):
the window keeps its own size, 635 x 457, in the device pixels of each monitor, and shows the
whole game drawn for it, board and panel.

Usage: test_screen_move.py ZELVOTAVLA_BINARY
"""
import shutil
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from board import OPENING, RED_FACE, stone_face  # noqa: E402
from player import BOARD_IN_WINDOW, MAIN_CAPTION, check, report  # noqa: E402
from xsession import XSession, stop  # noqa: E402

SIZE = (635, 457)
# Left edge and width of each monitor, its scale, and where the window is moved on it.
MONITORS = {"MA": (0, 1000, 1), "MB": (1000, 2000, 2)}
HEIGHT = 1200


def size_hints(session, window):
    """The minimum and maximum size the window asks its window manager for."""
    found = {}
    for line in session.run("xprop", "-id", window, "WM_NORMAL_HINTS").splitlines():
        words = line.split()
        for kind in ("minimum", "maximum"):
            if f"{kind} size:" in line:
                found[kind] = (int(words[-3]), int(words[-1]))
    return found.get("minimum"), found.get("maximum")


def shows_the_game(picture, scale):
    """What is wrong with the window's picture at that scale: the opening's red stones on
    point 6 drawn at the scale, and the panel's window colour at its right edge."""
    wrong = []
    if picture.size != (SIZE[0] * scale, SIZE[1] * scale):
        return [f"the picture is {picture.width} x {picture.height}"]
    for stone in range(1, OPENING[6][1] + 1):
        x, y = stone_face(6, stone)
        at = (round((BOARD_IN_WINDOW[0] + x) * scale), round((BOARD_IN_WINDOW[1] + y) * scale))
        if picture.getpixel(at) != RED_FACE:
            wrong.append(f"no red stone {stone} on point 6 at {at}")
    panel = picture.getpixel((picture.width - 3, picture.height // 2))
    if panel in (RED_FACE, (0, 255, 255)) or max(panel) - min(panel) > 8:
        wrong.append(f"no panel at the right edge: {panel}")
    return wrong


def run(binary, window_manager, failures):
    session = XSession(sum(width for _, width, _ in MONITORS.values()), HEIGHT)
    manager = None
    try:
        session.run("xrandr", "--delmonitor", "screen")
        for name, (left, width, _) in MONITORS.items():
            session.run("xrandr", "--setmonitor", name,
                        f"{width}/{width // 4}x{HEIGHT}/{HEIGHT // 4}+{left}+0", "none")
        session.env["QT_SCREEN_SCALE_FACTORS"] = ";".join(
            f"{name}={scale}" for name, (_, _, scale) in MONITORS.items())
        if window_manager:
            manager = subprocess.Popen([window_manager], env=session.env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1)
        session.start_game(binary)
        window = session.find_window("^" + MAIN_CAPTION)
        label = window_manager or "no window manager"
        for name in ("MA", "MB", "MA", "MB"):
            left, _, scale = MONITORS[name]
            session.run("xdotool", "windowmove", window, str(left + 60), "60")
            want = (SIZE[0] * scale, SIZE[1] * scale)
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline:
                x, y, width, height = session.geometry(window)
                if (width, height) == want and left <= x < left + 200:
                    break
                time.sleep(0.1)
            time.sleep(0.5)  # the paint at the new size
            x, y, width, height = session.geometry(window)
            where = f"{label}, on {name} (scale {scale})"
            check(failures, (width, height) == want,
                  f"{where}: the window is {width} x {height}, not {want[0]} x {want[1]}")
            if window_manager:
                minimum, maximum = size_hints(session, window)
                check(failures, minimum == want and maximum == want,
                      f"{where}: asks for sizes {minimum} to {maximum}")
            picture = session.screenshot().crop((x, y, x + width, y + height))
            for wrong in shows_the_game(picture, scale):
                failures.append(f"{where}: {wrong}")
    finally:
        stop(manager)
        session.close()


def main():
    failures = []
    run(sys.argv[1], None, failures)
    if shutil.which("openbox"):
        run(sys.argv[1], "openbox", failures)
    else:
        failures.append("openbox is not installed (scripts/install-deps installs it)")
    return report("window moved between screens", failures)


if __name__ == "__main__":
    sys.exit(main())
