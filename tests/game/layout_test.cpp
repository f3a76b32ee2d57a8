/*
 * Checks the stored layouts of the game, title and clear screens against fixed expectations:
 * window properties, the exact set of controls by name and index, tab order, cell positions on
 * their grid, band strips and diagonal squares placed relative to each table's box, and which
 * controls may overlap. StoredLayout wraps a FormLayout and indexes its controls by the id string
 * forms::ControlId builds, so each test looks a control up by name and optional index. Overlap and
 * Inside are plain rectangle tests shared by the overlap checks. The game-screen tests share a
 * fixture that builds the layout afresh for each test.
 */
#include "forms/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/form2_layout.h"
#include "screens/form1.h"
#include "screens/form3.h"

namespace {

using forms::ControlKind;
using forms::ControlLayout;
using forms::FormLayout;
using forms::Rect;

// kCell is the side of a cell button, and kPitch the step from one cell's left or top edge to its
// neighbour's, which leaves a 960 - 855 = 105 gap between neighbouring cells.
constexpr int kCell = 855;
constexpr int kPitch = 960;

// by_id_ points into layout_.controls, so its pointers hold only while this object lives and its
// layout_ stays unchanged.
class StoredLayout {
 public:
  explicit StoredLayout(FormLayout layout) : layout_(std::move(layout)) {
    for (const ControlLayout& control : layout_.controls) {
      // Two controls with the same id would leave only the later one in the map.
      by_id_[forms::ControlId(control.name, control.index)] = &control;
    }
  }
  const FormLayout& operator*() const { return layout_; }
  const FormLayout* operator->() const { return &layout_; }
  const ControlLayout& operator()(const std::string& name,
                                  std::optional<std::int16_t> index = std::nullopt) const {
    // at() throws std::out_of_range for an unknown id, which gtest reports as a failure of the
    // test.
    return *by_id_.at(forms::ControlId(name, index));
  }
  // Lets a caller test an id first, since operator() throws for an absent one.
  bool Has(const std::string& id) const { return by_id_.count(id) == 1; }

