#include "game/form2_layout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace game {
namespace {

using forms::ButtonStyle;
using forms::Colour;
using forms::ControlKind;
using forms::ControlLayout;
using forms::LabelBack;
using forms::Rect;

constexpr std::optional<Colour> kNoneStored = std::nullopt;  // shows the button face

ControlLayout Button(std::string name, std::optional<std::int16_t> index, Rect rect,
                     std::string caption, std::optional<Colour> back, ButtonStyle style,
                     std::optional<double> font, int tab) {
  return {.name = std::move(name),
          .index = index,
          .kind = ControlKind::kButton,
          .rect = rect,
          .caption = std::move(caption),
          .back = back,
          .style = style,
          .font_points = font,
          .tab_index = tab};
}

ControlLayout Label(std::string name, std::optional<std::int16_t> index, Rect rect,
                    std::string caption, std::optional<Colour> back, std::optional<double> font,
                    int tab, LabelBack back_style = LabelBack::kOpaque) {
  return {.name = std::move(name),
          .index = index,
          .kind = ControlKind::kLabel,
          .rect = rect,
          .caption = std::move(caption),
          .back = back,
          .back_style = back_style,
          .font_points = font,
          .tab_index = tab};
}

// ---- Cells ---------------------------------------------------------------
// Cell i stands in column (i-1)/3 and row (i-1)%3 of its table, 855 square
// on a pitch of 960; odd indices (corners and centre) take the first colour.

constexpr int kCellSize = 855;
constexpr int kCellPitch = 960;

struct CellTable {
  const char* buttons;
  int left;
  int top;
  Colour odd;
  Colour even;
  int first_tab;
};

constexpr CellTable kCellTables[] = {
    {"Command1", 840, 4680, 0x008080FF, 0x00C0C0FF, 0},   // 1F, lower left
    {"Command2", 840, 720, 0x00FFFFC0, 0x00FFFFC0, 18},   // 2F, upper left
    {"Command3", 4920, 720, 0x00FF80FF, 0x00FFC0FF, 26},  // 3F, upper right
};

Rect CellRect(const CellTable& table, int cell) {
  return {table.left + (cell - 1) / 3 * kCellPitch, table.top + (cell - 1) % 3 * kCellPitch,
          kCellSize, kCellSize};
}

void AddCells(forms::FormLayout& form) {
  for (const CellTable& table : kCellTables) {
    int tab = table.first_tab;
    for (std::int16_t i = 1; i <= 9; ++i) {
      const std::string buttons = table.buttons;
      if (buttons == "Command2" && i == 5) continue;  // the "▼" stands in the 2F centre
      Rect rect = CellRect(table, i);
      if (buttons == "Command1" && i == 9) rect = {2760, 6570, 885, 885};  // 30 larger up and right
      form.controls.push_back(Button(buttons, i, rect, "", i % 2 == 1 ? table.odd : table.even,
                                     ButtonStyle::kGraphical, std::nullopt, tab++));
    }
  }
}

// ---- Bands ---------------------------------------------------------------
// A column band lies under its column, 120 in from the cells' left and 240
// above the table; a row band under its row, 240 left of the table and 120
// down from the cells' top. Both are 615 by 3255.

constexpr int kStripWidth = 615;
constexpr int kStripLength = 3255;

Rect StripRect(const CellTable& table, int band) {
  if (band <= 3) {
    return {table.left + (band - 1) * kCellPitch + 120, table.top - 240, kStripWidth, kStripLength};
  }
  return {table.left - 240, table.top + (band - 4) * kCellPitch + 120, kStripLength, kStripWidth};
}

struct BandTable {
  const char* bands;
  const CellTable& cells;
  std::array<int, 9> tabs;  // elements 0 to 8
};

const BandTable kBandTables[] = {
    {"Label1", kCellTables[0], {9, 35, 36, 37, 38, 39, 40, 41, 52}},
    {"Label2", kCellTables[1], {10, 11, 12, 13, 14, 15, 16, 17, 53}},
    {"Label3", kCellTables[2], {42, 43, 44, 45, 46, 47, 48, 49, 54}},
};

// The diagonal squares, 615 by 495, just outside a corner of the table:
// bands 7 (3-5-7) and 8 (1-5-9).
constexpr Rect kDiagonals1F[] = {{120, 7440, 615, 495}, {3720, 7440, 615, 495}};
constexpr Rect kDiagonals3F[] = {{7800, 240, 615, 495}, {4200, 240, 615, 495}};

// The 2F table has no lines through its centre; transparent placeholders
// stand in its band array there.
struct Placeholder {
  std::int16_t index;
  Rect rect;
};
constexpr Placeholder kPlaceholders2F[] = {
    {2, {2040, 0, 375, 255}},
    {5, {3720, 1680, 375, 375}},
    {7, {3720, 0, 375, 375}},
    {8, {3720, 3120, 375, 375}},
};

void AddBands(forms::FormLayout& form) {
  for (const BandTable& table : kBandTables) {
    const std::string bands = table.bands;
    for (std::int16_t i = 1; i <= 8; ++i) {
      const int tab = table.tabs[static_cast<std::size_t>(i)];
      if (bands == "Label2") {
        bool placeholder = false;
        for (const Placeholder& p : kPlaceholders2F) {
          if (p.index != i) continue;
          form.controls.push_back(
              Label(bands, i, p.rect, "", kNoneStored, 9, tab, LabelBack::kTransparent));
          placeholder = true;
        }
        if (!placeholder) {
          form.controls.push_back(Label(bands, i, StripRect(table.cells, i), "", 0x00FFFFFF,
                                        i == 1 ? std::nullopt : std::optional(9.0), tab));
        }
        continue;
      }
      const Rect rect = i <= 6              ? StripRect(table.cells, i)
                        : bands == "Label1" ? kDiagonals1F[i - 7]
                                            : kDiagonals3F[i - 7];
      form.controls.push_back(Label(bands, i, rect, "", 0x00FFFFFF, std::nullopt, tab));
    }
  }
  // Element 0 of each band array is no band.
  form.controls.push_back(
      Label("Label1", 0, {6840, 6000, 855, 615}, "0", 0x00C0FFFF, 24, kBandTables[0].tabs[0]));
  form.controls.push_back(Label("Label2", 0, {4560, 7920, 3615, 1095}, "2(0)", 0x0080FF80, 15.75,
                                kBandTables[1].tabs[0]));
  form.controls.push_back(
      Label("Label3", 0, {1920, 1800, 735, 735}, "▼", kNoneStored, 36, kBandTables[2].tabs[0]));
}

// ---- Score panel, table captions and the rest ---------------------------

struct PanelLabel {
  Rect rect;
  const char* caption;
  Colour back;
  double font;
};

// Label4(0) to Label4(19), in element order.
constexpr PanelLabel kPanel[] = {
    {{4560, 5520, 615, 495}, "", 0x000000FF, 9},                              // red swatch
    {{6000, 5520, 615, 495}, "0", 0x0080FFFF, 24},                            // red tally
    {{6000, 6120, 615, 495}, "0", 0x0080FFFF, 24},                            // blue tally
    {{5520, 4920, 375, 495}, "5", 0x0080FFFF, 24},                            // remaining turns
    {{6840, 7320, 855, 495}, "0", 0x00C0FFFF, 24},                            // high score
    {{5280, 6120, 615, 495}, "×", 0x0080FF80, 24},                            // blue row "×"
    {{4920, 6840, 1695, 375}, "トータルスコア", 0x00C0FFC0, 12},              // total title
    {{4560, 6120, 615, 495}, "", 0x00FF8080, 24},                             // blue swatch
    {{4560, 4920, 855, 495}, "残り", 0x00C0FFC0, 18},                         // before the turns
    {{6000, 5040, 855, 375}, "ターン", 0x00C0FFC0, 15.75},                    // after the turns
    {{5400, 7440, 1215, 375}, "ハイスコア", 0x00C0FFC0, 12},                  // high score title
    {{7800, 7440, 375, 375}, "Pt", 0x0080FF80, 15.75},                        // high score unit
    {{5280, 5520, 615, 495}, "×", 0x0080FF80, 24},                            // red row "×"
    {{600, 8040, 3375, 375}, "1Fテーブル(2スコア/帯)", 0x00C0C0FF, 15.75},    // 1F caption
    {{720, 3840, 3375, 375}, "2Fテーブル(4スコア/帯)", 0x00FFFFC0, 15.75},    // 2F caption
    {{4560, 3840, 3255, 375}, "3Fテーブル(3スコア/帯）", 0x00FFC0FF, 15.75},  // 3F caption
    {{6840, 6720, 855, 495}, "0", 0x00C0FFFF, 24},                            // total score
    {{7800, 6840, 375, 375}, "Pt", 0x0080FF80, 15.75},                        // total unit
    {{7800, 6240, 375, 375}, "Pt", 0x0080FF80, 15.75},                        // get score unit
    {{6840, 5520, 1215, 375}, "ゲットスコア", 0x0080FF80, 12},                // get score title
};

int PanelTab(int element) { return element <= 15 ? 55 + element : 72 + (element - 16); }

void AddPanel(forms::FormLayout& form) {
  for (std::int16_t i = 0; i < static_cast<std::int16_t>(std::size(kPanel)); ++i) {
    const PanelLabel& label = kPanel[i];
    form.controls.push_back(
        Label("Label4", i, label.rect, label.caption, label.back, label.font, PanelTab(i)));
  }
  form.controls.push_back(Label("Label5", std::nullopt, {240, 8400, 4095, 615},
                                "赤帯と青帯の数が同じのとき、得点ゲット！", 0x00C0FFC0, 15.75, 71));
  form.controls.push_back(Button("Command5", std::nullopt, {5160, 4320, 2295, 495}, "ATTACK",
                                 0x000000FF, ButtonStyle::kGraphical, std::nullopt, 50));
  form.controls.push_back(Button("Command2", 5, {7560, 4920, 615, 495}, "", kNoneStored,
                                 ButtonStyle::kStandard, 9, 51));
}

}  // namespace

forms::FormLayout Form2Layout() {
  forms::FormLayout form{.name = "Form2",
                         .caption = "ボルネッタ",
                         .back = 0x00000000,
                         .client_width = 8475,
                         .client_height = 9045,
                         .font_points = 20.25,
                         .controls = {}};
  AddCells(form);
  AddBands(form);
  AddPanel(form);
  return form;
}

}  // namespace game
