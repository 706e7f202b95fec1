#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game as a screen reader meets it, over AT-SPI on a private accessibility bus: every
control shown has a name, the board is a list of its 28 places named by what stands on them, and
a move played with the keys alone (roll, walk the mark, pick up, walk, put down) is heard as focus
on each place the mark passes and as the new names of the two places. Then the keys that ask
(Z, S, T) are answered, a second move is played with PageDown and Return alone, its pick-up
naming where the stone may go, and the computer's turn is heard up to "Sıra sende". Esc and Yes
end it.
Skipped (status 77) where the AT-SPI packages are not installed.

Usage: test_screen_reader.py ZELVOTAVLA_BINARY
"""
import re
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from atspi import (OPENING, PLACES, START, AccessibilityBus, ScreenReader,  # noqa: E402
                   keys_between, missing, place_name)
from player import Player, check, program_under_test, report  # noqa: E402

SKIP = 77
# The window's name as a listener hears it, in proper Turkish (its caption stays as drawn).
WINDOW_NAME = "Zelvo Tavla, bilgisayara karşı. "
FOCUSED = "object:state-changed:focused"
NAME_CHANGED = "object:property-change:accessible-name"
DESCRIPTION_CHANGED = "object:property-change:accessible-description"
# A screen reader speaks a notification when it is shown, whatever has the focus.
SHOWN = "object:state-changed:showing"
SPOKEN = (SHOWN, NAME_CHANGED, DESCRIPTION_CHANGED)

# Red's stones that can always move in the opening, tried in this order.
SOURCES = (13, 8, 6, 24)
BUTTONS = {"Yeni oyun", "Bilgi", "Yardım", "Çık", "Bilgisayara karşı", "İki kişi", "Skoru sil",
           "Zar at"}
BUTTON_ROLES = {"push button", "toggle button", "check box", "radio button"}

# How a point's number is said with "from" and "to" in Turkish: "13'ten", "10'a".
FROM = {13: "13'ten", 8: "8'den", 6: "6'dan", 24: "24'ten"}
TO = {1: "1'e", 2: "2'ye", 3: "3'e", 4: "4'e", 5: "5'e", 6: "6'ya", 7: "7'ye", 8: "8'e",
      9: "9'a", 10: "10'a", 11: "11'e", 12: "12'ye", 13: "13'e", 14: "14'e", 15: "15'e",
      16: "16'ya", 17: "17'ye", 18: "18'e", 19: "19'a", 20: "20'ye", 21: "21'e", 22: "22'ye",
      23: "23'e"}


def choose_move(dice):
    """A legal first move for Red in the opening: (from, to), onto no point Blue holds."""
    for source in SOURCES:
        for die in dice:
            target = source - die
            if target >= 1 and OPENING["mavi"].get(target, 0) < 2:
                return source, target
    raise ValueError(f"no move for {dice}")


def heard_sentences(events):
    """What a screen reader speaks of these events: each notification as it is shown."""
    return [event["name"] for event in events
            if event["type"] == SHOWN and event["detail1"] == 1 and event["role"] == "notification"
            and event["name"]]


def print_tree(reader, root):
    for depth, node in reader.walk(root):
        states = reader.states(node)
        shown = "" if "showing" in states else "  [not showing]"
        print(f"{'  ' * depth}{node.getRoleName()}: {node.name!r}"
              + (f" -- {node.description!r}" if node.description else "") + shown)


def print_event(event):
    print(f"  {event['type']} ({event['detail1']}, {event['detail2']}) "
          f"{event['role']} {event['name']!r}: {event['data']!r}")


def main_window(app):
    """The game's window among the application's top levels, once its board is in it."""
    for i in range(app.childCount):
        top = app.getChildAtIndex(i)
        if top is not None and top.name.startswith(WINDOW_NAME):
            return top
    return None


def check_tree(failures, reader, window):
    """Every shown control named; the panel's buttons named and described; the board a list of
    its 28 places in the opening."""
    buttons = set()
    for _, node in reader.walk(window):
        if "showing" not in reader.states(node):
            continue
        role = node.getRoleName()
        check(failures, node.name.strip(), f"a shown {role} has no name")
        if role in BUTTON_ROLES:
            buttons.add(node.name)
            # Each of the panel's buttons carries a hint, said as its description.
            check(failures, node.description.strip(), f"button {node.name!r} has no description")
    check(failures, buttons == BUTTONS, f"the panel's buttons are {sorted(buttons)}")
    check(failures, reader.find(window, "scroll bar", "Makinanın oynama hızı"),
          "no speed bar named over AT-SPI")

    board = reader.find(window, "list", "Tavla tahtası")
    if not check(failures, board is not None, "no list named 'Tavla tahtası'"):
        return None
    places = [board.getChildAtIndex(i) for i in range(board.childCount)]
    check(failures, len(places) == len(PLACES), f"the board has {len(places)} children")
    names = [p.name for p in places]
    wrong = [(i, name, place_name(PLACES[i], OPENING)) for i, name in enumerate(names)
             if i < len(PLACES) and name != place_name(PLACES[i], OPENING)]
    check(failures, not wrong, f"opening places named wrong (index, name, expected): {wrong}")
    roles = {p.getRoleName() for p in places}
    check(failures, roles == {"list item"}, f"the places' roles are {roles}")
    return board


def dice_of(name):
    """The dice a label's name shows: 'Oynanacak zarlar: 6 3' gives [6, 3]."""
    match = re.fullmatch(r"Oynanacak zarlar: ([1-6](?: [1-6])*)", name)
    return [int(d) for d in match[1].split()] if match else []


