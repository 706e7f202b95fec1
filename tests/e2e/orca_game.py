#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game against the computer by keys alone while the Orca screen reader runs, in the
private session of orca_session.py, and figures of it: the keys each move took, and how long
after the computer's last move Orca says "Sıra sende".

Red plays as a listener with the four keys of a move: PageDown to a stone that can be played,
Return to pick it up, PageDown to a place it may go, Return to put it down; Return rolls, and
every box is answered with Return. Once, when Red has a stone on the bar, the mark is walked to
another red stone and Return tried, for a refusal. The computer's turn ends when the window's
name says the turn is Red's again; the time from then to Orca speaking "Sıra sende" is measured
from Orca's debug log. Prints, with --log, keeps the transcript and Orca's log.

Run by hand, not by ctest (one Orca per machine; a game takes some minutes).

Usage: orca_game.py [--log DIR] [--minutes N] [ZELVOTAVLA_BINARY]
"""
import argparse
import datetime
import statistics
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from atspi import PLACES, RED_BAR, keys_between, wait_for  # noqa: E402
from orca_session import MAIN_CAPTION, STOPPED, find, run, speech_of, transcript  # noqa: E402

WINDOW_NAME = "Zelvo Tavla, "
BOXES = "^(ZelvoTavla|Winner)$"  # the message boxes' title and the end box's drawn title
MOVE = ("Next", "Return", "Next", "Return")


class Game:
    def __init__(self, session, binary, say):
        import pyatspi
        self.focused = pyatspi.STATE_FOCUSED
        self.session, self.say = session, say
        self.game = session.session.start_game(binary, workdir=session.folder / "game")
        self.window = session.session.find_window("^" + MAIN_CAPTION)

        def application():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.game.pid:
                    return app
            return None

        app = wait_for(application, 20, "the game did not appear on the accessibility bus")
        self.frame = wait_for(lambda: find(pyatspi, app, lambda n: n.getRoleName() == "frame"
                                           and n.name.startswith(WINDOW_NAME)),
                              20, "no window named for a listener")
        self.label = wait_for(lambda: find(pyatspi, app, lambda n: n.getRoleName() == "label"
                                           and n.name.startswith("Oynanacak zar")),
                              20, "no dice label")
        self.board = wait_for(lambda: find(pyatspi, app, lambda n: n.getRoleName() == "list"),
                              20, "no board")
        session.xdotool("windowactivate", self.window)
        session.xdotool("windowfocus", "--sync", self.window)

    def name(self):
        self.frame.clear_cache()
        return self.frame.name

    def dice(self):
        self.label.clear_cache()
        return self.label.name

    def places(self):
        """(index, name, focused) of each place of the board."""
        out = []
        for i in range(self.board.childCount):
            child = self.board.getChildAtIndex(i)
            child.clear_cache()
            out.append((i, child.name, child.getState().contains(self.focused)))
        return out

    def boxes(self):
        return self.session.xdotool("search", "--onlyvisible", "--name", BOXES).split()

    def key(self, key, wanted=None, quiet=0.5, timeout=6):
        self.session.press(key)
        return self.session.settle(self.session.keys[-1][0], quiet=quiet, timeout=timeout,
                                   wanted=wanted)

    def answer_box(self, box):
        """Return, once Orca has read the box as a listener would wait for it to."""
        self.session.settle(datetime.datetime.now(), quiet=0.8, timeout=4)
        self.session.xdotool("windowfocus", "--sync", box)
        self.key("Return", quiet=0.8)
        self.session.xdotool("windowfocus", "--sync", self.window)


def play(session, binary, say, minutes):
    failures = []
    game = Game(session, binary, say)
    deadline = time.monotonic() + 60 * minutes
    moves = []  # keys each of Red's moves took
    rolls = boxes = 0
    turn_back = []  # the moments the window's name gave Red the turn again
    refusal = None  # (since, until) of the refusal tried
    end_box = None
    computer_turn = None  # (since, until) of the first computer turn with three moves or more
    pickup = None
    computer_since = None
    untimed = 0  # computer turns that ended in a box
    over = False
    while time.monotonic() < deadline and not over:
        if game.game.poll() is not None:
            failures.append(f"the game ended with {game.game.returncode}")
            break
        shown = game.boxes()
        if shown:
            boxes += 1
            if computer_since is not None:
                # The turn comes back as the box is answered, not when the poll below sees it.
                computer_since = None
                untimed += 1
            since = datetime.datetime.now() - datetime.timedelta(seconds=0.5)
            game.answer_box(shown[0])
            if game.name().endswith("Oyun bitti"):
                end_box = (since, datetime.datetime.now())
            continue
        name = game.name()
        if name.endswith("Oyun bitti"):
            over = True
            break
        if "Sıra makinada" in name:
            if computer_since is None:
                computer_since = datetime.datetime.now()
            time.sleep(0.02)
            continue
        if computer_since is not None:
            now = datetime.datetime.now()
            turn_back.append(now)
            if computer_turn is None:
                said = session.spoken_since(computer_since)
                if sum(text.count("'") for text in said) >= 6:
                    computer_turn = (computer_since, now)
            computer_since = None
        if game.dice() == "Oynanacak zar yok":
            rolls += 1
            game.key("Return", wanted="zar attı", quiet=0.6)
            continue
        places = game.places()
        on_bar = any(n.startswith(RED_BAR) and "kırmızı" in n for _, n, _ in places)
        if refusal is None and on_bar:
            here = next((i for i, _, focused in places if focused), PLACES.index(1))
            other = next((i for i, n, _ in places
                          if "kırmızı taş" in n and not n.startswith(RED_BAR)
                          and not n.startswith("Kırmızının topladığı")), None)
            if other is not None:
                since = datetime.datetime.now()
                for key in keys_between(here, other)[0]:
                    game.key(key, quiet=0.3, timeout=3)
                game.key("Return", quiet=1.0)
                shown = game.boxes()
                if shown:
                    boxes += 1
                    game.answer_box(shown[0])
                    time.sleep(1.0)
                refusal = (since, datetime.datetime.now())
                continue
        before = game.dice()
        start = len(session.keys)
        game.key(MOVE[0], quiet=0.4)
        game.key(MOVE[1], wanted="Gidebileceği", quiet=0.5)
        if pickup is None:
            pickup = (session.keys[-1][0], datetime.datetime.now())
        game.key(MOVE[2], quiet=0.4)
        game.key(MOVE[3], wanted="oynadı", quiet=0.4)
        if game.dice() != before or game.boxes() or "Sıra sende" not in game.name():
            moves.append(len(session.keys) - start)
        else:
            failures.append(f"four keys played no move (dice {before!r})")
            break
    if not over:
        failures.append(f"the game was not over within {minutes} minutes")

    lines = speech_of(session.debug.snapshot(), session.keys[0][0])
    delays = []
    for back in turn_back:
        heard = [when for when, text in lines
                 if text != STOPPED and "Sıra sende" in text
                 and when >= back - datetime.timedelta(seconds=0.3)]
        if heard:
            delays.append((heard[0] - back).total_seconds())
    say("")
    say(f"Red's moves: {len(moves)}, rolls: {rolls}, boxes answered: {boxes}, "
        f"keys in all: {len(session.keys)}")
    if moves:
        say(f"keys per move: median {statistics.median(moves)}, worst {max(moves)}, "
            f"least {min(moves)}")
    if delays:
        say(f"'Sıra sende' after the computer's last move, {len(delays)} turns: median "
            f"{statistics.median(delays):.2f} s, worst {max(delays):.2f} s, "
            f"best {min(delays):.2f} s; {untimed} turns ended in a box, not timed")
    for title, span in (("a pick-up", pickup), ("a computer turn", computer_turn),
                        ("a refusal", refusal), ("the end of the game", end_box)):
        say("")
        if span is None:
            say(f"{title}: none in this game")
            continue
        say(f"Orca on {title}:")
        until = span[1] + datetime.timedelta(seconds=2)
        for when, text in lines:
            if span[0] <= when <= until:
                say(f"    {when:%H:%M:%S.%f}"[:-3] + f"  {text if text == STOPPED else repr(text)}")
    # The end: Esc, and Return for Yes.
    session.xdotool("windowfocus", "--sync", game.window)
    session.press("Escape")
    box = wait_for(lambda: game.boxes(), 10, "Esc brought no closing question")[0]
    game.answer_box(box)
    try:
        code = game.game.wait(timeout=15)
    except Exception:  # noqa: BLE001 -- reported as a failure below
        code = None
    if code != 0:
        failures.append(f"after Esc and Return the game ended with {code}")
    say("")
    say("Orca spoke, by the key before it:")
    for line in transcript(session, session.keys[0][0])[0]:
        say(line)
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--log", type=Path, help="keep the Orca debug log and a transcript here")
    parser.add_argument("--minutes", type=float, default=20)
    parser.add_argument("binary", nargs="?", type=Path,
                        default=HERE.parent.parent / "build" / "zelvotavla")
    args = parser.parse_args()
    return run("orca game", args.binary, args.log,
               lambda session, binary, say: play(session, binary, say, args.minutes))


if __name__ == "__main__":
    sys.exit(main())
