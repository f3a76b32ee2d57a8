#!/usr/bin/python3
"""Plays ZORVANTE.exe under Wine on a virtual X server and checks what it
shows: the title screen, Start by the keyboard, the game screen's colours
at sampled places, the floor rule's message box, marks placed by mouse
clicks, and the end of the process once the last window is closed.

Usage: wine_proof.py ZORVANTE.exe SCREENSHOT_DIR
Each run has its own X display and Wine prefix in a temporary folder.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import Image

TITLE = "ボルネッタ"
TWIPS_PER_PIXEL = 15
TITLE_CLIENT = (319, 217)
GAME_CLIENT = (565, 603)

# The face the game asks for, and the dialog faces of message boxes and
# captions, drawn with the Japanese Gothic that Debian provides.
FONT_SUBSTITUTES = ["ＭＳ Ｐゴシック", "MS PGothic", "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma",
                    "MS Sans Serif", "MS UI Gothic"]
REGISTRY = "\r\n".join(
    ["Windows Registry Editor Version 5.00", "",
     r"[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]"] +
    [f'"{face}"="IPAPGothic"' for face in FONT_SUBSTITUTES] +
    ["", r"[HKEY_CURRENT_USER\Software\Wine\X11 Driver]",
     # Wine draws the frames itself, captions included, as no window
     # manager runs on the virtual display.
     '"Managed"="N"', ""])


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=20.0, interval=0.2):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = probe()
        if result:
            return result
        time.sleep(interval)
    raise Failure(f"timed out waiting for {what}")


class Session:
    def __init__(self, exe, shots, work):
        self.exe, self.shots, self.work = exe, shots, work
        self.env = dict(os.environ)
        self.xvfb = None
        self.game = None

    # ---- the virtual display and the Wine prefix ------------------------

    def start_display(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise Failure("Xvfb did not start")
        self.env.update(DISPLAY=f":{display}", WINEPREFIX=str(self.work / "prefix"),
                        WINEARCH="win32", WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")

    def prepare_prefix(self):
        subprocess.run(["wineboot", "-i"], env=self.env, check=True, timeout=90,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        registry = self.work / "fonts.reg"
        registry.write_bytes(b"\xff\xfe" + REGISTRY.encode("utf-16-le"))
        subprocess.run(["wine", "regedit", "/S", str(registry)], env=self.env, check=True,
                       timeout=30, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def button_face(self):
        query = subprocess.run(["wine", "reg", "query", r"HKCU\Control Panel\Colors", "/v",
                                "ButtonFace"], env=self.env, capture_output=True, text=True,
                               timeout=30).stdout
        red, green, blue = query.split("REG_SZ")[1].split()[:3]
        return int(red), int(green), int(blue)

    def stop(self):
        if self.game and self.game.poll() is None:
            self.game.kill()
        if "WINEPREFIX" in self.env:
            subprocess.run(["wineserver", "-k"], env=self.env, timeout=30,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait(timeout=10)

    # ---- windows, keys, mouse and screenshots -----------------------------

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=10).stdout

    def find_window(self, name, client):
        """The visible window of that name and client size: its client
        area's top-left corner on the screen, or None."""
        for window in self.xdotool("search", "--onlyvisible", "--name", name).split():
            geometry = dict(line.split("=") for line in
                            self.xdotool("getwindowgeometry", "--shell", window).split())
            x, y = int(geometry["X"]), int(geometry["Y"])
            width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
            border = (width - client[0]) // 2
            if border >= 0 and height - client[1] - border >= 0:
                # Equal borders left, right and below; the caption on top.
                return window, (x + border, y + height - border - client[1])
        return None

    def message_box(self):
        windows = self.xdotool("search", "--onlyvisible", "--name", "^ZORVANTE$").split()
        return windows[0] if windows else None

    def key(self, window, key):
        self.xdotool("windowfocus", window)
        time.sleep(0.3)
        self.xdotool("key", key)

    def click(self, origin, twips_x, twips_y):
        x = origin[0] + twips_x // TWIPS_PER_PIXEL
        y = origin[1] + twips_y // TWIPS_PER_PIXEL
        self.xdotool("mousemove", str(x), str(y), "click", "1")

    def screenshot(self, name):
        path = self.shots / f"{name}.png"
        subprocess.run(["import", "-window", "root", str(path)], env=self.env, check=True,
                       timeout=30)
        return Image.open(path).convert("RGB")


