#pragma once

#include <string>
#include <string_view>

namespace session {

// The text with every byte outside printable ASCII written as \xHH and each
// backslash doubled, so that nothing in it can steer a terminal.
std::string Escaped(std::string_view text);

// A word from a script as an error message quotes it: escaped and in quotes,
// cut to its first few bytes when it is long, with its whole length after.
std::string Excerpt(std::string_view word);

}  // namespace session
