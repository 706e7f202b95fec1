# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X server with the game in it, for end-to-end tests that act as a player."""
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

from PIL import ImageGrab


def stop(process, timeout=5):
    """Ends a process we started, if it still runs: SIGTERM, then SIGKILL after timeout seconds."""
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class XSession:
    """Starts Xvfb (with -noreset) and stops it by its process id; finds windows and grabs pixels."""

    def __init__(self, width=1024, height=768):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-noreset", "-nolisten", "tcp", "-displayfd", str(write_fd),
             "-screen", "0", f"{width}x{height}x24"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.xvfb.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.game = None
        self.workdir = None
        self.own_workdir = None  # a folder start_game made, removed on close

    def start_game(self, binary, workdir=None):
        """Runs a copy of the program (with the help file beside it) in a folder of its own, so
        that the settings file beside it belongs to this test alone."""
        if workdir is None:
            workdir = self.own_workdir = tempfile.mkdtemp(prefix="zelvotavla-e2e-")
        self.workdir = workdir
        program = Path(self.workdir) / Path(binary).name
        if not program.exists():
            shutil.copy2(binary, program)
            help_file = Path(binary).resolve().parent / "Zelvotav.hlp"
            if help_file.exists():
                shutil.copy2(help_file, Path(self.workdir) / help_file.name)
        with open(Path(self.workdir) / "stderr.txt", "ab") as errors:
            self.game = subprocess.Popen([str(program)], cwd=self.workdir, env=self.env,
                                         stdout=subprocess.DEVNULL, stderr=errors)
        return self.game

    def send_close(self, window):
        """Asks the window to close as a window manager does: WM_DELETE_WINDOW."""
        x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.c_void_p]
        x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                        ("pad", ctypes.c_long * 12)]

        display = x11.XOpenDisplay(self.display.encode())
        try:
            event = ClientMessage(type=33, window=int(window), format=32,  # 33: ClientMessage
                                  message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
            event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
            x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(event))
            x11.XFlush(display)
        finally:
            x11.XCloseDisplay(display)

    def run(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True,
                              timeout=20).stdout

    def find_window(self, title_regex, timeout=20.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.run("xdotool", "search", "--onlyvisible", "--name", title_regex).split()
            if found:
                return found[0]
            if self.game and self.game.poll() is not None:
                raise RuntimeError(f"the game exited with {self.game.returncode}")
            time.sleep(0.1)
        raise TimeoutError(f"no window named {title_regex!r}")

    def utf8_title(self, window):
        """The window's UTF-8 caption. In the C locale xprop writes non-ASCII bytes as octal
        escapes and quotes and backslashes with a backslash; both are undone here."""
        raw = subprocess.run(["xprop", "-id", str(window), "-notype", "_NET_WM_NAME"],
                             env=dict(self.env, LC_ALL="C"), capture_output=True,
                             timeout=20).stdout
        quoted = raw.partition(b"=")[2].strip()[1:-1]
        text, i = bytearray(), 0
        while i < len(quoted):
            if quoted[i:i + 1] == b"\\" and i + 1 < len(quoted):
                octal = quoted[i + 1:i + 4]
                if len(octal) == 3 and all(48 <= c <= 55 for c in octal):
                    text.append(int(octal, 8))
                    i += 4
                    continue
                text.append(quoted[i + 1])
                i += 2
                continue
            text.append(quoted[i])
            i += 1
        return text.decode("utf-8", "replace")

    def geometry(self, window):
        """(x, y, width, height) of the window's client area on the screen."""
        values = {}
        for line in self.run("xwininfo", "-id", window).splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def screenshot(self):
        return ImageGrab.grab(xdisplay=self.display).convert("RGB")

    def close(self):
        for process in (self.game, self.xvfb):
            stop(process)
        if self.own_workdir:
            shutil.rmtree(self.own_workdir, ignore_errors=True)
            self.own_workdir = None