def colour_at(shot, origin, twips_x, twips_y):
    return shot.getpixel((origin[0] + twips_x // TWIPS_PER_PIXEL,
                          origin[1] + twips_y // TWIPS_PER_PIXEL))


def has_ink(shot, origin, box):
    """Whether a control's box (twips) holds dark pixels: a caption drawn."""
    left, top, width, height = (value // TWIPS_PER_PIXEL for value in box)
    region = shot.crop((origin[0] + left + 6, origin[1] + top + 6,
                        origin[0] + left + width - 6, origin[1] + top + height - 6))
    return any(sum(pixel) < 200 for pixel in region.getdata())


def expect_colours(shot, origin, samples, where):
    wrong = []
    for what, (twips_x, twips_y), wanted in samples:
        found = colour_at(shot, origin, twips_x, twips_y)
        if found != wanted:
            wrong.append(f"{what} at ({twips_x}, {twips_y}) twips is {found}, not {wanted}")
    if wrong:
        raise Failure(f"{where}: " + "; ".join(wrong))


def play(session):
    session.start_display()
    session.prepare_prefix()
    face = session.button_face()
    session.game = subprocess.Popen(["wine", str(session.exe)], env=session.env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    # The title screen: the Start button in the system face, not light green.
    title, origin = wait_for("the title screen", lambda: session.find_window(TITLE, TITLE_CLIENT),
                             timeout=30)
    time.sleep(0.5)
    shot = session.screenshot("1-title")
    expect_colours(shot, origin, [
        ("green back", (240, 240), (0, 128, 0)),
        ("Start button face", (1800 + 90, 600 + 90), face),
        ("rule text back", (720 + 30, 1680 + 580), (192, 192, 255)),
    ], "title screen")

    # Space clicks the focused Start button: the game screen follows.
    session.key(title, "space")
    game, origin = wait_for("the game screen", lambda: session.find_window(TITLE, GAME_CLIENT))
    time.sleep(0.5)
    shot = session.screenshot("2-game")
    expect_colours(shot, origin, [
        ("1F cell 3", (840 + 427, 6600 + 427), (255, 128, 128)),
        ("1F cell 2", (840 + 427, 5640 + 427), (255, 192, 192)),
        ("black back in a gap", (4300, 4000), (0, 0, 0)),
        ("white band beyond the 1F table", (700, 5100), (255, 255, 255)),
        ("white band in a gap of the 1F table", (1747, 5100), (255, 255, 255)),
        ("the ▼ square's button face", (1920 + 45, 1800 + 45), face),
        ("remaining turns", (5520 + 345, 4920 + 465), (255, 255, 128)),
        ("2F cell 1", (840 + 427, 720 + 427), (192, 255, 255)),
        ("3F cell 5", (5880 + 427, 1680 + 427), (255, 128, 255)),
    ], "game screen")
    cell_1 = (840, 4680, 855, 855)
    if has_ink(shot, origin, cell_1):
        raise Failure("the Space that pressed Start also marked a cell")

    # A 2F cell over an empty 1F cell: the floor rule's message box.
    session.click(origin, 840 + 427, 1680 + 427)
    box = wait_for("the floor rule's message box", session.message_box)
    time.sleep(0.5)
    session.screenshot("3-floor-rule")
    session.key(box, "Return")
    wait_for("the message box to close", lambda: not session.message_box())

    # Marks on 1F cells: "○" then "×".
    for index, (left, top) in enumerate([(840, 5640), (1800, 5640)]):
        session.click(origin, left + 427, top + 427)
        wait_for(f"the mark on 1F cell at {left}, {top}", lambda: has_ink(
            session.screenshot(f"4-mark-{index + 1}"), origin, (left, top, 855, 855)), timeout=10)
    if session.message_box():
        raise Failure("a message box opened while marking 1F cells")

    # Closing the game screen by its frame ends the process.
    session.key(game, "alt+F4")
    try:
        session.game.wait(timeout=20)
    except subprocess.TimeoutExpired:
        raise Failure("the process did not end when its last window was closed")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    # A time limit's TERM still takes down the display and the Wine server.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL wine proof: stopped"))
    exe, shots = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    shutil.rmtree(shots, ignore_errors=True)
    shots.mkdir(parents=True)
    with tempfile.TemporaryDirectory(prefix="zorvante-wine-") as work:
        session = Session(exe, shots, Path(work))
        try:
            play(session)
        except Failure as failure:
            print(f"FAIL wine proof: {failure} (screenshots in {shots})")
            sys.exit(1)
        finally:
            session.stop()
    print(f"ok wine proof: title, Start by key, game screen colours, floor rule message box, "
          f"marks, close ends the process (screenshots in {shots})")


if __name__ == "__main__":
    main()
