#include "frontends/win32/message_box.h"

#include <iterator>
#include <string_view>
#include <vector>

#include "frontends/win32/wide_text.h"

namespace win32 {
namespace {

constexpr wchar_t kCaption[] = L"ZORVANTE";
constexpr wchar_t kDialogClass[] = L"#32770";

// How wide a window must be for its frame to show the whole caption: the
// caption in the caption font, the small icon before it and four caption
// buttons after it (a window manager may offer minimise and maximise even on
// a box that asks for neither), and a caption button's width of room on
// either side.
int TitleBarWidth(HWND window) {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
  HDC dc = GetDC(window);
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE caption = {};
  GetTextExtentPoint32W(dc, kCaption, static_cast<int>(std::wstring_view(kCaption).size()),
                        &caption);
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  DeleteObject(font);
  return caption.cx + GetSystemMetrics(SM_CXSMICON) + 6 * GetSystemMetrics(SM_CXSIZE);
}

// Widens a box narrower than its caption needs, about its centre, with the
// OK button kept in the middle. The platform sizes a box to its text alone,
// so a short text ("Point Get!") would leave a window manager's frame too
// narrow for the caption.
void WidenForCaption(HWND box) {
  HWND ok = GetDlgItem(box, IDOK);
  RECT frame;
  RECT button;
  if (ok == nullptr || !GetWindowRect(box, &frame) || !GetWindowRect(ok, &button)) return;
  // The button's place in the box, which moving the box leaves as it is.
  MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&button), 2);
  const int width = frame.right - frame.left;
  const int wanted = TitleBarWidth(box);
  if (width >= wanted) return;
  const int shift = (wanted - width) / 2;
  SetWindowPos(box, nullptr, frame.left - shift, frame.top, wanted, frame.bottom - frame.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(ok, nullptr, button.left + shift, button.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Sees the box once it has laid itself out, before it is shown.
LRESULT CALLBACK AfterMessage(int code, WPARAM wparam, LPARAM lparam) {
  const auto& message = *reinterpret_cast<const CWPRETSTRUCT*>(lparam);
  if (code == HC_ACTION && message.message == WM_INITDIALOG) {
    // One place more than the dialog class's name takes, so that a longer
    // name is never cut down to match it.
    wchar_t class_name[std::size(kDialogClass) + 1] = {};
    GetClassNameW(message.hwnd, class_name, static_cast<int>(std::size(class_name)));
    if (std::wstring_view(class_name) == kDialogClass) WidenForCaption(message.hwnd);
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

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
  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROCRET, &AfterMessage, nullptr, GetCurrentThreadId());
  const UINT modality = owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL;
  ::MessageBoxW(owner, Widen(text).c_str(), kCaption, MB_OK | modality);
  UnhookWindowsHookEx(hook);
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
