#!/usr/bin/python3
"""Plays ZORVANTE.exe under Wine as a desktop runs it, its windows framed
and stacked by a window manager (openbox), and proves that the message box
is never lost and keeps the whole program modal:

1. a 2F cell clicked over an empty 1F cell opens the floor rule's box, which
   belongs to the game window;
2. the game window dragged by its title bar over the box and clicked on a
   1F cell: the box is on the screen, above the game window, and active;
3. the box minimised: the game window clicked if it is still on the screen,
   otherwise restored as a window list does (_NET_ACTIVE_WINDOW): the box
   is back on the screen, above the game window, and active;
4. Return dismisses the box;
5. the 1F clicks made while the box was up changed nothing: the 2F cell is
   refused again;
6. a 1F click places a mark, and the 2F cell above it takes one, no box;
7. the close button on the game window's frame, clicked while a box is up,
   closes nothing;
8. with no window manager at all, the game window raised over a box and
   clicked: the box comes on top again;
9. under openbox again, a scoring turn: every ATTACK box, "Point Get!" the
   narrowest, shows the whole caption on its frame;
10. the close button ends the process.

Steps 2 and 3 hold because the box belongs to the game window (step 1):
openbox keeps a window above the one it belongs to. Step 8 proves what the
game does itself where nothing keeps the box above: a press on a window the
box keeps disabled brings the box forward.

Usage: wine_openbox_proof.py win32|win64 ZORVANTE.exe PROOF_DIR
The display, the window manager and the Wine prefix are the run's own;
screenshots and Wine's output go to PROOF_DIR. The last line gives how long
the box took to come back in front in steps 2 and 3.
"""

import shutil
import signal
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from frame_title import shows_whole_title, title_bar, title_patch  # noqa: E402
from wine_proof import (GAME_CLIENT, TITLE, TITLE_CLIENT, TWIPS_PER_PIXEL, WINES, Failure,
                        Session, cell_box, has_ink, run_to_end, wait_for)  # noqa: E402
from x_display import close_button, expect_exit  # noqa: E402

