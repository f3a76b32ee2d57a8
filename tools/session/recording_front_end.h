#pragma once

#include <ostream>
#include <string_view>

#include "forms/front_end.h"

namespace session {

// A front end with no windows: it writes each event as a transcript line and
// answers every message box with OK at once.
class RecordingFrontEnd : public forms::FrontEnd {
 public:
  explicit RecordingFrontEnd(std::ostream& out) : out_(out) {}

  void FormCreated(forms::Form& form) override;
  void FormLoaded(forms::Form& form) override;
  void FormShown(forms::Form& form) override;
  void FormUnloaded(forms::Form& form) override;
  void ControlChanged(forms::Form&, forms::Control&) override {}
  void MessageBox(std::string_view text) override;
  void Beep() override;
  void Ended() override;

 private:
  std::ostream& out_;
};

}  // namespace session
