#include "screens/startup.h"

#include <memory>

#include "game/form2.h"
#include "screens/form1.h"
#include "screens/form3.h"

namespace screens {

void StartUp(forms::Application& app) {
  app.Register("Form1", [](forms::Application& a) { return std::make_unique<Form1>(a); });
  app.Register("Form2", [](forms::Application& a) { return std::make_unique<game::Form2>(a); });
  app.Register("Form3", [](forms::Application& a) { return std::make_unique<Form3>(a); });
  app.Start("Form1");
}

}  // namespace screens