def walk_mark(failures, player, reader, board, start, end, strokes):
    """Walks the mark with the arrows and checks that each place passed got the focus."""
    keys, passed = keys_between(start, end)
    if not keys:
        return
    expected = [reader.fresh_name(board.getChildAtIndex(i)) for i in passed]
    first = len(reader.events)
    player.xdotool("key", "--delay", 60, *keys)
    strokes.extend(keys)

    def focused_names():
        return [e["name"] for e in reader.events[first:]
                if e["type"] == FOCUSED and e["detail1"] == 1 and e["role"] == "list item"]

    def all_seen():
        names = iter(focused_names())
        return all(name in names for name in expected)  # in order

    check(failures, reader.wait_until(all_seen, 10),
          f"focus on the places passed: expected {expected}, heard {focused_names()}")


def press(player, reader, key, strokes):
    player.xdotool("key", key)
    strokes.append(key)
    reader.pump(0.1)


def play_a_move(failures, player, reader, window, board):
    """Rolls and plays one die from the opening with the keys; returns where the events of the
    roll begin, and the move (or None)."""
    strokes = []
    label = next((node for _, node in reader.walk(window)
                  if node.getRoleName() == "label" and node.name.startswith("Oynanacak zar")),
                 None)
    if not check(failures, label is not None, "no dice label over AT-SPI"):
        return 0, None
    check(failures, label.name == "Oynanacak zar yok",
          f"the dice label before the roll: {label.name!r}")
    player.xdotool("windowfocus", "--sync", player.window)
    start = board.getChildAtIndex(START)
    check(failures, reader.wait_until(lambda: "focused" in reader.states(start), 5),
          f"the mark's place {start.name!r} is not focused at the start: "
          f"{sorted(reader.states(start))}")

    rolled_at = len(reader.events)
    press(player, reader, "Return", strokes)
    dice = reader.wait_until(lambda: dice_of(reader.fresh_name(label)), 10)
    if not check(failures, dice, f"no dice after Return: {reader.fresh_name(label)!r}"):
        return rolled_at, None
    print("dice:", dice)
    source, target = choose_move(dice)
    print(f"move: {source} -> {target}")

    walk_mark(failures, player, reader, board, START, PLACES.index(source), strokes)
    press(player, reader, "Return", strokes)
    walk_mark(failures, player, reader, board, PLACES.index(source), PLACES.index(target),
              strokes)
    press(player, reader, "Return", strokes)
    print("keys:", " ".join(strokes))

    after = {colour: dict(points) for colour, points in OPENING.items()}
    after["kırmızı"][source] -= 1
    after["kırmızı"][target] = after["kırmızı"].get(target, 0) + 1
    wanted = {place: place_name(place, after) for place in (source, target)}
    children = {place: board.getChildAtIndex(PLACES.index(place)) for place in wanted}

    def names_now():
        return {place: reader.fresh_name(child) for place, child in children.items()}

    check(failures, reader.wait_until(lambda: names_now() == wanted, 10),
          f"after the move the places are named {names_now()}, not {wanted}")
    # A screen reader keeps the names it was told: the new ones must have come as events.
    told = [e["name"] for e in reader.events[rolled_at:]
            if e["type"] == NAME_CHANGED and e["role"] == "list item"]
    for name in wanted.values():
        check(failures, name in told, f"no name change told {name!r}; told {told}")

    left = list(dice)
    left.remove(source - target)
    check(failures, reader.wait_until(lambda: dice_of(reader.fresh_name(label)) == left, 5),
          f"after the move the dice label says {reader.fresh_name(label)!r}, not {left}")
    return rolled_at, (dice, source, target)


def check_sentences(failures, heard, move):
    dice, source, target = move
    rolled = f"Kırmızı zar attı: {dice[0]} ve {dice[1]}"
    moved = f"Kırmızı {FROM[source]} {TO[target]} oynadı"
    check(failures, rolled in heard, f"the roll was not told as {rolled!r}")
    check(failures, moved in heard, f"the move was not told as {moved!r}")


