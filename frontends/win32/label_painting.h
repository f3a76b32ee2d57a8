#pragma once

#include "forms/control.h"
#include "frontends/win32/win32_api.h"

namespace win32 {

// Paints a label on its window's surface: an opaque one fills its box with
// its back colour; its caption starts at the top left and wraps at the
// box's width.
void PaintLabel(HDC dc, const forms::Control& label, HFONT font);

}  // namespace win32
