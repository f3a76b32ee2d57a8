/*
 * Registers a factory for each of the three screens and starts the application on the title
 * screen; the title leads to Form2, and the clear screen leads back to Form1.
 */
#include "screens/startup.h"

#include <memory>

#include "game/form2.h"
#include "screens/button_to_next_screen.h"
#include "screens/form1.h"
#include "screens/form3.h"

namespace screens {

void StartUp(forms::Application& app) {
  app.Register("Form1", [](forms::Application& a) {
    return std::make_unique<ButtonToNextScreen>(a, Form1Layout(), "Form2");
  });
  app.Register("Form2", [](forms::Application& a) { return std::make_unique<game::Form2>(a); });
  app.Register("Form3", [](forms::Application& a) {
    return std::make_unique<ButtonToNextScreen>(a, Form3Layout(), "Form1");
  });
  app.Start("Form1");
}

}  // namespace screens
