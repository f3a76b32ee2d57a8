#pragma once

#include <string>

#include "frontends/win32/win32_api.h"

namespace win32 {

// Draws a graphical-style button: its face filled with its back colour, a
// raised edge (sunken while pressed), the caption centred, and the focus
// rectangle while it holds the focus.
void DrawGraphicalButton(const DRAWITEMSTRUCT& item, COLORREF face, const std::wstring& caption,
                         HFONT font);

}  // namespace win32
