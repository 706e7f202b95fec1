#!/usr/bin/python3
"""The real game in a real X window: caption, window size and the opening position on screen.

Usage: test_board_on_screen.py ZELVOTAVLA_BINARY [--save-board PNG]
"""
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from xsession import XSession  # noqa: E402

BOARD_IN_WINDOW = (3, 1)  # board's top-left inside the client area
BOARD_SIZE = (561, 453)
RED_FACE, BLUE_FACE = (255, 0, 255), (0, 0, 255)
AQUA = (0, 255, 255)
OPENING = {6: ("red", 5), 8: ("red", 3), 13: ("red", 5), 24: ("red", 2),
           1: ("blue", 2), 12: ("blue", 5), 17: ("blue", 3), 19: ("blue", 5)}


def column_left(place):
    k = place if place <= 12 else 25 - place
    return 280 if k == 0 else (40 * k + 40 if k > 6 else 40 * k)


def stone_face_centre(place, stone):
    """Centre of the face of a stone (1..5, one layer) on a point, in board pixels."""
    x = column_left(place) + 1
    y = 452 - 39 * stone if place <= 12 else 39 * (stone - 1) + 1
    return x + 19, y + 16


def check(failures, condition, message):
    if not condition:
        failures.append(message)


def main():
    binary = sys.argv[1]
    save_to = sys.argv[sys.argv.index("--save-board") + 1] if "--save-board" in sys.argv else None
    failures = []
    session = XSession()
    try:
        session.start_game(binary)
        window = session.find_window("^Zelvo")
        time.sleep(0.5)  # let the first paint land

        title = session.utf8_title(window)
        check(failures, title == "Zelvo TAVLA( Makinaya Karsi ) Sira Sende...   ",
              f"caption is {title!r}")
        left, top, width, height = session.geometry(window)
        check(failures, (width, height) == (635, 457), f"window is {width} x {height}")

        shot = session.screenshot()
        bx, by = left + BOARD_IN_WINDOW[0], top + BOARD_IN_WINDOW[1]
        board = shot.crop((bx, by, bx + BOARD_SIZE[0], by + BOARD_SIZE[1]))
        for place in range(1, 25):
            colour, count = OPENING.get(place, (None, 0))
            for stone in range(1, 6):
                pixel = board.getpixel(stone_face_centre(place, stone))
                if stone <= count:
                    want = RED_FACE if colour == "red" else BLUE_FACE
                    check(failures, pixel == want,
                          f"point {place} stone {stone}: {pixel}, want {colour}")
                else:
                    check(failures, pixel not in (RED_FACE, BLUE_FACE),
                          f"point {place} has a stone {stone} ({pixel})")
        for probe in ((300, 20), (300, 430), (20, 20), (20, 430)):  # bars and trays are empty
            check(failures, board.getpixel(probe) == AQUA, f"bar or tray at {probe} is not empty")
        for x in (80, 160, 400, 480):  # no dice before the first roll
            check(failures, board.getpixel((x + 20, 226)) == AQUA, f"a die shows at x {x}")
        if save_to:
            board_and_panel = shot.crop((left, top, left + width, top + height))
            board_and_panel.save(save_to)
    finally:
        session.close()

    for failure in failures:
        print("FAIL:", failure)
    print("board on screen:", "ok" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
