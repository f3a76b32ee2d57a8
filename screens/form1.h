#pragma once

#include "forms/form.h"

namespace screens {

// The title screen: the rule text, the credit line and the Start button.
class Form1 : public forms::Form {
 public:
  explicit Form1(forms::Application& app);
  bool HandlesClick(std::string_view name) const override;

 protected:
  void OnClick(std::string_view name, std::optional<std::int16_t> index) override;
};

forms::FormLayout Form1Layout();

}  // namespace screens
