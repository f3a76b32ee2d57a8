// zorvante-session: plays the real game from a script of clicks, closes and
// dumps, and writes what happens as a transcript.

#include <fstream>
#include <iostream>
#include <string>
#include <variant>

#include "forms/application.h"
#include "screens/startup.h"
#include "tools/session/command.h"
#include "tools/session/dump.h"
#include "tools/session/recording_front_end.h"

namespace {

int Run(std::istream& script) {
  session::RecordingFrontEnd front_end(std::cout);
  forms::Application app(front_end);
  screens::StartUp(app);
  std::string line;
  for (int number = 1; !app.HasEnded() && std::getline(script, line); ++number) {
    const auto parsed = session::ParseLine(line);
    if (const auto* error = std::get_if<session::Unreadable>(&parsed)) {
      std::cout.flush();
      std::cerr << "line " << number << ": " << error->reason << '\n';
      return 2;
    }
    const auto* command = std::get_if<session::Command>(&parsed);
    if (command == nullptr) continue;
    bool taken = true;
    switch (command->verb) {
      case session::Verb::kClick:
        taken = !command->index_out_of_range &&
                app.Click(command->form, command->control, command->index);
        break;
      case session::Verb::kClose:
        taken = app.Close(command->form);
        break;
      case session::Verb::kDump:
        session::Dump(app, command->form, std::cout);
        break;
    }
    if (!taken) std::cout << "ignored\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc > 2) {
    std::cerr << "usage: zorvante-session [script]\n";
    return 2;
  }
  if (argc == 2) {
    std::ifstream file(argv[1]);
    if (!file) {
      std::cerr << "cannot read " << argv[1] << '\n';
      return 2;
    }
    return Run(file);
  }
  return Run(std::cin);
}
