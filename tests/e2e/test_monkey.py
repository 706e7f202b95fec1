#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A monkey at the real window: random presses, drags, double-clicks, button clicks, speed-bar
moves, every key of the README's key table, Esc answered with Cancel, every box answered, and
now and then SIGKILL at a random moment and a start on the kept game. The game must stay alive
and keep answering, every kept game must hold 15 stones a side and come back as the board it
describes, and at the end Esc answered with Yes must write a valid settings file.

Usage: test_monkey.py ZELVOTAVLA_BINARY [--seconds N] [--seed S]
"""
import argparse
import random
import re
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from player import (BOARD_SIZE, BOX_TITLE, BUTTONS, MAIN_CAPTION, SCROLL_BAR,  # noqa: E402
                    Player, column_left, opening_mismatches, report, stone_corner,
                    stone_face, RED_FACE, BLUE_FACE)

README = Path(__file__).resolve().parents[2] / "README.md"
# The keys the monkey presses, as xdotool names them: those of the README's key table, with what
# each may bring (a question, a change of mode).
KEYS = {"Left": None, "Right": None, "Up": None, "Down": None, "Return": None, "space": None,
        "Next": None, "Prior": None, "z": None, "s": None, "t": None, "y": None,
        "Escape": "question", "ctrl+n": None, "ctrl+i": None, "F1": None, "ctrl+q": "question",
        "ctrl+b": "mode", "ctrl+k": "mode", "ctrl+Delete": None, "ctrl+r": None,
        "ctrl+minus": None, "ctrl+plus": None, "ctrl+equal": None}
KEY_NAMES = {"Enter": "Return", "Space": "space", "Esc": "Escape", "Delete": "Delete",
             "PageUp": "Prior", "PageDown": "Next", "-": "minus", "+": "plus", "=": "equal"}
COMPUTER_MODE_TEXT = "( Makinaya Karsi )"
SETTINGS = re.compile(r"\[Options\]\nComputer Mode=([01])\nSpeed=(\d+)\n"
                      r"\[Wins\]\nBlue=(\d+)\nRed=(\d+)\n")
HELP_SIZE = (600, 560)


def readme_keys():
    """The keys named in the first column of the README's key table, as xdotool names them."""
    keys, in_table = [], False
    for line in README.read_text().splitlines():
        if line.startswith("| key |"):
            in_table = True
            continue
        if in_table and not line.startswith("|"):
            break
        if not in_table or line.startswith("|---"):
            continue
        column = line.split("|")[1].replace("(", " ").replace(")", " ").replace(" or ", ",")
        for name in filter(None, (part.strip() for part in column.split(","))):
            ctrl = name.startswith("Ctrl+")
            base = name[5:] if ctrl else name
            base = KEY_NAMES.get(base, base.lower() if len(base) == 1 else base)
            keys.append(("ctrl+" if ctrl else "") + base)
    return keys


def read_kept(text):
    """The places of a kept game's text, {place: (colour, count)}, and its mode and turn."""
    lines = text.splitlines()
    fields = dict(line.split(" ", 1) for line in lines[1:5])
    places = {}
    for line in lines[9:]:
        word, place, colour, count = line.split(" ")
        if word != "place":
            raise ValueError(line)
        places[int(place)] = (colour, int(count))
    return places, fields["mode"] == "computer", fields["turn"]


def shown_mismatches(board, places):
    """Where the points of a board picture differ from the places of a kept game."""
    wrong = []
    for place in range(1, 25):
        colour, count = places.get(place, (None, 0))
        want = RED_FACE if colour == "red" else BLUE_FACE
        for stone in range(1, min(count, 5) + 1):
            if board.getpixel(stone_face(place, stone, count)) != want:
                wrong.append(f"point {place} stone {stone}, want {colour}")
        if count < 5 and board.getpixel(stone_face(place, count + 1, count)) in (RED_FACE,
                                                                                 BLUE_FACE):
            wrong.append(f"point {place} has more than {count} stones")
    return wrong


