#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays one move by the keys alone while the Orca screen reader runs, and shows what Orca said.

Everything runs in a folder of its own: an X server, a window manager, a session bus with the
accessibility bus on it, speech-dispatcher (sound sent nowhere) and Orca, all stopped by their
process ids at the end. The player rolls with Return, walks the mark to a red stone that can move
with the first die, picks it up, walks to the target and puts it down. Every line Orca spoke from
the first key on is printed under the key that came before it. Fails (status 1) unless Orca said
the roll with the dice rolled, the places the mark passed, and the move with its two points.
Status 77 when a tool is missing or another Orca is running (a second one would stop it).

Run by hand, not by ctest: it prints what Orca says for a person to read; a run takes about
half a minute.

Usage: orca_session.py [--log DIR] [ZELVOTAVLA_BINARY]
  --log DIR  keep Orca's debug log (orca-debug.log) and the transcript (transcript.txt) in DIR
"""
import argparse
import codecs
import datetime
import importlib.util
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from atspi import (OPENING, PLACES, START, keys_between, place_name,  # noqa: E402
                   stop_marked, wait_for)

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SYSTEM_SPEECHD_CONF = Path("/etc/speech-dispatcher/speechd.conf")
# In the environment of every process started here, so that those that detach (speech-dispatcher,
# the accessibility bus's daemon and registry) are found again at the end.
MARK = "ZELVOTAVLA_ORCA_SESSION"
SKIP = 77

# What must be installed, and the Debian package that brings it.
TOOLS = {
    "orca": "orca",
    "speech-dispatcher": "speech-dispatcher",
    "/usr/lib/speech-dispatcher-modules/sd_espeak-ng": "speech-dispatcher-espeak-ng",
    "matchbox-window-manager": "matchbox-window-manager",
    LAUNCHER: "at-spi2-core",
    "dbus-daemon": "dbus-daemon",
    "Xvfb": "xvfb",
    "xdotool": "xdotool",
}
MODULES = {"pyatspi": "python3-pyatspi", "gi": "python3-gi", "PIL": "python3-pil"}

MAIN_CAPTION = "Zelvo TAVLA"
BOX_TITLE = "ZelvoTavla"  # the closing question

SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d{6}) - SPEECH OUTPUT: '(.*)'"
                    r"(?: voice=\S+)?\s?(\{.*\})?$")
INTERRUPT = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d{6}) - DEFAULT: Interrupting presentation")
STOPPED = "(Orca stops speaking)"


def missing():
    """The Debian packages that would bring what is missing here."""
    packages = []
    for tool, package in TOOLS.items():
        if not (os.access(tool, os.X_OK) if tool.startswith("/") else shutil.which(tool)):
            packages.append(package)
    for module, package in MODULES.items():
        if importlib.util.find_spec(module) is None:
            packages.append(package)
    return packages


def other_orcas():
    found = subprocess.run(["pgrep", "-x", "orca"], capture_output=True, text=True).stdout
    return [int(pid) for pid in found.split()]


def choose_move(die):
    """Red's opening move with this die that takes the fewest keys: (from, to)."""
    moves = [(source, source - die) for source in OPENING["kırmızı"]
             if source - die >= 1 and OPENING["mavi"].get(source - die, 0) < 2]

    def strokes(move):
        source, target = (PLACES.index(point) for point in move)
        return len(keys_between(START, source)[0]) + len(keys_between(source, target)[0])

    return min(moves, key=strokes)


def dice_of(name):
    """The dice a label's name shows: 'Oynanacak zarlar: 6 3' gives [6, 3]."""
    match = re.fullmatch(r"Oynanacak zarlar: ([1-6](?: [1-6])*)", name or "")
    return [int(d) for d in match[1].split()] if match else []


class DebugLog:
    """Orca's debug output as Orca writes it. Orca buffers its debug file unless the file is a
    terminal, so it writes to a pseudo-terminal; a thread copies each line to a file and keeps
    it."""

    def __init__(self, path):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)  # no carriage returns added
        self.path = os.ttyname(self.slave)
        self.file = open(path, "w", encoding="utf-8")
        self.lines = []
        self.lock = threading.Lock()
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        decoder = codecs.getincrementaldecoder("utf-8")("replace")
        pending = ""
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                break  # every writer has closed the terminal
            if not data:
                break
            *complete, pending = (pending + decoder.decode(data)).split("\n")
            with self.lock:
                self.lines.extend(complete)
                for line in complete:
                    self.file.write(line + "\n")
                self.file.flush()

    def snapshot(self):
        with self.lock:
            return list(self.lines)

    def close(self):
        if self.slave is not None:
            os.close(self.slave)
            self.slave = None
        self.thread.join(timeout=5)
        if self.master is not None:
            os.close(self.master)
            self.master = None
        self.file.close()


