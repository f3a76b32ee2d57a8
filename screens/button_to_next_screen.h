#pragma once

#include <string>

#include "forms/form.h"

namespace screens {

// A screen whose only code is the Click handler of its button Command1: it
// unloads the screen and shows the next one. The title screen's Start button
// leads to the game screen, the clear screen's return button to the title.
class ButtonToNextScreen : public forms::Form {
 public:
  ButtonToNextScreen(forms::Application& app, forms::FormLayout layout, std::string next);
  bool HandlesClick(std::string_view name) const override;

 protected:
  void OnClick(std::string_view name, std::optional<std::int16_t> index) override;

 private:
  std::string next_;
};

}  // namespace screens
