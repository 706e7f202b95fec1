#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game under X against the computer: Red rolls with the " At! " button and drags a
stone for each die; then the computer takes its turn: the caption says so, its dice show on the
left half, places blink white, Blue stones move and the turn comes back to Red.

Usage: test_computer_turn.py ZELVOTAVLA_BINARY [--save-frames DIR] [--save-gif GIF]
"""
import sys
import time
from pathlib import Path

from PIL import Image, ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parent))
from player import (BLUE_DICE_X, BLUE_FACE, OPENING, RED_DICE_X, RED_FACE,  # noqa: E402
                    WHITE, Player, check, column_left, option, read_dice, report, stone_face,
                    wait_for)

NAME = "computer turn"
CAPTION = "Zelvo TAVLA( Makinaya Karsi )"
RED_TO_MOVE, COMPUTER_TO_MOVE = " Sira Sende...   ", " Makina Düsünüyor..."
BOXES = ("^ZelvoTavla$", "^Winner$")
RED_OPENING = {p: n for p, (colour, n) in OPENING.items() if colour == "red"}
BLUE_OPENING = {p: n for p, (colour, n) in OPENING.items() if colour == "blue"}
BLUE_BAR, RED_BAR, RED_TRAY, BLUE_TRAY = 0, 25, -1, 26
TURN_TIMEOUT = 40.0  # the opening plays up to four moves of three 750 ms ticks each


def probe(place):
    """A pixel of the place that only its highlight turns white."""
    if place == BLUE_TRAY:
        return 20, 195
    if place == RED_TRAY:
        return 20, 256
    if place == BLUE_BAR:
        return 300, 230
    if place == RED_BAR:
        return 300, 222
    return column_left(place) + 20, 198 if place >= 13 else 254


def lit_places(board):
    return {p for p in range(-1, 27) if board.getpixel(probe(p)) == WHITE}


def blue_stones(board):
    """For each point, how many of its first five stone places show a Blue face."""
    return {p: sum(board.getpixel(stone_face(p, n)) == BLUE_FACE for n in range(1, 6))
            for p in range(1, 25)}


def answer_boxes(player):
    """Answers any message box or end-of-game dialog; returns how many were open."""
    answered = 0
    for name in BOXES:
        for box in player.xdotool("search", "--onlyvisible", "--name", name).split():
            player.xdotool("windowactivate", "--sync", box)
            player.xdotool("key", "--window", box, "Return")
            answered += 1
    return answered


def red_move(red, die):
    """A legal move of the opening's Red stones for one die, never onto Blue's points."""
    for source in (8, 13, 6, 24):
        target = source - die
        if red.get(source, 0) and target >= 1 and BLUE_OPENING.get(target, 0) < 2:
            return source, target
    return None


def save_gif(path, frames, times, hold_last=1.5):
    """An animation of the screenshots at the pace they were taken; repeats collapse."""
    pictures, durations = [], []
    for i, frame in enumerate(frames):
        shown = (times[i + 1] - times[i]) if i + 1 < len(frames) else hold_last
        if pictures and ImageChops.difference(frame, frames[i - 1]).getbbox() is None:
            durations[-1] += shown
            continue
        pictures.append(frame.convert("P", palette=Image.Palette.ADAPTIVE, colors=32))
        durations.append(shown)
    pictures[0].save(path, save_all=True, append_images=pictures[1:], loop=0, optimize=True,
                     duration=[max(20, round(d * 1000)) for d in durations])


def main():
    frames_dir = option(sys.argv, "--save-frames")
    frames_dir = Path(frames_dir) if frames_dir else None
    gif = option(sys.argv, "--save-gif")
    failures = []
    player = Player(sys.argv[1])
    try:
        # Red rolls with the button and reads its dice off the board.
        player.click("SpeedButton2")

        def read_red_dice():
            read = read_dice(player.board_picture(), RED_DICE_X)
            return read if None not in read else None

        dice = wait_for(read_red_dice, 10, interval=0.05)
        if not dice:
            return report(NAME, ["no Red dice after the roll button"])
        values = [dice[0]] * 4 if dice[0] == dice[1] else list(dice)

        # Red drags one stone per die; the top stone of the source has to leave.
        red = dict(RED_OPENING)
        for k, die in enumerate(values):
            move = red_move(red, die)
            if move is None:
                return report(NAME, [f"no move for Red's {die} in the test's own table"])
            source, target = move
            top = stone_face(source, min(red[source], 5))
            drop = (column_left(target) + 20, 350 if target <= 12 else 100)
            player.drag_on_board(top, drop, steps=8, pause=0.05)
            red[source] -= 1
            red[target] = red.get(target, 0) + 1
            if k == len(values) - 1:
                break  # the last drop starts the computer's turn; its board is checked below
            left = wait_for(lambda: player.board_picture().getpixel(top) != RED_FACE, 3,
                            interval=0.05)
            if not left:
                return report(NAME, [f"the stone dragged from {source} with a {die} did not move"])

        # The computer's turn: watch the caption, the dice, the blinking and the stones.
        turn_started = wait_for(lambda: player.caption() == CAPTION + COMPUTER_TO_MOVE, 5,
                                interval=0.05)
        if not turn_started:
            return report(NAME, [f"the caption did not change to the computer's: "
                           f"{player.caption()!r}"])
        frames, times, lit_seen, blue_dice = [], [], set(), None
        start_board = None
        deadline = time.monotonic() + TURN_TIMEOUT
        while time.monotonic() < deadline:
            shot = player.screenshot()
            caption = player.caption()
            board = player.board_picture(shot)
            frames.append(board)
            times.append(time.monotonic())
            start_board = start_board or board
            lit_seen |= lit_places(board)
            read = read_dice(board, BLUE_DICE_X)
            if None not in read:
                blue_dice = blue_dice or read
            if caption == CAPTION + RED_TO_MOVE:
                break
            if answer_boxes(player):
                failures.append("a box came up during the computer's opening turn")
            time.sleep(0.15)
        else:
            failures.append(f"the turn did not come back to Red within {TURN_TIMEOUT} s")
        end_board = player.board_picture()
        frames.append(end_board)
        times.append(time.monotonic())

        check(failures, blue_dice is not None, "the computer's dice never showed on the left")
        check(failures, lit_seen, "no place was ever highlighted")
        before, after = blue_stones(start_board), blue_stones(end_board)
        moved = {p for p in range(1, 25) if before[p] != after[p]}
        check(failures, moved, "no Blue stone moved")
        check(failures, lit_seen & moved,
              f"the places lit {sorted(lit_seen)} are none of those that changed {sorted(moved)}")
        check(failures, player.caption() == CAPTION + RED_TO_MOVE,
              f"caption at the end is {player.caption()!r}")
        print(f"computer's dice {blue_dice}, places lit {sorted(lit_seen)}, "
              f"Blue stones changed on {sorted(moved)}, {len(frames)} screenshots")
        if frames_dir:
            frames_dir.mkdir(parents=True, exist_ok=True)
            for i, frame in enumerate(frames):
                frame.save(frames_dir / f"frame{i:03d}.png")
            # When each screenshot was taken, in seconds from the first.
            (frames_dir / "times.txt").write_text(
                "".join(f"{t - times[0]:.3f}\n" for t in times))
        if gif:
            save_gif(gif, frames, times)
    finally:
        player.close()
    return report(NAME, failures)


if __name__ == "__main__":
    sys.exit(main())
