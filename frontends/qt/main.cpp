/*
 * Runs the game on Qt: opens the first screen, then the event loop.
 */
#include <QApplication>

#include "frontends/qt/qt_game.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  qt_ui::QtGame game;
  game.Start();
  return game.Exec();
}