def heard_after(reader, first, wanted, timeout=5):
    """Waits until a sentence heard since event `first` holds `wanted`; returns all of them."""
    def told():
        return " | ".join(heard_sentences(reader.events[first:]))
    reader.wait_until(lambda: wanted in told(), timeout)
    return told()


def ask_and_play_by_pages(failures, player, reader, window, left):
    """Z, S and T answered; then a move with PageDown and Return alone, and the computer's turn
    heard to its end."""
    player.xdotool("windowfocus", "--sync", player.window)
    check(failures, window.name.startswith(WINDOW_NAME + "Sıra sende"),
          f"the window is named {window.name!r}")
    for key, wanted in (("z", f"Sıra sende. Oynanacak zarlar: {left[0]}"),
                        ("s", "Skor: kırmızı "), ("t", "Kırmızı: ")):
        first = len(reader.events)
        player.xdotool("key", key)
        told = heard_after(reader, first, wanted)
        print(f"{key}: {told!r}")
        check(failures, wanted in told, f"{key} told {told!r}, not {wanted!r}")
    check(failures, "Mavi: 1'de 2" in told, f"T told no Blue stones: {told!r}")

    first = len(reader.events)
    player.xdotool("key", "--delay", 150, "Next", "Return")
    told = heard_after(reader, first, "Gidebileceği yerler: ")
    print("PageDown, Return:", repr(told))
    check(failures, re.search(r"Taş elde: \d+\. hane\. Gidebileceği yerler: \d+", told),
          f"the pick-up named no place to go: {told!r}")
    first = len(reader.events)
    # Put down; after a double the other dice are played the same way before the turn passes.
    others = ["Next", "Return", "Next", "Return"] * (len(left) - 1)
    player.xdotool("key", "--delay", 150, "Next", "Return", *others)
    told = heard_after(reader, first, "Sıra sende", timeout=30)
    print("PageDown, Return and the computer's turn:", repr(told))
    check(failures, re.search(r"Kırmızı \d+'\w+ \d+'\w+ oynadı", told),
          f"no move of Red told after PageDown, Return: {told!r}")
    check(failures, re.search(r"Mavi [1-6] ve [1-6] attı: ", told),
          f"the computer's turn was not told in its sentence: {told!r}")
    check(failures, told.endswith("Sıra sende"), f"the turn did not come back: {told!r}")


def end_game(failures, player, reader, app):
    """Esc, then Yes to the closing question; the question is read from the tree first."""
    player.xdotool("windowfocus", "--sync", player.window)
    player.xdotool("key", "Escape")
    box = player.wait_for_box()
    if not check(failures, box is not None, "Esc brought no question"):
        return
    reader.pump(0.3)
    print("the question, as the tree gives it:")
    for i in range(app.childCount):
        top = app.getChildAtIndex(i)
        if top is not None and not top.name.startswith(WINDOW_NAME):
            print_tree(reader, top)
            for _, node in reader.walk(top):
                if "showing" in reader.states(node) and node.getRoleName() in BUTTON_ROLES:
                    check(failures, node.name.strip(), "a button of the question has no name")
    player.answer(box[0], "Return")
    code = player.wait_exit()
    check(failures, code == 0, f"after Esc and Yes the game ended with {code}")


def main():
    binary = program_under_test(sys.argv)
    reason = missing()
    if reason:
        print("screen reader: skipped,", reason)
        return SKIP
    started = time.monotonic()
    failures = []
    bus = AccessibilityBus()
    reader = player = None
    try:
        # Listening before the game starts, so the game knows from its first event what is
        # listened to.
        reader = ScreenReader((FOCUSED, *SPOKEN))
        player = Player(binary, env=bus.game_env())
        app = reader.wait_for(lambda: reader.application(player.game.pid), 20,
                              "the game did not appear on the accessibility bus")
        window = reader.wait_for(lambda: main_window(app), 10,
                                 "the game's window did not appear in the tree")
        print(f"application {app.name!r} (pid {app.get_process_id()}):")
        print_tree(reader, app)
        board = check_tree(failures, reader, window)
        if board is not None:
            rolled_at, move = play_a_move(failures, player, reader, window, board)
            reader.pump(0.5)
            print("events after the roll:")
            for event in reader.events[rolled_at:]:
                print_event(event)
            heard = heard_sentences(reader.events[rolled_at:])
            print("heard:", heard)
            if move:
                check_sentences(failures, heard, move)
                left = list(move[0])
                left.remove(move[1] - move[2])
                ask_and_play_by_pages(failures, player, reader, window, left)
        end_game(failures, player, reader, app)
    finally:
        if reader:
            reader.close()
        if player:
            player.close()
        bus.close()
    check(failures, not bus.strays(), f"processes left running: {bus.strays()}")
    if player:
        check(failures, not player.sanitizer_report(),
              "sanitizer report:\n" + player.sanitizer_report())
    return report(f"screen reader ({time.monotonic() - started:.1f} s)", failures)


if __name__ == "__main__":
    sys.exit(main())
