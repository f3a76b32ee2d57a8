#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace session {

enum class Verb { kClick, kClose, kDump };

// A command's names are views into the line it was read from: use it before
// the next line is read.
struct Command {
  Verb verb = Verb::kDump;
  std::string_view form;
  std::string_view control;           // click only
  std::optional<std::int16_t> index;  // click on an array element only
  bool index_out_of_range = false;    // an index no control can have
};

// A line that holds nothing to run: blank or a comment.
struct Skip {};
// A line that cannot be read, and why.
struct Unreadable {
  std::string reason;
};

std::variant<Command, Skip, Unreadable> ParseLine(std::string_view line);

}  // namespace session
