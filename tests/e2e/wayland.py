# SPDX-License-Identifier: GPL-3.0-or-later
"""A Wayland desktop for end-to-end tests: Weston in a private X server.

Weston's headless back end has no seat, so no client there can ever get a key or a click; its X11
back end, inside a private Xvfb, has one: xdotool moves the X pointer over Weston's window and
Weston passes the events on to its Wayland clients as any compositor passes a mouse's. The game
itself is a Wayland client only (no DISPLAY). Weston's log of the protocol shows what the game
asks of the compositor (its title, its sizes).
"""
import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

from xsession import XSession

SOCKET = "zelvotavla-e2e"


def missing():
    """Why a Wayland session cannot be had here, or None."""
    if not shutil.which("weston"):
        return "weston is not installed"
    if not shutil.which("Xvfb"):
        return "Xvfb is not installed"
    return None


class WestonSession:
    """Weston (desktop shell, software rendering) in its own Xvfb, with a private runtime folder."""

    def __init__(self, width=800, height=600):
        self.x = XSession(width + 64, height + 64)  # room for the pointer outside Weston
        self.runtime = Path(tempfile.mkdtemp(prefix="zelvotavla-wayland-"))
        self.runtime.chmod(0o700)
        self.log = self.runtime / "weston.log"
        self.weston = None
        try:
            self.weston = subprocess.Popen(
                ["weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={SOCKET}",
                 f"--width={width}", f"--height={height}", "--idle-time=0", "--no-config",
                 f"--log={self.log}", "--logger-scopes=log,proto"],
                env=dict(self.x.env, XDG_RUNTIME_DIR=str(self.runtime)),
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.wait_for(lambda: (self.runtime / SOCKET).exists(), 20, "no Weston socket")
            window = self.wait_for(lambda: self.x.run("xdotool", "search", "--class",
                                                      "^Weston Compositor$").split(),
                                   20, "no Weston window")[0]
            self.left, self.top, self.width, self.height = self.x.geometry(window)
            # Weston takes the X pointer only when it enters its window; X starts it inside.
            self.xdotool("mousemove", self.left + self.width + 32, self.top + self.height + 32)
        except BaseException:
            self.close()
            raise

    def wait_for(self, condition, timeout, failure):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            result = condition()
            if result:
                return result
            if self.weston and self.weston.poll() is not None:
                raise RuntimeError(f"weston ended with {self.weston.returncode}")
            time.sleep(0.05)
        raise TimeoutError(failure)

    def client_env(self, folder):
        """The environment of a Wayland client with no X display to fall back to."""
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")}
        env.update(WAYLAND_DISPLAY=SOCKET, XDG_RUNTIME_DIR=str(self.runtime),
                   QT_QPA_PLATFORM="wayland", HOME=str(folder),
                   XDG_CONFIG_HOME=str(Path(folder) / "config"))
        return env

    def screenshot(self):
        """What Weston shows: its output, pointer included."""
        shot = self.x.screenshot()
        return shot.crop((self.left, self.top, self.left + self.width, self.top + self.height))

    def xdotool(self, *args):
        return self.x.run("xdotool", *map(str, args))

    def point(self, x, y):
        """A point of Weston's output as X sees it."""
        return self.left + x, self.top + y

    def protocol(self):
        """The requests and events Weston has logged so far."""
        try:
            return self.log.read_text(errors="replace").splitlines()
        except OSError:
            return []

    def close(self):
        if self.weston and self.weston.poll() is None:
            self.weston.terminate()
            try:
                self.weston.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.weston.kill()
                self.weston.wait()
        self.x.close()
        shutil.rmtree(self.runtime, ignore_errors=True)