 private:
  FormLayout layout_;
  std::map<std::string, const ControlLayout*> by_id_;
};

// Edges are half-open, so rectangles that merely touch do not overlap: a at left 0 with width 855
// and b at left 855 give 855 < 855, which is false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// A control may reach exactly to the client area's right and bottom edges.
bool Inside(const Rect& r, const FormLayout& form) {
  return r.left >= 0 && r.top >= 0 && r.left + r.width <= form.client_width &&
         r.top + r.height <= form.client_height;
}

// ---- The game screen ------------------------------------------------------

struct Table {
  // 1, 2 or 3, the floor of the table.
  int floor;
  // Name of the button array holding the table's nine cells, indices 1 to 9.
  std::string cells;
  // Name of the label array holding the table's bands.
  std::string bands;
  // Band indices the game judges on this table; the 2F table has only 1, 3, 4 and 6.
  std::vector<std::int16_t> judged_bands;
};
// Kept in floor order, so kTables[0] is the 1F table and kTables[2] the 3F table.
const Table kTables[] = {
    {1, "Command1", "Label1", {1, 2, 3, 4, 5, 6, 7, 8}},
    {2, "Command2", "Label2", {1, 3, 4, 6}},
    {3, "Command3", "Label3", {1, 2, 3, 4, 5, 6, 7, 8}},
};

// The table's box as its nine cells on their pitch would fill it.
Rect TableBox(const StoredLayout& form, const Table& table) {
  // The box starts at cell 1's top-left corner and spans three cells and two gaps each way: 2 *
  // 960 + 855 = 2775.
  const Rect first = form(table.cells, 1).rect;
  return {first.left, first.top, 2 * kPitch + kCell, 2 * kPitch + kCell};
}

class Form2LayoutTest : public ::testing::Test {
 protected:
  // Built anew for each test, so no test can see another's changes.
  StoredLayout form{game::Form2Layout()};
};

TEST_F(Form2LayoutTest, TheWindow) {
  EXPECT_EQ(form->name, "Form2");
  EXPECT_EQ(form->caption, "ボルネッタ");
  EXPECT_EQ(form->back, 0x00000000u);
  EXPECT_EQ(form->client_width, 8475);
  EXPECT_EQ(form->client_height, 9045);
  EXPECT_EQ(form->font_points, 20.25);
}

// 27 cells (Command1 to Command3, indices 1 to 9, 2F cell 5 included), 27 band labels (Label1 to
// Label3, indices 0 to 8), 20 Label4 entries and the two unindexed controls make 76.
TEST_F(Form2LayoutTest, SeventySixControlsByTheirNamesAndIndices) {
  std::set<std::string> expected = {"Command5", "Label5"};
  for (int i = 0; i <= 9; ++i) {
    for (const char* name : {"Command1", "Command2", "Command3"}) {
      if (i > 0) expected.insert(forms::ControlId(name, i));
    }
    for (const char* name : {"Label1", "Label2", "Label3"}) {
      if (i < 9) expected.insert(forms::ControlId(name, i));
    }
  }
  for (int i = 0; i <= 19; ++i) expected.insert(forms::ControlId("Label4", i));

  // A multiset keeps duplicate ids; with exactly 76 controls and a set of 76 distinct expected ids
  // matching, no id can occur twice.
  std::multiset<std::string> actual;
  for (const ControlLayout& control : form->controls) {
    actual.insert(forms::ControlId(control.name, control.index));
    // The kind follows the name alone: every Command is a button and every other control here a
    // label.
    EXPECT_EQ(control.kind,
              control.name.starts_with("Command") ? ControlKind::kButton : ControlKind::kLabel)
        << control.name;
  }
  EXPECT_EQ(form->controls.size(), 76u);
  EXPECT_EQ(std::set<std::string>(actual.begin(), actual.end()), expected);
}

TEST_F(Form2LayoutTest, TabIndicesRunFromZeroTo75OnceEachWithTheButtonsWhereListed) {
  std::vector<int> tabs;
  // value() throws for a control without a tab index, which fails the test.
  for (const ControlLayout& control : form->controls) tabs.push_back(control.tab_index.value());
  std::sort(tabs.begin(), tabs.end());
  // With 76 sorted values, each equalling its position only if 0 to 75 each occur exactly once.
  for (int i = 0; i < 76; ++i) EXPECT_EQ(tabs[static_cast<std::size_t>(i)], i);

  // Fixed tab indices for some buttons and labels; Command2(5) comes at 51, directly after
  // Command5 at 50 and away from the other 2F cells.
  const std::map<std::string, int> buttons = {
      {"Command1(1)", 0},  {"Command1(9)", 8},  {"Command2(1)", 18}, {"Command2(4)", 21},
      {"Command2(6)", 22}, {"Command2(9)", 25}, {"Command3(1)", 26}, {"Command3(9)", 34},
      {"Command5", 50},    {"Command2(5)", 51}, {"Label1(0)", 9},    {"Label2(7)", 17},
      {"Label1(8)", 52},   {"Label3(0)", 42},   {"Label4(15)", 70},  {"Label5", 71},
      {"Label4(16)", 72},  {"Label4(19)", 75}};
  for (const ControlLayout& control : form->controls) {
    const std::string id = forms::ControlId(control.name, control.index);
    if (auto found = buttons.find(id); found != buttons.end()) {
      EXPECT_EQ(control.tab_index, found->second) << id;
    }
  }
}

// Cells are numbered down each column: (i - 1) / 3 picks the column and (i - 1) % 3 the row, so
// Command3(5) lies at left 4920 + 960 = 5880, top 720 + 960 = 1680.
TEST_F(Form2LayoutTest, CellsStandOnTheirPitchInTheirTableColours) {
  struct Look {
    const char* cells;
    int left, top;
    forms::Colour odd, even;
  };
  const Look looks[] = {{"Command1", 840, 4680, 0x008080FF, 0x00C0C0FF},
                        {"Command2", 840, 720, 0x00FFFFC0, 0x00FFFFC0},
                        {"Command3", 4920, 720, 0x00FF80FF, 0x00FFC0FF}};
  for (const Look& look : looks) {
    for (std::int16_t i = 1; i <= 9; ++i) {
      const std::string id = forms::ControlId(look.cells, i);
      // The hidden 2F centre button has a look of its own, checked among the spot checks.
      if (id == "Command2(5)") continue;
      SCOPED_TRACE(id);
      const ControlLayout& cell = form(look.cells, i);
      Rect expected{look.left + (i - 1) / 3 * kPitch, look.top + (i - 1) % 3 * kPitch, kCell,
                    kCell};
      // The bottom-right 1F cell is 30 larger, up and to the right.
      if (id == "Command1(9)") expected = {2760, 6570, 885, 885};
      EXPECT_EQ(cell.rect, expected);
      // Odd indices take the first colour and even ones the second; the 2F table uses one colour
      // for both.
      EXPECT_EQ(cell.back, i % 2 == 1 ? look.odd : look.even);
      EXPECT_EQ(cell.style, forms::ButtonStyle::kGraphical);
      EXPECT_EQ(cell.caption, "");
      EXPECT_FALSE(cell.font_points.has_value());
    }
  }
}

// Each strip lies centred beneath its three cells and reaches 240 beyond the
// table at both ends; it is white, opaque and without a caption.
TEST_F(Form2LayoutTest, BandStripsLieCentredBeneathTheirCells) {
  for (const Table& table : kTables) {
    const Rect box = TableBox(form, table);
    for (std::int16_t band : table.judged_bands) {
      // Bands 7 and 8 are the diagonals, checked in their own test; on the 2F table only bands 1,
      // 3, 4 and 6 are judged and so checked.
      if (band > 6) continue;
      SCOPED_TRACE(forms::ControlId(table.bands, band));
      const ControlLayout& strip = form(table.bands, band);
      EXPECT_EQ(strip.back, 0x00FFFFFFu);
      EXPECT_EQ(strip.back_style, forms::LabelBack::kOpaque);
      EXPECT_EQ(strip.caption, "");
      const bool column = band <= 3;
      // The first cell of the line: the top of a column, the left of a row.
      const Rect cell = form(table.cells, column ? 3 * (band - 1) + 1 : band - 3).rect;
      const Rect& r = strip.rect;
      if (column) {
        // Centres compared doubled to stay in integers: a cell at left 840, width 855 gives 2535,
        // which a 615-wide strip matches at left 960.
        EXPECT_EQ(2 * r.left + r.width, 2 * cell.left + cell.width);
        EXPECT_EQ(r.width, 615);
        // With a 2775 box, the strip is 2775 + 2 * 240 = 3255 long.
        EXPECT_EQ(r.top, box.top - 240);
        EXPECT_EQ(r.top + r.height, box.top + box.height + 240);
      } else {
        EXPECT_EQ(2 * r.top + r.height, 2 * cell.top + cell.height);
        EXPECT_EQ(r.height, 615);
        EXPECT_EQ(r.left, box.left - 240);
        EXPECT_EQ(r.left + r.width, box.left + box.width + 240);
      }
    }
  }
}

// A diagonal's square stands just outside the corner cell that ends the
// diagonal on the table's outer edge (the bottom of 1F, the top of 3F): 105
// beside it, from 15 inside the edge to 480 beyond it, and under no cell.
TEST_F(Form2LayoutTest, DiagonalSquaresStandOutsideTheCorners) {
  struct Diagonal {
    int table;
    std::int16_t band;
    std::int16_t corner;
  };
  // Each entry is an index into kTables, the band and the corner cell; corner 3 or 1 lies in the
  // first column (cells 1 to 3), corner 9 or 7 in the last.
  const Diagonal diagonals[] = {{0, 7, 3}, {0, 8, 9}, {2, 7, 7}, {2, 8, 1}};
  for (const Diagonal& d : diagonals) {
    const Table& table = kTables[d.table];
    SCOPED_TRACE(forms::ControlId(table.bands, d.band));
    const Rect box = TableBox(form, table);
    const Rect& r = form(table.bands, d.band).rect;
    EXPECT_EQ(r.width, 615);
    EXPECT_EQ(r.height, 495);
    // Corner in the first column puts the square left of the box with its right edge 105 away;
    // otherwise its left edge is 105 right of the box.
    if ((d.corner - 1) / 3 == 0) {
      EXPECT_EQ(r.left + r.width, box.left - 105);
    } else {
      EXPECT_EQ(r.left, box.left + box.width + 105);
    }
    if (table.floor == 1) {
      // On 1F the square starts 15 above the box's bottom and, 495 high, reaches 480 below it; on
      // 3F it is mirrored about the top edge.
      EXPECT_EQ(r.top, box.top + box.height - 15);
    } else {
      EXPECT_EQ(r.top + r.height, box.top + 15);
    }
    for (std::int16_t i = 1; i <= 9; ++i) {
      // Includes the enlarged Command1(9), whose extra size could reach a square.
      if (form.Has(forms::ControlId(table.cells, i))) {
        EXPECT_FALSE(Overlap(r, form(table.cells, i).rect)) << "cell " << i;
      }
    }
  }
}

TEST_F(Form2LayoutTest, The2FPlaceholdersAreTransparentWithoutBackColourOrCaption) {
  // The 2F labels at the unjudged band indices 2 and 5 and the diagonals 7 and 8.
  const std::pair<std::int16_t, Rect> placeholders[] = {{2, {2040, 0, 375, 255}},
                                                        {5, {3720, 1680, 375, 375}},
                                                        {7, {3720, 0, 375, 375}},
                                                        {8, {3720, 3120, 375, 375}}};
  for (const auto& [i, rect] : placeholders) {
    SCOPED_TRACE(i);
    const ControlLayout& placeholder = form("Label2", i);
    EXPECT_EQ(placeholder.rect, rect);
    EXPECT_EQ(placeholder.back_style, forms::LabelBack::kTransparent);
    EXPECT_FALSE(placeholder.back.has_value());
    EXPECT_EQ(placeholder.caption, "");
    EXPECT_EQ(placeholder.font_points, 9);
  }
  for (const ControlLayout& control : form->controls) {
    const bool placeholder =
        control.name == "Label2" &&
        (control.index == 2 || control.index == 5 || control.index == 7 || control.index == 8);
    // Every other label must be opaque.
    if (control.kind == ControlKind::kLabel && !placeholder) {
      EXPECT_EQ(control.back_style, forms::LabelBack::kOpaque)
          << forms::ControlId(control.name, control.index);
    }
  }
}

TEST_F(Form2LayoutTest, ScorePanelAndOtherControlsSpotChecks) {
  struct Spot {
    const char* name;
    std::optional<std::int16_t> index;
    Rect rect;
    const char* caption;
    std::optional<forms::Colour> back;
    std::optional<double> font;
  };
  // An empty optional here expects the control's back colour or font to be unset as well.
  const Spot spots[] = {
      {"Label4", 3, {5520, 4920, 375, 495}, "5", 0x0080FFFF, 24},
      {"Label4", 1, {6000, 5520, 615, 495}, "0", 0x0080FFFF, 24},
      {"Label4", 2, {6000, 6120, 615, 495}, "0", 0x0080FFFF, 24},
      {"Label4", 4, {6840, 7320, 855, 495}, "0", 0x00C0FFFF, 24},
      {"Label4", 16, {6840, 6720, 855, 495}, "0", 0x00C0FFFF, 24},
      {"Label4", 0, {4560, 5520, 615, 495}, "", 0x000000FF, 9},
      {"Label4", 7, {4560, 6120, 615, 495}, "", 0x00FF8080, 24},
      {"Label4", 12, {5280, 5520, 615, 495}, "×", 0x0080FF80, 24},
      {"Label4", 13, {600, 8040, 3375, 375}, "1Fテーブル(2スコア/帯)", 0x00C0C0FF, 15.75},
      {"Label4", 15, {4560, 3840, 3255, 375}, "3Fテーブル(3スコア/帯）", 0x00FFC0FF, 15.75},
      {"Label4", 19, {6840, 5520, 1215, 375}, "ゲットスコア", 0x0080FF80, 12},
      {"Label1", 0, {6840, 6000, 855, 615}, "0", 0x00C0FFFF, 24},
      {"Label2", 0, {4560, 7920, 3615, 1095}, "2(0)", 0x0080FF80, 15.75},
      {"Label3", 0, {1920, 1800, 735, 735}, "▼", std::nullopt, 36},
      {"Label5",
       std::nullopt,
       {240, 8400, 4095, 615},
       "赤帯と青帯の数が同じのとき、得点ゲット！",
       0x00C0FFC0,
       15.75},
      {"Command5", std::nullopt, {5160, 4320, 2295, 495}, "ATTACK", 0x000000FF, std::nullopt},
      {"Command2", 5, {7560, 4920, 615, 495}, "", std::nullopt, 9},
  };
  for (const Spot& spot : spots) {
    SCOPED_TRACE(forms::ControlId(spot.name, spot.index));
    const ControlLayout& control = form(spot.name, spot.index);
    EXPECT_EQ(control.rect, spot.rect);
    EXPECT_EQ(control.caption, spot.caption);
    EXPECT_EQ(control.back, spot.back);
    EXPECT_EQ(control.font_points, spot.font);
  }
  EXPECT_EQ(form("Command5").style, forms::ButtonStyle::kGraphical);
  // Unlike every other cell, the hidden 2F centre button keeps the standard style.
  EXPECT_EQ(form("Command2", 5).style, forms::ButtonStyle::kStandard);
}

// Labels lie beneath buttons by design; among themselves they overlap only
// where a column band crosses a row band of its table, where the placeholder
// Label2(8) lies over the end of Label2(6), and along the rule text's edge.
TEST_F(Form2LayoutTest, OnlyTheKnownLabelsOverlapAndNoButtonsDo) {
  auto crossing_bands = [](const ControlLayout& a, const ControlLayout& b) {
    // Only two bands of the same table array can cross; the score panel Label4 and any unindexed
    // label are excluded.
    if (a.name != b.name || a.name == "Label4" || !a.index || !b.index) return false;
    const bool a_column = *a.index >= 1 && *a.index <= 3;
    const bool b_column = *b.index >= 1 && *b.index <= 3;
    const bool a_row = *a.index >= 4 && *a.index <= 6;
    const bool b_row = *b.index >= 4 && *b.index <= 6;
    // True for one column band (1 to 3) with one row band (4 to 6); diagonals and index 0 never
    // count.
    return (a_column && b_row) || (a_row && b_column);
  };
  // Sets of ids, so a pair matches in either order.
  const std::set<std::set<std::string>> known = {{"Label2(8)", "Label2(6)"},
                                                 {"Label5", "Label4(13)"}};
  const auto& controls = form->controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    // Every control, button or label, must also lie within the client area.
    EXPECT_TRUE(Inside(controls[i].rect, *form)) << controls[i].name;
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const ControlLayout& a = controls[i];
      const ControlLayout& b = controls[j];
      // Only pairs of the same kind are judged, so a label under a button passes; any two
      // overlapping buttons fail, as the kind must be a label.
      if (!Overlap(a.rect, b.rect) || a.kind != b.kind) continue;
      const std::string ida = forms::ControlId(a.name, a.index);
      const std::string idb = forms::ControlId(b.name, b.index);
      EXPECT_TRUE(a.kind == ControlKind::kLabel &&
                  (crossing_bands(a, b) || known.count({ida, idb}) == 1))
          << ida << " overlaps " << idb;
    }
  }
}

