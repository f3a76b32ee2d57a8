#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"
#include "frontends/win32/fonts.h"
#include "frontends/win32/win32_api.h"

namespace win32 {

class FrontEnd;

// The native window of one loaded form: a top-level window in the default
// sizable frame, its buttons as child windows in tab order, its labels and
// picture painted on its own surface beneath them. It mirrors the model and
// reports clicks and closes to the front end; it changes no control itself.
class FormWindow {
 public:
  // Builds the window and its buttons, hidden, from the loaded form.
  FormWindow(HINSTANCE instance, FrontEnd& front_end, forms::Form& form);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  HWND Handle() const { return window_; }
  // Shows the window with the focus on its first visible button.
  void Show();
  void Hide();
  // Asks for this window's destruction once the current message is done.
  void DestroyLater();
  // A caption, back colour or visibility of a control was set.
  void ControlChanged(const forms::Control& control);

  // Whether the window belongs to this class (the message loop routes its
  // keys through the dialog manager).
  static bool IsFormWindow(HWND window);

 private:
  struct Button {
    HWND window;
    std::string name;
    std::optional<std::int16_t> index;
  };

  static ATOM WindowClass(HINSTANCE instance);
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

  void CreateButtons(HINSTANCE instance);
  void LoadPictures(HINSTANCE instance);
  const Button* FindButton(HWND window) const;
  const Button* FindButton(int id) const;
  void OnCommand(WPARAM wparam);
  void OnDrawItem(const DRAWITEMSTRUCT& item);
  void EraseBackground(HDC dc);
  void Paint();
  // Gives the focus to the first visible button at or after `from` in tab
  // order, wrapping round.
  void FocusFrom(HWND from);
  LRESULT DefaultButtonId() const;

  FrontEnd& front_end_;
  forms::Form& form_;
  HWND window_ = nullptr;
  FontSet fonts_;
  std::vector<Button> buttons_;              // in tab order; id = kFirstButtonId + position
  std::map<std::string, HBITMAP> pictures_;  // by control id
  HWND last_focus_ = nullptr;                // the button that held the focus when we lost it
};

}  // namespace win32
