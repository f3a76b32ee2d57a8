#include "frontends/win32/wide_text.h"

#include "frontends/win32/win32_api.h"

namespace win32 {

// Converts UTF-8 to UTF-16 in two passes: the first measures, the second fills.
std::wstring Widen(std::string_view utf8) {
  // A zero length would make MultiByteToWideChar fail.
  if (utf8.empty()) return {};
  const int length = static_cast<int>(utf8.size());
  const int wide_length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), wide_length);
  return wide;
}

}  // namespace win32
