#include "game/form2.h"

#include <string>

#include "forms/application.h"
#include "forms/conversions.h"
#include "game/counter.h"
#include "game/form2_layout.h"

namespace game {
namespace {

constexpr std::string_view kHint = "ボタンの下に灰色ラベルがあるときだけ、ポイントゲット！";
constexpr std::string_view kFloorRefusal = "下のテーブルに○か×が無いと、置けません";
constexpr std::string_view kNoPoints = "得点無し。赤と青帯の数をそろえよう！";
constexpr std::string_view kRedReport = "個消しました（赤）";
constexpr std::string_view kBlueReport = "個消しました（青）";

}  // namespace

Form2::Form2(forms::Application& app) : Form(app, Form2Layout()) {}

bool Form2::HandlesClick(std::string_view name) const {
  return name == "Command1" || name == "Command2" || name == "Command3" || name == "Command5";
}

// ---- Game start ----------------------------------------------------------

void Form2::StartGame() {
  cleared_bands_ = 0;
  (*this)("Label1", 0).SetCaption(forms::IntToText(0));  // first touch loads the window
  mark_count_ = 0;
  turn_clicks_ = 0;
  (*this)("Command2", 5).SetVisible(false);
  (*this)("Command5").SetVisible(false);
  (*this)("Label2", 0).SetCaption(std::string(kHint));
}

void Form2::OnInitialize() {
  StartGame();
  red_bands_ = 0;
  blue_bands_ = 0;
}

void Form2::OnLoad() { StartGame(); }

void Form2::OnClick(std::string_view name, std::optional<std::int16_t> index) {
  if (name == "Command5") {
    ClickAttack();
    return;
  }
  for (const Table* table : kTables) {
    if (name == table->buttons && index) ClickCell(*table, *index);
  }
}

// ---- Mark placement and the floor rule -----------------------------------

void Form2::ClickCell(const Table& table, std::int16_t index) {
  if (GameOver()) return;  // the game screen is gone: touch nothing more
  forms::Control& cell = Cell(table, index);
  if (!cell.Caption().empty()) return;
  App().Beep();
  Increment(turn_clicks_);
  if (FloorRefuses(table, index)) {
    App().MessageBox(kFloorRefusal);
    return;
  }
  Increment(mark_count_);
  cell.SetCaption(std::string(mark_count_ % 2 == 1 ? kCircle : kCross));
  if (&table == &k1F) Judge();
  if (&table == &k2F) Judge2();
  if (&table == &k3F) Judge3();
}

// A cell above the 1F table takes a mark only where a table below holds one
// in the same position.
bool Form2::FloorRefuses(const Table& table, std::int16_t index) {
  if (table.floors_below.empty()) return false;
  for (std::string_view below : table.floors_below) {
    if (!(*this)(below, index).Caption().empty()) return false;
  }
  return true;
}

// ---- End-of-game tests ---------------------------------------------------

bool Form2::GameOver() {
  if (cleared_bands_ == kAllBands) {
    App().MessageBox("Game-Clear");
    Unload();
    App().Get("Form3").Show();
    return true;
  }
  if (forms::TextToDouble((*this)("Label4", 3).Caption()) < 1) {
    App().MessageBox("Game-Over");
    Unload();
    App().Get("Form1").Show();
    return true;
  }
  return false;
}

// ---- Line judging --------------------------------------------------------

void Form2::Judge() { JudgeTable(k1F); }
void Form2::Judge2() { JudgeTable(k2F); }
void Form2::Judge3() { JudgeTable(k3F); }

// Lights the band of every full line: all "○" lines first, then all "×".
void Form2::JudgeTable(const Table& table) {
  for (const auto& [mark, colour] : {std::pair{kCircle, kRed}, std::pair{kCross, kBlue}}) {
    for (const Line& line : table.lines) {
      bool full = true;
      for (std::int16_t cell : line.cells) full = full && Cell(table, cell).Caption() == mark;
      if (full) Band(table, line.band).SetBackColor(colour);
    }
  }
  Final();
}

void Form2::Final() {
  if (turn_clicks_ == kClicksPerTurn) (*this)("Command5").SetVisible(true);
}

// ---- ATTACK ---------------------------------------------------------------

void Form2::ClickAttack() {
  turn_clicks_ = 0;
  AddToCaption((*this)("Label4", 3), -1);
  for (std::int16_t i = 1; i <= kCellsPerTable; ++i) {
    for (const Table* table : kTables) Cell(*table, i).SetCaption("");
  }
  (*this)("Command5").SetVisible(false);
  Caluc();
  if (red_bands_ == 0 && blue_bands_ == 0) {
    App().MessageBox(kNoPoints);
    return;
  }
  if (red_bands_ != blue_bands_) {
    App().MessageBox(kNoPoints);
    return;
  }
  App().MessageBox("Point Get!");
  Score();
}

// Counts the lit bands on show into the running counts, reports them and
// removes every band that is not white.
void Form2::Caluc() {
  for (const auto& [colour, count] :
       {std::pair{kRed, &red_bands_}, std::pair{kBlue, &blue_bands_}}) {
    for (std::int16_t i = 1; i <= kBandsPerTable; ++i) {
      for (const Table* table : kTables) {
        const forms::Control& band = Band(*table, i);
        if (band.BackColor() == colour && band.Visible()) {
          Increment(*count);
          Increment(cleared_bands_);
        }
      }
    }
  }
  App().MessageBox(forms::IntToText(red_bands_) + std::string(kRedReport));
  App().MessageBox(forms::IntToText(blue_bands_) + std::string(kBlueReport));
  for (std::int16_t i = 1; i <= kBandsPerTable; ++i) {
    for (const Table* table : kTables) {
      forms::Control& band = Band(*table, i);
      if (band.BackColor() != kWhite) band.SetVisible(false);
    }
  }
}

// A scoring ATTACK: tallies, the get score over every band removed in the
// game, its breakdown by table, the total and the high score.
void Form2::Score() {
  AddToCaption((*this)("Label4", 1), 1);
  AddToCaption((*this)("Label4", 2), 1);
  red_bands_ = 0;
  blue_bands_ = 0;
  forms::Control& get_score = (*this)("Label1", 0);
  get_score.SetCaption("0");
  // The 1F table is scored first, then the 3F table, then the 2F table.
  std::int16_t removed[3] = {0, 0, 0};
  for (std::size_t t : {0u, 2u, 1u}) {
    const Table& table = *kTables[t];
    for (const Line& line : table.lines) {
      if (Band(table, line.band).Visible()) continue;
      AddToCaption(get_score, table.points_per_band);
      ++removed[t];
    }
  }
  auto points = [&](std::size_t t) {
    return forms::IntToText(static_cast<std::int16_t>(removed[t] * kTables[t]->points_per_band));
  };
  (*this)("Label2", 0)
      .SetCaption("第1テーブルが" + points(0) + "点。第2テーブルが" + points(1) +
                  "点。第3テーブルが" + points(2) + "点!");
  forms::Control& total = (*this)("Label4", 16);
  AddToCaption(total, forms::TextToInt16(get_score.Caption()));
  // The high score keeps the greater get score as a number: "12" beats "8".
  forms::Control& high = (*this)("Label4", 4);
  if (forms::TextToDouble(get_score.Caption()) > forms::TextToDouble(high.Caption())) {
    high.SetCaption(get_score.Caption());
  }
  for (std::int16_t i = 1; i <= kBandsPerTable; ++i) {
    for (const Table* table : kTables) Band(*table, i).SetBackColor(kWhite);
  }
}

// ---- Controls --------------------------------------------------------------

forms::Control& Form2::Cell(const Table& table, std::int16_t index) {
  return (*this)(table.buttons, index);
}

forms::Control& Form2::Band(const Table& table, std::int16_t index) {
  return (*this)(table.bands, index);
}

void Form2::AddToCaption(forms::Control& label, double amount) {
  label.SetCaption(forms::DoubleToText(forms::TextToDouble(label.Caption()) + amount));
}

}  // namespace game
