"""The title on a window manager's frame, read off a screenshot: the whole
caption as openbox's default theme draws it on a wide frame, and whether a
narrower frame shows all of it."""

from PIL import ImageChops, ImageStat

from x_display import Failure


def is_text(pixel):
    return min(pixel) >= 235


def title_bar(shot, frame):
    left, top, right, _, height = frame
    return shot.crop((left, top, right, top + height))


def title_patch(bar):
    """The whole title as the window manager drew it on a wide frame: the
    white text between the frame's icon on the left and its buttons on the
    right."""
    width, height = bar.size
    columns = [x for x in range(40, width - 60)
               if any(is_text(bar.getpixel((x, y))) for y in range(height))]
    if not columns:
        raise Failure("no title text on the wide box's frame")
    return bar.crop((columns[0] - 1, 0, columns[-1] + 2, height))


def shows_whole_title(bar, patch):
    """Whether the title bar holds the whole title somewhere: a title cut
    short is drawn with an ellipsis and matches nowhere."""
    for x in range(bar.width - patch.width + 1):
        shown = bar.crop((x, 0, x + patch.width, patch.height))
        if max(ImageStat.Stat(ImageChops.difference(shown, patch)).mean) < 6:
            return True
    return False
