#pragma once

#include "forms/application.h"
#include "frontends/qt/qt_front_end.h"

namespace qt_ui {

// The game on the Qt front end: the run time wired to the windows. Needs a
// QApplication.
class QtGame {
 public:
  QtGame();

  // Opens the title screen, as the process does at start.
  void Start();
  // Runs the event loop until no window is loaded; returns the exit code.
  int Exec();

  forms::Application& App() { return app_; }
  QtFrontEnd& Front() { return front_; }

 private:
  QtFrontEnd front_;
  forms::Application app_{front_};
};

}  // namespace qt_ui
