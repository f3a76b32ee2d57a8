#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/front_end.h"

namespace forms_test {

// A front end without windows that keeps every event as a line of text, in
// the order the run time reports them. A test may hook the message box to
// act while the box would be open.
class RecordingFrontEnd : public forms::FrontEnd {
 public:
  void FormCreated(forms::Form& form) override { Record("initialize " + form.Name()); }
  void FormLoaded(forms::Form& form) override { Record("load " + form.Name()); }
  void FormShown(forms::Form& form) override { Record("show " + form.Name()); }
  void FormUnloaded(forms::Form& form) override { Record("unload " + form.Name()); }
  void ControlChanged(forms::Form& form, forms::Control& control) override {
    if (record_changes) Record("changed " + form.Name() + "." + control.Id());
  }
  void MessageBox(std::string_view text) override {
    ++message_boxes;
    Record("msgbox " + std::string(text));
    if (while_message_box_open) while_message_box_open();
  }
  void Beep() override {
    ++beeps;
    Record("beep");
  }
  void Ended() override { Record("end"); }

  // The events since the last call, and forget them.
  std::vector<std::string> Take() { return std::exchange(events_, {}); }

  bool record_changes = false;
  int message_boxes = 0;
  int beeps = 0;
  std::function<void()> while_message_box_open;

 private:
  void Record(std::string event) { events_.push_back(std::move(event)); }
  std::vector<std::string> events_;
};

}  // namespace forms_test
