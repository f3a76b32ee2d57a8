// Writes PNG screenshots of the game's windows into the folder given as the
// only argument: the title screen, the game screen at its start and with lit
// bands and the ATTACK button, and the clear screen.
#include <QApplication>
#include <QDir>
#include <QString>
#include <cstdio>

#include "frontends/qt/qt_game.h"
#include "tests/qt/player.h"

namespace {

QtMessageHandler qt_handler = nullptr;

// The offscreen platform has no window system to raise a window or hand its
// size hints to, and says so each time the game asks; those two notices say
// nothing about the pictures. Every other message goes on to Qt's handler.
void DropOffscreenNotices(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (type == QtWarningMsg && (message == u"This plugin does not support raise()" ||
                               message == u"This plugin does not support propagateSizeHints()")) {
    return;
  }
  qt_handler(type, context, message);
}

bool Save(const qt_ui::testing::Player& player, const char* form, const QDir& folder,
          const char* file) {
  const QString path = folder.filePath(file);
  if (!player.Grab(form).save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  qt_handler = qInstallMessageHandler(DropOffscreenNotices);
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  qt_ui::QtGame game;
  game.Start();
  qt_ui::testing::Player player(game);

  bool ok = Save(player, "Form1", folder, "title.png");
  ok = ok && player.Click("Form1", "Command1") && Save(player, "Form2", folder, "game-start.png");
  ok = ok && player.Clicks("Form2", qt_ui::testing::FirstClearingTurn()) &&
       Save(player, "Form2", folder, "game-bands.png");
  ok = ok && player.Click("Form2", "Command5") &&
       player.Clicks("Form2", qt_ui::testing::SecondClearingTurn()) &&
       player.Click("Form2", "Command5") && player.Click("Form2", "Command1(1)") &&
       Save(player, "Form3", folder, "clear.png");
  return ok ? 0 : 1;
}
