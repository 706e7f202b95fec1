#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""cmake --install into a temporary prefix: the game, its help file, the desktop entry, the icons
and the AppStream file in their places and valid; the installed game started through its link
finds its help file and keeps its settings.

Usage: test_install.py BUILD_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
from xsession import XSession  # noqa: E402

APP_ID = "org.zelvotavla.ZelvoTavla"


def main():
    build = Path(sys.argv[1])
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)
        return condition

    prefix = Path(tempfile.mkdtemp(prefix="zelvotavla-install-"))
    try:
        subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)], check=True,
                       stdout=subprocess.DEVNULL)
        link = prefix / "bin" / "zelvotavla"
        program_dir = prefix / "libexec" / "zelvotavla"
        check(link.is_symlink() and link.resolve() == (program_dir / "zelvotavla").resolve(),
              f"{link} is no link to the program")
        check(os.access(program_dir / "zelvotavla", os.X_OK), "the program is not executable")
        check((program_dir / "Zelvotav.hlp").is_file(), "no help file beside the program")
        desktop = prefix / "share" / "applications" / f"{APP_ID}.desktop"
        metainfo = prefix / "share" / "metainfo" / f"{APP_ID}.metainfo.xml"
        png = prefix / "share" / "icons" / "hicolor" / "48x48" / "apps" / "zelvotavla.png"
        svg = prefix / "share" / "icons" / "hicolor" / "scalable" / "apps" / "zelvotavla.svg"
        for path in (desktop, metainfo, png, svg):
            check(path.is_file(), f"{path.relative_to(prefix)} not installed")
        if png.is_file():
            check(Image.open(png).size == (48, 48), "the PNG icon is not 48 x 48")
        if svg.is_file():
            check(ElementTree.parse(svg).getroot().tag.endswith("svg"), "the SVG icon is no SVG")
        if desktop.is_file():
            entry = desktop.read_text()
            check("Icon=zelvotavla\n" in entry and "Exec=zelvotavla\n" in entry,
                  "the desktop entry names another icon or program")
        if metainfo.is_file():
            check(f"{APP_ID}.desktop" in metainfo.read_text(), "metainfo launches another entry")
        manual = prefix / "share" / "man" / "man6" / "zelvotavla.6"
        check(manual.is_file(), "no manual page")
        if manual.is_file() and shutil.which("man"):
            result = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z",
                                     str(manual)], capture_output=True, text=True,
                                    env=dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80"))
            check(result.returncode == 0 and not result.stderr,
                  f"man --warnings: {result.stderr}")
        validators = {"desktop-file-validate": [str(desktop)],
                      "appstreamcli": ["validate", "--no-net", str(metainfo)]}
        for tool, arguments in validators.items():
            if shutil.which(tool):
                result = subprocess.run([tool, *arguments], capture_output=True, text=True)
                check(result.returncode == 0, f"{tool}: {result.stdout}{result.stderr}")
            else:
                print(f"{tool} not installed: not validated")

        startup_class = None
        if desktop.is_file():
            startup_class = next((line.split("=", 1)[1] for line in desktop.read_text().split("\n")
                                  if line.startswith("StartupWMClass=")), None)
            check(startup_class is not None, "the desktop entry names no StartupWMClass")
        run_installed_game(link, prefix, check, startup_class)
    finally:
        shutil.rmtree(prefix, ignore_errors=True)

    for failure in failures:
        print("FAIL:", failure)
    print("install:", "ok" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


def run_installed_game(link, prefix, check, startup_class):
    session = XSession()
    home = prefix / "home"
    session.env.update(HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"))
    try:
        session.game = subprocess.Popen([str(link)], cwd=str(prefix), env=session.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = session.find_window("^Zelvo")
        time.sleep(0.5)
        # The desktop matches the window to its entry by the class of WM_CLASS, on X11.
        wm_class = session.run("xprop", "-id", window, "WM_CLASS")
        check(startup_class and wm_class.rstrip().endswith(f', "{startup_class}"'),
              f"the window's {wm_class.strip()} is not the entry's StartupWMClass")
        left, top, _, _ = session.geometry(window)
        session.run("xdotool", "mousemove", str(left + 565 + 34), str(top + 84), "click", "1")
        try:
            session.find_window("Yard", 10)  # the help viewer's title
        except TimeoutError:
            check(False, "the installed game did not show its help file")
        # The help window took the focus; back to the game, and Esc.
        session.run("xdotool", "mousemove", str(left + 565 + 30), str(top + 270))
        session.run("xdotool", "windowfocus", "--sync", window)
        session.run("xdotool", "key", "Escape")
        box = session.find_window("^ZelvoTavla$", 10)
        x, y, w, _ = session.geometry(box)
        session.run("xdotool", "mousemove", str(x + w // 2), str(y + 5))
        session.run("xdotool", "key", "Return")
        session.game.wait(10)
    finally:
        session.close()
    # Beside the program when its folder can be written (as root), else in the user's folder.
    beside = prefix / "libexec" / "zelvotavla" / "zelvotavla.INI"
    per_user = home / ".config" / "ZelvoTavla" / "zelvotavla.INI"
    written = beside if os.access(beside.parent, os.W_OK) else per_user
    check(written.is_file() and written.read_text().startswith("[Options]\nComputer Mode=1\n"),
          f"no settings in {written}")


if __name__ == "__main__":
    sys.exit(main())
