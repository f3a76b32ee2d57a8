#pragma once

#include <string_view>

namespace forms {

class Form;
class Control;

// What a front end provides to the run time. The run time calls these on the
// one GUI thread, in the order the events happen.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // The form object was created (once per process for each form).
  virtual void FormCreated(Form& form) = 0;
  // The window was built from its stored layout; its Load handler runs next.
  virtual void FormLoaded(Form& form) = 0;
  virtual void FormShown(Form& form) = 0;
  // The window is about to lose its controls: take it off the screen now.
  virtual void FormUnloaded(Form& form) = 0;
  // A caption, back colour or visibility of a loaded control was set.
  virtual void ControlChanged(Form& form, Control& control) = 0;

  // A modal message box; returns once the player has dismissed it.
  virtual void MessageBox(std::string_view text) = 0;
  virtual void Beep() = 0;
  // No window is loaded once a handler has returned: the process ends.
  virtual void Ended() = 0;
};

}  // namespace forms
