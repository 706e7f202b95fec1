# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader sees of the game: a private session bus with the accessibility bus on it,
the game's tree of accessible objects read over AT-SPI, and the events the game sends there; and
the board as that tree lists it: its places, what they are named, and the arrows between them.

Nothing here touches the developer's own buses: the session bus, the accessibility bus and the
registry are started for the test alone, in a runtime folder of their own, and stopped by their
process ids at the end.
"""
import importlib.util
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Set in the environment of every process the bus starts, so that the registry (which the
# accessibility bus starts on demand, detached from us) is found again at the end.
MARK = "ZELVOTAVLA_E2E_A11Y"


def missing():
    """Why an accessibility bus cannot be had here, or None."""
    if not shutil.which("dbus-daemon"):
        return "dbus-daemon is not installed"
    if not os.access(LAUNCHER, os.X_OK):
        return "at-spi2-core is not installed"
    if importlib.util.find_spec("pyatspi") is None or importlib.util.find_spec("gi") is None:
        return "python3-pyatspi is not installed"
    return None


def wait_for(condition, timeout, failure, pump=None, interval=0.05):
    """The first true result of condition() within timeout seconds; TimeoutError otherwise.
    Between tries it runs pump(interval), or sleeps."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise TimeoutError(failure)
        if pump:
            pump(interval)
        else:
            time.sleep(interval)


def marked(mark, value):
    """The processes still running (zombies aside) with mark=value in their environment; not
    this one."""
    wanted = f"{mark}={value}".encode()
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit() or int(entry.name) == os.getpid():
            continue
        try:
            if wanted in (entry / "environ").read_bytes().split(b"\0"):
                state = (entry / "stat").read_text().rpartition(")")[2].split()[0]
                if state != "Z":
                    found.append(int(entry.name))
        except OSError:
            continue  # gone, or not ours to read
    return found


def stop_marked(mark, value, timeout=5):
    """Stops by process id what marked() finds: SIGTERM, then SIGKILL for what is left after
    timeout seconds. Those that detached from us can be found no other way."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        for pid in marked(mark, value):
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        try:
            wait_for(lambda: not marked(mark, value), timeout, "")
            return
        except TimeoutError:
            continue


# The board's places in the order a screen reader lists them: the upper row left to right, then
# the lower row. A number is a point; the words name a tray or a bar. The arrows walk this order,
# Up and Down jump a row.
BLUE_TRAY, RED_BAR = "Mavinin topladığı taşlar", "Kırmızının kırık taşları"
RED_TRAY, BLUE_BAR = "Kırmızının topladığı taşlar", "Mavinin kırık taşları"
PLACES = ([BLUE_TRAY, *range(24, 18, -1), RED_BAR, *range(18, 12, -1)]
          + [RED_TRAY, *range(1, 7), BLUE_BAR, *range(7, 13)])
ROW = 14
OPENING = {"kırmızı": {24: 2, 13: 5, 8: 3, 6: 5}, "mavi": {1: 2, 12: 5, 17: 3, 19: 5}}
START = PLACES.index(1)  # where the mark stands when the game begins


def place_name(place, stones=OPENING):
    """A place's name with what stands on it: stones maps a colour word to {point: count}."""
    title = f"{place}. hane" if isinstance(place, int) else place
    for colour, points in stones.items():
        if points.get(place):
            return f"{title}: {points[place]} {colour} taş"
    return f"{title}: boş"


def keys_between(start, end):
    """The arrows that walk the mark from one place (by index) to another: first to the other
    row, then along it; and the indexes it passes, in order."""
    keys, passed, at = [], [], start
    if at // ROW != end // ROW:
        keys.append("Down" if at < ROW else "Up")
        at = at + ROW if at < ROW else at - ROW
        passed.append(at)
    while at != end:
        keys.append("Right" if at < end else "Left")
        at += 1 if at < end else -1
        passed.append(at)
    return keys, passed


