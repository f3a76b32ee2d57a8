/*
 * Plays the game with seeded random clicks through GameDriver and checks after every click that
 * exactly one window is loaded and, while the game screen is shown, that its marks, bands and
 * counters agree. Board gathers the game screen's cells and bands; CheckGameScreen recomputes each
 * judged band's colour from its line's three marks; PlayProcess picks a click suited to the shown
 * window and tallies attacks, scoring messages and returns to the title. The test plays six seeds
 * of 4000 clicks each and requires every part of play to be reached.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "tests/game/game_driver.h"

namespace game_test {
namespace {

constexpr forms::Colour kRed = 0x000000FF;
constexpr forms::Colour kBlue = 0x00FF8080;
constexpr forms::Colour kWhite = 0x00FFFFFF;
const std::string kCircle = "○";
const std::string kCross = "×";

struct Line {
  std::array<std::int16_t, 3> cells;
  std::int16_t band;
};
// Each line lists its three cells and the band index that shows it; bands 7 and 8 are the
// diagonals.
constexpr Line kLines[] = {{{1, 2, 3}, 1}, {{4, 5, 6}, 2}, {{7, 8, 9}, 3}, {{1, 4, 7}, 4},
                           {{2, 5, 8}, 5}, {{3, 6, 9}, 6}, {{3, 5, 7}, 7}, {{1, 5, 9}, 8}};

bool Judged(int floor, std::int16_t band) {
  // Every band on 1F and 3F; on 2F only bands 1, 3, 4 and 6, as the layout's judged lists give.
  return floor != 2 || band == 1 || band == 3 || band == 4 || band == 6;
}

int LoadedWindows(const GameDriver& game) {
  int loaded = 0;
  for (const char* name : {"Form1", "Form2", "Form3"}) {
    // A form never created has no object, so Existing yields null and counts as unloaded.
    if (const forms::Form* form = game.app.Existing(name); form && form->IsLoaded()) ++loaded;
  }
  return loaded;
}

// The loaded game screen's cells and bands by floor and index, gathered in
// one pass over its controls.
struct Board {
  explicit Board(const GameDriver& game) {
    for (const auto& control : game.Game().Controls()) {
      const std::string& name = control->Name();
      // The last character gives the floor: "Command2" gives 2, while Label4, Label5 and Command5
      // give 4 or 5 and are skipped below.
      const int floor = name.back() - '0';
      if (name == "Command5") attack = control.get();
      if (!control->Index() || floor < 1 || floor > 3) continue;
      const auto index = static_cast<std::size_t>(*control->Index());
      // Cells sit at indices 1 to 9 and bands at 0 to 8, matching the array sizes.
      if (name.starts_with("Command")) cells[floor][index] = control.get();
      if (name.starts_with("Label")) bands[floor][index] = control.get();
    }
  }
  const std::string& Mark(int floor, std::int16_t index) const {
    return cells[floor][static_cast<std::size_t>(index)]->Caption();
  }
  bool Full() const {
    for (int floor = 1; floor <= 3; ++floor) {
      for (std::int16_t i = 1; i <= 9; ++i) {
        // The hidden 2F centre cell is never marked, so it is skipped.
        if (!(floor == 2 && i == 5) && Mark(floor, i).empty()) return false;
      }
    }
    return true;
  }

  std::array<std::array<const forms::Control*, 10>, 4> cells{};
  std::array<std::array<const forms::Control*, 9>, 4> bands{};
  const forms::Control* attack = nullptr;
};

// What must hold between any two clicks while the game screen is loaded.
void CheckGameScreen(const GameDriver& game) {
  const Board board(game);
  int hidden_bands = 0;
  int marks = 0;
  for (int floor = 1; floor <= 3; ++floor) {
    for (std::int16_t i = 1; i <= 9; ++i) {
      const std::string& mark = board.Mark(floor, i);
      ASSERT_TRUE(mark.empty() || mark == kCircle || mark == kCross) << mark;
      if (!mark.empty()) ++marks;
      // The floor rule: a mark above the 1F table stands over a 1F mark.
      if (floor > 1 && !mark.empty()) {
        ASSERT_FALSE(board.Mark(1, i).empty()) << floor << "F cell " << i;
      }
    }
    for (const Line& line : kLines) {
      const forms::Control& band = *board.bands[floor][static_cast<std::size_t>(line.band)];
      if (!Judged(floor, line.band)) {
        ASSERT_NE(band.BackColor(), kRed);
        ASSERT_NE(band.BackColor(), kBlue);
        continue;
      }
      // A hidden judged band counts as cleared, and its colour is not checked.
      if (!band.Visible()) {
        ++hidden_bands;
        continue;
      }
      bool circles = true;
      bool crosses = true;
      for (std::int16_t cell : line.cells) {
        circles = circles && board.Mark(floor, cell) == kCircle;
        crosses = crosses && board.Mark(floor, cell) == kCross;
      }
      // Three circles give red, three crosses blue, anything else, including an empty cell, white.
      const forms::Colour expected = circles ? kRed : crosses ? kBlue : kWhite;
      ASSERT_EQ(band.BackColor(), expected) << floor << "F band " << line.band;
    }
  }
  // At most 8 + 4 + 8 = 20 judged bands exist, so no more can be cleared.
  ASSERT_EQ(game.Game().ClearedBands(), hidden_bands);
  ASSERT_LE(hidden_bands, 20);
  ASSERT_FALSE(board.cells[2][5]->Visible());
  ASSERT_EQ(board.Mark(2, 5), "");
  // Each mark needs a counted click, and ATTACK appears only after 26 of them.
  ASSERT_LE(marks, game.Game().TurnClicks());
  if (board.attack->Visible()) {
    ASSERT_GE(game.Game().TurnClicks(), 26);
  }
}

bool Shown(const GameDriver& game, const char* name) {
  const forms::Form* form = game.app.Existing(name);
  return form && form->IsShown();
}

// A turn whose 26th counted click was refused can never show ATTACK: once
// its cells are full only closing the window leads on.
bool Stuck(const GameDriver& game) {
  return game.Game().TurnClicks() > 26 && !game.Form2("Command5").Visible() && Board(game).Full();
}

struct Tally {
  int clicks = 0;
  int attacks = 0;
  int scoring_attacks = 0;
  int games_over = 0;
};

// Plays one process from the title screen until it ends, or for `budget`
// clicks, checking the invariants after every click.
void PlayProcess(std::mt19937& random, int budget, Tally& tally) {
  GameDriver game;
  auto chance = [&random](int percent) {
    // True with a chance of `percent` in 100.
    return std::uniform_int_distribution<int>(1, 100)(random) <= percent;
  };
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int step = 0; step < budget && !game.app.HasEnded(); ++step) {
    for (const std::string& event : game.front.Take()) {
      // Events are drained every step; each scoring message counts as one scoring attack.
      if (event == "msgbox Point Get!") ++tally.scoring_attacks;
    }
    ++tally.clicks;
    if (Shown(game, "Form1")) {
      if (chance(10)) {
        // While the title screen is shown, a click on a game cell must be refused.
        ASSERT_FALSE(game.Cell(pick(1, 3), static_cast<std::int16_t>(pick(1, 9))));
      }
      ASSERT_TRUE(game.Start());
    } else if (Shown(game, "Form3")) {
      // ATTACK is refused on the clear screen; its button then returns to the game.
      ASSERT_FALSE(game.Attack());
      ASSERT_TRUE(game.Click("Form3", "Command1"));
    } else if (Stuck(game)) {
      ASSERT_TRUE(game.app.Close("Form2"));
      ASSERT_TRUE(game.app.HasEnded());
      break;
    } else if (game.Form2("Command5").Visible() && chance(40)) {
      ASSERT_TRUE(game.Attack());
      ++tally.attacks;
    } else {
      const int floor = pick(1, 3);
      const auto index = static_cast<std::int16_t>(pick(1, 9));
      const bool hidden_button = floor == 2 && index == 5;
      const int messages = game.front.message_boxes;
      // Every cell click is accepted except the hidden 2F centre button.
      ASSERT_EQ(game.Cell(floor, index), !hidden_button);
      if (Shown(game, "Form1")) ++tally.games_over;
      if (!Shown(game, "Form2")) {
        // Leaving the game screen through a cell click shows exactly one message box.
        ASSERT_EQ(game.front.message_boxes, messages + 1);
      }
    }
    ASSERT_EQ(LoadedWindows(game), 1);
    if (Shown(game, "Form2")) {
      ASSERT_NO_FATAL_FAILURE(CheckGameScreen(game));
    }
  }
}

TEST(RandomPlayTest, InvariantsHoldAfterEveryClick) {
  Tally tally;
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    // tally.clicks runs on across seeds, so each seed adds 4000 clicks; a process that ends early
    // is replaced by a fresh one with the remaining budget.
    const int end = tally.clicks + 4000;
    while (tally.clicks < end)
      ASSERT_NO_FATAL_FAILURE(PlayProcess(random, end - tally.clicks, tally));
  }
  // The play reached every part of the game.
  EXPECT_GT(tally.attacks, 100);
  EXPECT_GT(tally.scoring_attacks, 10);
  EXPECT_GT(tally.games_over, 10);
}

}  // namespace
}  // namespace game_test
