"""What a player does with the game's window: find it, click its controls, answer its boxes.

Builds on XSession; the game runs as a private copy in a folder of its own, so the settings file
it writes beside itself belongs to the test alone.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from xsession import XSession

# A test stopped from outside (a ctest timeout) still stops its X server and game.
signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))

BOARD = (3, 1)  # board's top-left inside the client area
BOARD_SIZE = (561, 453)
MAIN_CAPTION = "Zelvo TAVLA"
BOX_TITLE = "ZelvoTavla"  # the information box and the closing question
QUESTION = "Tavlayi Kapamak Istiyormusunuz?"

# Right panel: (left, top, width, height) inside the client area.
PANEL_LEFT = 565
BUTTONS = {
    "NewBtn": (PANEL_LEFT + 6, 8, 57, 25),
    "AboutBtn": (PANEL_LEFT + 6, 40, 57, 25),
    "HelpBtn": (PANEL_LEFT + 6, 72, 57, 25),
    "SpeedButton1": (PANEL_LEFT + 6, 104, 57, 25),
    "VersusPCBtn": (PANEL_LEFT + 10, 152, 25, 25),
    "VersusHumanBtn": (PANEL_LEFT + 35, 152, 25, 25),
    "ClearBtn": (PANEL_LEFT + 1 + 5, 184 + 120, 57, 25),
    "SpeedButton2": (PANEL_LEFT + 1 + 5, 344 + 48, 57, 25),
}
SCROLL_BAR = (PANEL_LEFT + 3, 432, 67, 17)

SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "runtime error:", "UndefinedBehavior")

RED_FACE, BLUE_FACE = (255, 0, 255), (0, 0, 255)
AQUA = (0, 255, 255)
OPENING = {6: ("red", 5), 8: ("red", 3), 13: ("red", 5), 24: ("red", 2),
           1: ("blue", 2), 12: ("blue", 5), 17: ("blue", 3), 19: ("blue", 5)}


def column_left(place):
    """Left edge of a place's column in board pixels; 0 and 25 are the bar."""
    if place in (0, 25):
        return 280
    k = place if place <= 12 else 25 - place
    return 40 * k + 40 if k > 6 else 40 * k


def stone_corner(place, stone):
    """Top-left corner of the N-th stone (1..5, first layer) of a point, in board pixels."""
    x = column_left(place) + 1
    y = 452 - 39 * stone if place <= 12 else 39 * (stone - 1) + 1
    return x, y


def stone_face_centre(place, stone):
    x, y = stone_corner(place, stone)
    return x + 19, y + 16


def opening_mismatches(board):
    """What differs between a board picture and the opening position (empty when it is one)."""
    wrong = []
    for place in range(1, 25):
        colour, count = OPENING.get(place, (None, 0))
        for stone in range(1, 6):
            pixel = board.getpixel(stone_face_centre(place, stone))
            if stone <= count:
                want = RED_FACE if colour == "red" else BLUE_FACE
                if pixel != want:
                    wrong.append(f"point {place} stone {stone} is {pixel}, want {colour}")
            elif pixel in (RED_FACE, BLUE_FACE):
                wrong.append(f"point {place} has a stone {stone}")
    return wrong


def copy_program(binary, folder=None):
    """A private copy of the program and the files beside it that it reads (the help file)."""
    folder = Path(folder or tempfile.mkdtemp(prefix="zelvotavla-e2e-"))
    source = Path(binary).resolve()
    shutil.copy2(source, folder / source.name)
    for extra in source.parent.glob("Zelvotav*"):
        if extra.is_file():
            shutil.copy2(extra, folder / extra.name)
    return folder / source.name