class AccessibilityBus:
    """A session bus of its own, and the accessibility bus launcher on it.

    The test process itself is pointed at the private session bus (and away from any display or
    accessibility bus it inherited), so that the programs it starts afterwards, and its own AT-SPI
    client, find this bus and no other. Qt finds the accessibility bus by asking the session bus
    for it; it does not register when AT_SPI_BUS_ADDRESS is given instead."""

    def __init__(self, timeout=20.0):
        self.folder = Path(tempfile.mkdtemp(prefix="zelvotavla-a11y-"))
        self.folder.chmod(0o700)
        self.log = self.folder / "bus.log"
        self.session = self.launcher = None
        self.address = None
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS",
                              "DBUS_SESSION_BUS_ADDRESS")}
        # A runtime folder and settings of its own: the launcher reads GSettings.
        env.update(XDG_RUNTIME_DIR=str(self.folder), HOME=str(self.folder),
                   XDG_CONFIG_HOME=str(self.folder / "config"), GSETTINGS_BACKEND="memory",
                   **{MARK: str(self.folder)})
        try:
            with open(self.log, "ab") as log:
                read_fd, write_fd = os.pipe()
                try:
                    self.session = subprocess.Popen(
                        ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                         f"--print-address={write_fd}"],
                        pass_fds=(write_fd,), env=env, stdout=subprocess.DEVNULL, stderr=log)
                finally:
                    os.close(write_fd)
                with os.fdopen(read_fd) as pipe:
                    ready, _, _ = select.select([pipe], [], [], timeout)
                    self.address = pipe.readline().strip() if ready else ""
                if not self.address:
                    raise RuntimeError("the session bus did not start")
                env["DBUS_SESSION_BUS_ADDRESS"] = self.address
                self.launcher = subprocess.Popen(
                    [LAUNCHER, "--launch-immediately", "--a11y=1"], env=env,
                    stdout=subprocess.DEVNULL, stderr=log)
            self.env = env
            self._connection = self._connect()
            wait_for(self._launcher_ready, timeout, "the accessibility bus did not start")
            for key in ("DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS"):
                os.environ.pop(key, None)
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.address
        except BaseException:
            self.close()
            raise

    def game_env(self):
        """What the game's environment needs to talk to this bus."""
        return {"DBUS_SESSION_BUS_ADDRESS": self.address, "XDG_RUNTIME_DIR": str(self.folder),
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "xcb"}

    def _connect(self):
        from gi.repository import Gio
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                 | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        return Gio.DBusConnection.new_for_address_sync(self.address, flags, None, None)

    def _call(self, name, path, interface, method, arguments=None):
        from gi.repository import Gio
        return self._connection.call_sync(name, path, interface, method, arguments, None,
                                          Gio.DBusCallFlags.NO_AUTO_START, 2000, None).unpack()

    def _launcher_ready(self):
        from gi.repository import GLib
        if self.launcher.poll() is not None:
            raise RuntimeError(f"the bus launcher ended with {self.launcher.returncode}")
        owned = self._call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus", "NameHasOwner",
                           GLib.Variant("(s)", ("org.a11y.Bus",)))[0]
        return owned and self._call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                    "GetAddress")[0]

    def strays(self):
        """The processes still running that were started for this bus (found by the mark in
        their environment): the registry, the accessibility bus's own daemon."""
        return marked(MARK, self.folder)

    def close(self):
        """Stops the launcher and the session bus, then whatever they started, by process id."""
        if getattr(self, "_connection", None) is not None:
            try:
                self._connection.close_sync(None)
            except Exception:  # noqa: BLE001 -- the bus may be gone already
                pass
            self._connection = None
        # Not at the top: xsession brings in PIL, and a script says what is missing first.
        from xsession import stop
        for process in (self.launcher, self.session):
            stop(process)
        stop_marked(MARK, self.folder)
        shutil.rmtree(self.folder, ignore_errors=True)


class ScreenReader:
    """An AT-SPI client on the bus of the test process: reads the tree, and keeps every event of
    the given types that arrives while it pumps the main loop (only then are events taken)."""

    def __init__(self, event_types):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        self.event_types = list(event_types)
        pyatspi.Registry.registerEventListener(self._heard, *self.event_types)

    def close(self):
        try:
            self.pyatspi.Registry.deregisterEventListener(self._heard, *self.event_types)
        except Exception:  # noqa: BLE001 -- the bus may be gone already
            pass

    def _heard(self, event):
        # Read as the event arrives: Qt gives a changed name or description as the object that
        # changed, not as the new text.
        source = event.source
        try:
            role, name, description = source.getRoleName(), source.name, source.description
        except Exception:  # noqa: BLE001 -- the object may be gone already
            role, name, description = "?", "?", "?"
        data = event.any_data
        self.events.append({"type": event.type, "role": role, "name": name,
                            "description": description,
                            "detail1": event.detail1, "detail2": event.detail2,
                            "data": data if isinstance(data, (str, int, float, type(None)))
                            else str(data)})

    def pump(self, seconds):
        """Runs the main loop for a while, taking the events that came."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not self.context.iteration(False):
                time.sleep(0.01)

    def wait_for(self, condition, timeout, failure):
        """As wait_for, taking events while it waits."""
        return wait_for(condition, timeout, failure, pump=self.pump)

    def wait_until(self, condition, timeout):
        """The first true result of condition() within timeout seconds, or None; taking events
        while it waits."""
        try:
            return self.wait_for(condition, timeout, "")
        except TimeoutError:
            return None

    def application(self, pid):
        """The desktop's application run by the process pid, or None."""
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    def states(self, node):
        return {self.pyatspi.stateToString(s) for s in node.getState().getStates()}

    def walk(self, node, depth=0):
        """(depth, node) for node and everything under it, in order."""
        yield depth, node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from self.walk(child, depth + 1)

    def find(self, root, role, name):
        for _, node in self.walk(root):
            if node.getRoleName() == role and node.name == name:
                return node
        return None

    def fresh_name(self, node):
        """The name as the game gives it now, not as the client remembers it."""
        node.clear_cache()
        return node.name
