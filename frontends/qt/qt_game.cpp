#include "frontends/qt/qt_game.h"

#include <QApplication>

#include "screens/startup.h"

namespace qt_ui {

QtGame::QtGame() {
  front_.Attach(app_);
  // The run time decides when the process ends, not the last window shown.
  QApplication::setQuitOnLastWindowClosed(false);
}

void QtGame::Start() { screens::StartUp(app_); }

int QtGame::Exec() { return app_.HasEnded() ? 0 : QApplication::exec(); }

}  // namespace qt_ui
