#pragma once

#include "forms/form.h"

namespace screens {

// The clear screen: the picture, the congratulation, the credits and the
// button back to the title screen.
class Form3 : public forms::Form {
 public:
  explicit Form3(forms::Application& app);
  bool HandlesClick(std::string_view name) const override;

 protected:
  void OnClick(std::string_view name, std::optional<std::int16_t> index) override;
};

// The name under which front ends find the embedded clear-screen picture.
inline constexpr const char* kClearPicture = "clear";

forms::FormLayout Form3Layout();

}  // namespace screens
