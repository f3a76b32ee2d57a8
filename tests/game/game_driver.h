#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/application.h"
#include "game/form2.h"
#include "screens/startup.h"
#include "tests/forms/recording_front_end.h"

namespace game_test {

// One process of the game with a recording front end: it starts on the title
// screen, and every action is a click through the run time, as a front end
// makes it.
class GameDriver {
 public:
  GameDriver() { screens::StartUp(app); }

  bool Click(std::string_view form, std::string_view control,
             std::optional<std::int16_t> index = std::nullopt) {
    return app.Click(form, control, index);
  }
  bool Start() { return Click("Form1", "Command1"); }
  // `floor` 1, 2 or 3 names the 1F, 2F or 3F table.
  bool Cell(int floor, std::int16_t index) {
    return Click("Form2", "Command" + std::to_string(floor), index);
  }
  bool Attack() { return Click("Form2", "Command5"); }

  // The game screen object; it exists from the first Start on.
  const game::Form2& Game() const {
    return dynamic_cast<const game::Form2&>(*app.Existing("Form2"));
  }
  // A control of the loaded game screen, never loading it.
  const forms::Control& Form2(std::string_view name,
                              std::optional<std::int16_t> index = std::nullopt) const {
    const forms::Control* control = Game().Find(name, index);
    if (control == nullptr) throw std::logic_error("the game screen is not loaded");
    return *control;
  }

  forms_test::RecordingFrontEnd front;
  forms::Application app{front};
};

}  // namespace game_test
