#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "forms/application.h"
#include "forms/front_end.h"
#include "frontends/qt/form_window.h"

namespace qt_ui {

// Draws the loaded forms as Qt windows, one window per loaded form, and turns
// the player's clicks and keys into the run time's clicks.
class QtFrontEnd : public forms::FrontEnd {
 public:
  QtFrontEnd();
  ~QtFrontEnd() override;
  QtFrontEnd(const QtFrontEnd&) = delete;
  QtFrontEnd& operator=(const QtFrontEnd&) = delete;

  // The run time that the windows send clicks and closes to.
  void Attach(forms::Application& app) { app_ = &app; }
  // The window of a loaded form, or null.
  FormWindow* Window(std::string_view form) const;

  void FormCreated(forms::Form& form) override;
  void FormLoaded(forms::Form& form) override;
  void FormShown(forms::Form& form) override;
  void FormUnloaded(forms::Form& form) override;
  void ControlChanged(forms::Form& form, forms::Control& control) override;
  void MessageBox(std::string_view text) override;
  void Beep() override;
  void Ended() override;

 private:
  QWidget* MessageBoxOwner() const;

  forms::Application* app_ = nullptr;
  std::map<std::string, std::unique_ptr<FormWindow>, std::less<>> windows_;
};

}  // namespace qt_ui
