/*
 * Provides a screen that answers only clicks on Command1: the handler unloads this screen, then
 * fetches the screen registered under the stored name and shows it.
 */
#include "screens/button_to_next_screen.h"

#include <utility>

#include "forms/application.h"

namespace screens {

ButtonToNextScreen::ButtonToNextScreen(forms::Application& app, forms::FormLayout layout,
                                       std::string next)
    : Form(app, std::move(layout)), next_(std::move(next)) {}

bool ButtonToNextScreen::HandlesClick(std::string_view name) const { return name == "Command1"; }

void ButtonToNextScreen::OnClick(std::string_view, std::optional<std::int16_t>) {
  Unload();
  App().Get(next_).Show();
}

}  // namespace screens