class Monkey:
    def __init__(self, player, rng, log):
        self.player = player
        self.rng = rng
        self.log = log
        self.question_size = None
        self.computer_mode = True
        self.counts = {}
        self.failures = []

    def fail(self, message):
        self.failures.append(message)
        self.log(f"FAIL: {message}")

    def count(self, what):
        self.counts[what] = self.counts.get(what, 0) + 1

    def settle(self, expect_question=False, timeout=3.0):
        """Answers every box until none is open; returns whether the closing question came."""
        saw_question = False
        deadline = time.monotonic() + timeout
        while True:
            time.sleep(0.08)
            windows = self.player.other_windows()
            open_boxes = [w for w in windows if not self.is_help(w)]
            for window in windows:
                if self.is_help(window):
                    # Non-modal help: moved off the screen so it covers nothing.
                    self.player.xdotool("windowmove", window[0], 2000, 0)
            if not open_boxes:
                if expect_question and not saw_question and time.monotonic() < deadline:
                    continue
                return saw_question
            window, title, (_, _, width, height) = open_boxes[0]
            if title == BOX_TITLE and (width, height) == self.question_size:
                saw_question = True
                # Cancel, by the key or by the button: the program keeps running.
                if self.rng.random() < 0.5 or not self.click_cancel(window, open_boxes[0][2]):
                    self.count("question answered Cancel (Esc)")
                    self.player.answer(window, "Escape")
            elif title == BOX_TITLE:
                self.count("information box answered")
                self.player.answer(window, "Return")
            else:
                self.count(f"{title!r} answered")
                self.player.answer(window, "Return")
            if not self.player.wait_gone(window):
                self.fail(f"box {title!r} stayed open after its answer")
                return saw_question
            if time.monotonic() > deadline + 20:
                self.fail("boxes keep coming")
                return saw_question

    def click_cancel(self, window, geometry):
        """Clicks the question's "İptal" button, the right one of the two at its bottom."""
        left, top, width, height = geometry
        self.player.xdotool("mousemove", left + width - 51, top + height - 24, "click", 1)
        if self.player.wait_gone(window, timeout=1.0):
            self.count("question answered Cancel (button)")
            return True
        self.count("Cancel button missed")
        return False

    @staticmethod
    def is_help(window):
        _, title, (_, _, width, height) = window
        return title != BOX_TITLE and (width, height) == HELP_SIZE

    def learn_question(self):
        """Esc on a calm window: the question comes, and Cancel keeps the game."""
        self.press_escape()
        box = self.player.wait_for_box()
        if box is None:
            self.fail("Esc brought no question")
            return False
        self.question_size = box[2][2:]
        self.player.answer(box[0], "Escape")
        if not self.player.wait_gone(box[0]):
            self.fail("the question stayed open after Cancel")
            return False
        return True

    def press_escape(self):
        self.player.xdotool("windowfocus", "--sync", self.player.window)
        self.player.xdotool("key", "Escape")

    def top_stones(self):
        """Board pixels of the top stone of every point that shows stones of the side to move."""
        board = self.player.board_picture()
        found = []
        for place in range(1, 25):
            stones = 0
            while stones < 5 and board.getpixel(stone_face(place, stones + 1)) in (
                    RED_FACE, BLUE_FACE):
                stones += 1
            if stones:
                x, y = stone_corner(place, stones)
                found.append((place, (x + 19, y + 19)))
        return found

    def random_board_point(self):
        return self.rng.randrange(BOARD_SIZE[0]), self.rng.randrange(BOARD_SIZE[1])

    def random_place_centre(self):
        place = self.rng.randint(0, 25)
        x = column_left(place) + 20 if place not in (0, 25) else 300
        if place in (0, 25):
            y = self.rng.choice((100, 350))
        else:
            y = self.rng.randrange(10, 200) if place >= 13 else self.rng.randrange(250, 445)
        return x, y

    # The actions; each leaves no drag half done.

    def press(self):
        x, y = self.random_board_point()
        button = self.rng.choice((1, 1, 1, 3))
        self.player.xdotool("mousemove", *self.player.board_point(x, y), "click", button)
        self.count("press")

    def drag(self):
        stones = self.top_stones()
        if stones and self.rng.random() < 0.8:
            place, start = self.rng.choice(stones)
            step = self.rng.randint(1, 6) * self.rng.choice((1, -1))
            target = min(max(place + step, 1), 24)
            end = (column_left(target) + 20,
                   self.rng.randrange(300, 440) if target <= 12 else self.rng.randrange(10, 150))
            if self.rng.random() < 0.2:
                end = self.random_board_point()
        else:
            start, end = self.random_board_point(), self.random_place_centre()
        self.player.drag_on_board(start, end, steps=self.rng.randint(1, 8),
                                  pause=self.rng.choice((0.0, 0.02, 0.05)))
        self.count("drag")

    def double_click(self):
        x, y = self.random_board_point()
        self.player.xdotool("mousemove", *self.player.board_point(x, y), "click", "--repeat", 2,
                            "--delay", 40, 1)
        self.count("double-click")

    def button(self):
        name = self.rng.choice(sorted(BUTTONS))
        self.player.click(name)
        if name == "VersusPCBtn":
            self.computer_mode = True
        elif name == "VersusHumanBtn":
            self.computer_mode = False
        self.count(f"button {name}")
        if name in ("VersusPCBtn", "VersusHumanBtn"):
            self.settle()
            self.learn_mode()
        if name == "SpeedButton1" and not self.settle(expect_question=True):
            # A box of the computer's turn may have taken the click; a second try must work.
            self.player.click(name)
            if not self.settle(expect_question=True):
                self.fail("the exit button brought no question")
        self.player.park_mouse()

    def speed_bar(self):
        left, top, width, height = SCROLL_BAR
        y = top + height // 2
        if self.rng.random() < 0.6:
            self.player.click_at(left + self.rng.randrange(width), y,
                                 repeat=self.rng.randint(1, 5))
        else:
            x0, x1 = left + self.rng.randrange(width), left + self.rng.randrange(width)
            sx0, sy = self.player.screen_point(x0, y)
            sx1, _ = self.player.screen_point(x1, y)
            self.player.xdotool("mousemove", sx0, sy, "mousedown", 1, "sleep", 0.03,
                                "mousemove", (sx0 + sx1) // 2, sy, "sleep", 0.03,
                                "mousemove", sx1, sy, "sleep", 0.03, "mouseup", 1)
        self.count("speed bar")
        self.player.park_mouse()

    def escape(self):
        self.settle()
        self.press_escape()
        if not self.settle(expect_question=True):
            self.press_escape()  # as for the exit button: a box may have taken the key
            if not self.settle(expect_question=True):
                self.fail("Esc brought no question")
        self.count("Esc")

    def stray_key(self):
        self.player.xdotool("windowfocus", "--sync", self.player.window)
        self.player.xdotool("key", self.rng.choice(("a", "Tab", "Home", "ctrl+x", "F2")))
        self.count("stray key")

    def key(self):
        """A key of the key table; arrows, Enter and Space most often, as a player plays."""
        names = sorted(KEYS)
        weights = [6 if k in ("Left", "Right", "Up", "Down", "Return", "space", "Next", "Prior")
                   else 1 for k in names]
        name = self.rng.choices(names, weights)[0]
        self.player.xdotool("windowfocus", "--sync", self.player.window)
        self.player.xdotool("key", name)
        self.settle(expect_question=KEYS[name] == "question" and self.rng.random() < 0.5)
        if KEYS[name] == "mode":
            self.learn_mode()
        self.count(f"key {name}")

    def learn_mode(self):
        """The mode as the caption shows it."""
        self.computer_mode = COMPUTER_MODE_TEXT in self.player.caption()

    def kill_and_start_again(self):
        """SIGKILL at a random moment of whatever is going on, then a start on the kept game:
        the kept game holds 15 stones a side and is taken up, and the window shows it."""
        time.sleep(self.rng.random() * 0.8)
        kept_file = self.player.folder / (self.player.program.stem + ".game")
        self.player.game.kill()
        self.player.game.wait(timeout=10)
        kept = kept_file.read_text() if kept_file.exists() else None
        if kept is not None:
            try:
                places, computer_mode, turn = read_kept(kept)
            except (ValueError, KeyError, IndexError):
                self.fail(f"the kept game cannot be read:\n{kept}")
                return
            for colour in ("red", "blue"):
                stones = sum(n for c, n in places.values() if c == colour)
                if stones != 15:
                    self.fail(f"the kept game has {stones} {colour} stones:\n{kept}")
        errors_before = self.player.kill_and_start_again()
        self.count("SIGKILL and a start again" + (" on a kept game" if kept else " on none"))
        errors = self.player.error_output()[errors_before:]
        if "not taken up" in errors:
            self.fail(f"the kept game was not taken up: {errors}")
        caption = self.player.caption()
        if not caption.startswith(MAIN_CAPTION):
            self.fail(f"caption after the start is {caption!r}")
        self.learn_mode()
        if kept is not None and not (computer_mode and turn == "blue") and (
                not kept_file.exists() or kept_file.read_text() != kept):
            self.fail("the game taken up is no longer in its file")
        if self.player.boxes():
            self.count("start with a box")
            return  # a refusal at the start covers the board; settle answers it
        board = self.player.board_picture()
        if kept is None:
            wrong = opening_mismatches(board)
        elif computer_mode and turn == "blue":
            self.count("start in the computer's turn")
            return  # the computer plays on at once
        else:
            wrong = shown_mismatches(board, places)
        if wrong:
            self.fail(f"the board after the start is not the kept game: {wrong[:3]}\n{kept}")
        self.count("board after the start checked")

    def still_answers(self):
        """The window repaints on a command: a new game shows the opening position."""
        self.settle()
        self.player.click("NewBtn")
        self.player.park_mouse()
        self.settle()
        time.sleep(0.3)
        caption = self.player.caption()
        if not caption.startswith(MAIN_CAPTION):
            self.fail(f"caption is {caption!r}")
        wrong = opening_mismatches(self.player.board_picture())
        if wrong:
            self.fail(f"a new game does not show the opening: {wrong[:3]}")
        self.count("new game answered")

    def run(self, seconds):
        actions = [(self.press, 20), (self.drag, 35), (self.double_click, 12), (self.button, 12),
                   (self.speed_bar, 8), (self.escape, 5), (self.stray_key, 3), (self.key, 30),
                   (self.kill_and_start_again, 2)]
        deadline = time.monotonic() + seconds
        next_check = time.monotonic() + 8
        while time.monotonic() < deadline and not self.failures:
            action = self.rng.choices([a for a, _ in actions], [w for _, w in actions])[0]
            action()
            self.settle()
            if not self.player.alive():
                self.fail(f"the game ended with {self.player.game.returncode} "
                          f"after {action.__name__}")
                return
            if time.monotonic() > next_check:
                self.still_answers()
                next_check = time.monotonic() + 8


