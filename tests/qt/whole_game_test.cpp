#include <QImage>

#include "frontends/qt/assets.h"
#include "screens/form3.h"
#include "tests/qt/fixture.h"

namespace qt_ui::testing {
namespace {

const QColor kMagenta(0xFF, 0x00, 0xFF);

QStringList Texts(const std::vector<SeenBox>& boxes) {
  QStringList texts;
  for (const SeenBox& box : boxes) texts << box.text;
  return texts;
}

// The clear screen's picture covers its box exactly: just inside each corner
// the picture's own corner shows, just outside the window's magenta.
void ExpectPictureFillsItsBox(const QImage& screen) {
  const QRect box(56, 16, 416, 276);
  const QImage picture = QImage(QStringLiteral(":/pictures/") + screens::kClearPicture)
                             .scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QPoint corners[] = {{0, 0}, {415, 0}, {0, 275}, {415, 275}};
  for (QPoint corner : corners) {
    const QColor shown = screen.pixelColor(box.topLeft() + corner);
    const QColor stored = picture.pixelColor(corner);
    EXPECT_NEAR(shown.red(), stored.red(), 24) << corner.x() << "," << corner.y();
    EXPECT_NEAR(shown.green(), stored.green(), 24) << corner.x() << "," << corner.y();
    EXPECT_NEAR(shown.blue(), stored.blue(), 24) << corner.x() << "," << corner.y();
  }
  const QPoint outside[] = {{55, 16}, {472, 16}, {56, 15}, {471, 292}};
  for (QPoint point : outside) {
    EXPECT_EQ(screen.pixelColor(point).name(), kMagenta.name()) << point.x() << "," << point.y();
  }
}

// A whole game clicked through the windows, from the title screen to the
// clear screen and back, every message box answered as a player would.
TEST_F(QtGameTest, ClearedGameReachesTheClearScreenAndReturnsToTheTitle) {
  ASSERT_TRUE(player_.Click("Form1", "Command1"));
  ASSERT_TRUE(player_.Clicks("Form2", FirstClearingTurn()));
  ASSERT_TRUE(player_.Click("Form2", "Command5"));
  EXPECT_EQ(Texts(player_.Boxes()), QStringList({"8個消しました（赤）", "6個消しました（青）",
                                                 "得点無し。赤と青帯の数をそろえよう！"}));
  for (const SeenBox& box : player_.Boxes()) {
    EXPECT_EQ(box.caption, QString("ZORVANTE"));
    EXPECT_EQ(box.buttons, 1);
    EXPECT_FALSE(box.has_icon);
  }
  // The removed 1F bands leave the black back colour between the cells.
  EXPECT_EQ(PixelAt(player_.Grab("Form2"), 1200, 5580).name(), QColor(Qt::black).name());
  EXPECT_EQ(player_.Button("Form2", "Command5"), nullptr);

  ASSERT_TRUE(player_.Clicks("Form2", SecondClearingTurn()));
  ASSERT_TRUE(player_.Click("Form2", "Command5"));
  EXPECT_EQ(Form2().ClearedBands(), 20);
  ASSERT_TRUE(player_.Click("Form2", "Command1(1)"));
  EXPECT_EQ(Texts(player_.Boxes()).last(), QString("Game-Clear"));
  EXPECT_EQ(player_.Boxes().size(), 7u);

  EXPECT_EQ(player_.Window("Form2"), nullptr);
  ASSERT_NE(player_.Window("Form3"), nullptr);
  EXPECT_EQ(player_.Window("Form3")->windowTitle(), QString("クリアおめでとう！"));
  EXPECT_EQ(player_.Focused("Form3"), player_.Button("Form3", "Command1"));
  ExpectPictureFillsItsBox(player_.Grab("Form3"));

  ASSERT_TRUE(player_.Click("Form3", "Command1"));
  EXPECT_EQ(player_.Window("Form3"), nullptr);
  ASSERT_NE(player_.Window("Form1"), nullptr);
  EXPECT_TRUE(player_.Window("Form1")->isVisible());
  EXPECT_FALSE(game_.App().HasEnded());
}

TEST_F(QtGameTest, ClosingTheLastWindowByItsFrameEndsTheGame) {
  ASSERT_TRUE(player_.Click("Form1", "Command1"));
  EXPECT_FALSE(player_.Window("Form2")->close());  // only the run time destroys windows
  EXPECT_EQ(player_.Window("Form2"), nullptr);
  EXPECT_TRUE(game_.App().HasEnded());
}

}  // namespace
}  // namespace qt_ui::testing
