#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The opponent buttons at scale 1.25 (QT_SCALE_FACTOR): the pressed one shows its glyph as it
is drawn for 1.25, pixel for pixel, as the raised one does; none is a picture brought to
another size.

Usage: test_pressed_glyph.py ZELVOTAVLA_BINARY
"""
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
from board import RESOURCES  # noqa: E402
from player import BUTTONS, Player, check, report  # noqa: E402

SCALE = 1.25
PRESSED = (184, 184, 184)


def found_whole(area, glyph, background):
    """Whether the glyph's opaque pixels stand whole somewhere in the area, over the button's
    background where they are not opaque."""
    if background is not None:
        behind = Image.new("RGBA", glyph.size, background + (255,))
        behind.alpha_composite(glyph)
    else:
        behind = glyph
    want = list(behind.convert("RGB").getdata())
    opaque = [alpha == 255 for *_, alpha in glyph.getdata()]
    for dy in range(area.height - glyph.height + 1):
        for dx in range(area.width - glyph.width + 1):
            got = area.crop((dx, dy, dx + glyph.width, dy + glyph.height)).getdata()
            if all(a == b for a, b, o in zip(got, want, opaque) if o):
                return True
    return False


def main():
    failures = []
    player = Player(sys.argv[1], scale=SCALE)
    try:
        player.park_mouse()
        window = player.window_picture()
        for button, pressed in (("VersusPCBtn", True), ("VersusHumanBtn", False)):
            name = button[:-3]
            glyph = Image.open(RESOURCES / "glyphs" / f"{name}@{SCALE:g}x.png").convert("RGBA")
            left, top, width, height = BUTTONS[button]
            area = window.crop((int(left * SCALE), int(top * SCALE),
                                int((left + width) * SCALE) + 1, int((top + height) * SCALE) + 1))
            check(failures, found_whole(area, glyph, PRESSED if pressed else None),
                  f"{button} ({'pressed' if pressed else 'raised'}): its glyph is not the one "
                  f"drawn for {SCALE}")
    finally:
        player.close()
    return report("pressed glyph", failures)


if __name__ == "__main__":
    sys.exit(main())
