/*
 * Escapes script text byte by byte for messages and quotes words cut to their first 40 bytes.
 */
#include "tools/session/excerpt.h"

namespace session {
namespace {

// Enough to recognise a misspelt name; a script line may be megabytes long.
constexpr std::size_t kExcerptBytes = 40;

}  // namespace

std::string Escaped(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Doubling each backslash keeps a typed \x1b distinct from an escaped byte.
    if (byte == '\\') {
      escaped += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7f) {
      escaped += c;
    } else {
      escaped += "\\x";
      escaped += kHexDigits[byte >> 4];
      escaped += kHexDigits[byte & 0xf];
    }
  }
  return escaped;
}

std::string Excerpt(std::string_view word) {
  // substr clips to the word's size, so a short word is quoted whole. The cut counts raw bytes, so
  // the quoted part can reach 160 characters.
  std::string excerpt = "'" + Escaped(word.substr(0, kExcerptBytes)) + "'";
  if (word.size() > kExcerptBytes) {
    excerpt += " (first " + std::to_string(kExcerptBytes) + " of " + std::to_string(word.size()) +
               " bytes)";
  }
  return excerpt;
}

}  // namespace session
