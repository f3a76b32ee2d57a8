/*
 * Paints one label: an opaque background first, then a top-left, word-wrapped caption clipped to
 * its pixel box.
 */
#include "frontends/win32/label_painting.h"

#include "frontends/win32/caption_drawing.h"
#include "frontends/win32/geometry.h"
#include "frontends/win32/wide_text.h"

namespace win32 {

void PaintLabel(HDC dc, const forms::Control& label, HFONT font) {
  RECT box = PixelRect(label.Layout().rect);
  if (label.Layout().back_style == forms::LabelBack::kOpaque) {
    FillColour(dc, box, ColourRef(label.BackColor()));
  }
  // The fill above still runs for an empty caption.
  if (label.Caption().empty()) return;
  DrawCaption(dc, Widen(label.Caption()), box, font, DT_LEFT | DT_TOP | DT_WORDBREAK);
}

}  // namespace win32
