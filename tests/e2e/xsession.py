"""A private X server with the game in it, for end-to-end tests that act as a player."""
import os
import subprocess
import tempfile
import time

from PIL import ImageGrab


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

    def start_game(self, binary, workdir=None):
        self.workdir = workdir or tempfile.mkdtemp(prefix="zelvotavla-e2e-")
        self.game = subprocess.Popen([os.path.abspath(binary)], cwd=self.workdir, env=self.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self.game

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
        # In the C locale xprop writes non-ASCII bytes as octal escapes, decoded below; in a
        # UTF-8 locale it would write them raw.
        out = subprocess.run(["xprop", "-id", window, "-notype", "_NET_WM_NAME"],
                             env=dict(self.env, LC_ALL="C"), capture_output=True, text=True,
                             timeout=20).stdout
        # _NET_WM_NAME = "..." with C-style escapes for quotes and backslashes.
        text = out.split("=", 1)[1].strip()
        return text[1:-1].encode("latin-1", "backslashreplace").decode("unicode_escape").encode(
            "latin-1").decode("utf-8")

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
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