// ---- The title and clear screens -----------------------------------------

TEST(ScreenLayoutTest, NoTwoControlsOverlapAndAllLieInsideTheClientArea) {
  // Stricter than the game screen: no two controls may overlap, whatever their kinds.
  for (const FormLayout& form : {screens::Form1Layout(), screens::Form3Layout()}) {
    SCOPED_TRACE(form.name);
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
      const ControlLayout& a = form.controls[i];
      EXPECT_TRUE(Inside(a.rect, form)) << a.name;
      for (std::size_t j = i + 1; j < form.controls.size(); ++j) {
        const ControlLayout& b = form.controls[j];
        EXPECT_FALSE(Overlap(a.rect, b.rect)) << forms::ControlId(a.name, a.index) << " overlaps "
                                              << forms::ControlId(b.name, b.index);
      }
    }
  }
}

TEST(ScreenLayoutTest, TheTitleScreen) {
  const StoredLayout form{screens::Form1Layout()};
  EXPECT_EQ(form->caption, "ボルネッタ");
  EXPECT_EQ(form->back, 0x00008000u);
  EXPECT_EQ(form->client_width, 4785);
  EXPECT_EQ(form->client_height, 3255);
  EXPECT_EQ(form->controls.size(), 3u);
  EXPECT_EQ(form("Command1").caption, "Start");
  EXPECT_EQ(form("Command1").style, forms::ButtonStyle::kStandard);
  EXPECT_EQ(form("Command1").back, 0x00C0FFC0u);
  EXPECT_EQ(form("Command1").font_points, 24);
  EXPECT_EQ(form("Label1").caption,
            "縦・横・斜めにそろえて青または赤の帯を出そう。同じ数で終了すれば得点。");
  EXPECT_EQ(form("Label2").rect, (Rect{1080, 2400, 3015, 255}));
}

