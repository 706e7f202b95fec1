#!/usr/bin/python3
"""Time from start to the window shown, and the game's peak memory, as medians of several runs.

Usage: bench/startup_memory.py [ZELVOTAVLA_BINARY] [--runs N]
Each run starts a private copy of the program (no settings file) in a private X server, waits
until its main window is mapped and the board is painted, rolls once, and reads the peak
resident memory (VmHWM) from /proc.
"""
import argparse
import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
from player import AQUA, copy_program  # noqa: E402
from xsession import XSession  # noqa: E402


def peak_memory_kib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def one_run(session, binary):
    program = copy_program(binary)
    start = time.monotonic()
    game = subprocess.Popen([str(program)], cwd=program.parent, env=session.env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    session.game = game
    try:
        window = None
        while window is None:
            found = session.run("xdotool", "search", "--onlyvisible", "--name",
                                "^Zelvo TAVLA").split()
            window = found[0] if found else None
            if game.poll() is not None:
                raise RuntimeError(f"the game exited with {game.returncode}")
        mapped = time.monotonic() - start
        left, top, _, _ = session.geometry(window)
        # Painted: the board's aqua background shows in the middle strip.
        while session.screenshot().getpixel((left + 3 + 100, top + 1 + 226)) != AQUA:
            if time.monotonic() - start > 30:
                raise RuntimeError("the board was never painted")
        painted = time.monotonic() - start
        session.run("xdotool", "mousemove", str(left + 200), str(top + 226), "click", "--repeat", "2",
                    "--delay", "50", "1")
        time.sleep(0.5)
        return mapped, painted, peak_memory_kib(game.pid)
    finally:
        game.terminate()
        game.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary", nargs="?", default="build-release/zelvotavla")
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    session = XSession()
    results = []
    try:
        for _ in range(args.runs):
            results.append(one_run(session, args.binary))
    finally:
        session.close()
    mapped, painted, memory = zip(*results)
    print(f"runs: {args.runs}")
    print(f"start to window shown:  median {statistics.median(mapped) * 1000:.0f} ms "
          f"(min {min(mapped) * 1000:.0f}, max {max(mapped) * 1000:.0f})")
    print(f"start to board painted: median {statistics.median(painted) * 1000:.0f} ms "
          f"(min {min(painted) * 1000:.0f}, max {max(painted) * 1000:.0f})")
    print(f"peak memory (VmHWM):    median {statistics.median(memory) / 1024:.1f} MiB "
          f"(min {min(memory) / 1024:.1f}, max {max(memory) / 1024:.1f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
