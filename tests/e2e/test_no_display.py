#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program started where it cannot show a window: with no display named at all (a terminal
over ssh) it says so in one line and ends with status 1; with a display named that does not
answer it ends the same way, its last line saying so; neither dumps core. Told to draw off
screen, as the unit tests do, it runs. --version and --help answer without any display, with
status 0; an unknown option is named, with status 2.

Usage: test_no_display.py ZELVOTAVLA_BINARY
"""
import os
import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from player import check, copy_program, program_under_test, report  # noqa: E402

SAYS = "needs a graphical desktop (X11 or Wayland)"
DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")


def unused_display():
    """An X display number that no server holds here."""
    number = 9000
    while Path(f"/tmp/.X11-unix/X{number}").exists() or Path(f"/tmp/.X{number}-lock").exists():
        number += 1
    return f":{number}"


def environment(folder, **env):
    """This one without any display, with a home of the test's own, and env."""
    variables = {k: v for k, v in os.environ.items() if k not in DISPLAY_VARIABLES}
    variables.update(env, HOME=str(folder), XDG_CONFIG_HOME=str(folder / "config"),
                     XDG_RUNTIME_DIR=str(folder))
    return variables


def run(program, folder, *arguments, **env):
    return subprocess.run([str(program), *arguments], cwd=folder,
                          env=environment(folder, **env), capture_output=True, text=True,
                          timeout=30)


def check_options(program, folder, failures):
    name = program.name
    cases = [(["--version"], 0, "There is NO WARRANTY", ""),
             (["--help"], 0, f"Usage: {name} ", ""),
             (["--colour"], 2, "", f"{name}: unknown option '--colour'\n"
                                   f"Try '{name} --help' for more information.\n")]
    for arguments, status, says, error in cases:
        result = run(program, folder, *arguments)
        what = " ".join(arguments)
        check(failures, result.returncode == status,
              f"{what}: status {result.returncode}, not {status}: {result.stderr!r}")
        check(failures, says in result.stdout, f"{what}: {result.stdout!r} lacks {says!r}")
        check(failures, result.stderr == error, f"{what}: standard error {result.stderr!r}")


def main():
    program = copy_program(program_under_test(sys.argv))
    folder = program.parent
    failures = []
    try:
        check_options(program, folder, failures)
        cases = {"no display named": {}, "a display that does not answer":
                 {"DISPLAY": unused_display()}}
        for what, env in cases.items():
            result = run(program, folder, **env)
            lines = result.stderr.splitlines()
            print(f"{what}: status {result.returncode}, standard error: {result.stderr!r}")
            check(failures, result.returncode == 1,
                  f"{what}: status {result.returncode}, not 1 (negative: killed by a signal)")
            check(failures, lines and SAYS in lines[-1], f"{what}: the last line does not say "
                  f"that a graphical desktop is needed: {result.stderr!r}")
            if not env:
                check(failures, len(lines) == 1, f"{what}: {len(lines)} lines, not one")
            check(failures, not (folder / (program.stem + ".INI")).exists(),
                  f"{what}: settings written by a game that never started")

        game = subprocess.Popen([str(program)], cwd=folder,
                                env=environment(folder, QT_QPA_PLATFORM="offscreen"),
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            game.wait(timeout=2)
            check(failures, False, f"off screen it ended at once: {game.returncode}, "
                  f"{game.stderr.read()!r}")
        except subprocess.TimeoutExpired:
            game.terminate()
            game.wait(timeout=10)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return report("no display", failures)


if __name__ == "__main__":
    sys.exit(main())
