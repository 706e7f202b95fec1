# SPDX-License-Identifier: GPL-3.0-or-later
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

# The board's geometry and reading come with this module, so a test needs one import.
from board import (AQUA, BLUE_DICE_X, BLUE_FACE, BOARD_IN_WINDOW, BOARD_SIZE,  # noqa: F401
                   OPENING, RED_DICE_X, RED_FACE, WHITE, column_left, opening_mismatches,
                   read_dice, read_die, stone_corner, stone_face)
from xsession import XSession

# A test stopped from outside (a ctest timeout) still stops its X server and game.
signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))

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

    def __init__(self, binary, env=None, home=None, user=None, scale=1):
        """Runs a private copy of binary; given a home folder, runs the program where it is
        (installed), with that home, as the given user (a uid) when one is given. A scale
        other than 1 runs it as on a screen of that pixel ratio (QT_SCALE_FACTOR); the methods
        below still take points in the window's own pixels and scale them."""
        self.scale = scale
        self.own_folder = home is None
        if home is not None:
            self.program = Path(binary)
            self.folder = Path(home)
        else:
            self.program = copy_program(binary)
            self.folder = self.program.parent
        self.final_errors = None
        self.session = XSession(*(round(side * max(scale, 1)) for side in (1024, 768)))
        self.settings = self.folder / (self.program.stem + ".INI")
        self.errors = self.folder / "stderr.txt"
        environment = dict(self.session.env, **(env or {}))
        if scale != 1:
            environment["QT_SCALE_FACTOR"] = str(scale)
        environment["XDG_CONFIG_HOME"] = str(self.folder / "config")
        environment["HOME"] = str(self.folder)
        self.environment, self.user = environment, user
        try:
            self.start("wb")
        except BaseException:
            self.close()
            raise

    def start(self, mode):
        """Starts the program and waits for its window; standard error goes to the errors
        file, written anew ("wb") or added to ("ab")."""
        with open(self.errors, mode) as errors:
            self.session.game = subprocess.Popen(
                [str(self.program)], cwd=self.folder, env=self.environment,
                stdout=subprocess.DEVNULL, stderr=errors, user=self.user, group=self.user,
                extra_groups=[] if self.user is not None else None)
        self.game = self.session.game
        self.window = self.session.find_window("^" + MAIN_CAPTION)
        time.sleep(0.5)  # the first paint
        self.left, self.top, self.width, self.height = self.session.geometry(self.window)

    def kill_and_start_again(self):
        """SIGKILL, then the same program again in the same folder and X server; returns how
        much of the errors file came before the new start."""
        self.game.kill()
        self.game.wait(timeout=10)
        before = self.errors.stat().st_size if self.errors.exists() else 0
        self.start("ab")
        return before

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
        return self.session.utf8_title(window)

    def screen_point(self, x, y):
        return self.left + round(x * self.scale), self.top + round(y * self.scale)

    def board_point(self, x, y):
        return self.screen_point(BOARD_IN_WINDOW[0] + x, BOARD_IN_WINDOW[1] + y)

    def click_at(self, x, y, repeat=1):
        """Clicks a point of the client area."""
        sx, sy = self.screen_point(x, y)
        self.xdotool("mousemove", sx, sy, "click", "--repeat", repeat, "--delay", 60, 1)

    def click(self, button):
        left, top, width, height = BUTTONS[button]
        self.click_at(left + width // 2, top + height // 2)

    def hover(self, x, y):
        """Moves the pointer to a board pixel."""
        self.xdotool("mousemove", *self.board_point(x, y))
        time.sleep(0.05)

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
        """The board as it is on the screen, in screen pixels."""
        shot = shot or self.screenshot()
        bx, by = self.board_point(0, 0)
        width, height = (round(side * self.scale) for side in BOARD_SIZE)
        return shot.crop((bx, by, bx + width, by + height))

    def window_picture(self, shot=None):
        """The client area: board and panel."""
        shot = shot or self.screenshot()
        return shot.crop((self.left, self.top, self.left + self.width, self.top + self.height))

    def panel_picture(self, shot=None):
        """Everything of the window right of the board: the score and the dice label."""
        shot = shot or self.screenshot()
        return shot.crop((self.screen_point(BOARD_IN_WINDOW[0] + BOARD_SIZE[0] + 1, 0)[0],
                          self.top, self.left + self.width, self.top + self.height))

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


def wait_for(condition, timeout=10.0, interval=0.1):
    """The first true result of condition() within timeout seconds, or None."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(interval)
    return None


def check(failures, condition, message):
    """Notes a failure unless condition holds; returns condition."""
    if not condition:
        failures.append(message)
    return condition


def report(name, failures, detail=""):
    """Prints the failures and a last line; the exit code of a test."""
    for failure in failures:
        print("FAIL:", failure)
    print(f"{name}:", "ok" if not failures else f"{len(failures)} failures{detail}")
    return 1 if failures else 0


def option(argv, name):
    """The value after --name on the command line, or None."""
    return argv[argv.index(name) + 1] if name in argv else None


def program_under_test(argv):
    binary = argv[1]
    if not os.access(binary, os.X_OK):
        raise SystemExit(f"not a program: {binary}")
    return binary
