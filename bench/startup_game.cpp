/*
 * Runs the game's normal start-up and quits once its first window has been exposed, so the time to
 * a first game window can be measured.
 */
#include <QApplication>

#include "bench/first_window.h"
#include "frontends/qt/qt_game.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QuitOnFirstExpose quit;
  qt_ui::QtGame game;
  game.Start();
  return QApplication::exec();
}
