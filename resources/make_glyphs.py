#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the button glyphs (16 x 16, the mode buttons 18 x 18) and the program icon (48 x 48 PNG
and the same drawing as SVG), each glyph also for the pixel ratios of scaled screens, 1.25 to 3
times the size ("New@1.5x.png", "New@2x.png"), and for the About box the die and the board at
33 x 33 and those ratios ("AboutDice@1.5x.png"). Each picture is drawn four times larger than it
is saved and scaled down, so the edges are smooth; a larger one is the same drawing, finer.
Run it again only to change the pictures."""
from pathlib import Path

from PIL import Image, ImageDraw

HERE = Path(__file__).resolve().parent
SUPERSAMPLING = 4
SCALE = SUPERSAMPLING  # drawing units per glyph pixel; twice as many for a 2x picture
BLACK, WHITE = (0, 0, 0, 255), (255, 255, 255, 255)


def canvas(size):
    side = round(size * SCALE)
    image = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def s(*values):
    return [v * SCALE for v in values]


def w(value):
    """A line's width or a corner's radius in drawing units."""
    return round(value * SCALE)


def new_game(draw):  # a green arrow going round: start again
    draw.arc(s(2, 2, 14, 14), 45, 300, fill=(0, 150, 0, 255), width=w(3))
    draw.polygon(s(9, 0.5, 16, 3, 12, 9), fill=(0, 150, 0, 255))


def about(draw):  # a blue disc with a white "i"
    draw.ellipse(s(1, 1, 15, 15), fill=(0, 60, 200, 255), outline=(0, 20, 110, 255), width=w(1))
    draw.rectangle(s(7, 4, 9, 6), fill=WHITE)
    draw.rectangle(s(7, 7, 9, 12), fill=WHITE)


def help_note(draw):  # a yellow note page with lines of writing
    draw.polygon(s(2, 1, 11, 1, 14, 4, 14, 15, 2, 15), fill=(255, 225, 40, 255),
                 outline=(120, 90, 0, 255), width=w(1))
    for y in (5, 8, 11):
        draw.line(s(4, y, 12, y), fill=(90, 60, 0, 255), width=w(1))


def leave(draw):  # a red disc with a white cross: close the game
    draw.ellipse(s(1, 1, 15, 15), fill=(210, 0, 0, 255), outline=(110, 0, 0, 255), width=w(1))
    draw.line(s(5, 5, 11, 11), fill=WHITE, width=w(2))
    draw.line(s(11, 5, 5, 11), fill=WHITE, width=w(2))


def clear_score(draw):  # a pink eraser, tilted
    draw.polygon(s(1, 10, 7, 4, 15, 8, 9, 14), fill=(255, 120, 160, 255), outline=BLACK,
                 width=w(1))
    draw.polygon(s(4, 7, 7, 4, 15, 8, 12, 11), fill=(60, 90, 220, 255), outline=BLACK, width=w(1))


def roll(draw):  # a white die showing five
    draw.rounded_rectangle(s(1, 1, 15, 15), radius=w(2), fill=WHITE, outline=BLACK,
                           width=w(1))
    for x, y in ((4.5, 4.5), (11.5, 4.5), (8, 8), (4.5, 11.5), (11.5, 11.5)):
        draw.ellipse(s(x - 1.5, y - 1.5, x + 1.5, y + 1.5), fill=BLACK)


def versus_pc(draw):  # a computer screen on its stand
    draw.rectangle(s(1, 2, 17, 13), fill=(70, 70, 70, 255))
    draw.rectangle(s(3, 4, 15, 11), fill=(0, 130, 255, 255))
    draw.rectangle(s(8, 13, 10, 15), fill=(70, 70, 70, 255))
    draw.rectangle(s(4, 15, 14, 17), fill=(70, 70, 70, 255))


def versus_human(draw):  # two people side by side
    for x, colour in ((6, (230, 110, 0, 255)), (12, (150, 60, 0, 255))):
        draw.ellipse(s(x - 3, 2, x + 3, 8), fill=colour)
        draw.pieslice(s(x - 5, 9, x + 5, 21), 180, 360, fill=colour)


GLYPHS = {"New": (16, new_game), "About": (16, about), "Help": (16, help_note),
          "Exit": (16, leave), "Clear": (16, clear_score), "Roll": (16, roll),
          "VersusPC": (18, versus_pc), "VersusHuman": (18, versus_human)}


def disabled(image):
    """The greyed glyph: the shape in one mid grey at half strength."""
    grey = Image.new("RGBA", image.size, (128, 128, 128, 0))
    grey.putalpha(image.getchannel("A").point(lambda a: a // 2))
    return grey


# The program icon: a brown board with points and two stones, as (kind, points, fill) shapes on a
# 48 x 48 grid, drawn both by PIL and as SVG.
WOOD, FRAME, CREAM, DARK = "#b07030", "#603010", "#f4e4c0", "#902020"
ICON = [("rect", (2, 6, 46, 42), FRAME), ("rect", (5, 9, 43, 39), WOOD)]
for i, x in enumerate(range(5, 41, 6)):
    fill = CREAM if i % 2 == 0 else DARK
    ICON.append(("polygon", (x, 9, x + 6, 9, x + 3, 22), fill))
    ICON.append(("polygon", (x, 39, x + 6, 39, x + 3, 26), DARK if fill == CREAM else CREAM))
ICON += [("rect", (23, 9, 25, 39), FRAME),
         ("circle", (14, 31, 7), "#ff00ff"), ("circle", (33, 17, 7), "#0000ff")]


def icon_png(size=48):
    image, draw = canvas(size)
    k = size / 48
    for kind, p, fill in ICON:
        if kind == "rect":
            draw.rectangle(s(*(v * k for v in p)), fill=fill)
        elif kind == "polygon":
            draw.polygon(s(*(v * k for v in p)), fill=fill)
        else:
            x, y, r = (v * k for v in p)
            draw.ellipse(s(x - r, y - r, x + r, y + r), fill=fill, outline="black", width=w(1))
    return image.resize((size, size), Image.LANCZOS)


def icon_svg():
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">']
    for kind, p, fill in ICON:
        if kind == "rect":
            x1, y1, x2, y2 = p
            lines.append(f'  <rect x="{x1}" y="{y1}" width="{x2 - x1}" height="{y2 - y1}" fill="{fill}"/>')
        elif kind == "polygon":
            points = " ".join(f"{p[i]},{p[i + 1]}" for i in range(0, len(p), 2))
            lines.append(f'  <polygon points="{points}" fill="{fill}"/>')
        else:
            x, y, r = p
            lines.append(f'  <circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" stroke="black"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


# Device pixels per glyph pixel, and the files' suffixes: every ratio a desktop offers.
RATIOS = ((1, ""), (1.25, "@1.25x"), (1.5, "@1.5x"), (1.75, "@1.75x"), (2, "@2x"), (3, "@3x"))
# The About box shows the die and the board at this size.
ABOUT_SIZE = 33


def device_size(size, factor):
    """A picture's side in device pixels, rounded half up as Qt rounds a size by a ratio."""
    return int(size * factor + 0.5)


