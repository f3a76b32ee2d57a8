#pragma once

#include <string>

#include "frontends/win32/win32_api.h"

namespace win32 {

// Draws a control's caption in the system's button text colour over what
// is already painted, laid out in the box by DrawText's format flags.
void DrawCaption(HDC dc, const std::wstring& caption, RECT box, HFONT font, UINT format);

}  // namespace win32
