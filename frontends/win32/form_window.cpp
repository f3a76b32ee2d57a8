#include "frontends/win32/form_window.h"

#include <string>

#include "frontends/win32/button_drawing.h"
#include "frontends/win32/front_end.h"
#include "frontends/win32/geometry.h"
#include "frontends/win32/label_painting.h"
#include "frontends/win32/picture.h"
#include "frontends/win32/wide_text.h"

namespace win32 {
namespace {

constexpr wchar_t kClassName[] = L"ZorvanteForm";
constexpr DWORD kFrameStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Above IDOK and IDCANCEL, which the dialog manager sends for Enter and Esc.
constexpr int kFirstButtonId = 100;
constexpr UINT kDestroyLaterMessage = WM_APP + 1;
constexpr WORD kProgramIcon = 1;

// The outer size of a window whose client area is the form's stored size.
SIZE FrameSize(const forms::FormLayout& layout) {
  RECT rect = {0, 0, Pixels(layout.client_width), Pixels(layout.client_height)};
  AdjustWindowRectEx(&rect, kFrameStyle, FALSE, 0);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

bool IsButtonPress(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_MBUTTONDOWN || message == WM_RBUTTONDOWN ||
         message == WM_XBUTTONDOWN;
}

}  // namespace

ATOM FormWindow::WindowClass(HINSTANCE instance) {
  static const ATOM atom = [instance] {
    WNDCLASSEXW window_class = {};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = &FormWindow::Procedure;
    window_class.hInstance = instance;
    // The program icon on every window's frame, large and small.
    window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kProgramIcon));
    window_class.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kProgramIcon),
                                                         IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                         GetSystemMetrics(SM_CYSMICON), 0));
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    window_class.lpszClassName = kClassName;
    return RegisterClassExW(&window_class);
  }();
  return atom;
}

FormWindow::FormWindow(HINSTANCE instance, FrontEnd& front_end, forms::Form& form)
    : front_end_(front_end), form_(form) {
  const forms::FormLayout& layout = form.Layout();
  const SIZE size = FrameSize(layout);
  const std::wstring caption = Widen(layout.caption);
  window_ = CreateWindowExW(0, MAKEINTATOM(WindowClass(instance)), caption.c_str(), kFrameStyle,
                            CW_USEDEFAULT, CW_USEDEFAULT, size.cx, size.cy, nullptr, nullptr,
                            instance, nullptr);
  // Messages before this one (the window's creation) go to the default procedure.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  CreateButtons(instance);
  LoadPictures(instance);
}

FormWindow::~FormWindow() {
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
  for (const auto& [id, picture] : pictures_) DeleteObject(picture);
}

bool FormWindow::IsFormWindow(HWND window) {
  return GetClassLongPtrW(window, GCW_ATOM) == WindowClass(GetModuleHandleW(nullptr));
}

// The buttons are created in tab order and stacked in that order, since the
// dialog manager moves the focus along the stacking order. Every control is
// shown when the window is built, so the tab order holds every button.
void FormWindow::CreateButtons(HINSTANCE instance) {
  HWND above = HWND_TOP;
  for (const forms::Control* control : form_.TabOrder()) {
    const bool graphical = control->Layout().style == forms::ButtonStyle::kGraphical;
    const DWORD style = WS_CHILD | WS_TABSTOP | (control->Visible() ? WS_VISIBLE : 0) |
                        (graphical ? BS_OWNERDRAW : BS_PUSHBUTTON);
    const RECT box = PixelRect(control->Layout().rect);
    const std::wstring caption = Widen(control->Caption());
    const int id = kFirstButtonId + static_cast<int>(buttons_.size());
    HWND button =
        CreateWindowExW(0, L"BUTTON", caption.c_str(), style, box.left, box.top,
                        box.right - box.left, box.bottom - box.top, window_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(control->FontPoints())),
                 FALSE);
    SetWindowPos(button, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    above = button;
    buttons_.push_back({button, control->Name(), control->Index()});
  }
}

void FormWindow::LoadPictures(HINSTANCE instance) {
  for (const auto& control : form_.Controls()) {
    if (control->Kind() != forms::ControlKind::kImage) continue;
    const RECT box = PixelRect(control->Layout().rect);
    HBITMAP picture = LoadPicture(instance, control->Layout().picture, box.right - box.left,
                                  box.bottom - box.top);
    if (picture != nullptr) pictures_[control->Id()] = picture;
  }
}

void FormWindow::Show() {
  last_focus_ = buttons_.empty() ? nullptr : buttons_.front().window;
  ShowWindow(window_, SW_SHOWNORMAL);
  FocusFrom(last_focus_);
}

void FormWindow::Hide() { ShowWindow(window_, SW_HIDE); }

void FormWindow::DestroyLater() { PostMessageW(window_, kDestroyLaterMessage, 0, 0); }

