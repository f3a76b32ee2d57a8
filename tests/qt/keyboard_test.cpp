#include <QString>
#include <QStringList>
#include <QWidget>

#include "tests/qt/fixture.h"

namespace qt_ui::testing {
namespace {

class ClickKeyTest : public QtGameTest, public ::testing::WithParamInterface<Qt::Key> {};

// The key clicks the focused button exactly once: Start opens the game
// screen, whose first cell then holds the focus and takes one mark; a 2F
// cell over an empty 1F cell refuses once, counting one click.
TEST_P(ClickKeyTest, ClicksTheFocusedButtonOnce) {
  EXPECT_EQ(player_.Focused("Form1"), player_.Button("Form1", "Command1"));
  ASSERT_TRUE(player_.Key("Form1", GetParam()));
  EXPECT_EQ(player_.Window("Form1"), nullptr);
  ASSERT_NE(player_.Window("Form2"), nullptr);
  EXPECT_TRUE(player_.Window("Form2")->isVisible());

  EXPECT_EQ(player_.Focused("Form2"), player_.Button("Form2", "Command1(1)"));
  ASSERT_TRUE(player_.Key("Form2", GetParam()));
  EXPECT_EQ(Form2().MarkCount(), 1);
  EXPECT_EQ(Form2().TurnClicks(), 1);
  EXPECT_EQ(player_.Button("Form2", "Command1(1)")->text(), QString("○"));

  player_.Button("Form2", "Command2(4)")->setFocus();
  ASSERT_TRUE(player_.Key("Form2", GetParam()));
  EXPECT_EQ(Form2().TurnClicks(), 2);
  EXPECT_EQ(player_.Boxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(SpaceAndEnter, ClickKeyTest,
                         ::testing::Values(Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter));

QStringList CellsInTabOrder() {
  QStringList ids;
  for (int table = 1; table <= 3; ++table) {
    for (int index = 1; index <= 9; ++index) {
      if (table == 2 && index == 5) continue;
      ids << QString("Command%1(%2)").arg(table).arg(index);
    }
  }
  return ids;
}

// Tab walks n steps from the focused button; the names of the buttons passed.
QStringList Walk(Player& player, int steps) {
  QStringList ids{player.Focused("Form2")->objectName()};
  for (int i = 0; i < steps; ++i) {
    player.Key("Form2", Qt::Key_Tab);
    ids << player.Focused("Form2")->objectName();
  }
  return ids;
}

TEST_F(QtGameTest, TabPassesTheShownButtonsInStoredOrder) {
  ASSERT_TRUE(player_.Click("Form1", "Command1"));
  EXPECT_EQ(Walk(player_, 26), CellsInTabOrder() << "Command1(1)");

  // The ATTACK button joins the order after the 3F cells once it is shown.
  ASSERT_TRUE(player_.Clicks("Form2", FirstClearingTurn()));
  player_.Button("Form2", "Command1(1)")->setFocus();
  EXPECT_EQ(Walk(player_, 27), CellsInTabOrder() << "Command5"
                                                 << "Command1(1)");
}

}  // namespace
}  // namespace qt_ui::testing
