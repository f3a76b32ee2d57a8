#pragma once

#include "forms/layout.h"

namespace game {

// The game screen as stored: the window and its 76 controls.
forms::FormLayout Form2Layout();

}  // namespace game
