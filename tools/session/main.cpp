// zorvante-session: plays the real game from a script of clicks, closes and
// dumps, and writes what happens as a transcript.
//
// Exit status: 0 when the script has run (or the game has ended), 2 at a line
// that cannot be read as a command, 1 when the script cannot be read or the
// transcript cannot be written.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "forms/application.h"
#include "screens/startup.h"
#include "tools/session/command.h"
#include "tools/session/dump.h"
#include "tools/session/excerpt.h"
#include "tools/session/recording_front_end.h"
#include "tools/session/script_reader.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUnreadableLine = 2;
constexpr int kBadUsage = 2;  // like a line that cannot be read: the input is not understood

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void RunCommand(forms::Application& app, const session::Command& command) {
  bool taken = true;
  switch (command.verb) {
    case session::Verb::kClick:
      taken =
          !command.index_out_of_range && app.Click(command.form, command.control, command.index);
      break;
    case session::Verb::kClose:
      taken = app.Close(command.form);
      break;
    case session::Verb::kDump:
      session::Dump(app, command.form, std::cout);
      break;
  }
  if (!taken) std::cout << "ignored\n";
}

// Plays the script until its end, the game's end, a line that cannot be read
// or a transcript that can no longer be written, and reports the first
// failure that stopped it.
int Run(std::FILE* file, std::string_view script_name) {
  session::RecordingFrontEnd front_end(std::cout);
  forms::Application app(front_end);
  screens::StartUp(app);
  session::ScriptReader script(file);
  std::optional<std::string> unreadable_line;
  while (!app.HasEnded() && std::cout && script.Next()) {
    const auto parsed = session::ParseLine(script.Line());
    if (const auto* error = std::get_if<session::Unreadable>(&parsed)) {
      unreadable_line = "line " + std::to_string(script.LineNumber()) + ": " + error->reason;
      break;
    }
    if (const auto* command = std::get_if<session::Command>(&parsed)) RunCommand(app, *command);
  }
  if (!std::cout.flush()) {
    std::cerr << "cannot write the transcript to standard output\n";
    return kFailed;
  }
  if (script.ReadError() != 0) {
    std::cerr << "cannot read " << script_name << ": " << std::strerror(script.ReadError()) << '\n';
    return kFailed;
  }
  if (unreadable_line) {
    std::cerr << *unreadable_line << '\n';
    return kUnreadableLine;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc > 2) {
    std::cerr << "usage: zorvante-session [script]\n";
    return kBadUsage;
  }
  if (argc == 1) return Run(stdin, "standard input");
  const std::string path_name = session::Escaped(argv[1]);
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(argv[1], "r"));
  if (!file) {
    std::cerr << "cannot read " << path_name << ": " << std::strerror(errno) << '\n';
    return kFailed;
  }
  return Run(file.get(), path_name);
}
