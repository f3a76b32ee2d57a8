#include "forms/layout.h"

namespace forms {

// A negative index keeps its sign, so Label4 with index -1 gives Label4(-1).
std::string ControlId(const std::string& name, std::optional<std::int16_t> index) {
  if (!index) return name;
  return name + "(" + std::to_string(*index) + ")";
}

}  // namespace forms