class Player:
    """The game's window as a player sees it, in a private X server."""

    def __init__(self, binary, env=None, home=None, user=None):
        """Runs a private copy of binary; given a home folder, runs the program where it is
        (installed), with that home, as the given user (a uid) when one is given."""
        self.own_folder = home is None
        if home is not None:
            self.program = Path(binary)
            self.folder = Path(home)
        else:
            self.program = copy_program(binary)
            self.folder = self.program.parent
        self.final_errors = None
        self.session = XSession()
        self.settings = self.folder / (self.program.stem + ".INI")
        self.errors = self.folder / "stderr.txt"
        environment = dict(self.session.env, **(env or {}))
        environment["XDG_CONFIG_HOME"] = str(self.folder / "config")
        environment["HOME"] = str(self.folder)
        try:
            with open(self.errors, "wb") as errors:
                self.session.game = subprocess.Popen(
                    [str(self.program)], cwd=self.folder, env=environment,
                    stdout=subprocess.DEVNULL, stderr=errors, user=user, group=user,
                    extra_groups=[] if user is not None else None)
            self.game = self.session.game
            self.window = self.session.find_window("^" + MAIN_CAPTION)
            time.sleep(0.5)  # the first paint
            self.left, self.top, self.width, self.height = self.session.geometry(self.window)
        except BaseException:
            self.close()
            raise

    def close(self):
        """Stops the game and its X server; the private copy's folder goes with them."""
        self.session.close()
        self.final_errors = self.error_output()
        if self.own_folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def error_output(self):
        if self.final_errors is not None:
            return self.final_errors
        try:
            return self.errors.read_text(errors="replace")
        except OSError:
            return ""

    def sanitizer_report(self):
        """What a sanitizer build wrote to standard error about a fault, or an empty string."""
        errors = self.error_output()
        return errors[-6000:] if any(mark in errors for mark in SANITIZER_MARKS) else ""

    def alive(self):
        return self.game.poll() is None

    def xdotool(self, *args):
        return self.session.run("xdotool", *map(str, args))

    def caption(self):
        return self.title_of(self.window)

    def title_of(self, window):
        """The window's UTF-8 caption, however xprop chose to escape it."""
        raw = subprocess.run(["xprop", "-id", str(window), "-notype", "_NET_WM_NAME"],
                             env=self.session.env, capture_output=True, timeout=20).stdout
        quoted = raw.partition(b"=")[2].strip()[1:-1]
        text, i = bytearray(), 0
        while i < len(quoted):
            if quoted[i:i + 1] == b"\\" and i + 1 < len(quoted):
                octal = quoted[i + 1:i + 4]
                if len(octal) == 3 and all(48 <= c <= 55 for c in octal):
                    text.append(int(octal, 8))
                    i += 4
                    continue
                text.append(quoted[i + 1])
                i += 2
                continue
            text.append(quoted[i])
            i += 1
        return text.decode("utf-8", "replace")

    def screen_point(self, x, y):
        return self.left + x, self.top + y

    def board_point(self, x, y):
        return self.left + BOARD[0] + x, self.top + BOARD[1] + y

    def click_at(self, x, y, repeat=1):
        """Clicks a point of the client area."""
        sx, sy = self.screen_point(x, y)
        self.xdotool("mousemove", sx, sy, "click", "--repeat", repeat, "--delay", 60, 1)

    def click(self, button):
        left, top, width, height = BUTTONS[button]
        self.click_at(left + width // 2, top + height // 2)

    def drag_on_board(self, start, end, steps=6, pause=0.03):
        """Presses at a board pixel, moves in steps to another and lets go."""
        (x0, y0), (x1, y1) = start, end
        chain = ["mousemove", *self.board_point(x0, y0), "mousedown", 1]
        for i in range(1, steps + 1):
            x = x0 + (x1 - x0) * i // steps
            y = y0 + (y1 - y0) * i // steps
            chain += ["sleep", pause, "mousemove", *self.board_point(x, y)]
        chain += ["sleep", pause, "mouseup", 1]
        self.xdotool(*chain)

    def park_mouse(self):
        """Moves the pointer off the window, so no hint is shown over a button."""
        self.xdotool("mousemove", 1, 1)

    def screenshot(self):
        return self.session.screenshot()

    def board_picture(self, shot=None):
        shot = shot or self.screenshot()
        bx, by = self.board_point(0, 0)
        return shot.crop((bx, by, bx + BOARD_SIZE[0], by + BOARD_SIZE[1]))

    def other_windows(self):
        """The visible named windows of the game besides the main one: (id, title, geometry)."""
        found = []
        for window in self.xdotool("search", "--onlyvisible", "--name", ".").split():
            if window == self.window:
                continue
            try:
                title = self.title_of(window)
                geometry = self.session.geometry(window)
            except (IndexError, KeyError, ValueError):
                continue  # gone while we looked
            found.append((window, title, geometry))
        return found

    def boxes(self):
        """The message boxes open now (information boxes and the closing question)."""
        return [w for w in self.other_windows() if w[1] == BOX_TITLE]

    def wait_for_box(self, timeout=5.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            boxes = self.boxes()
            if boxes:
                time.sleep(0.1)  # let it take the focus
                return boxes[0]
            if not self.alive():
                return None
            time.sleep(0.05)
        return None

    def answer(self, window, key):
        """Gives a box the keyboard focus and presses a key in it."""
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("key", key)

    def wait_gone(self, window, timeout=5.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if window not in self.xdotool("search", "--onlyvisible", "--name", ".").split():
                return True
            time.sleep(0.05)
        return False

    def wait_exit(self, timeout=15.0):
        try:
            return self.game.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None


def program_under_test(argv):
    binary = argv[1]
    if not os.access(binary, os.X_OK):
        raise SystemExit(f"not a program: {binary}")
    return binary
