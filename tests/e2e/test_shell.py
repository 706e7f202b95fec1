#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The application shell on the real program: the window's controls on screen, the mode switch,
the closing question on its three paths and the settings file over two runs.

Usage: test_shell.py ZELVOTAVLA_BINARY [--save-window PNG]
"""
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from player import (BOX_TITLE, BUTTONS, MAIN_CAPTION, PANEL_LEFT, SCROLL_BAR,  # noqa: E402
                    check, option, report)
from xsession import XSession  # noqa: E402

SCREEN = (1024, 768)
SHADOW, HIGHLIGHT, BLACK = (128, 128, 128), (255, 255, 255), (0, 0, 0)
# The panel's buttons, placed in Panel1, and a colour of each one's glyph.
IN_PANEL = {name: (x - PANEL_LEFT, y, w, h) for name, (x, y, w, h) in BUTTONS.items()}
GLYPHS = {
    "NewBtn": (0, 150, 0),
    "AboutBtn": (0, 60, 200),
    "HelpBtn": (255, 225, 40),
    "SpeedButton1": (210, 0, 0),
    "VersusPCBtn": (0, 130, 255),
    "VersusHumanBtn": (230, 110, 0),
    "ClearBtn": (255, 120, 160),
    "SpeedButton2": (255, 255, 255),
}
GROUP_BOXES = {"Scores": (1, 184, 67, 153), "Moves": (1, 344, 67, 81)}
SCROLL_BAR_IN_PANEL = (SCROLL_BAR[0] - PANEL_LEFT, *SCROLL_BAR[1:])
DEFAULT_LINES = ["[Options]", "Computer Mode=1", "Speed=1450", "[Wins]", "Blue=0", "Red=0"]
COMPUTER_CAPTION = MAIN_CAPTION + "( Makinaya Karsi ) Sira Sende...   "
TWO_PLAYER_CAPTION = MAIN_CAPTION + "( Iki Kisi  ) Sira Sende...   "


def near(pixel, colour, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


class Shell:
    def __init__(self, session, failures):
        self.session, self.failures = session, failures

    def check(self, condition, message):
        return check(self.failures, condition, message)

    def start(self, binary, workdir=None):
        self.session.start_game(binary, workdir)
        self.window = self.session.find_window("^" + MAIN_CAPTION)
        time.sleep(0.5)  # let the first paint land
        self.left, self.top, _, _ = self.session.geometry(self.window)

    def title(self):
        return self.session.utf8_title(self.window)

    def click(self, panel_x, panel_y):
        x, y = self.left + PANEL_LEFT + panel_x, self.top + panel_y
        self.session.run("xdotool", "mousemove", str(x), str(y), "click", "1")
        time.sleep(0.3)

    def click_button(self, name):
        x, y, w, h = IN_PANEL[name]
        self.click(x + w // 2, y + h // 2)

    def question_box(self, timeout=10.0):
        """The closing question's window, or None when none appears."""
        try:
            return self.session.find_window(f"^{BOX_TITLE}$", timeout)
        except TimeoutError:
            return None

    def answer(self, box, key):
        x, y, w, h = self.session.geometry(box)
        self.session.run("xdotool", "mousemove", str(x + w // 2), str(y + 5))
        self.session.run("xdotool", "key", key)
        time.sleep(0.3)

    def ask_to_close(self, how):
        if how == "exit button":
            self.click_button("SpeedButton1")
        elif how == "Esc":
            self.session.run("xdotool", "mousemove", str(self.left + 200), str(self.top + 200))
            self.session.run("xdotool", "key", "Escape")
        else:
            self.session.send_close(self.window)
        return self.question_box()

    def game_ended(self, timeout=10.0):
        try:
            self.session.game.wait(timeout)
            return True
        except Exception:
            return False


def check_layout(shell, shot):
    """Every control of the panel at its place and size, read off the screenshot."""
    ox, oy = shell.left + PANEL_LEFT, shell.top
    px = lambda x, y: shot.getpixel((ox + x, oy + y))  # noqa: E731
    background = px(2, 2)
    for name, (x, y, w, h) in IN_PANEL.items():
        glyph = GLYPHS[name]
        inside = [px(i, j) for i in range(x + 2, x + w - 2) for j in range(y + 2, y + h - 2)]
        shell.check(any(near(p, glyph) for p in inside), f"{name}: no glyph of colour {glyph}")
        middle_x, middle_y = x + w // 2, y + h // 2
        edges = {"left": ((x - 1, middle_y), (x, middle_y)),
                 "right": ((x + w, middle_y), (x + w - 1, middle_y)),
                 "top": ((middle_x, y - 1), (middle_x, y)),
                 "bottom": ((middle_x, y + h), (middle_x, y + h - 1))}
        for edge, (outside, border) in edges.items():
            # The two opponent buttons touch: one's outside is the other's border.
            neighbour = any(bx <= outside[0] < bx + bw and by <= outside[1] < by + bh
                            for bx, by, bw, bh in IN_PANEL.values())
            shell.check((neighbour or px(*outside) == background) and px(*border) != background,
                        f"{name}: {edge} edge not at its place")
    for name, (x, y, w, h) in GROUP_BOXES.items():
        column = [px(x, j) for j in range(y, y + 20)]
        frame_top = next((j for j, p in enumerate(column) if p == SHADOW), None)
        if not shell.check(frame_top is not None, f"{name}: no frame on its left edge"):
            continue
        line_y = y + frame_top
        shell.check(all(px(x, j) == SHADOW for j in range(line_y, y + h - 1)),
                    f"{name}: left edge of the frame is not at x {x}")
        shell.check(all(px(i, y + h - 2) == SHADOW and px(i, y + h - 1) == HIGHLIGHT
                        for i in range(x + 2, x + w - 2)),
                    f"{name}: bottom edge of the frame is not at y {y + h - 1}")
        shell.check(all(px(x + w - 2, j) == SHADOW and px(x + w - 1, j) == HIGHLIGHT
                        for j in range(line_y + 2, y + h - 2)),
                    f"{name}: right edge of the frame is not at x {x + w - 1}")
        shell.check(all(px(i, line_y) == SHADOW for i in range(x + 45, x + w - 2)),
                    f"{name}: top line of the frame not at y {line_y}")
        title_rows = {j for i in range(x + 8, x + 40) for j in range(y, y + 16)
                      if near(px(i, j), BLACK, 60)}
        shell.check(title_rows and min(title_rows) < line_y < max(title_rows),
                    f"{name}: the title does not sit on the frame line (y {line_y})")
        shell.check(min(title_rows, default=99) >= y, f"{name}: title above the box")
    x, y, w, h = SCROLL_BAR_IN_PANEL
    shell.check(px(x - 1, y + 8) == background and px(x, y + 8) != background,
                "ScrollBar1: left edge not at its place")
    shell.check(px(x + 20, y - 1) == background and px(x + 20, y) != background,
                "ScrollBar1: top edge not at its place")
    label = [(i, j) for i in range(13, 60) for j in range(136, 152) if near(px(i, j), BLACK, 60)]
    shell.check(label and min(i for i, _ in label) <= 15 and min(j for _, j in label) <= 140,
                "Label1 not at (13, 136)")


def main():
    binary = sys.argv[1]
    save_to = option(sys.argv, "--save-window")
    failures = []
    session = XSession(*SCREEN)
    shell = Shell(session, failures)
    try:
        # First start, no settings file.
        shell.start(binary)
        workdir = Path(session.workdir)
        settings = workdir / "zelvotavla.INI"
        shell.check(not settings.exists(), "a settings file exists before the first end")
        left, top, width, height = session.geometry(shell.window)
        shell.check((width, height) == (635, 457), f"window is {width} x {height}")
        shell.check(abs(left - (SCREEN[0] - width) // 2) <= 1 and
                    abs(top - (SCREEN[1] - height) // 2) <= 1,
                    f"window at ({left}, {top}), not centred")
        shell.check(shell.title() == COMPUTER_CAPTION, f"first caption is {shell.title()!r}")
        hints = session.run("xprop", "-id", shell.window, "WM_NORMAL_HINTS", "_NET_WM_ICON")
        shell.check("minimum size: 635 by 457" in hints and "maximum size: 635 by 457" in hints,
                    "the window can be resized")
        shell.check("Icon (48 x 48)" in hints, "the window has no icon")
        shot = session.screenshot()
        if save_to:
            shot.crop((left, top, left + width, top + height)).save(save_to)
        check_layout(shell, shot)

        # The two-player button names the mode in the caption; the computer button brings it back.
        shell.click_button("VersusHumanBtn")
        shell.check(shell.title() == TWO_PLAYER_CAPTION,
                    f"two-player caption is {shell.title()!r}")
        shell.click_button("VersusPCBtn")
        shell.check(shell.title() == COMPUTER_CAPTION, f"caption is {shell.title()!r}")

        # Every path asks; Cancel (Esc in the box) keeps the game.
        for how in ("exit button", "window manager"):
            box = shell.ask_to_close(how)
            if shell.check(box is not None, f"{how}: no question"):
                shell.answer(box, "Escape")
                shell.check(session.game.poll() is None, f"{how}: Cancel ended the game")
                shell.check(shell.question_box(1.0) is None, f"{how}: the question stayed open")
        shell.check(not settings.exists(), "settings written before the end")

        box = shell.ask_to_close("Esc")
        if shell.check(box is not None, "Esc: no question"):
            shell.answer(box, "Return")  # Yes is the default button
        if shell.check(shell.game_ended(), "Esc and Return did not end the game"):
            lines = settings.read_text().splitlines() if settings.exists() else []
            shell.check(lines == DEFAULT_LINES, f"settings after the first run: {lines}")

        # Second start reads them back; two players and one step faster, closed by the window
        # manager; another section survives the run.
        settings.write_text(settings.read_text() + "[Player]\nName=Ali\n")
        shell.start(binary, str(workdir))
        shell.check(shell.title() == COMPUTER_CAPTION, f"second caption is {shell.title()!r}")
        shell.click_button("VersusHumanBtn")
        x, y, w, _ = SCROLL_BAR_IN_PANEL
        shell.click(x + w - 6, y + 8)  # the scroll bar's right arrow
        box = shell.ask_to_close("window manager")
        if shell.check(box is not None, "window manager: no question"):
            shell.answer(box, "Return")
        if shell.check(shell.game_ended(), "closing by the window manager did not end the game"):
            lines = settings.read_text().splitlines()
            shell.check(lines == ["[Options]", "Computer Mode=0", "Speed=1550", "[Wins]",
                                  "Blue=0", "Red=0", "[Player]", "Name=Ali"],
                        f"settings after the second run: {lines}")

        # Third start: two players and the speed, as stored.
        shell.start(binary, str(workdir))
        shell.check(shell.title() == TWO_PLAYER_CAPTION,
                    f"third caption is {shell.title()!r}")
        box = shell.ask_to_close("exit button")
        if shell.check(box is not None, "exit button: no question"):
            shell.answer(box, "Return")
        if shell.check(shell.game_ended(), "Yes at the exit button did not end the game"):
            lines = settings.read_text().splitlines()
            shell.check(lines[:3] == ["[Options]", "Computer Mode=0", "Speed=1550"],
                        f"the speed was not read back: {lines}")
        errors = (workdir / "stderr.txt").read_text()
        shell.check("settings not saved" not in errors, f"the game reported: {errors}")
    finally:
        session.close()

    return report("shell", failures)


if __name__ == "__main__":
    sys.exit(main())