TEST(ScreenLayoutTest, TheClearScreensCreditsBeginWithTheirRoleWords) {
  const StoredLayout form{screens::Form3Layout()};
  EXPECT_EQ(form->caption, "クリアおめでとう！");
  EXPECT_EQ(form->back, 0x00FF00FFu);
  EXPECT_EQ(form->client_width, 10200);
  EXPECT_EQ(form->client_height, 5685);
  EXPECT_EQ(form->controls.size(), 10u);
  const std::string space = "　";  // U+3000
  std::string seven, six;
  for (int i = 0; i < 7; ++i) seven += space;
  for (int i = 0; i < 6; ++i) six += space;
  // Each role prefix is its word, then six or seven U+3000 spaces for two roles, then the
  // full-width colon.
  const std::pair<std::int16_t, std::string> credits[] = {{1, "企画" + seven + "："},
                                                          {0, "メインプログラム："},
                                                          {2, "レイアウトデザイン："},
                                                          {3, "デバック" + six + "："},
                                                          {4, "スペシャルサンクス："}};
  for (const auto& [index, role] : credits) {
    SCOPED_TRACE(index);
    const std::string& caption = form("Label2", index).caption;
    // ASSERT stops before substr when the prefix is missing; substr takes the role's length in
    // UTF-8 bytes.
    ASSERT_TRUE(caption.starts_with(role)) << caption;
    const std::string name = caption.substr(role.size());
    EXPECT_FALSE(name.empty());
    // The name after the colon must not begin with an ASCII or a U+3000 space.
    EXPECT_FALSE(name.starts_with(" ") || name.starts_with(space));
  }
  EXPECT_EQ(form("Label1").caption, "クリア、おめでとう！！！");
  EXPECT_EQ(form("Command1").caption, "ゲームに戻る");
  EXPECT_EQ(form("Command1").style, forms::ButtonStyle::kGraphical);
  EXPECT_EQ(form("Command1").tab_index, 1);
  EXPECT_EQ(form("Image1").kind, ControlKind::kImage);
  EXPECT_EQ(form("Image1").rect, (Rect{840, 240, 6240, 4140}));
}

}  // namespace
