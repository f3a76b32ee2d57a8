/*
 * Acts on the game's real windows for the tests. Each action looks up a window through the game's
 * front end and uses QTest on a visible button or on the focused widget. It then settles events,
 * so unloaded windows are gone before the next lookup. A 5 ms timer answers an open message box
 * with OK and records it, so clicks that open modal boxes return. The turn builders list cell ids
 * in an order the floor rule accepts.
 */
#include "tests/qt/player.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace qt_ui::testing {

Player::Player(QtGame& game) : game_(game) {
  // A modal box runs its own event loop inside the click that opened it. The timer still fires
  // there, so the click returns once the box is answered.
  QObject::connect(&answerer_, &QTimer::timeout, [this] { AnswerMessageBox(); });
  answerer_.start(5);
}

FormWindow* Player::Window(std::string_view form) const { return game_.Front().Window(form); }

QPushButton* Player::Button(std::string_view form, std::string_view id) const {
  FormWindow* window = Window(form);
  if (window == nullptr) return nullptr;
  auto* button = window->findChild<QPushButton*>(QString::fromUtf8(id.data(), id.size()));
  // A hidden button counts as absent, so Click fails on a button the game has not shown, such as
  // ATTACK.
  return button != nullptr && button->isVisible() ? button : nullptr;
}

QWidget* Player::Focused(std::string_view form) const {
  FormWindow* window = Window(form);
  return window == nullptr ? nullptr : window->focusWidget();
}

bool Player::Click(std::string_view form, std::string_view id) {
  QPushButton* button = Button(form, id);
  if (button == nullptr) return false;
  QTest::mouseClick(button, Qt::LeftButton);
  SettleEvents();
  return true;
}

bool Player::Clicks(std::string_view form, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    // Clicks already made before a missing button stay made.
    if (!Click(form, id)) return false;
  }
  return true;
}

bool Player::Key(std::string_view form, Qt::Key key) {
  QWidget* focused = Focused(form);
  if (focused == nullptr) return false;
  QTest::keyClick(focused, key);
  SettleEvents();
  return true;
}

QImage Player::Grab(std::string_view form) const {
  FormWindow* window = Window(form);
  return window == nullptr ? QImage() : window->grab().toImage();
}

void Player::AnswerMessageBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  // Only a visible QMessageBox is recorded and answered; other modal widgets are left alone.
  if (box == nullptr || !box->isVisible()) return;
  boxes_.push_back({.caption = box->windowTitle(),
                    .text = box->text(),
                    .buttons = static_cast<int>(box->buttons().size()),
                    .has_icon = box->icon() != QMessageBox::NoIcon});
  QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}

void Player::SettleEvents() {
  // processEvents does not deliver deferred deletions, so they are sent first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

namespace {

std::string Cell(int table, int index) {
  return "Command" + std::to_string(table) + "(" + std::to_string(index) + ")";
}

}  // namespace

std::vector<std::string> FirstClearingTurn() {
  std::vector<std::string> ids;
  // Each 1F cell is clicked before the 2F cell above it, and the 2F centre is skipped. Eight
  // pairs, then the 1F centre, then nine 3F cells make 26 clicks.
  for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) {
    ids.push_back(Cell(1, i));
    ids.push_back(Cell(2, i));
  }
  ids.push_back(Cell(1, 5));
  for (int i = 1; i <= 9; ++i) ids.push_back(Cell(3, i));
  return ids;
}

std::vector<std::string> SecondClearingTurn() {
  std::vector<std::string> ids;
  // Each 1F cell comes before the 3F cell at the same index: nine pairs, then the eight 2F cells,
  // again 26 clicks.
  for (int i = 1; i <= 9; ++i) {
    ids.push_back(Cell(1, i));
    ids.push_back(Cell(3, i));
  }
  for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) ids.push_back(Cell(2, i));
  return ids;
}

}  // namespace qt_ui::testing