def at_time(match, day):
    """The moment of a log line's time of day, on the day the run began (or the next one)."""
    hours, minutes, seconds, micros = (int(match[i]) for i in range(1, 5))
    return datetime.datetime.combine(day, datetime.time(hours, minutes, seconds, micros))


def speech_of(lines, began):
    """(moment, text) for each line Orca spoke, and (moment, STOPPED) where it cut speech off."""
    events = []
    for line in lines:
        for pattern, group in ((SPEECH, 5), (INTERRUPT, None)):
            match = pattern.match(line)
            if match:
                moment = at_time(match, began.date())
                if moment < began - datetime.timedelta(hours=12):
                    moment += datetime.timedelta(days=1)  # past midnight
                events.append((moment, match[group] if group else STOPPED))
                break
    return events


class Session:
    """Every process of the run, started in order and stopped in reverse."""

    def __init__(self, folder, log_dir):
        self.folder = folder
        self.log_dir = log_dir
        self.processes = []  # (name, Popen)
        self.session = self.debug = self.orca = None
        self.keys = []  # (moment, key)
        home = folder / "home"
        runtime = folder / "run"
        for path in (home, runtime, folder / "orca-prefs", folder / "game"):
            path.mkdir(parents=True)
        runtime.chmod(0o700)
        config = home / ".config"
        self.write_speech_settings(config, home)
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS",
                                   "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER")
                    and not key.startswith("XDG_")}
        self.env.update(HOME=str(home), XDG_RUNTIME_DIR=str(runtime), XDG_CONFIG_HOME=str(config),
                        XDG_CACHE_HOME=str(home / ".cache"), XDG_DATA_HOME=str(home / ".local"),
                        GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="0", QT_ACCESSIBILITY="1",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                        **{MARK: str(folder)})

    @staticmethod
    def write_speech_settings(config, home):
        """speech-dispatcher as the system sets it up, but with sound through libao to its null
        driver: without a sound server the default output fails and Orca waits on it for ever."""
        setting = 'AudioOutputMethod "libao"'
        lines, placed = [], False
        for line in SYSTEM_SPEECHD_CONF.read_text().splitlines():
            if re.match(r"[ \t]*#?[ \t]*AudioOutputMethod\b", line):
                if not placed:
                    lines.append(setting)
                    placed = True
                continue
            lines.append(line)
        if not placed:
            lines.append(setting)
        text = "\n".join(lines) + "\n"
        folder = config / "speech-dispatcher"
        folder.mkdir(parents=True)
        (folder / "speechd.conf").write_text(text)
        (home / ".libao").write_text("default_driver=null\n")

    def start(self, name, command, **kwargs):
        log = open(self.folder / f"{name}.out", "ab")
        try:
            process = subprocess.Popen(command, env=kwargs.pop("env", self.env),
                                       stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                       process_group=0, **kwargs)
        finally:
            log.close()
        self.processes.append((name, process))
        return process

    def start_bus(self):
        """A session bus of its own; DBUS_SESSION_BUS_ADDRESS points there from now on."""
        read_fd, write_fd = os.pipe()
        try:
            self.start("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                f"--print-address={write_fd}"], pass_fds=(write_fd,))
        finally:
            os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            ready, _, _ = select.select([pipe], [], [], 10)
            address = pipe.readline().strip() if ready else ""
        if not address:
            raise RuntimeError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def start_display(self):
        from xsession import XSession
        os.environ.clear()
        os.environ.update(self.env)  # Xvfb, too, carries the mark
        self.session = XSession()
        self.env["DISPLAY"] = self.session.display
        self.session.env = self.env
        self.start("wm", ["matchbox-window-manager", "-use_titlebar", "no"])

    def start_accessibility_bus(self):
        self.start("a11y", [LAUNCHER, "--launch-immediately", "--a11y=1"])
        from gi.repository import Gio, GLib
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                 | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        bus = Gio.DBusConnection.new_for_address_sync(self.env["DBUS_SESSION_BUS_ADDRESS"],
                                                      flags, None, None)

        def owned():
            return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus", "NameHasOwner",
                                 GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                                 Gio.DBusCallFlags.NO_AUTO_START, 2000, None).unpack()[0]
        try:
            wait_for(owned, 15, "the accessibility bus did not start")
        finally:
            bus.close_sync(None)
        # This process reads the tree too, on these buses.
        os.environ.clear()
        os.environ.update(self.env)

    def start_orca(self):
        """Orca with settings of its own; ready once it is on the desktop and has spoken."""
        import pyatspi
        log_folder = self.log_dir or self.folder
        self.debug = DebugLog(log_folder / "orca-debug.log")
        began = time.monotonic()
        # No --replace: it would kill every other Orca of this user, not only ours.
        self.orca = self.start("orca", ["orca", "-u", str(self.folder / "orca-prefs"),
                                        f"--debug-file={self.debug.path}"])

        def ready():
            if self.orca.poll() is not None:
                raise RuntimeError(f"Orca ended with {self.orca.returncode}: "
                                   + (self.folder / "orca.out").read_text(errors="replace"))
            try:
                desktop = pyatspi.Registry.getDesktop(0)
                on_desktop = any(app is not None and app.name == "orca" for app in desktop)
            except Exception:  # noqa: BLE001 -- the registry may not answer yet
                return False
            return on_desktop and any(SPEECH.match(line) for line in self.debug.snapshot())

        wait_for(ready, 90, "Orca did not come up within 90 s", interval=0.2)
        return time.monotonic() - began

    def xdotool(self, *args):
        return self.session.run("xdotool", *map(str, args))

    def press(self, key):
        self.keys.append((datetime.datetime.now(), key))
        self.xdotool("key", key)

    def spoken_since(self, moment):
        return [text for when, text in speech_of(self.debug.snapshot(), moment)
                if when >= moment and text != STOPPED]

    def settle(self, moment, quiet=0.6, timeout=6.0, wanted=None):
        """Waits until Orca has said something after moment (a line containing wanted, if
        given) and then nothing new for quiet seconds. Returns what it said."""
        deadline = time.monotonic() + timeout

        def heard():
            lines = self.spoken_since(moment)
            return lines and (wanted is None or any(wanted in line for line in lines))

        while time.monotonic() < deadline and not heard():
            time.sleep(0.05)
        count, still = len(self.spoken_since(moment)), time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - still < quiet:
            time.sleep(0.05)
            now = len(self.spoken_since(moment))
            if now != count:
                count, still = now, time.monotonic()
        return self.spoken_since(moment)

    def stop(self):
        """Stops the game, then Orca (so that it can say goodbye), then the rest, by process id;
        then whatever they left running."""
        from xsession import stop
        if self.session:
            stop(self.session.game)
        for name, process in reversed(self.processes):
            stop(process, 10 if name == "orca" else 5)
        if self.session:
            self.session.game = None
            self.session.close()
        stop_marked(MARK, self.folder)
        if self.debug:
            self.debug.close()