def check_settings(text, computer_mode, failures):
    found = SETTINGS.fullmatch(text)
    if not found:
        failures.append(f"settings file is {text!r}")
        return
    mode, speed = found.group(1), int(found.group(2))
    if mode != ("1" if computer_mode else "0"):
        failures.append(f"Computer Mode={mode}, the last mode chosen was "
                        f"{'computer' if computer_mode else 'two players'}")
    if not 200 <= speed <= 2000:
        failures.append(f"Speed={speed} is off the bar")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    print(f"monkey: seed {seed}, {args.seconds:g} s", flush=True)
    failures = []
    missing = [k for k in readme_keys() if k not in KEYS]
    if missing:
        failures.append(f"keys of the README's table the monkey never presses: {missing}")
    player = Player(args.binary)
    try:
        monkey = Monkey(player, random.Random(seed), lambda m: print(m, flush=True))
        if player.settings.exists():
            failures.append("a settings file was there before the first exit")
        if monkey.learn_question():
            monkey.run(args.seconds)
        failures += monkey.failures
        if player.alive() and not failures:
            monkey.settle()
            monkey.press_escape()
            box = player.wait_for_box()
            if box is None or box[2][2:] != monkey.question_size:
                failures.append(f"the final Esc brought {box!r}, not the question")
            else:
                player.answer(box[0], "Return")  # Yes is the default
                code = player.wait_exit()
                if code != 0:
                    failures.append(f"the game ended with {code} after Yes")
                elif not player.settings.exists():
                    failures.append("no settings file beside the program after Yes")
                else:
                    check_settings(player.settings.read_text(), monkey.computer_mode, failures)
        print("actions:", ", ".join(f"{k} {v}" for k, v in sorted(monkey.counts.items())))
    finally:
        player.close()
        sanitizer = player.sanitizer_report()
        if sanitizer:
            failures.append("sanitizer report:\n" + sanitizer)

    return report("monkey", failures, f" (seed {seed})")


if __name__ == "__main__":
    sys.exit(main())
