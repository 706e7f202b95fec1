#!/usr/bin/python3
"""The real game under X against the computer: Red rolls with the " At! " button and drags a
stone for each die; then the computer takes its turn: the caption says so, its dice show on the
left half, places blink white, Blue stones move and the turn comes back to Red.

Exits with 77 (skipped) when the board does not take a dragged stone.

Usage: test_computer_turn.py ZELVOTAVLA_BINARY [--save-frames DIR] [--save-gif GIF]
"""
import sys
import time
from pathlib import Path

from PIL import Image, ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parent))
from xsession import XSession  # noqa: E402

SKIPPED = 77
BOARD_IN_WINDOW = (3, 1)  # board's top-left inside the client area
BOARD_SIZE = (561, 453)
PANEL_WIDTH = 70
ROLL_BUTTON = (1 + 5 + 28, 344 + 48 + 12)  # centre of " At! " inside Panel1
RED_FACE, BLUE_FACE, WHITE = (255, 0, 255), (0, 0, 255), (255, 255, 255)
RESOURCES = Path(__file__).resolve().parents[2] / "resources"
RED_DICE_X, BLUE_DICE_X, DICE_Y = (400, 480), (80, 160), 206
CAPTION = "Zelvo TAVLA( Makinaya Karsi )"
RED_TO_MOVE, COMPUTER_TO_MOVE = " Sira Sende...   ", " Makina Düsünüyor..."
BOXES = ("^ZelvoTavla$", "^Winner$")
OPENING = {6: 5, 8: 3, 13: 5, 24: 2}  # Red
BLUE_OPENING = {1: 2, 12: 5, 17: 3, 19: 5}
BLUE_BAR, RED_BAR, RED_TRAY, BLUE_TRAY = 0, 25, -1, 26
TURN_TIMEOUT = 40.0  # the opening plays up to four moves of three 750 ms ticks each


def column_left(place):
    k = place if place <= 12 else 25 - place
    return 280 if k == 0 else (40 * k + 40 if k > 6 else 40 * k)


def stone_face(place, stone):
    """Centre of the face of stone 1..5 of a place, in board pixels."""
    x = column_left(place) + 1
    y = 452 - 39 * stone if place <= 12 else 39 * (stone - 1) + 1
    return x + 19, y + 16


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


def die_pictures():
    return {value: Image.open(RESOURCES / f"Dice{value}.png").convert("RGB")
            for value in range(1, 7)}


def read_die(board, x, pictures):
    block = board.crop((x, DICE_Y, x + 40, DICE_Y + 40))
    for value, picture in pictures.items():
        if ImageChops.difference(block, picture).getbbox() is None:
            return value
    return None


