#pragma once

#include <string_view>

namespace forms {

// Compares two UTF-8 texts exactly, UTF-16 code unit by code unit, a text
// sorting before any longer one that begins with it: "9" sorts after "12".
// Returns a negative number, 0 or a positive number.
int CompareText(std::string_view left, std::string_view right);

}  // namespace forms