def draw_glyph(paint, size, factor, shown=None):
    """The glyph drawn on a `size` grid, saved `shown` (its size) times `factor` pixels wide."""
    global SCALE
    shown = shown or size
    SCALE = SUPERSAMPLING * factor * shown / size
    image, draw = canvas(size)
    paint(draw)
    SCALE = SUPERSAMPLING
    side = device_size(shown, factor)
    return image.resize((side, side), Image.LANCZOS)


def main():
    # The pictures at 1 and 2 were drawn before the others; they are kept as they are.
    for factor, suffix in RATIOS:
        if factor in (1, 2):
            continue
        for name, (size, paint) in GLYPHS.items():
            glyph = draw_glyph(paint, size, factor)
            glyph.save(HERE / "glyphs" / f"{name}{suffix}.png")
            disabled(glyph).save(HERE / "glyphs" / f"{name}-disabled{suffix}.png")
    for factor, suffix in RATIOS:
        if factor == 1:
            continue
        draw_glyph(roll, 16, factor, ABOUT_SIZE).save(HERE / "glyphs" / f"AboutDice{suffix}.png")
        icon_png(device_size(ABOUT_SIZE, factor)).save(HERE / "icons" / f"AboutBoard{suffix}.png")


def first_pictures():
    """How the pictures at 1 and 2 and the program icon were drawn."""
    global SCALE
    for factor, suffix in ((1, ""), (2, "@2x")):
        SCALE = SUPERSAMPLING * factor
        for name, (size, paint) in GLYPHS.items():
            image, draw = canvas(size)
            paint(draw)
            glyph = image.resize((size * factor, size * factor), Image.LANCZOS)
            glyph.save(HERE / "glyphs" / f"{name}{suffix}.png")
            disabled(glyph).save(HERE / "glyphs" / f"{name}-disabled{suffix}.png")
    SCALE = SUPERSAMPLING
    icon_png().save(HERE / "icons" / "zelvotavla.png")
    icon_png(96).save(HERE / "icons" / "zelvotavla@2x.png")
    (HERE / "icons" / "zelvotavla.svg").write_text(icon_svg())


if __name__ == "__main__":
    main()
