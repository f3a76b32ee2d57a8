/*
 * Checks the drawn windows pixel by pixel. Each test drives the game through the fixture's player,
 * then either checks widget geometry directly or grabs a window's image. It compares probe points
 * against expected colours; the points are given in twips from the stored layouts, and PixelAt
 * turns them into pixels. Colours are compared by name, so only red, green and blue count, never
 * alpha.
 */
#include <QPushButton>

#include "tests/qt/fixture.h"

namespace qt_ui::testing {
namespace {

// kWhite marks an unlit band, kRed and kBlue mark lit bands, and kBlack is the window back that
// shows between cells.
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0, 0, 0);
const QColor kRed(0xFF, 0, 0);
const QColor kBlue(0x80, 0x80, 0xFF);

TEST_F(QtGameTest, TitleScreenIsGreenWithAnOrdinaryStartButton) {
  QPushButton* start = player_.Button("Form1", "Command1");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(player_.Window("Form1")->size(), QSize(319, 217));
  EXPECT_EQ(start->geometry(), QRect(120, 40, 113, 57));
  EXPECT_EQ(player_.Window("Form1")->windowTitle(), QString("ボルネッタ"));
  const QList<QSize> icon_sizes = player_.Window("Form1")->windowIcon().availableSizes();
  EXPECT_TRUE(icon_sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(icon_sizes.contains(QSize(32, 32)));

  const QImage title = player_.Grab("Form1");
  // Each point is a control's stored left and top plus a small offset, so it lands inside that
  // control.
  ExpectProbes(title, {{"window back", 150, 150, QColor(0x00, 0x80, 0x00)},
                       {"rule text", 720 + 3450, 1680 + 570, QColor(0xC0, 0xC0, 0xFF)},
                       {"credit label", 1080 + 2970, 2400 + 210, QColor(0xFF, 0xFF, 0xC0)}});
  // The Start button's stored light green shows only in the graphical style.
  const QColor face = PixelAt(title, 1800 + 90, 600 + 420);
  // Equal red, green and blue mean a grey face, drawn from the palette in the standard style
  // rather than in the stored colour.
  EXPECT_NE(face.name(), QColor(0xC0, 0xFF, 0xC0).name());
  EXPECT_EQ(face.red(), face.blue());
  EXPECT_EQ(face.green(), face.blue());
}

TEST_F(QtGameTest, ResizingMovesAndScalesNothing) {
  FormWindow* window = player_.Window("Form1");
  // Growing the window must leave the button's geometry as stored. The new room probe lies in the
  // added area and must show the back colour.
  window->resize(700, 500);
  const QImage title = player_.Grab("Form1");
  EXPECT_EQ(player_.Button("Form1", "Command1")->geometry(), QRect(120, 40, 113, 57));
  // Green just below the rule text shows that the label did not stretch with the window.
  ExpectProbes(title, {{"new room", 600 * 15, 450 * 15, QColor(0x00, 0x80, 0x00)},
                       {"rule text", 720 + 3450, 1680 + 570, QColor(0xC0, 0xC0, 0xFF)},
                       {"below the rule text", 720 + 3450, 1680 + 630, QColor(0x00, 0x80, 0x00)}});
}

TEST_F(QtGameTest, FreshGameScreenShowsCellsBandsAndPanel) {
  // With no marks yet, every band is white and the gaps no band crosses are black. The spots for
  // ATTACK and a fifth 2F button are black because neither button is shown. The 2F centre square
  // takes the window's button colour.
  ASSERT_TRUE(player_.Click("Form1", "Command1"));
  ASSERT_NE(player_.Window("Form2"), nullptr);
  EXPECT_EQ(player_.Window("Form2")->size(), QSize(565, 603));
  ExpectProbes(player_.Grab("Form2"),
               {{"1F odd cell", 840 + 150, 4680 + 150, QColor(0xFF, 0x80, 0x80)},
                {"1F even cell", 840 + 150, 5640 + 150, QColor(0xFF, 0xC0, 0xC0)},
                {"2F cell", 840 + 150, 720 + 150, QColor(0xC0, 0xFF, 0xFF)},
                {"3F odd cell", 4920 + 150, 720 + 150, QColor(0xFF, 0x80, 0xFF)},
                {"3F even cell", 4920 + 150, 1680 + 150, QColor(0xFF, 0xC0, 0xFF)},
                {"1F column band between cells", 1200, 5580, kWhite},
                {"1F column band beyond the table", 1200, 4560, kWhite},
                {"1F row band beyond the table", 690, 4800 + 300, kWhite},
                {"1F diagonal square", 120 + 300, 7440 + 250, kWhite},
                {"between cells where no band lies", 1740, 4720, kBlack},
                {"the square of the 2F centre", 1920 + 30, 1800 + 705, ButtonFace("Form2")},
                {"remaining turns", 5520 + 330, 4920 + 450, QColor(0xFF, 0xFF, 0x80)},
                {"red swatch", 4560 + 300, 5520 + 250, kRed},
                {"no ATTACK button", 5160 + 100, 4320 + 100, kBlack},
                {"no fifth 2F button", 7560 + 100, 4920 + 100, kBlack}});
}

// After a turn of 26 clicks: 1F all "○", 2F all "×", 3F "×" on its corners
// and centre, so its two diagonals are blue and its other lines white.
TEST_F(QtGameTest, LitBandsShowOnlyBetweenAndBeyondTheirCells) {
  ASSERT_TRUE(player_.Click("Form1", "Command1"));
  // The 26 clicks leave 1F all "○" and 2F all "×", which the two text checks confirm before
  // probing.
  ASSERT_TRUE(player_.Clicks("Form2", FirstClearingTurn()));
  EXPECT_EQ(player_.Button("Form2", "Command1(5)")->text(), QString("○"));
  EXPECT_EQ(player_.Button("Form2", "Command2(9)")->text(), QString("×"));
  // Lit bands fill only gaps and margins, so the 1F cell keeps its own colour. The 3F column band
  // stays white while the 3F diagonals turn blue, and the now shown ATTACK face is red.
  ExpectProbes(player_.Grab("Form2"),
               {{"1F cell under its bands", 840 + 150, 4680 + 150, QColor(0xFF, 0x80, 0x80)},
                {"1F column band between cells", 1200, 5580, kRed},
                {"1F column band in the narrow gap above Command1(9)", 3180, 6530, kRed},
                {"1F diagonal square", 120 + 300, 7440 + 250, kRed},
                {"2F row band beyond the table", 690, 840 + 300, kBlue},
                {"3F column band beyond the table", 5040 + 300, 600, kWhite},
                {"3F diagonal square", 7800 + 300, 240 + 250, kBlue},
                {"between cells where no band lies", 1740, 4720, kBlack},
                {"ATTACK", 5160 + 100, 4320 + 100, kRed}});
}

}  // namespace
}  // namespace qt_ui::testing
