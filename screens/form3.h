#pragma once

#include "forms/layout.h"

namespace screens {

// The name under which front ends find the embedded clear-screen picture.
inline constexpr const char* kClearPicture = "clear";

// The clear screen as stored: the picture, the congratulation, the credits
// and the button back to the title screen.
forms::FormLayout Form3Layout();

}  // namespace screens
