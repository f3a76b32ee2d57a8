#pragma once

#include "forms/colour.h"
#include "forms/layout.h"
#include "frontends/win32/win32_api.h"

namespace win32 {

// The forms measure in twips, 15 to a pixel; the executable declares no DPI
// awareness, so Windows scales these pixels to the screen's DPI itself.
constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }

inline RECT PixelRect(const forms::Rect& twips) {
  return {Pixels(twips.left), Pixels(twips.top), Pixels(twips.left + twips.width),
          Pixels(twips.top + twips.height)};
}

// A stored colour as GDI takes it: the same 0x00BBGGRR layout, or the
// current value of the system colour it names.
inline COLORREF ColourRef(forms::Colour colour) {
  return forms::IsSystemColour(colour) ? GetSysColor(forms::SystemColourIndex(colour))
                                       : static_cast<COLORREF>(colour);
}

inline void FillColour(HDC dc, const RECT& box, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &box, brush);
  DeleteObject(brush);
}

}  // namespace win32
