#pragma once

#include <ostream>
#include <string_view>

#include "forms/application.h"

namespace session {

// Writes the state of one form: the game screen's counters, then every
// button and label of a loaded window, by name and then by index.
void Dump(const forms::Application& app, std::string_view form, std::ostream& out);

}  // namespace session
