#!/usr/bin/python3
"""Plays ZORVANTE.exe under Wine on a virtual X server and checks what it
shows. A short game: the title screen, Start by the keyboard, the game
screen's colours at sampled places, the floor rule's message box, marks
placed by mouse clicks, and the end of the process once the game screen is
closed. A whole game, the clicks of the session scenario that clears every
band: the clear screen with its picture stretched to its box, its button
back to the title screen, and the end of the process once that is closed.

Usage: wine_proof.py win32|win64 ZORVANTE.exe PICTURE.jpg SCENARIO PROOF_DIR
win32 runs a 32-bit executable under 32-bit Wine, win64 a 64-bit one under
64-bit Wine. Each run has its own X display and Wine prefix in a temporary
folder; screenshots and Wine's output of every step go to PROOF_DIR.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
import x_display  # noqa: E402
from x_display import Display, Failure  # noqa: E402

TITLE = "ボルネッタ"
CLEAR_TITLE = "クリアおめでとう！"
TWIPS_PER_PIXEL = 15
TITLE_CLIENT = (319, 217)
GAME_CLIENT = (565, 603)
CLEAR_CLIENT = (680, 379)
PICTURE_BOX = (840, 240, 6240, 4140)  # twips
# Where each table's cell 1 stands; cells lie on a pitch of 960 twips.
TABLE_ORIGINS = {"Command1": (840, 4680), "Command2": (840, 720), "Command3": (4920, 720)}
CELL_SIZE = 855
ATTACK_CENTRE = (5160 + 2295 // 2, 4320 + 495 // 2)
ATTACK_MESSAGES = 3  # the red count, the blue count, the verdict

# The face the game asks for, and the dialog faces of message boxes and
# captions, drawn with the Japanese Gothic that stands in for the game's face
# on this side too.
STAND_IN_FACE = "Monapo"
FONT_SUBSTITUTES = ["ＭＳ Ｐゴシック", "MS PGothic", "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma",
                    "MS Sans Serif", "MS UI Gothic"]
# Wine draws the caption buttons with the glyphs of its own Marlett, but
# Debian's Wine looks for its own fonts beside the system's rather than in
# fonts-wine's folder, so a new prefix lacks Marlett and the buttons show the
# letters "0 1 r" in a stand-in face. Registering the file by its full path
# gives the prefix its Marlett.
# (Backslashes doubled, as a registry file writes them.)
MARLETT = r"Z:\\usr\\share\\wine\\fonts\\marlett.ttf"


def registry(managed):
    """The prefix's settings. Unmanaged, Wine draws the frames itself,
    captions included, as no window manager runs on the virtual display;
    managed, as on a desktop, the window manager frames and stacks Wine's
    windows."""
    current_version = r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion"
    lines = (["Windows Registry Editor Version 5.00", "", f"[{current_version}\\FontSubstitutes]"] +
             [f'"{face}"="{STAND_IN_FACE}"' for face in FONT_SUBSTITUTES] +
             ["", f"[{current_version}\\Fonts]", f'"Marlett (TrueType)"="{MARLETT}"', ""])
    if not managed:
        lines += [r"[HKEY_CURRENT_USER\Software\Wine\X11 Driver]", '"Managed"="N"', ""]
    return "\r\n".join(lines)


def wait_for(what, probe, timeout=20.0):
    """Wine answers more slowly than a native program: longer waits."""
    return x_display.wait_for(what, probe, timeout, interval=0.2)


# Each kind of Wine's loader and server, called directly: Debian's wine and
# wineboot wrappers take the 32-bit loader whenever it is installed, even on
# a machine that cannot run it.
WINES = {
    "win32": ("/usr/lib/wine/wine", "/usr/lib/wine/wineserver32"),
    "win64": ("/usr/lib/wine/wine64", "/usr/lib/wine/wineserver64"),
}


class Session(Display):
    def __init__(self, arch, exe, proof, work, managed=False):
        self.loader, self.server = WINES[arch]
        # The Wine server keeps its socket in a folder of its own under
        # TMPDIR, which it leaves behind: the run's temporary folder takes it.
        (work / "tmp").mkdir()
        super().__init__(dict(os.environ, WINEARCH=arch, WINELOADER=self.loader,
                              WINESERVER=self.server, WINEPREFIX=str(work / "prefix"),
                              TMPDIR=str(work / "tmp"), WINEDEBUG="fixme-all",
                              WINEDLLOVERRIDES="mscoree,mshtml="), work)
        self.name = f"wine proof ({arch}{', openbox' if managed else ''})"
        self.exe, self.proof, self.work, self.managed = exe, proof, work, managed
        self.game = None
        self.step, self.log = "starting", None

    def begin(self, step, log):
        """Names the step under way, on the output as it starts, and the log
        that keeps Wine's output."""
        self.step, self.log = step, self.proof / log
        print(f"  {self.name}: {step}", flush=True)

    def wine(self, *args, timeout=60):
        """Runs a Wine program to its end and returns its output, which is
        added to the step's log."""
        done = subprocess.run([self.loader, *args], env=self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=timeout)
        with open(self.log, "ab") as log:
            log.write(done.stdout)
        if done.returncode != 0:
            raise Failure(f"{' '.join(args[:2])} exited with status {done.returncode}")
        return done.stdout.decode(errors="replace")

    # ---- the Wine prefix ----------------------------------------------------

    def prepare_prefix(self):
        self.begin("creating the Wine prefix", "prefix.log")
        self.wine("wineboot", "-i", timeout=90)
        self.begin("importing the font substitutes", "registry.log")
        settings = self.work / "settings.reg"
        settings.write_bytes(b"\xff\xfe" + registry(self.managed).encode("utf-16-le"))
        self.wine("regedit", "/S", str(settings), timeout=30)

    def button_face(self):
        self.begin("reading the button face colour", "registry.log")
        query = self.wine("reg", "query", r"HKCU\Control Panel\Colors", "/v", "ButtonFace",
                          timeout=30)
        found = re.search(r"ButtonFace\s+REG_SZ\s+(\d+) (\d+) (\d+)", query)
        if not found:
            raise Failure("the prefix has no ButtonFace colour")
        return tuple(int(value) for value in found.groups())

    def stop(self):
        if self.game and self.game.poll() is None:
            self.game.kill()
        if (self.work / "prefix").exists():
            subprocess.run([self.server, "-k"], env=self.env, timeout=30,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        super().stop()

    # ---- windows, keys, mouse and screenshots -----------------------------

    def find_form(self, name, client):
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

    def message_boxes(self):
        return self.visible("^ZORVANTE$")

    def message_box(self):
        boxes = self.message_boxes()
        return boxes[0] if boxes else None

    def key(self, window, key):
        self.xdotool("windowfocus", str(window))
        time.sleep(0.3)
        self.xdotool("key", key)

    def click(self, origin, twips_x, twips_y):
        x = origin[0] + twips_x // TWIPS_PER_PIXEL
        y = origin[1] + twips_y // TWIPS_PER_PIXEL
        self.xdotool("mousemove", str(x), str(y), "click", "1")

    def start_game(self, step, log):
        self.begin(step, log)
        with open(self.log, "ab") as output:
            self.game = subprocess.Popen([self.loader, str(self.exe)], env=self.env,
                                         stdout=output, stderr=subprocess.STDOUT)

    def dismiss_message_box(self):
        box = wait_for("a message box", self.message_box)
        self.key(box, "Return")
        # The next box of a series may open at once: wait for this one to go.
        wait_for("the message box to close", lambda: box not in self.message_boxes())

    def close_and_expect_end(self, window):
        self.key(window, "alt+F4")
        try:
            self.game.wait(timeout=20)
        except subprocess.TimeoutExpired:
            raise Failure("the process did not end when its last window was closed")

    def screenshot(self, name=None):
        return self.capture(self.proof / f"{name}.png" if name else self.work / "poll.png")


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
    session.start()
    session.prepare_prefix()
    face = session.button_face()
    session.start_game("the short game", "short-game.log")

    # The title screen: the Start button in the system face, not light green.
    title, origin = wait_for("the title screen", lambda: session.find_form(TITLE, TITLE_CLIENT),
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
    game, origin = wait_for("the game screen", lambda: session.find_form(TITLE, GAME_CLIENT))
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
    wait_for("the floor rule's message box", session.message_box)
    time.sleep(0.5)
    session.screenshot("3-floor-rule")
    session.dismiss_message_box()

    # Marks on 1F cells: "○" then "×".
    for index, (left, top) in enumerate([(840, 5640), (1800, 5640)]):
        session.click(origin, left + 427, top + 427)
        wait_for(f"the mark on 1F cell at {left}, {top}", lambda: has_ink(
            session.screenshot(f"4-mark-{index + 1}"), origin, (left, top, 855, 855)), timeout=10)
    if session.message_box():
        raise Failure("a message box opened while marking 1F cells")

    # Tab moves the focus from 1F cell 5 to cell 6; Enter clicks it.
    session.key(game, "Tab")
    session.key(game, "Return")
    wait_for("Tab and Enter to mark 1F cell 6", lambda: has_ink(
        session.screenshot("4-mark-3"), origin, (1800, 6600, 855, 855)), timeout=10)

    # Closing the game screen by its frame ends the process.
    session.close_and_expect_end(game)


def scenario_clicks(scenario):
    """The game screen's clicks of a session scenario up to the clear screen."""
    clicks = []
    for line in scenario.read_text().splitlines():
        if "Form3" in line:
            break
        found = re.fullmatch(r"click Form2\.(\w+?)(?:\((\d+)\))?", line.strip())
        if found:
            clicks.append((found[1], int(found[2]) if found[2] else None))
    return clicks


def cell_box(name, index):
    left, top = TABLE_ORIGINS[name]
    column, row = (index - 1) // 3, (index - 1) % 3
    return (left + 960 * column, top + 960 * row, CELL_SIZE, CELL_SIZE)


def play_to_clear(session, picture, scenario):
    session.start_game("the whole game to the clear screen", "whole-game.log")
    title, _ = wait_for("the title screen", lambda: session.find_form(TITLE, TITLE_CLIENT),
                        timeout=30)
    session.key(title, "space")
    _, origin = wait_for("the game screen", lambda: session.find_form(TITLE, GAME_CLIENT))

    # Each click on a cell either places a mark or is answered by a message
    # box; ATTACK always reports in three.
    clicks = scenario_clicks(scenario)
    for name, index in clicks[:-1]:
        if name == "Command5":
            session.click(origin, *ATTACK_CENTRE)
            for _ in range(ATTACK_MESSAGES):
                session.dismiss_message_box()
            continue
        box = cell_box(name, index)
        session.click(origin, box[0] + CELL_SIZE // 2, box[1] + CELL_SIZE // 2)
        outcome = wait_for(f"{name}({index}) to take a mark or refuse it", lambda: (
            "refused" if session.message_box() else
            "marked" if has_ink(session.screenshot(), origin, box) else None))
        if outcome == "refused":
            session.dismiss_message_box()

    # The last click finds every band removed: "Game-Clear", then the clear screen.
    name, index = clicks[-1]
    box = cell_box(name, index)
    session.click(origin, box[0] + CELL_SIZE // 2, box[1] + CELL_SIZE // 2)
    session.dismiss_message_box()
    clear, origin = wait_for("the clear screen",
                             lambda: session.find_form(CLEAR_TITLE, CLEAR_CLIENT))
    time.sleep(0.5)
    shot = session.screenshot("5-clear")
    expect_colours(shot, origin, [
        ("magenta back", (300, 4450), (255, 0, 255)),
        ("congratulation back", (2040 + 4455 - 60, 4560 + 615 - 60), (255, 192, 255)),
        ("return button face", (7920 + 105, 4440 + 105), (128, 255, 255)),
    ], "clear screen")
    expect_picture(shot, origin, picture)

    # Space on the focused return button: the title screen; closing it ends the process.
    session.key(clear, "space")
    title, _ = wait_for("the title screen again",
                        lambda: session.find_form(TITLE, TITLE_CLIENT))
    session.close_and_expect_end(title)


def expect_picture(shot, origin, picture):
    """The picture fills its box, stretched across and down by separate factors."""
    left, top, width, height = (value // TWIPS_PER_PIXEL for value in PICTURE_BOX)
    shown = shot.crop((origin[0] + left, origin[1] + top,
                       origin[0] + left + width, origin[1] + top + height))
    wanted = Image.open(picture).convert("RGB").resize((width, height), Image.BOX)
    difference = ImageStat.Stat(ImageChops.difference(shown, wanted)).mean
    if max(difference) > 24:
        raise Failure(f"the clear screen's picture differs from the stretched JPEG by "
                      f"{[round(d) for d in difference]} on average per channel")


def log_tail(log, lines=20):
    tail = log.read_text(errors="replace").splitlines()[-lines:] if log.exists() else []
    return "".join(f"\n    {line}" for line in tail) or "\n    (no output)"


def run_to_end(session, steps):
    """Runs the steps and returns what they return; on a failure, prints the
    step, the reason and the last lines of Wine's output, and exits 1. The
    display and Wine are stopped either way."""
    try:
        return steps()
    except (Failure, OSError, subprocess.SubprocessError) as failure:
        print(f"FAIL {session.name}, {session.step}: {failure} "
              f"(screenshots and logs in {session.proof})")
        if session.log:
            print(f"  last lines of {session.log.name}:{log_tail(session.log)}")
        sys.exit(1)
    finally:
        session.stop()


def main():
    if len(sys.argv) != 6 or sys.argv[1] not in WINES:
        sys.exit(__doc__.strip().splitlines()[-4])
    # A time limit's TERM still takes down the display and the Wine server.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL wine proof: stopped"))
    arch = sys.argv[1]
    exe, picture, scenario, proof = (Path(arg).resolve() for arg in sys.argv[2:])
    shutil.rmtree(proof, ignore_errors=True)
    proof.mkdir(parents=True)
    with tempfile.TemporaryDirectory(prefix="zorvante-wine-") as work:
        session = Session(arch, exe, proof, Path(work))
        run_to_end(session, lambda: (play(session), play_to_clear(session, picture, scenario)))
    print(f"ok {session.name}: title, Start by key, game screen colours, floor rule "
          f"message box, marks, a whole game to the clear screen and its picture, close ends "
          f"the process (screenshots and logs in {proof})")


if __name__ == "__main__":
    main()