void FormWindow::ControlChanged(const forms::Control& control) {
  if (control.Kind() != forms::ControlKind::kButton) {
    const RECT box = PixelRect(control.Layout().rect);
    InvalidateRect(window_, &box, TRUE);
    return;
  }
  for (const Button& button : buttons_) {
    if (button.name != control.Name() || button.index != control.Index()) continue;
    SetWindowTextW(button.window, Widen(control.Caption()).c_str());
    ShowWindow(button.window, control.Visible() ? SW_SHOWNA : SW_HIDE);
    InvalidateRect(button.window, nullptr, TRUE);
  }
}

const FormWindow::Button* FormWindow::FindButton(HWND window) const {
  for (const Button& button : buttons_) {
    if (button.window == window) return &button;
  }
  return nullptr;
}

const FormWindow::Button* FormWindow::FindButton(int id) const {
  const int position = id - kFirstButtonId;
  if (position < 0 || position >= static_cast<int>(buttons_.size())) return nullptr;
  return &buttons_[static_cast<std::size_t>(position)];
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return self->Handle(message, wparam, lparam);
}

LRESULT FormWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(wparam);
      return 0;
    case WM_DRAWITEM:
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_ERASEBKGND:
      EraseBackground(reinterpret_cast<HDC>(wparam));
      return 1;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_CLOSE:
      // The run time unloads the form, which hides and retires this window.
      front_end_.Close(form_);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE && FindButton(GetFocus()) != nullptr) {
        last_focus_ = GetFocus();
      }
      break;
    case WM_SETFOCUS:
      // The focus comes back to the window: after a message box, or because
      // the focused button was hidden; hand it on to a visible button.
      FocusFrom(FindButton(reinterpret_cast<HWND>(wparam)) != nullptr
                    ? reinterpret_cast<HWND>(wparam)
                    : last_focus_);
      return 0;
    case WM_SETCURSOR:
      // A press on this window while a message box keeps it disabled: the
      // box comes forward, as it does on Windows for its owner.
      if (static_cast<short>(LOWORD(lparam)) == HTERROR && IsButtonPress(HIWORD(lparam))) {
        front_end_.ReachedFor();
      }
      break;
    case DM_GETDEFID:
      return DefaultButtonId();
    case kDestroyLaterMessage:
      front_end_.Discard(*this);  // deletes this object: touch nothing after it
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

// A mouse click, Space on the focused button, or Enter through DM_GETDEFID.
// A graphical button reports the second press of a double click as
// BN_DOUBLECLICKED; it is a click like any other.
void FormWindow::OnCommand(WPARAM wparam) {
  const WORD code = HIWORD(wparam);
  if (code != BN_CLICKED && code != BN_DOUBLECLICKED) return;
  const Button* button = FindButton(LOWORD(wparam));
  if (button == nullptr) return;
  const std::string name = button->name;
  const std::optional<std::int16_t> index = button->index;
  front_end_.Click(form_, name, index);
}

void FormWindow::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const Button* button = FindButton(static_cast<int>(item.CtlID));
  const forms::Control* control =
      button == nullptr ? nullptr : form_.Find(button->name, button->index);
  if (control == nullptr) return;
  DrawGraphicalButton(item, ColourRef(control->BackColor()), Widen(control->Caption()),
                      fonts_.Get(control->FontPoints()));
}

void FormWindow::EraseBackground(HDC dc) {
  RECT client;
  GetClientRect(window_, &client);
  FillColour(dc, client, ColourRef(form_.Layout().back));
}

// Labels and the picture, in layout order, on the window's own surface; the
// buttons are child windows clipped out of it, so nothing here covers them.
void FormWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  for (const auto& control : form_.Controls()) {
    if (!control->Visible()) continue;
    if (control->Kind() == forms::ControlKind::kLabel) {
      PaintLabel(dc, *control, fonts_.Get(control->FontPoints()));
    } else if (control->Kind() == forms::ControlKind::kImage) {
      auto picture = pictures_.find(control->Id());
      if (picture == pictures_.end()) continue;
      const RECT box = PixelRect(control->Layout().rect);
      HDC source = CreateCompatibleDC(dc);
      HGDIOBJ previous = SelectObject(source, picture->second);
      BitBlt(dc, box.left, box.top, box.right - box.left, box.bottom - box.top, source, 0, 0,
             SRCCOPY);
      SelectObject(source, previous);
      DeleteDC(source);
    }
  }
  EndPaint(window_, &paint);
}

void FormWindow::FocusFrom(HWND from) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i].window == from) start = i;
  }
  for (std::size_t step = 0; step < buttons_.size(); ++step) {
    HWND candidate = buttons_[(start + step) % buttons_.size()].window;
    if (IsWindowVisible(candidate)) {
      SetFocus(candidate);
      return;
    }
  }
}

// The dialog manager asks which button Enter clicks: the focused one.
LRESULT FormWindow::DefaultButtonId() const {
  HWND focus = GetFocus();
  if (FindButton(focus) == nullptr) return 0;
  return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
}

}  // namespace win32
