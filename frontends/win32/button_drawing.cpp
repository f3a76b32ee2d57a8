/*
 * Paints an owner-drawn button from the DRAWITEMSTRUCT its parent receives, taking the pressed and
 * focused states from itemState.
 */
#include "frontends/win32/button_drawing.h"

#include "frontends/win32/caption_drawing.h"
#include "frontends/win32/geometry.h"

namespace win32 {

void DrawGraphicalButton(const DRAWITEMSTRUCT& item, COLORREF face, const std::wstring& caption,
                         HFONT font) {
  HDC dc = item.hDC;
  RECT box = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;

  FillColour(dc, box, face);
  DrawEdge(dc, &box, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

  RECT text = box;
  // With the sunken edge, the caption moves one pixel down and right, so the face looks pushed in.
  if (pressed) OffsetRect(&text, 1, 1);
  DrawCaption(dc, caption, text, font, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

  if ((item.itemState & ODS_FOCUS) != 0) {
    RECT focus = box;
    InflateRect(&focus, -4, -4);
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace win32
