#!/usr/bin/python3
"""The real game under X, played with the mouse as Red: a press before rolling is answered with
a message, a double-click on the board rolls, and a stone dragged onto a legal place stands
there afterwards while the dice label shows one die less.

Usage: test_drag_a_stone.py ZELVOTAVLA_BINARY [--save-board PNG]
"""
import sys
import time
from pathlib import Path

from PIL import Image, ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parent))
from xsession import XSession  # noqa: E402

BOARD_IN_WINDOW = (3, 1)  # board's top-left inside the client area
BOARD_SIZE = (561, 453)
RED_FACE = (255, 0, 255)
AQUA = (0, 255, 255)
RESOURCES = Path(__file__).resolve().parents[2] / "resources"
RED_DICE_X = (400, 480)  # Red's dice stand in the right half's middle strip
DICE_Y = 206
MESSAGE_BOX = "^ZelvoTavla$"  # the boxes carry the application's name; the main window does not


def column_left(place):
    k = place if place <= 12 else 25 - place
    return 280 if k == 0 else (40 * k + 40 if k > 6 else 40 * k)


def stone_corner(place, stone, count):
    """Top-left corner of stone `stone` of a place holding `count` stones, in board pixels."""
    layers, n = (stone - 1) // 5, stone - 5 * ((stone - 1) // 5)
    x = column_left(place) + 1
    if place <= 12:
        return x, -7 * layers - 39 * n + 452
    return x, 7 * ((count - 1) // 5 - layers) + 39 * (n - 1) + 1


def stone_face(place, stone, count):
    x, y = stone_corner(place, stone, count)
    return x + 19, y + 16


class Player:
    def __init__(self, session, window):
        self.session = session
        left, top, self.width, self.height = session.geometry(window)
        self.window_origin = (left, top)
        self.origin = (left + BOARD_IN_WINDOW[0], top + BOARD_IN_WINDOW[1])

    def screen(self, board_xy):
        return self.origin[0] + board_xy[0], self.origin[1] + board_xy[1]

    def move(self, board_xy):
        x, y = self.screen(board_xy)
        self.session.run("xdotool", "mousemove", str(x), str(y))
        time.sleep(0.05)

    def board(self):
        shot = self.session.screenshot()
        x, y = self.origin
        return shot.crop((x, y, x + BOARD_SIZE[0], y + BOARD_SIZE[1]))

    def panel(self):
        """Everything of the window right of the board: the score and the dice label."""
        shot = self.session.screenshot()
        x, y = self.window_origin
        return shot.crop((x + BOARD_IN_WINDOW[0] + BOARD_SIZE[0] + 1, y, x + self.width,
                          y + self.height))

    def drag(self, from_xy, to_xy, steps=8):
        """As a hand does it: press, several moves, release."""
        self.move(from_xy)
        self.session.run("xdotool", "mousedown", "1")
        time.sleep(0.1)
        for i in range(1, steps + 1):
            self.move((from_xy[0] + (to_xy[0] - from_xy[0]) * i // steps,
                       from_xy[1] + (to_xy[1] - from_xy[1]) * i // steps))
        self.session.run("xdotool", "mouseup", "1")
        time.sleep(0.3)


def die_pictures():
    return {value: Image.open(RESOURCES / f"Dice{value}.png").convert("RGB")
            for value in range(1, 7)}


def read_die(board, x, pictures):
    """The value whose picture the 40 x 40 block at x matches; None if none matches."""
    block = board.crop((x, DICE_Y, x + 40, DICE_Y + 40))
    for value, picture in pictures.items():
        if ImageChops.difference(block, picture).getbbox() is None:
            return value
    return None


def wait_for(condition, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    return None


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
        window = session.find_window("^Zelvo ")
        time.sleep(0.5)
        player = Player(session, window)
        opening = player.board()

        # A stone pressed before the roll: the box asks for a roll, and nothing moves.
        player.move(stone_face(6, 5, 5))
        session.run("xdotool", "mousedown", "1")
        box = session.find_window(MESSAGE_BOX, timeout=10)
        session.run("xdotool", "mouseup", "1")
        time.sleep(0.2)
        session.run("xdotool", "key", "Return")
        gone = wait_for(lambda: not session.run("xdotool", "search", "--onlyvisible", "--name",
                                                MESSAGE_BOX).split())
        check(failures, box and gone, "the box asking for a roll did not come and go")
        check(failures, ImageChops.difference(player.board(), opening).getbbox() is None,
              "the board changed after the refused press")

        # Roll with a double-click on the board, then read the dice off the screen.
        pictures = die_pictures()
        player.move((250, 226))
        session.run("xdotool", "click", "--repeat", "2", "--delay", "60", "1")

        def read_dice():
            board = player.board()
            dice = tuple(read_die(board, x, pictures) for x in RED_DICE_X)
            return dice if None not in dice else None

        dice = wait_for(read_dice)
        if not dice:
            failures.append("no dice to read after the double-click")
            return report(failures)
        panel_before = player.panel()

        # From 8, every die lands on an empty point of the opening, or on Red's own 6.
        first = dice[0]
        target = 8 - first
        count = 5 if target == 6 else 0
        player.drag((column_left(8) + 20, stone_corner(8, 3, 3)[1] + 19),
                    (column_left(target) + 20, 350))

        def moved():
            board = player.board()
            return board if board.getpixel(stone_face(8, 3, 3)) != RED_FACE else None

        after = wait_for(moved, timeout=5) or player.board()
        check(failures, after.getpixel(stone_face(target, count + 1, count + 1)) == RED_FACE,
              f"no Red stone on point {target} after dragging with a {first}")
        check(failures, after.getpixel(stone_face(8, 3, 3)) != RED_FACE,
              "the dragged stone is still on point 8")
        check(failures, after.getpixel(stone_face(8, 2, 2)) == RED_FACE,
              "point 8 lost more than one stone")
        check(failures, read_die(after, RED_DICE_X[1], pictures) == dice[1],
              "the dice are not shown after the drag")
        check(failures, ImageChops.difference(player.panel(), panel_before).getbbox() is not None,
              "the dice label did not change")
        title = session.utf8_title(window)
        check(failures, title.endswith(" Sira Sende...   "), f"caption is {title!r}")
        if save_to:
            after.save(save_to)
    finally:
        session.close()
    return report(failures)


def report(failures):
    for failure in failures:
        print("FAIL:", failure)
    print("drag a stone:", "ok" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
