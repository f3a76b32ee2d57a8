#include "frontends/win32/fonts.h"

#include <cmath>
#include <string>

#include "forms/layout.h"
#include "frontends/win32/wide_text.h"

namespace win32 {

FontSet::~FontSet() {
  for (const auto& [points, font] : fonts_) DeleteObject(font);
}

// A point is 4/3 of a pixel at 96 dpi; a negative height asks for the
// character height rather than the cell height, as a size in points does.
HFONT FontSet::Get(double points) {
  auto found = fonts_.find(points);
  if (found != fonts_.end()) return found->second;
  static const std::wstring face = Widen(forms::kFontFace);
  const int height = -static_cast<int>(std::lround(points * 4.0 / 3.0));
  HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, face.c_str());
  fonts_.emplace(points, font);
  return font;
}

}  // namespace win32
