#include "forms/application.h"
#include "frontends/win32/form_window.h"
#include "frontends/win32/front_end.h"
#include "frontends/win32/picture.h"
#include "frontends/win32/win32_api.h"
#include "screens/startup.h"

namespace {

// Keys go through the dialog manager, so that Tab moves the focus along the
// buttons and Space or Enter clicks the focused one.
int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    HWND root = message.hwnd == nullptr ? nullptr : GetAncestor(message.hwnd, GA_ROOT);
    if (root != nullptr && win32::FormWindow::IsFormWindow(root) &&
        IsDialogMessageW(root, &message)) {
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  win32::PictureDecoding picture_decoding;
  win32::FrontEnd front_end(instance);
  forms::Application app(front_end);
  front_end.Attach(app);
  screens::StartUp(app);
  return RunMessageLoop();
}
