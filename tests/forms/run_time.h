#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "forms/application.h"
#include "tests/forms/probe_form.h"
#include "tests/forms/recording_front_end.h"

namespace forms_test {

// A run time with a recording front end and probe forms registered by name.
struct RunTime {
  // `setup` runs on each new object of that form before its Initialize handler.
  void Register(const std::string& name, std::function<void(ProbeForm&)> setup = {}) {
    app.Register(name, [name, setup](forms::Application& a) {
      auto form = std::make_unique<ProbeForm>(a, name);
      if (setup) setup(*form);
      return form;
    });
  }
  ProbeForm& Probe(std::string_view name) { return static_cast<ProbeForm&>(app.Get(name)); }

  RecordingFrontEnd front;
  forms::Application app{front};
};

// Two probe forms, "Main" and "Other", whose Go buttons switch to each other
// the way every screen switch does: unload the own window, show the other.
inline void RegisterSwitchingPair(RunTime& rt) {
  auto switch_to = [](std::string next) {
    return [next](ProbeForm& form) {
      form.on_click = [next](ProbeForm& self, std::string_view name, auto) {
        if (name != "Go") return;
        self.Unload();
        self.App().Get(next).Show();
      };
    };
  };
  rt.Register("Main", switch_to("Other"));
  rt.Register("Other", switch_to("Main"));
}

}  // namespace forms_test