START_CENTRE = (1800 + 1695 // 2, 600 + 855 // 2)
FLOOR_CELL = ("Command1", 1)   # a 1F cell, empty at the start
ABOVE_CELL = ("Command2", 1)   # the 2F cell over it
SECOND_ABOVE = ("Command2", 2)  # 2F cells over other empty 1F cells
THIRD_ABOVE = ("Command2", 3)
# After the clicks above (four counted on the game screen, two refused), these
# twenty fill the turn and light one red and one blue band: its ATTACK scores,
# and its last box, "Point Get!", is the narrowest the game shows.
SCORING_CLICKS = [("Command1", 2), ("Command1", 4), ("Command1", 3), ("Command1", 5),
                  ("Command1", 7), ("Command1", 6), ("Command1", 8), ("Command1", 9),
                  ("Command2", 2), ("Command2", 4), ("Command2", 3), ("Command2", 6),
                  ("Command2", 8), ("Command2", 9), ("Command2", 7), ("Command3", 1),
                  ("Command3", 2), ("Command3", 4), ("Command3", 8), ("Command3", 9)]
ATTACK_CENTRE = (5160 + 2295 // 2, 4320 + 495 // 2)
ATTACK_BOXES = ["1個消しました（赤）", "1個消しました（青）", "Point Get!"]


class OpenboxSession(Session):
    def __init__(self, arch, exe, proof, work):
        super().__init__(arch, exe, proof, work, managed=True)
        self.game_window = None

    def centre(self, cell):
        left, top, width, height = cell_box(*cell)
        return left + width // 2, top + height // 2

    def click_cell(self, cell):
        x, y = self.centre(cell)
        self.xdotool("mousemove", "--window", str(self.game_window), str(x // TWIPS_PER_PIXEL),
                     str(y // TWIPS_PER_PIXEL), "click", "1")

    def drawn_screenshot(self, point, name=None):
        """A screenshot once the pixel at a point of the screen is no longer
        black: a window the window manager has just mapped is black for a
        moment before it is drawn."""
        def drawn():
            shot = self.screenshot(name)
            return shot if shot.getpixel(point) != (0, 0, 0) else None
        return wait_for("the window drawn", drawn, timeout=5)

    def marked(self, cell):
        """Whether the cell shows a mark, its face drawn at its corner."""
        left, top, _, _ = cell_box(*cell)
        client = self.client(self.game_window)
        shot = self.drawn_screenshot((client[0] + left // TWIPS_PER_PIXEL + 8,
                                      client[1] + top // TWIPS_PER_PIXEL + 8))
        return has_ink(shot, client[:2], cell_box(*cell))

    def box_screenshot(self, name, box):
        """A screenshot once the box shows its face at its top-left corner."""
        left, top, _, _ = self.client(box)
        return self.drawn_screenshot((left + 4, top + 4), name)

    def box_over_game(self, box):
        """The box on the screen, not minimised, stacked above the game
        window, active and with the focus."""
        stacking = self.stacking()
        return (self.in_front(box) and self.on_screen(box) and box in stacking and
                self.game_window in stacking and
                stacking.index(box) > stacking.index(self.game_window))

    def expect_box_over_game(self, box, after):
        """Waits for the box to be back over the game window; returns how
        long that took."""
        started = time.monotonic()
        try:
            wait_for("the box over the game window", lambda: self.box_over_game(box), timeout=5)
        except Failure:
            raise Failure(f"{after}, the box is not over the game window and active: WM_STATE "
                          f"{self.wm_state(box)}, stacking {[hex(w) for w in self.stacking()]}, "
                          f"active window {self.active():#x}, focus {self.focused():#x}, "
                          f"box {box:#x}, game {self.game_window:#x}")
        return time.monotonic() - started

    def dismiss(self, box):
        """Return, to the window that has the focus: the box."""
        self.xdotool("key", "Return")
        wait_for("the box to close", lambda: box not in self.message_boxes(), timeout=5)

    def press_close_button(self):
        x, y = close_button(self.frame(self.game_window))
        self.xdotool("mousemove", str(x), str(y), "click", "1")


def open_floor_box(session, cell, what):
    session.click_cell(cell)
    box = wait_for(what, session.message_box, timeout=10)
    owner = session.prop(box, "WM_TRANSIENT_FOR")
    if not owner.endswith(f"# {session.game_window:#x}"):
        raise Failure(f"the box does not belong to the game window (WM_TRANSIENT_FOR {owner})")
    return box


def drag_game_over(session, box):
    """Drags the game window by its title bar so that it covers the box,
    as a player would to get the box out of sight."""
    left, top, right, _, bar = session.frame(session.game_window)
    box_left, box_top, _, _ = session.client(box)
    start = ((left + right) // 2, top + bar // 2)
    shift = (box_left - 200 - left, box_top - 200 - top)
    session.xdotool("mousemove", str(start[0]), str(start[1]), "mousedown", "1")
    for step in range(1, 6):
        session.xdotool("mousemove", str(start[0] + shift[0] * step // 5),
                        str(start[1] + shift[1] * step // 5))
        time.sleep(0.1)
    session.xdotool("mouseup", "1")
    game_left, game_top, width, height = session.client(session.game_window)
    if not (game_left <= box_left and box_top >= game_top and
            box_left + 230 <= game_left + width and box_top + 60 <= game_top + height):
        raise Failure("the drag did not bring the game window over the box")


def play_without_window_manager(session):
    """With no window manager to keep the box above its owner, the game
    window raised over the box: a click on it brings the box on top again."""
    session.stop_window_manager()
    box = open_floor_box(session, THIRD_ABOVE, "the floor rule's box")
    left, top, width, height = session.client(box)
    centre = (left + width // 2, top + height // 2)
    session.xdotool("windowraise", str(session.game_window))
    wait_for("the game window over the box",
             lambda: session.window_at(centre) == session.game_window, timeout=5)
    session.click_cell(FLOOR_CELL)
    wait_for("the box on top", lambda: session.window_at(centre) == box, timeout=5)
    session.screenshot("7-on-top-without-window-manager")
    # Without a window manager nobody gives Wine's windows the focus.
    session.xdotool("windowfocus", str(box))
    session.dismiss(box)
    session.start_window_manager()


def play_scoring_turn(session, patch):
    """The ATTACK's boxes, the last one the narrowest, each show the whole
    caption on their frame."""
    for cell in SCORING_CLICKS:
        session.click_cell(cell)
        time.sleep(0.2)
    if not session.marked(SCORING_CLICKS[-1]):
        raise Failure("the turn's last cell shows no mark")
    x, y = ATTACK_CENTRE
    session.xdotool("mousemove", "--window", str(session.game_window), str(x // TWIPS_PER_PIXEL),
                    str(y // TWIPS_PER_PIXEL), "click", "1")
    for number, text in enumerate(ATTACK_BOXES, start=8):
        box = wait_for(f"the box {text}", session.message_box, timeout=10)
        session.expect_box_over_game(box, f"when the box {text} opens")
        shot = session.box_screenshot(f"{number}-box", box)
        if not shows_whole_title(title_bar(shot, session.frame(box)), patch):
            raise Failure(f"the frame of the box {text} does not show the whole caption "
                          f"({session.client(box)[2]} pixels wide)")
        session.dismiss(box)


def play(session):
    session.start()
    session.start_window_manager()
    session.prepare_prefix()
    session.start_game("the title screen and Start", "game.log")
    title = wait_for("the title screen", lambda: session.find_window(TITLE, TITLE_CLIENT),
                     timeout=30)
    session.xdotool("mousemove", "--window", str(title), str(START_CENTRE[0] // TWIPS_PER_PIXEL),
                    str(START_CENTRE[1] // TWIPS_PER_PIXEL), "click", "1")
    session.game_window = wait_for("the game screen",
                                   lambda: session.find_window(TITLE, GAME_CLIENT))
    time.sleep(0.5)
    figures = {}

    session.begin("1. the floor rule's box", "game.log")
    box = open_floor_box(session, ABOVE_CELL, "the floor rule's box")
    session.expect_box_over_game(box, "when it opens")
    patch = title_patch(title_bar(session.box_screenshot("1-box", box), session.frame(box)))
    patch.save(session.proof / "title.png")

    session.begin("2. the game window dragged over the box and clicked", "game.log")
    drag_game_over(session, box)
    session.click_cell(FLOOR_CELL)
    figures["clicked"] = session.expect_box_over_game(box, "after the game window was dragged "
                                                      "over it and clicked")
    session.screenshot("2-dragged-and-clicked")

    session.begin("3. the box minimised, then the game window reached for", "game.log")
    session.xdotool("windowminimize", str(box))
    wait_for("the box minimised", lambda: session.wm_state(box) == "Iconic", timeout=5)
    time.sleep(1)  # openbox's minimise animation
    session.screenshot("3-minimised")
    if session.viewable(session.game_window):
        figures["restored by"] = "a click on the game window"
        session.click_cell(FLOOR_CELL)
    else:
        figures["restored by"] = "_NET_ACTIVE_WINDOW on the game window, minimised with the box"
        session.xdotool("windowactivate", str(session.game_window))
    figures["restored"] = session.expect_box_over_game(box, "after the box was minimised and "
                                                       "the game window reached for")
    session.box_screenshot("4-back", box)

    session.begin("4. Return on the box", "game.log")
    session.dismiss(box)

    session.begin("5. the clicks under the box changed nothing", "game.log")
    if session.marked(FLOOR_CELL):
        raise Failure("a click on the 1F cell while the box was up placed a mark")
    session.dismiss(open_floor_box(session, ABOVE_CELL, "the 2F cell refused again"))

    session.begin("6. a 1F mark, then the 2F cell above it", "game.log")
    session.click_cell(FLOOR_CELL)
    wait_for("the 1F mark", lambda: session.marked(FLOOR_CELL), timeout=5)
    session.click_cell(ABOVE_CELL)
    wait_for("the 2F mark", lambda: session.marked(ABOVE_CELL), timeout=5)
    time.sleep(1)
    if session.message_box():
        raise Failure("a box opened for a 2F cell over a marked 1F cell")
    session.screenshot("5-marks")

    session.begin("7. the game window's close button while a box is up", "game.log")
    box = open_floor_box(session, SECOND_ABOVE, "the floor rule's box")
    session.press_close_button()
    time.sleep(1.5)
    if session.game.poll() is not None or not session.viewable(session.game_window):
        raise Failure("the close button closed the game while the box was up")
    if not session.viewable(box):
        raise Failure("the box left the screen when the game window's close button was clicked")
    session.screenshot("6-close-refused")
    session.dismiss(box)

    session.begin("8. no window manager: the game window raised over a box and clicked",
                  "game.log")
    play_without_window_manager(session)

    session.begin("9. a scoring turn: every box's frame shows the whole caption", "game.log")
    play_scoring_turn(session, patch)

    session.begin("10. the game window closed by its frame", "game.log")
    session.press_close_button()
    expect_exit(session.game)
    return figures


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in WINES:
        sys.exit(__doc__.strip().split("\n\n")[-1].splitlines()[0])
    # A time limit's TERM still takes down the display, openbox and Wine.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL wine proof under openbox: stopped"))
    arch = sys.argv[1]
    exe, proof = (Path(arg).resolve() for arg in sys.argv[2:])
    shutil.rmtree(proof, ignore_errors=True)
    proof.mkdir(parents=True)
    with tempfile.TemporaryDirectory(prefix="zorvante-wine-openbox-") as work:
        session = OpenboxSession(arch, exe, proof, Path(work))
        figures = run_to_end(session, lambda: play(session))
    print(f"ok {session.name}: the box belongs to the game window, so openbox keeps it above "
          f"it: in front after the game window was dragged over it and clicked "
          f"({figures['clicked']:.1f} s), and after it was minimised and "
          f"{figures['restored by']} ({figures['restored']:.1f} s); Return dismisses it; no "
          f"click under it counted; the close button closes nothing while it is up; with no "
          f"window manager, the game itself brings it on top when the game window raised over "
          f"it is clicked; every box's frame shows the whole caption; the close button ends "
          f"the game (screenshots and logs in {proof})")


if __name__ == "__main__":
    main()
