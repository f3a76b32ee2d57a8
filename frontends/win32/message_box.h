#pragma once

#include <span>
#include <string_view>

#include "frontends/win32/win32_api.h"

namespace win32 {

// The game's message box: caption "ZORVANTE", the text, one OK button, no
// icon, and wide enough for a frame to show the whole caption. It belongs
// to `owner`, so a window manager keeps it above that window and the owner
// stays disabled while it is up; `others`, the program's other form
// windows, are disabled with it, so no click or key reaches any of them.
// Returns once the player has dismissed the box. With no owner the box
// disables every window of the program itself.
void ShowMessageBox(std::string_view text, HWND owner, std::span<const HWND> others);

// Brings the box that `owner` holds up back on the screen, on top, with
// the focus: the player has reached for a window that the box keeps
// disabled. Does nothing when `owner` holds no box.
void BringMessageBoxForward(HWND owner);

}  // namespace win32
