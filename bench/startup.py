#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and peak memory of the game against a bare Qt window built the same way.

Each run starts the program under /usr/bin/time -v in a private Xvfb, in a folder of its own,
times it from the start of the process to the moment its window is mapped (seen through X's
MapNotify on the root window) and to its first paint (the first drawing the server reports on
the screen after that, through the X Damage extension), lets it paint for a moment and ends it.
Prints the medians and the ratios of the game to the bare window. Other builds of the game,
given as OTHER_GAME, run in every round too, so a change is measured against the build before it
in the same rounds; for each, the difference of the first paints is also taken round by round,
which the machine's drift from round to round does not move. The order of the programs turns
round every other round. With --kept-game FILE the game also starts in every round with FILE
beside it as the game in progress, so the start that brings a game back is measured against
the start of a new one.

Usage: bench/startup.py [--kept-game FILE] BUILD_DIR [RUNS [OTHER_GAME ...]]   (BUILD_DIR of the
release preset: build-release; OTHER_GAME the path of another build's program)
"""
import ctypes
import ctypes.util
import os
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
from xsession import XSession  # noqa: E402

MAP_NOTIFY, SUBSTRUCTURE_NOTIFY_MASK = 19, 1 << 19
DAMAGE_NOTIFY, DAMAGE_REPORT_RAW_RECTANGLES = 0, 0


class MapWatcher:
    """Tells when a top-level window is mapped on the display, and when it is first drawn."""

    class Event(ctypes.Union):
        _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]

    def __init__(self, display):
        self.x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x11.XPending.argtypes = self.x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(display.encode())
        root = self.x11.XDefaultRootWindow(self.display)
        self.x11.XSelectInput(self.display, root, SUBSTRUCTURE_NOTIFY_MASK)
        # Damage on the root window reports drawing in every window on the screen.
        damage = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xdamage"))
        damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                 ctypes.POINTER(ctypes.c_int)]
        damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        damage.XDamageCreate.restype = ctypes.c_ulong
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not damage.XDamageQueryExtension(self.display, ctypes.byref(event_base),
                                            ctypes.byref(error_base)):
            raise RuntimeError("the X server has no Damage extension")
        self.damage_notify = event_base.value + DAMAGE_NOTIFY
        damage.XDamageCreate(self.display, root, DAMAGE_REPORT_RAW_RECTANGLES)
        self.x11.XSync(ctypes.c_void_p(self.display), 0)
        self.fd = self.x11.XConnectionNumber(self.display)

    def drain(self):
        event = self.Event()
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, ctypes.byref(event))

    def wait_for(self, event_type, timeout):
        event, deadline = self.Event(), time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.x11.XPending(self.display):
                self.x11.XNextEvent(self.display, ctypes.byref(event))
                if event.type == event_type:
                    return time.monotonic()
            select.select([self.fd], [], [], 0.05)
        raise TimeoutError(f"no X event of type {event_type} came")

    def wait_for_map(self, timeout):
        return self.wait_for(MAP_NOTIFY, timeout)

    def wait_for_paint(self, timeout):
        return self.wait_for(self.damage_notify, timeout)


def child_of(pid):
    for _ in range(100):
        try:
            children = Path(f"/proc/{pid}/task/{pid}/children").read_text().split()
            if children:
                return int(children[0])
        except FileNotFoundError:
            pass
        time.sleep(0.01)
    raise RuntimeError("the program did not start")


def one_run(session, watcher, program, kept_game=None):
    folder = tempfile.mkdtemp(prefix="zelvotavla-bench-")
    try:
        copy = Path(folder) / program.name
        shutil.copy2(program, copy)
        if kept_game:
            shutil.copy2(kept_game, Path(folder) / (program.name + ".game"))
        report = Path(folder) / "time.txt"
        watcher.drain()
        start = time.monotonic()
        timer = subprocess.Popen(["/usr/bin/time", "-v", "-o", str(report), str(copy)],
                                 cwd=folder, env=session.env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        shown = watcher.wait_for_map(20)
        painted = watcher.wait_for_paint(20)
        time.sleep(0.5)
        os.kill(child_of(timer.pid), signal.SIGTERM)
        timer.wait(10)
        peak_kb = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)",
                                report.read_text()).group(1))
        return (shown - start) * 1000, (painted - start) * 1000, peak_kb / 1024
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    arguments = sys.argv[1:]
    kept_game = None
    if arguments[:1] == ["--kept-game"]:
        kept_game, arguments = Path(arguments[1]).resolve(), arguments[2:]
    build = Path(arguments[0])
    runs = int(arguments[1]) if len(arguments) > 1 else 11
    programs = {"zelvotavla": (build / "zelvotavla", None),
                "bare window": (build / "bench" / "bare_window", None)}
    others = arguments[2:]
    for other in others:
        programs[other] = (Path(other), None)
    if kept_game:
        others.append("game brought back")
        programs["game brought back"] = (build / "zelvotavla", kept_game)
    session = XSession()
    try:
        watcher = MapWatcher(session.display)
        results = {name: [] for name in programs}
        one_run(session, watcher, programs["bare window"][0])  # warm the file cache
        for round_number in range(runs):
            order = list(programs.items())
            for name, (program, kept) in order if round_number % 2 == 0 else reversed(order):
                results[name].append(one_run(session, watcher, program, kept))
    finally:
        session.close()

    medians = {}
    for name, samples in results.items():
        shown, painted, mb = (statistics.median(s[i] for s in samples) for i in range(3))
        medians[name] = (shown, painted, mb)
        print(f"{name:12s}\n" if len(name) > 12 else f"{name:12s}", end="")
        print(f" start to window shown {shown:6.1f} ms, to first paint {painted:6.1f} ms"
              f"   peak memory {mb:5.1f} MB   ({runs} runs, medians)")
    bare = medians["bare window"]
    for name, game in medians.items():
        if name != "bare window":
            print(f"ratio{'' if name == 'zelvotavla' else ' of ' + name}:"
                  f" window shown {game[0] / bare[0]:.2f}, first paint {game[1] / bare[1]:.2f},"
                  f" memory {game[2] / bare[2]:.2f}")
    for name in others:
        differences = [game[1] - other[1]
                       for game, other in zip(results["zelvotavla"], results[name])]
        low, middle, high = statistics.quantiles(differences, n=4)
        sooner = sum(difference < 0 for difference in differences)
        print(f"first paint of the game less that of {name}, round by round:"
              f" median {middle:.1f} ms, quartiles {low:.1f} and {high:.1f},"
              f" the game sooner in {sooner} of {runs} rounds")


if __name__ == "__main__":
    main()
