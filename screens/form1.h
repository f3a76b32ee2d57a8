#pragma once

#include "forms/layout.h"

namespace screens {

// The title screen as stored: the Start button, the rule text and the credit line.
forms::FormLayout Form1Layout();

}  // namespace screens
