"""A virtual X display for the front-end proofs: Xvfb on a free display
number, openbox with its default configuration and theme when a proof wants
a window manager, and what the proofs read and do on the display through
the X clients xdotool, xprop, xwininfo and import."""

import subprocess
import time

from PIL import Image


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=10.0, interval=0.1):
    """The first true result of probe(), tried until the timeout."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(interval)


def close_button(frame):
    """The centre of the close button on a frame of openbox's default theme:
    the right-most square of the title bar, as tall as the bar."""
    _, top, right, _, height = frame
    return right - height // 2 - 1, top + height // 2


def expect_exit(process, timeout=20):
    """The game's process ends, with status 0, once its last window is closed."""
    try:
        status = process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure("the process did not end when its last window was closed")
    if status != 0:
        raise Failure(f"the game exited with status {status}")


class Display:
    def __init__(self, env, work):
        # Only openbox's default configuration and theme in /etc/xdg count.
        self.env = dict(env, HOME=str(work), XDG_CONFIG_HOME=str(work / "config"))
        self.xvfb = self.openbox = None

    # ---- the server and the window manager ---------------------------------

    def start(self):
        # Xvfb takes a free display and writes its number on its output.
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        display = self.xvfb.stdout.readline().strip()
        if not display:
            raise Failure("Xvfb did not start")
        self.env["DISPLAY"] = f":{display}"

    def start_window_manager(self):
        self.openbox = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # It has taken over the display once it has framed the root's windows.
        wait_for("openbox to manage the display", lambda: "window id" in
                 self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK") and
                 all(self.framed(window) for window in self.visible(".")))

    def stop_window_manager(self):
        self.openbox.terminate()
        self.openbox.wait(timeout=10)
        self.openbox = None

    def stop(self):
        for process in (self.openbox, self.xvfb):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if self.xvfb:
            self.xvfb.stdout.close()

    # ---- X clients ----------------------------------------------------------

    def run(self, *args):
        return subprocess.run(args, env=self.env, capture_output=True, text=True,
                              timeout=10).stdout

    def xdotool(self, *args):
        return self.run("xdotool", *args)

    def prop(self, window, name):
        """A window's property as xprop prints its value, after the '='."""
        line = self.run("xprop", "-id", str(window), name).strip()
        return line.split("=", 1)[1].strip() if "=" in line else line

    def visible(self, name):
        return [int(w) for w in self.xdotool("search", "--onlyvisible", "--name", name).split()]

    def framed(self, window):
        parent = self.run("xwininfo", "-children", "-id", str(window)).split("Parent window id:")
        return len(parent) > 1 and "(the root window)" not in parent[1].splitlines()[0]

    def client(self, window):
        """The window's client area on the screen: left, top, width, height."""
        info = self.run("xwininfo", "-id", str(window))
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return tuple(int(fields[key]) for key in
                     ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def find_window(self, name, size):
        """The visible window of that name whose client area has that size."""
        for window in self.visible(name):
            if self.client(window)[2:] == size:
                return window
        return None

    def on_screen(self, window):
        """Whether the window's client area lies wholly on the screen (not
        off it, nor on its way back from an icon)."""
        left, top, width, height = self.client(window)
        screen_width, screen_height = (int(v) for v in
                                       self.xdotool("getdisplaygeometry").split())
        return (left >= 0 and top >= 0 and left + width <= screen_width and
                top + height <= screen_height)

    def wm_state(self, window):
        """Normal or Iconic, as the window manager set it; empty without one."""
        found = self.run("xprop", "-id", str(window), "WM_STATE").split("window state:")
        return found[1].split()[0] if len(found) > 1 else ""

    def viewable(self, window):
        return "IsViewable" in self.run("xwininfo", "-id", str(window))

    def frame(self, window):
        """The frame the window manager draws around the window: left, top,
        right, bottom on the screen, and the title bar's height."""
        left, top, width, height = self.client(window)
        extents = [int(v) for v in self.prop(window, "_NET_FRAME_EXTENTS").split(",")]
        return (left - extents[0], top - extents[2], left + width + extents[1],
                top + height + extents[3], extents[2])

    def active(self):
        found = self.run("xprop", "-root", "_NET_ACTIVE_WINDOW").split("#")
        return int(found[1].split(",")[0], 16) if len(found) > 1 else 0

    def stacking(self):
        """The managed windows from the bottom of the stack to its top."""
        found = self.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").split("#")
        return [int(w, 16) for w in found[1].split(",")] if len(found) > 1 else []

    def focused(self):
        return int(self.xdotool("getwindowfocus").strip() or 0)

    def in_front(self, window):
        """The window shown, not minimised, the active window with the focus."""
        return (self.viewable(window) and self.wm_state(window) == "Normal" and
                self.active() == window and self.focused() == window)

    def expect_in_front(self, window, after, timeout=5):
        try:
            wait_for(f"window {window:#x} in front {after}", lambda: self.in_front(window),
                     timeout=timeout)
        except Failure:
            raise Failure(f"{after}, window {window:#x} is not in front with the focus: "
                          f"WM_STATE {self.wm_state(window)}, active window {self.active():#x}, "
                          f"focus {self.focused():#x}")

    def window_at(self, point):
        """The window the player sees at a point of the screen."""
        self.xdotool("mousemove", str(point[0]), str(point[1]))
        return int(dict(line.split("=") for line in
                        self.xdotool("getmouselocation", "--shell").split())["WINDOW"])

    def capture(self, path):
        subprocess.run(["import", "-window", "root", str(path)], env=self.env, check=True,
                       timeout=30)
        return Image.open(path).convert("RGB")
