#pragma once

#include <string>
#include <string_view>

namespace win32 {

// The model's UTF-8 text as the wide-character APIs take it.
std::wstring Widen(std::string_view utf8);

}  // namespace win32
