#include "frontends/win32/message_box.h"

#include <vector>

#include "frontends/win32/wide_text.h"

namespace win32 {

void ShowMessageBox(std::string_view text, HWND owner, std::span<const HWND> others) {
  // The box disables its owner itself and enables it again before it goes,
  // so the owner is active once more when it has gone.
  std::vector<HWND> disabled;
  for (HWND window : others) {
    if (window != owner && IsWindowEnabled(window)) {
      EnableWindow(window, FALSE);
      disabled.push_back(window);
    }
  }
  const UINT modality = owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL;
  ::MessageBoxW(owner, Widen(text).c_str(), L"ZORVANTE", MB_OK | modality);
  for (HWND window : disabled) EnableWindow(window, TRUE);
}

void BringMessageBoxForward(HWND owner) {
  HWND box = GetLastActivePopup(owner);
  if (box == nullptr || box == owner) return;
  // The box may still be the active window while another window has been
  // stacked over it on the screen, where no window manager keeps it above
  // its owner: raising it restacks it there too.
  SetWindowPos(box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(box);
}

}  // namespace win32
