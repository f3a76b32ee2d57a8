#include "tools/session/command.h"

#include <charconv>
#include <limits>
#include <vector>

namespace session {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(kBlanks, at)) != std::string_view::npos) {
    const std::size_t end = line.find_first_of(kBlanks, at);
    words.push_back(line.substr(at, end == std::string_view::npos ? end : end - at));
    at = end;
  }
  return words;
}

bool IsFormName(std::string_view name) {
  return name == "Form1" || name == "Form2" || name == "Form3";
}

}  // namespace

std::variant<Command, Skip, Unreadable> ParseLine(std::string_view line) {
  const std::vector<std::string_view> words = Words(line);
  if (words.empty() || words.front().front() == '#') return Skip{};
  if (words.size() != 2) return Unreadable{"expected a verb and one argument"};

  Command command;
  const std::string_view verb = words[0];
  std::string_view argument = words[1];
  if (verb == "click") {
    command.verb = Verb::kClick;
    const std::size_t dot = argument.find('.');
    if (dot == std::string_view::npos) return Unreadable{"expected Form.Control"};
    command.form = argument.substr(0, dot);
    std::string_view control = argument.substr(dot + 1);
    if (const std::size_t open = control.find('('); open != std::string_view::npos) {
      if (control.back() != ')') return Unreadable{"expected ')' after the index"};
      const std::string_view digits = control.substr(open + 1, control.size() - open - 2);
      long index = 0;
      auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
      if (digits.empty() || end != digits.data() + digits.size() ||
          error == std::errc::invalid_argument) {
        return Unreadable{"the index is not a number"};
      }
      if (error == std::errc::result_out_of_range ||
          index < std::numeric_limits<std::int16_t>::min() ||
          index > std::numeric_limits<std::int16_t>::max()) {
        command.index_out_of_range = true;
      } else {
        command.index = static_cast<std::int16_t>(index);
      }
      control = control.substr(0, open);
    }
    if (control.empty()) return Unreadable{"no control name"};
    command.control = control;
  } else if (verb == "close" || verb == "dump") {
    command.verb = verb == "close" ? Verb::kClose : Verb::kDump;
    command.form = argument;
  } else {
    return Unreadable{"unknown verb '" + std::string(verb) + "'"};
  }
  if (!IsFormName(command.form)) return Unreadable{"unknown form '" + command.form + "'"};
  return command;
}

}  // namespace session
