/*
 * Turns one script line into a click, close or dump Command, a Skip for a blank or comment line,
 * or an Unreadable with a reason. Words are split on spaces, tabs and carriage returns, and a
 * command takes exactly one argument. A click's argument is Form.Control with an optional
 * parenthesised index.
 */
#include "tools/session/command.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "tools/session/excerpt.h"

namespace session {
namespace {

// \r counts as a blank so that a line from a CRLF script carries no stray byte on its last word.
constexpr std::string_view kBlanks = " \t\r";

// The word that starts at or after `at`, which moves past it; empty when the
// line holds no more. Words are taken one at a time so that a line of
// millions of words costs no more memory than a line of three.
std::string_view NextWord(std::string_view line, std::size_t& at) {
  const std::size_t start = line.find_first_not_of(kBlanks, at);
  if (start == std::string_view::npos) {
    at = line.size();
    return {};
  }
  at = std::min(line.find_first_of(kBlanks, start), line.size());
  return line.substr(start, at - start);
}

bool IsFormName(std::string_view name) {
  return name == "Form1" || name == "Form2" || name == "Form3";
}

}  // namespace

std::variant<Command, Skip, Unreadable> ParseLine(std::string_view line) {
  std::size_t at = 0;
  const std::string_view verb = NextWord(line, at);
  // A # starts a comment only when it opens the first word; anywhere later it is part of a word.
  if (verb.empty() || verb.front() == '#') return Skip{};
  const std::string_view argument = NextWord(line, at);
  if (argument.empty() || !NextWord(line, at).empty()) {
    return Unreadable{"expected a verb and one argument"};
  }

  Command command;
  if (verb == "click") {
    command.verb = Verb::kClick;
    const std::size_t dot = argument.find('.');
    if (dot == std::string_view::npos) return Unreadable{"expected Form.Control"};
    command.form = argument.substr(0, dot);
    std::string_view control = argument.substr(dot + 1);
    if (const std::size_t open = control.find('('); open != std::string_view::npos) {
      if (control.back() != ')') return Unreadable{"expected ')' after the index"};
      // For Command1(3), open is 8 and the size is 11, so digits is the one byte from 9, "3".
      const std::string_view digits = control.substr(open + 1, control.size() - open - 2);
      long index = 0;
      auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
      if (digits.empty() || end != digits.data() + digits.size() ||
          error == std::errc::invalid_argument) {
        return Unreadable{"the index is not a number"};
      }
      // 40000 parses but exceeds int16, so the command is still returned, flagged and with no
      // index.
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
    return Unreadable{"unknown verb " + Excerpt(verb)};
  }
  // Checked last, so a click on an unknown form reports the form rather than its control.
  if (!IsFormName(command.form)) return Unreadable{"unknown form " + Excerpt(command.form)};
  return command;
}

}  // namespace session
