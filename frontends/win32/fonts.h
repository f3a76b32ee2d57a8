#pragma once

#include <map>

#include "frontends/win32/win32_api.h"

namespace win32 {

// The fonts of one window: the forms' face at each size asked for, made on
// first use and deleted with the set.
class FontSet {
 public:
  FontSet() = default;
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  HFONT Get(double points);

 private:
  std::map<double, HFONT> fonts_;
};

}  // namespace win32
