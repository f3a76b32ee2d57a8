/*
 * Draws one caption into a device context with a given font.
 */
#include "frontends/win32/caption_drawing.h"

namespace win32 {

void DrawCaption(HDC dc, const std::wstring& caption, RECT box, HFONT font, UINT format) {
  HGDIOBJ previous = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &box, format);
  // Puts the caller's font back, so the context is left as it was found.
  SelectObject(dc, previous);
}

}  // namespace win32
