#pragma once

#include "forms/application.h"

namespace screens {

// Makes the three windows known to the run time and opens the title screen,
// as the process does at start.
void StartUp(forms::Application& app);

}  // namespace screens
