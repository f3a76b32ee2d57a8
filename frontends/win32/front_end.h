#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/application.h"
#include "forms/front_end.h"
#include "frontends/win32/form_window.h"
#include "frontends/win32/win32_api.h"

namespace win32 {

// The Win32 front end: one native window per loaded form. Windows of
// unloaded forms are hidden at once and destroyed only once the handler
// that unloaded them has returned, since it may be running inside one of
// their own messages.
class FrontEnd final : public forms::FrontEnd {
 public:
  explicit FrontEnd(HINSTANCE instance) : instance_(instance) {}
  ~FrontEnd() override;

  void Attach(forms::Application& app) { app_ = &app; }

  // What the windows report.
  void Click(const forms::Form& form, const std::string& control,
             std::optional<std::int16_t> index);
  void Close(const forms::Form& form);
  // A retired window's deferred destruction has come.
  void Discard(const FormWindow& window);
  // The player pressed on a form window that a message box keeps disabled.
  void ReachedFor();

  // What the run time asks for.
  void FormCreated(forms::Form& form) override;
  void FormLoaded(forms::Form& form) override;
  void FormShown(forms::Form& form) override;
  void FormUnloaded(forms::Form& form) override;
  void ControlChanged(forms::Form& form, forms::Control& control) override;
  void MessageBox(std::string_view text) override;
  void Beep() override;
  void Ended() override;

 private:
  // Asks for the destruction of the windows retired by the handler that
  // has just returned.
  void DestroyRetired();
  HWND MessageBoxOwner() const;

  HINSTANCE instance_;
  forms::Application* app_ = nullptr;
  std::map<const forms::Form*, std::unique_ptr<FormWindow>> windows_;
  struct Retired {
    std::unique_ptr<FormWindow> window;
    bool destruction_asked = false;
  };
  std::vector<Retired> retired_;
  const forms::Form* handling_ = nullptr;  // whose click or close the rules are handling
  HWND box_owner_ = nullptr;               // the window a message box is up over
};

}  // namespace win32
