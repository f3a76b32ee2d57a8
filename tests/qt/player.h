#pragma once

#include <QImage>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/qt/qt_game.h"

namespace qt_ui::testing {

// A message box as the player saw it before pressing OK.
struct SeenBox {
  QString caption;
  QString text;
  int buttons = 0;
  bool has_icon = false;
};

// Plays the game through its real windows: mouse clicks and keys on the
// buttons, and every message box answered with OK as soon as it is up.
class Player {
 public:
  explicit Player(QtGame& game);

  FormWindow* Window(std::string_view form) const;
  // A shown button of a loaded window, or null.
  QPushButton* Button(std::string_view form, std::string_view id) const;
  // The button that holds the window's focus, or null.
  QWidget* Focused(std::string_view form) const;

  // A mouse click on a shown button; false if there is none of that id.
  bool Click(std::string_view form, std::string_view id);
  // Clicks in order; stops at the first id that is not a shown button.
  bool Clicks(std::string_view form, const std::vector<std::string>& ids);
  // A key pressed and released on the window's focused widget; false if none.
  bool Key(std::string_view form, Qt::Key key);
  QImage Grab(std::string_view form) const;

  const std::vector<SeenBox>& Boxes() const { return boxes_; }

 private:
  void AnswerMessageBox();
  // What the event loop does once a handler has returned: windows that were
  // unloaded are destroyed.
  static void SettleEvents();

  QtGame& game_;
  QTimer answerer_;
  std::vector<SeenBox> boxes_;
};

// Cell ids that clear the game in two ATTACKs. The first turn fills 1F with
// "○" and 2F with "×", then 3F (26 clicks); the second fills 1F with "○"
// and 3F with "×", then 2F. After the second ATTACK all 20 bands are gone.
std::vector<std::string> FirstClearingTurn();
std::vector<std::string> SecondClearingTurn();

}  // namespace qt_ui::testing