def transcript(session, since, until=None):
    """Each key pressed in [since, until) with what Orca said after it, until the next key."""
    keys = [(when, key) for when, key in session.keys
            if when >= since and (until is None or when < until)]
    events = speech_of(session.debug.snapshot(), since)
    out, heard = [], {}
    for i, (when, key) in enumerate(keys):
        following = keys[i + 1][0] if i + 1 < len(keys) else until
        out.append(f"[{key}]  {when:%H:%M:%S.%f}"[:-3])
        lines = heard.setdefault(i, [])
        for moment, text in events:
            if moment >= when and (following is None or moment < following):
                delay = (moment - when).total_seconds()
                out.append(f"    +{delay:5.2f} s  " + (text if text == STOPPED else f"'{text}'"))
                if text != STOPPED:
                    lines.append(text)
        if not lines:
            out.append("    (nothing said)")
    return out, heard


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--log", type=Path, help="keep the Orca debug log and a transcript here")
    parser.add_argument("binary", nargs="?", type=Path,
                        default=HERE.parent.parent / "build" / "zelvotavla")
    args = parser.parse_args()
    return run("orca session", args.binary, args.log, play)


def run(name, binary, log, play_in):
    """Starts the private session with Orca in it, calls play_in(session, binary, say) for its
    list of failures, stops everything; the status: 0, 1 on failures, SKIP."""
    packages = missing()
    if packages:
        print(f"{name}: skipped; install the Debian packages:", " ".join(packages))
        return SKIP
    if not binary.is_file():
        print(f"{name}: no game at {binary}; build it first")
        return 1
    others = other_orcas()
    if others:
        print(f"{name}: skipped; another Orca is running (pid {others}); only one may run")
        return SKIP
    if log:
        log.mkdir(parents=True, exist_ok=True)

    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, lambda number, _: sys.exit(128 + number))

    started = time.monotonic()
    folder = Path(tempfile.mkdtemp(prefix="zelvotavla-orca-"))
    folder.chmod(0o700)
    session = Session(folder, log)
    failures, output = [], []

    def say(line=""):
        print(line, flush=True)
        output.append(line)

    try:
        session.start_bus()
        session.start_display()
        session.start_accessibility_bus()
        orca_took = session.start_orca()
        say(f"Orca ready after {orca_took:.1f} s")
        failures = play_in(session, binary, say)
    except (RuntimeError, TimeoutError, subprocess.TimeoutExpired) as error:
        failures.append(str(error))
    finally:
        session.stop()
        if log:
            (log / "transcript.txt").write_text("\n".join(output) + "\n")
        shutil.rmtree(folder, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    print(f"{name} ({time.monotonic() - started:.1f} s):",
          "ok" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


def find(pyatspi, root, predicate):
    """The first node under root that predicate accepts, or None."""
    stack = [root]
    while stack:
        node = stack.pop(0)
        if node is None:
            continue
        try:
            if predicate(node):
                return node
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:  # noqa: BLE001 -- a node gone while walking
            continue
    return None


def play(session, binary, say):
    import pyatspi
    failures = []
    shown = time.monotonic()
    at_start = datetime.datetime.now()
    game = session.session.start_game(binary, workdir=session.folder / "game")
    window = session.session.find_window("^" + MAIN_CAPTION)

    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == game.pid:
                return app
        return None

    app = wait_for(application, 20, "the game did not appear on the accessibility bus")
    label = wait_for(lambda: find(pyatspi, app, lambda n: n.getRoleName() == "label"
                                  and n.name.startswith("Oynanacak zar")),
                     20, "no dice label over AT-SPI")
    session.xdotool("windowactivate", window)
    session.xdotool("windowfocus", "--sync", window)
    first_words = session.settle(at_start, quiet=1.5, timeout=20)
    say(f"game shown and told after {time.monotonic() - shown:.1f} s; Orca said first:")
    for text in first_words:
        say(f"    '{text}'")

    def label_dice():
        label.clear_cache()
        return dice_of(label.name)

    first_key = datetime.datetime.now()
    session.press("Return")
    dice = wait_for(label_dice, 10, "no dice after Return")
    session.settle(session.keys[-1][0], wanted="zar attı", timeout=10)
    source, target = choose_move(dice[0])
    say(f"dice {dice}; move {source} -> {target}")

    walked = []  # (key, the place it lands on)

    def walk(start, end):
        keys, passed = keys_between(start, end)
        for key, index in zip(keys, passed):
            session.press(key)
            walked.append((len(session.keys) - 1, place_name(PLACES[index])))
            session.settle(session.keys[-1][0], wanted=place_name(PLACES[index]), quiet=0.4,
                           timeout=4)

    walk(START, PLACES.index(source))
    session.press("Return")
    session.settle(session.keys[-1][0], wanted="Taş elde")
    walk(PLACES.index(source), PLACES.index(target))
    session.press("Return")
    session.settle(session.keys[-1][0], wanted="oynadı", timeout=10)
    time.sleep(4)  # the computer plays here if Red's turn is over
    session.settle(session.keys[-1][0], quiet=1.0, timeout=20)
    played_until = datetime.datetime.now()

    lines, heard = transcript(session, first_key, played_until)
    say("")
    say("Orca spoke, by the key before it:")
    for line in lines:
        say(line)
    everything = [text for i in heard for text in heard[i]]

    rolled = [tuple(map(int, m.groups())) for text in everything
              for m in [re.search(r"Kırmızı zar attı: ([1-6]) ve ([1-6])", text)] if m]
    if not rolled:
        failures.append("Orca did not say the roll ('Kırmızı zar attı: A ve B')")
    elif sorted(rolled[0]) != sorted(dice[:2]):
        failures.append(f"Orca said the dice {rolled[0]}, the game rolled {dice}")
    for number, name in walked:
        if not any(name in text for text in heard.get(number, [])):
            failures.append(f"after {session.keys[number][1]} Orca did not say {name!r}; "
                            f"it said {heard.get(number, [])}")
    holding = f"Taş elde: {source}. hane"
    if not any(holding in text for text in everything):
        failures.append(f"Orca did not say {holding!r}")
    moved = re.compile(rf"Kırmızı {source}'(?:ten|den|tan|dan) {target}'(?:e|a|ye|ya) oynadı")
    if not any(moved.search(text) for text in everything):
        failures.append(f"Orca did not say the move 'Kırmızı {source}'ten {target}'e oynadı'")
    if session.orca.poll() is not None:
        failures.append(f"Orca ended with {session.orca.returncode} during the game")

    # Esc asks whether to close; Return says yes.
    say("")
    say("closing the game:")
    session.xdotool("windowfocus", "--sync", window)
    session.press("Escape")
    box = wait_for(lambda: session.xdotool("search", "--onlyvisible", "--name",
                                           f"^{BOX_TITLE}$").split(),
                   10, "Esc brought no closing question")[0]
    session.settle(session.keys[-1][0], quiet=0.8)
    session.xdotool("windowfocus", "--sync", box)
    session.press("Return")
    try:
        code = game.wait(timeout=15)
    except subprocess.TimeoutExpired:
        code = None
    time.sleep(0.5)
    lines, _ = transcript(session, played_until)
    for line in lines:
        say(line)
    if code != 0:
        failures.append(f"after Esc and Return the game ended with {code}")
    return failures


if __name__ == "__main__":
    sys.exit(main())
