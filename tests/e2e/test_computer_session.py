#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A session against the computer, played only through what a player sees and does.

Starts without a settings file, rolls with the roll button, reads the dice off the screen, drags
a legal stone for each die, then watches the computer: its caption, its dice on the left half,
the blinking in successive screenshots, its stones moving, and the turn coming back to Red.
After several turns a new game shows the opening position; Esc answered with Yes ends it.

Usage: test_computer_session.py ZELVOTAVLA_BINARY [--turns N] [--shots FOLDER]
"""
import argparse
import sys
import time
from pathlib import Path

from PIL import ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parent))
from player import (BLUE_DICE_X, BOX_TITLE, RED_DICE_X, SCROLL_BAR, Player,  # noqa: E402
                    column_left, opening_mismatches, read_dice)

RED_TURN = "Zelvo TAVLA( Makinaya Karsi ) Sira Sende...   "
COMPUTER_TURN = "Zelvo TAVLA( Makinaya Karsi ) Makina Düsünüyor..."
RED_COLOURS = {(255, 0, 255), (128, 0, 0)}
BLUE_COLOURS = {(0, 0, 255), (0, 0, 128)}
STONE = 39  # a stone and the gap to the next
TIME_LIMIT = 150


class Column:
    """What a player sees of one place: the colour of its stones and how high they stand."""

    def __init__(self, board, place):
        self.place = place
        self.x = column_left(place) + 1
        centre = self.x + 19
        upper = place >= 13
        ys = range(0, 200) if upper else range(452, 252, -1)
        stone_rows = [y for y in ys if board.getpixel((centre, y)) in RED_COLOURS | BLUE_COLOURS]
        self.colour = None
        self.height = 0
        if stone_rows:
            far = stone_rows[-1]  # the stone pixel furthest from the rim
            self.height = far + 1 if upper else 453 - far
            self.top_y = far - 37 if upper else far
            face = board.getpixel((centre, self.top_y + 10))
            self.colour = "red" if face in RED_COLOURS else "blue"

    def stones(self):
        """Stones on the place, as long as they stand in one row (up to five)."""
        return (self.height + 1) // STONE

    def grab_point(self):
        return self.x + 19, self.top_y + 19


def read_board(board):
    places = {p: Column(board, p) for p in range(1, 25)}
    places[25] = Column(board, 25)  # Red's bar, the upper half of the bar column
    return places


def place_centre(place):
    return column_left(place) + 20, (100 if place >= 13 else 350)


def choose_move(places, die):
    """A legal move for Red with one die that keeps every row of stones readable, or None."""
    sources = [25] if places[25].colour == "red" else range(24, 0, -1)
    fallback = None
    for source in sources:
        column = places[source]
        if column.colour != "red" or column.stones() > 5:
            continue
        target = source - die
        if target < 1:
            continue
        there = places[target]
        if there.colour == "blue" and there.stones() >= 2:
            continue
        if there.colour == "red" and there.stones() >= 5:
            fallback = fallback or (source, target)
            continue
        return source, target
    return fallback


class Session:
    def __init__(self, player, shots):
        self.player = player
        self.shots = shots
        self.failures = []
        self.shot_number = 0
        self.boxes_answered = 0

    def check(self, condition, message):
        if not condition:
            self.failures.append(message)
            print("FAIL:", message, flush=True)
        return condition

    def save(self, name, picture=None):
        if self.shots:
            self.shot_number += 1
            picture = picture or self.player.screenshot()
            picture.save(self.shots / f"{self.shot_number:02d}-{name}.png")

    def answer_boxes(self):
        """Every information box is answered with Return (its only button)."""
        answered = 0
        while True:
            boxes = self.player.boxes()
            if not boxes:
                return answered
            self.save("box")
            self.player.answer(boxes[0][0], "Return")
            self.player.wait_gone(boxes[0][0])
            answered += 1
            self.boxes_answered += 1

    def wait_caption(self, wanted, timeout=30.0, answer=True):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if answer:
                self.answer_boxes()
            if self.player.caption() == wanted:
                return True
            time.sleep(0.05)
        return False

    def red_turn(self, number):
        self.player.click("SpeedButton2")
        self.player.park_mouse()
        time.sleep(0.3)
        if self.answer_boxes():
            print(f"turn {number}: Red cannot play its roll", flush=True)
            return
        board = self.player.board_picture()
        dice = read_dice(board, RED_DICE_X)
        self.save(f"turn{number}-red-rolled")
        if not self.check(None not in dice, f"turn {number}: dice not recognised on the right"):
            return
        moves = dice * 2 if dice[0] == dice[1] else dice
        print(f"turn {number}: Red rolled {dice[0]} {dice[1]}", flush=True)
        for i, die in enumerate(moves):
            places = read_board(self.player.board_picture())
            move = choose_move(places, die)
            if move is None:
                print(f"turn {number}: no move seen for a {die}", flush=True)
                break
            source, target = move
            before_source = places[source].stones()
            start = places[source].grab_point()
            self.player.drag_on_board(start, place_centre(target), steps=8, pause=0.03)
            self.player.park_mouse()
            time.sleep(0.2)
            last = i == len(moves) - 1
            if last:
                break  # the computer may already be moving
            if self.answer_boxes():
                break  # the rest of the roll cannot be played
            after = read_board(self.player.board_picture())
            self.check(after[target].colour == "red",
                       f"turn {number}: no red stone on {target} after the drop")
            if source != 25 or before_source == 1:
                self.check(after[source].stones() == before_source - 1 or source == 25,
                           f"turn {number}: {source} still holds {after[source].stones()}")
            print(f"turn {number}: dragged {source} -> {target} with a {die}", flush=True)

    def computer_turn(self, number):
        """Watches the computer from its roll until the turn is Red's again."""
        before = read_board(self.player.board_picture())
        frames = []
        saw_caption = False
        deadline = time.monotonic() + 40
        while time.monotonic() < deadline:
            if self.answer_boxes():
                print(f"turn {number}: the computer could not play", flush=True)
            caption = self.player.caption()
            if caption == COMPUTER_TURN:
                saw_caption = True
                board = self.player.board_picture()
                if not frames or ImageChops.difference(board, frames[-1]).getbbox():
                    frames.append(board)
            elif caption == RED_TURN and (saw_caption or time.monotonic() > deadline - 35):
                break
            time.sleep(0.03)
        self.check(self.player.caption() == RED_TURN,
                   f"turn {number}: the turn did not come back to Red")
        if not saw_caption:
            print(f"turn {number}: the computer's turn was too short to see", flush=True)
            return False
        dice = read_dice(frames[0], BLUE_DICE_X) if frames else [None, None]
        self.check(None not in dice, f"turn {number}: the computer's dice not on the left half")
        after = read_board(self.player.board_picture())
        moved = [p for p in range(1, 26)
                 if (before[p].colour, before[p].height) != (after[p].colour, after[p].height)]
        print(f"turn {number}: the computer rolled {dice}, {len(frames)} distinct frames, "
              f"places changed {moved}", flush=True)
        for k, frame in enumerate(frames[:8]):
            self.save(f"turn{number}-computer-frame{k}", frame)
        return len(frames) >= 3 and bool(moved)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--turns", type=int, default=4)
    parser.add_argument("--shots", type=Path, default=None)
    args = parser.parse_args()
    if args.shots:
        args.shots.mkdir(parents=True, exist_ok=True)
    started = time.monotonic()
    player = Player(args.binary)
    session = Session(player, args.shots)
    try:
        session.check(not player.settings.exists(), "a settings file before the first run")
        session.check(player.caption() == RED_TURN, f"caption at start: {player.caption()!r}")
        session.check(not opening_mismatches(player.board_picture()), "no opening position")
        session.save("start")
        watched = 0
        for turn in range(1, args.turns + 1):
            if time.monotonic() - started > TIME_LIMIT or session.failures:
                break
            session.red_turn(turn)
            if session.computer_turn(turn):
                watched += 1
            if turn == 1:
                # The slowest speed was seen; now the fastest, as an impatient player would.
                left, top, width, height = SCROLL_BAR
                player.click_at(left + width - 4, top + height // 2, repeat=20)
                player.park_mouse()
        session.check(watched >= 1, "the computer's blinking moves were never seen")

        player.click("NewBtn")
        player.park_mouse()
        time.sleep(0.4)
        session.answer_boxes()
        session.save("new-game")
        wrong = opening_mismatches(player.board_picture())
        session.check(not wrong, f"the new game's board: {wrong[:3]}")
        session.check(player.caption() == RED_TURN, f"new game caption: {player.caption()!r}")

        player.xdotool("windowfocus", "--sync", player.window)
        player.xdotool("key", "Escape")
        box = player.wait_for_box()
        if session.check(box is not None and box[1] == BOX_TITLE, "Esc brought no question"):
            player.answer(box[0], "Return")
            session.check(player.wait_exit() == 0, "the game did not end after Yes")
            text = player.settings.read_text() if player.settings.exists() else ""
            session.check("Computer Mode=1\nSpeed=2000\n" in text,
                          f"settings after the session: {text!r}")
    finally:
        player.close()
    session.check(not player.sanitizer_report(), "sanitizer report:\n" + player.sanitizer_report())
    took = time.monotonic() - started
    print(f"computer session: {watched} computer turns watched, "
          f"{session.boxes_answered} boxes answered, {took:.0f} s")
    print("computer session:", "ok" if not session.failures else
          f"{len(session.failures)} failures")
    return 1 if session.failures else 0


if __name__ == "__main__":
    sys.exit(main())
