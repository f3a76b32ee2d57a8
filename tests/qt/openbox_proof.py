#!/usr/bin/python3
"""Plays ZORVANTE under the openbox window manager on a virtual X server and
proves that its message box can never be lost and that the box's frame shows
its whole title.

The floor rule's box (a 2F cell clicked over an empty 1F cell) belongs to the
game window and asks for no minimise button. Minimised all the same, the box
is back, on top and focused once the player clicks the game window; so it is
when the focus is put on the game window behind the window manager's back,
and when the player clicks the close button on the game window's frame,
which leaves the game on the screen. Return dismisses the box and the game
goes on: a turn that lights one red and one blue band, and its ATTACK, whose
boxes end with the short "Point Get!". The frame of every box shows the
whole title "ZORVANTE", as the wide floor rule box shows it. Then, with no
window manager at all to keep the box above the game window, the game window
raised over the box and clicked brings the box on top with the focus. Closing
the game window by its frame, under openbox again, ends the process.

Each run has its own X display (Xvfb on a free display number) and its own
openbox with the default configuration and theme; the screenshots of every
step and the game's output go to PROOF_DIR.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from frame_title import shows_whole_title, title_bar, title_patch  # noqa: E402
from x_display import Display, Failure, close_button, expect_exit, wait_for  # noqa: E402

USAGE = "usage: openbox_proof.py ZORVANTE PROOF_DIR"
TITLE = "ボルネッタ"
BOX_TITLE = "^ZORVANTE$"
TITLE_CLIENT = (319, 217)
GAME_CLIENT = (565, 603)
TWIPS_PER_PIXEL = 15
START_CENTRE = (1800 + 1695 // 2, 600 + 855 // 2)
ATTACK_BOX = (5160, 4320, 2295, 495)
# Where each table's cell 1 stands; cells lie on a pitch of 960 twips.
TABLE_ORIGINS = {1: (840, 4680), 2: (840, 720), 3: (4920, 720)}
CELL_SIZE = 855
# After the refused click on 2F cell 1, these cells (table, index) fill a turn
# that lights one red and one blue band: its ATTACK scores.
SCORING_TURN = [(1, 1), (1, 4), (1, 2), (1, 5), (1, 3), (1, 6), (1, 7), (1, 8), (1, 9),
                (3, 8), (3, 2), (2, 8), (2, 2), (3, 5), (2, 4), (2, 3), (3, 6), (2, 7),
                (3, 3), (2, 1), (2, 6), (3, 7), (2, 9), (3, 1), (3, 4)]
ATTACK_BOXES = ["1個消しました（赤）", "1個消しました（青）", "Point Get!"]
# _MOTIF_WM_HINTS: the flag that functions are given, and the minimise
# function and decoration.
MWM_FLAG_FUNCTIONS = 0x1
MWM_FUNC_MINIMIZE = 0x8
MWM_DECOR_MINIMIZE = 0x20


def cell_centre(table, index):
    left, top = TABLE_ORIGINS[table]
    column, row = (index - 1) // 3, (index - 1) % 3
    return (left + 960 * column + CELL_SIZE // 2, top + 960 * row + CELL_SIZE // 2)


class Session(Display):
    def __init__(self, exe, proof, work):
        super().__init__(dict(os.environ, QT_QPA_PLATFORM="xcb"), work)
        self.exe, self.proof = exe, proof
        self.game = self.log = None
        self.step = "starting"

    def start(self):
        super().start()
        self.start_window_manager()
        self.log = open(self.proof / "game.log", "wb")
        self.game = subprocess.Popen([str(self.exe)], env=self.env, stdout=self.log,
                                     stderr=subprocess.STDOUT)

    def stop(self):
        if self.game and self.game.poll() is None:
            self.game.terminate()
            try:
                self.game.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.game.kill()
                self.game.wait()
        if self.log:
            self.log.close()
        super().stop()

    def begin(self, step):
        self.step = step

    def click(self, window, twips):
        self.xdotool("mousemove", "--window", str(window), str(twips[0] // TWIPS_PER_PIXEL),
                     str(twips[1] // TWIPS_PER_PIXEL), "click", "1")

    def screenshot(self, name):
        return self.capture(self.proof / f"{name}.png")

    # ---- the message box ----------------------------------------------------

    def box(self):
        boxes = self.visible(BOX_TITLE)
        return boxes[0] if boxes else None

    def dismiss(self, box):
        self.xdotool("key", "Return")
        wait_for("the box to close", lambda: box not in self.visible(BOX_TITLE))


def has_ink(shot, client, twips_centre):
    x = client[0] + twips_centre[0] // TWIPS_PER_PIXEL
    y = client[1] + twips_centre[1] // TWIPS_PER_PIXEL
    region = shot.crop((x - 20, y - 20, x + 20, y + 20))
    return any(sum(pixel) < 200 for pixel in region.getdata())


def attack_shown(shot, client):
    left, top, width, height = (v // TWIPS_PER_PIXEL for v in ATTACK_BOX)
    return shot.getpixel((client[0] + left + width // 2, client[1] + top + 3)) != (0, 0, 0)


def expect_box_hints(session, box, game):
    """The box belongs to the game window, is a modal dialog and asks for
    no minimise button; what openbox offers all the same is reported."""
    if not session.prop(box, "WM_TRANSIENT_FOR").endswith(f"# {game:#x}"):
        raise Failure("the box is not transient for the game window")
    if "_NET_WM_STATE_MODAL" not in session.prop(box, "_NET_WM_STATE"):
        raise Failure("the box is not modal")
    if not session.prop(box, "_NET_WM_WINDOW_TYPE").startswith("_NET_WM_WINDOW_TYPE_DIALOG"):
        raise Failure("the box is not a dialog")
    flags, functions, decorations = (
        int(v, 16) for v in session.prop(box, "_MOTIF_WM_HINTS").split(",")[:3])
    if not flags & MWM_FLAG_FUNCTIONS or functions & MWM_FUNC_MINIMIZE \
            or decorations & MWM_DECOR_MINIMIZE:
        raise Failure("the box asks for a minimise button")
    return "_NET_WM_ACTION_MINIMIZE" in session.prop(box, "_NET_WM_ALLOWED_ACTIONS")


def open_floor_rule_box(session, game):
    session.click(game, cell_centre(2, 1))
    return wait_for("the floor rule's message box", session.box)


def play_lost_box(session, game):
    """The floor rule's box under openbox, minimised and reached for; the
    whole title on its wide frame, for the narrow boxes to match."""
    session.begin("the floor rule's message box")
    box = open_floor_rule_box(session, game)
    offered = expect_box_hints(session, box, game)
    session.expect_in_front(box, "when it opens")
    shot = session.screenshot("1-box")
    patch = title_patch(title_bar(shot, session.frame(box)))
    patch.save(session.proof / "title.png")

    session.begin("the box minimised, then the game window clicked")
    session.xdotool("windowminimize", str(box))
    time.sleep(1)  # openbox's minimise animation
    session.click(game, (150, 150))
    session.expect_in_front(box, "after the box was minimised and the game window clicked")
    session.screenshot("2-minimised-and-clicked")

    session.begin("the focus put on the game window")
    session.xdotool("windowfocus", str(game))
    session.expect_in_front(box, "after the focus was put on the game window")

    session.begin("the game window's close button clicked")
    x, y = close_button(session.frame(game))
    session.xdotool("mousemove", str(x), str(y), "click", "1")
    time.sleep(0.5)
    if session.game.poll() is not None or game not in session.visible(TITLE):
        raise Failure("the close button closed the game while the box was open")
    if session.client(game)[2:] != GAME_CLIENT:
        raise Failure("the click on the frame missed the close button")
    session.expect_in_front(box, "after the game window's close button was clicked")

    session.begin("Return on the box")
    session.dismiss(box)
    return offered, patch


def play_scoring_turn(session, game, patch):
    """The game goes on after the box; the ATTACK's boxes, the last one
    narrow, all show the whole title."""
    session.begin("a scoring turn after the box")
    for cell in SCORING_TURN:
        session.click(game, cell_centre(*cell))
    client = session.client(game)
    shot = wait_for("the ATTACK button", lambda: (
        lambda shot: shot if attack_shown(shot, client) else None)(session.screenshot("3-turn")))
    unmarked = [cell for cell in SCORING_TURN if not has_ink(shot, client, cell_centre(*cell))]
    if unmarked or session.box():
        raise Failure(f"the game did not go on after the box: cells {unmarked} unmarked")

    session.begin("the ATTACK's message boxes")
    session.click(game, (ATTACK_BOX[0] + ATTACK_BOX[2] // 2, ATTACK_BOX[1] + ATTACK_BOX[3] // 2))
    for number, text in enumerate(ATTACK_BOXES, start=4):
        box = wait_for(f"the box {text}", session.box)
        session.expect_in_front(box, f"when the box {text} opens")
        shot = session.screenshot(f"{number}-box")
        if not shows_whole_title(title_bar(shot, session.frame(box)), patch):
            raise Failure(f"the frame of the box {text} does not show the whole title "
                          f"({session.client(box)[2]} pixels wide)")
        session.dismiss(box)


def play_without_window_manager(session, game):
    """With no window manager to keep the box above the game window, the
    game window raised over the box and clicked: the box comes on top with
    the focus."""
    session.begin("no window manager: the box under the game window")
    session.stop_window_manager()
    box = open_floor_rule_box(session, game)
    left, top, width, height = session.client(box)
    centre = (left + width // 2, top + height // 2)
    session.xdotool("windowraise", str(game))
    wait_for("the game window over the box", lambda: session.window_at(centre) == game)

    session.begin("no window manager: the game window clicked")
    session.click(game, (150, 150))
    wait_for("the box on top with the focus",
             lambda: session.window_at(centre) == box and session.focused() == box)
    session.screenshot("7-on-top-without-window-manager")
    session.dismiss(box)


def close_game(session, game):
    session.begin("the game window closed by its frame")
    session.start_window_manager()
    x, y = close_button(session.frame(game))
    session.xdotool("mousemove", str(x), str(y), "click", "1")
    expect_exit(session.game)


def play(session):
    session.begin("the title screen")
    session.start()
    title = wait_for("the title screen", lambda: session.find_window(TITLE, TITLE_CLIENT))
    session.click(title, START_CENTRE)
    game = wait_for("the game screen", lambda: session.find_window(TITLE, GAME_CLIENT))
    offered, patch = play_lost_box(session, game)
    play_scoring_turn(session, game, patch)
    play_without_window_manager(session, game)
    close_game(session, game)
    return offered


def main():
    if len(sys.argv) != 3:
        sys.exit(USAGE)
    # A time limit's TERM still takes down the game, openbox and the display.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL openbox proof: stopped"))
    exe, proof = (Path(arg).resolve() for arg in sys.argv[1:])
    proof.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="zorvante-openbox-") as work:
        session = Session(exe, proof, Path(work))
        try:
            offered = play(session)
        except (Failure, OSError, subprocess.SubprocessError) as failure:
            print(f"FAIL openbox proof, {session.step}: {failure} (screenshots in {proof})")
            sys.exit(1)
        finally:
            session.stop()
    print("ok openbox proof: the box belongs to the game window and asks for no minimise "
          f"button (openbox offers one {'all the same' if offered else 'not'}); minimised, "
          "it is back and focused when the game window is clicked; the focus on the game "
          "window and its close button bring it to the front; Return dismisses it and the "
          "game goes on; every box's frame shows the whole title; with no window manager, "
          "a click on the game window raised over the box brings the box on top")


if __name__ == "__main__":
    main()
