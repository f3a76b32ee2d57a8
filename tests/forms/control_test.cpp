/*
 * Tests the control properties of a shown probe window: back colours, captions, visibility, font
 * fallback, change reports and tab order. The fixture starts Main and clears the front end's log,
 * so each test sees only its own events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/colour.h"
#include "tests/forms/run_time.h"

namespace forms_test {
namespace {

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.Register("Main");
    rt.app.Start("Main");
    rt.front.Take();
  }
  ProbeForm& Main() { return rt.Probe("Main"); }

  RunTime rt;
};

// Every value, including ones with the high bit set, reads back unchanged.
TEST_F(ControlTest, ABackColourReadsExactlyAsLastSetNeverResolved) {
  for (forms::Colour colour : {0x00FFFFFFu, 0x000000FFu, 0x00FF8080u, 0x00000000u, 0x80000005u,
                               0x8000000Fu, 0xFFFFFFFFu}) {
    SCOPED_TRACE(colour);
    Main()("Plain").SetBackColor(colour);
    EXPECT_EQ(Main()("Plain").BackColor(), colour);
  }
}

// Where the layout stores no back colour, a label or a button reads 0x8000000F, the value given
// for the button face.
TEST_F(ControlTest, ABackColourReadsAsStoredAndAsTheButtonFaceWhereNoneIsStored) {
  EXPECT_EQ(Main()("Tint").BackColor(), 0x00C0FFC0u);
  EXPECT_EQ(Main()("Plain").BackColor(), 0x8000000Fu);
  EXPECT_EQ(Main()("Go").BackColor(), 0x8000000Fu);
}

TEST_F(ControlTest, AHiddenControlKeepsItsCaptionAndColourAndCanStillBeChanged) {
  forms::Control& tint = Main()("Tint");
  tint.SetVisible(false);
  EXPECT_EQ(tint.Caption(), "tint");
  EXPECT_EQ(tint.BackColor(), 0x00C0FFC0u);
  tint.SetCaption("○");
  tint.SetBackColor(0x00FF8080);
  EXPECT_FALSE(tint.Visible());
  EXPECT_EQ(tint.Caption(), "○");
  EXPECT_EQ(tint.BackColor(), 0x00FF8080u);
}

// Change lines appear only with record_changes on, and each names the form and the control id,
// with the index in brackets for an array element.
TEST_F(ControlTest, EverySetterTellsTheFrontEnd) {
  rt.front.record_changes = true;
  Main()("Cell", 2).SetCaption("×");
  Main()("Tint").SetBackColor(0x00FFFFFF);
  Main()("Go").SetVisible(false);
  EXPECT_EQ(rt.front.Take(), (std::vector<std::string>{"changed Main.Cell(2)", "changed Main.Tint",
                                                       "changed Main.Go"}));
}

TEST_F(ControlTest, AControlWithoutAFontOfItsOwnTakesTheWindowsFont) {
  EXPECT_EQ(Main()("Tint").FontPoints(), 12);
  EXPECT_EQ(Main()("Plain").FontPoints(), 15.75);
}

// Tab order keeps only visible buttons, sorted by tab_index rather than by layout order, so the
// labels never appear and hiding Go drops it.
TEST_F(ControlTest, TabOrderRunsOverVisibleButtonsByTabIndex) {
  auto ids = [this] {
    std::vector<std::string> order;
    for (const forms::Control* control : Main().TabOrder()) order.push_back(control->Id());
    return order;
  };
  EXPECT_EQ(ids(), (std::vector<std::string>{"Cell(1)", "Go", "Mute", "Cell(2)"}));
  Main()("Go").SetVisible(false);
  EXPECT_EQ(ids(), (std::vector<std::string>{"Cell(1)", "Mute", "Cell(2)"}));
}

}  // namespace
}  // namespace forms_test