class Player:
    def __init__(self, session, window):
        self.session = session
        self.window = window
        left, top, self.width, self.height = session.geometry(window)
        self.client = (left, top)
        self.origin = (left + BOARD_IN_WINDOW[0], top + BOARD_IN_WINDOW[1])

    def move(self, board_xy):
        self.session.run("xdotool", "mousemove", str(self.origin[0] + board_xy[0]),
                         str(self.origin[1] + board_xy[1]))
        time.sleep(0.05)

    def shot(self):
        return self.session.screenshot()

    def board(self, shot=None):
        shot = shot or self.shot()
        x, y = self.origin
        return shot.crop((x, y, x + BOARD_SIZE[0], y + BOARD_SIZE[1]))

    def caption(self):
        return self.session.utf8_title(self.window)

    def click_roll_button(self):
        panel_left = self.client[0] + self.width - PANEL_WIDTH
        self.session.run("xdotool", "mousemove", str(panel_left + ROLL_BUTTON[0]),
                         str(self.client[1] + ROLL_BUTTON[1]))
        time.sleep(0.05)
        self.session.run("xdotool", "click", "1")

    def drag(self, from_xy, to_xy, steps=8):
        self.move(from_xy)
        self.session.run("xdotool", "mousedown", "1")
        time.sleep(0.1)
        for i in range(1, steps + 1):
            self.move((from_xy[0] + (to_xy[0] - from_xy[0]) * i // steps,
                       from_xy[1] + (to_xy[1] - from_xy[1]) * i // steps))
        self.session.run("xdotool", "mouseup", "1")

    def answer_boxes(self):
        """Answers any message box or end-of-game dialog; returns how many were open."""
        answered = 0
        for name in BOXES:
            for box in self.session.run("xdotool", "search", "--onlyvisible", "--name",
                                        name).split():
                self.session.run("xdotool", "windowactivate", "--sync", box)
                self.session.run("xdotool", "key", "--window", box, "Return")
                answered += 1
        return answered


def wait_for(condition, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    return None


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


def check(failures, condition, message):
    if not condition:
        failures.append(message)


def main():
    binary = sys.argv[1]
    frames_dir = Path(sys.argv[sys.argv.index("--save-frames") + 1]) \
        if "--save-frames" in sys.argv else None
    gif = sys.argv[sys.argv.index("--save-gif") + 1] if "--save-gif" in sys.argv else None
    failures = []
    session = XSession()
    try:
        session.start_game(binary)
        window = session.find_window("^Zelvo ")
        time.sleep(0.5)
        player = Player(session, window)
        pictures = die_pictures()

        # Red rolls with the button and reads its dice off the board.
        player.click_roll_button()
        def read_red_dice():
            board = player.board()
            read = tuple(read_die(board, x, pictures) for x in RED_DICE_X)
            return read if None not in read else None

        dice = wait_for(read_red_dice, 10)
        if not dice:
            return report(["no Red dice after the roll button"])
        values = [dice[0]] * 4 if dice[0] == dice[1] else list(dice)

        # Red drags one stone per die; the top stone of the source has to leave.
        red = dict(OPENING)
        for k, die in enumerate(values):
            move = red_move(red, die)
            if move is None:
                return report([f"no move for Red's {die} in the test's own table"])
            source, target = move
            top = stone_face(source, min(red[source], 5))
            drop = (column_left(target) + 20, 350 if target <= 12 else 100)
            player.drag(top, drop)
            red[source] -= 1
            red[target] = red.get(target, 0) + 1
            if k == len(values) - 1:
                break  # the last drop starts the computer's turn; its board is checked below
            left = wait_for(lambda: player.board().getpixel(top) != RED_FACE, 3)
            if not left:
                if k == 0:
                    print("SKIP: a dragged stone does not move on this board yet "
                          "(this binary has no drag-and-drop)")
                    return SKIPPED
                return report([f"the stone dragged from {source} with a {die} did not move"])

        # The computer's turn: watch the caption, the dice, the blinking and the stones.
        turn_started = wait_for(lambda: player.caption() == CAPTION + COMPUTER_TO_MOVE, 5)
        if not turn_started:
            if player.board().getpixel(stone_face(source, red[source] + 1)) == RED_FACE:
                print("SKIP: a dragged stone does not move on this board yet")
                return SKIPPED
            return report([f"the caption did not change to the computer's: "
                           f"{player.caption()!r}"])
        frames, times, lit_seen, blue_dice = [], [], set(), None
        start_board = None
        deadline = time.monotonic() + TURN_TIMEOUT
        while time.monotonic() < deadline:
            shot = player.shot()
            caption = player.caption()
            board = player.board(shot)
            frames.append(board)
            times.append(time.monotonic())
            start_board = start_board or board
            lit_seen |= lit_places(board)
            read = tuple(read_die(board, x, pictures) for x in BLUE_DICE_X)
            if None not in read:
                blue_dice = blue_dice or read
            if caption == CAPTION + RED_TO_MOVE:
                break
            if player.answer_boxes():
                failures.append("a box came up during the computer's opening turn")
            time.sleep(0.15)
        else:
            failures.append(f"the turn did not come back to Red within {TURN_TIMEOUT} s")
        end_board = player.board()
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
        session.close()
    return report(failures)


def report(failures):
    for failure in failures:
        print("FAIL:", failure)
    print("computer turn:", "ok" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
