#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/game/game_driver.h"

namespace game_test {
namespace {

constexpr int kLimit = 32767;

// A turn whose 26th counted click is refused never shows ATTACK, and the
// refused clicks that follow count on without end: the count stops at its
// limit instead of overflowing, and the turn goes on as before.
TEST(SaturationTest, TurnClicksStopsAtTheLimit) {
  GameDriver game;
  ASSERT_TRUE(game.Start());
  for (int click = 0; click < kLimit + 100; ++click) {
    ASSERT_TRUE(game.Cell(2, 1));  // 1F cell 1 is empty: refused
    game.front.Take();
  }
  EXPECT_EQ(game.Game().TurnClicks(), kLimit);
  EXPECT_EQ(game.Game().MarkCount(), 0);
  EXPECT_FALSE(game.Form2("Command5").Visible());

  ASSERT_TRUE(game.Cell(1, 1));
  EXPECT_EQ(game.Form2("Command1", 1).Caption(), "○");
  EXPECT_EQ(game.Game().TurnClicks(), kLimit);
  EXPECT_FALSE(game.Form2("Command5").Visible());
}

// Plays `refused` refused clicks and then the given placements, the last of
// which makes the 26th counted click of the turn, and ATTACK.
void PlayTurn(GameDriver& game, int refused,
              std::initializer_list<std::pair<int, std::int16_t>> placements) {
  ASSERT_EQ(refused + static_cast<int>(placements.size()), 26);
  for (int i = 0; i < refused; ++i) ASSERT_TRUE(game.Cell(2, 9));
  for (const auto& [floor, index] : placements) ASSERT_TRUE(game.Cell(floor, index));
  ASSERT_TRUE(game.Form2("Command5").Visible());
  ASSERT_TRUE(game.Attack());
}

// One cleared game in which all 20 bands are removed in one colour: the 1F
// table full of one mark, then the 2F table, then the 3F table, the other
// mark falling where it lights no band on show. For blue, a first turn with a
// single "○" shifts the alternation by one. No ATTACK scores, since the other
// running count stays 0.
void PlayOneColourGame(GameDriver& game, bool blue) {
  ASSERT_TRUE(game.Start());
  if (blue) PlayTurn(game, 25, {{1, 1}});
  PlayTurn(game, 9,
           {{1, 1},
            {2, 1},
            {1, 2},
            {2, 2},
            {1, 4},
            {3, 1},
            {1, 6},
            {2, 6},
            {1, 8},
            {2, 8},
            {1, 3},
            {3, 4},
            {1, 7},
            {3, 6},
            {1, 9},
            {3, 8},
            {1, 5}});
  PlayTurn(game, 10,
           {{1, 1},
            {2, 1},
            {1, 2},
            {2, 2},
            {1, 3},
            {2, 3},
            {1, 4},
            {2, 4},
            {1, 6},
            {2, 6},
            {1, 7},
            {2, 7},
            {1, 8},
            {2, 8},
            {1, 9},
            {2, 9}});
  PlayTurn(game, 8,
           {{1, 1},
            {3, 1},
            {1, 2},
            {3, 2},
            {1, 3},
            {3, 3},
            {1, 4},
            {3, 4},
            {1, 5},
            {3, 5},
            {1, 6},
            {3, 6},
            {1, 7},
            {3, 7},
            {1, 8},
            {3, 8},
            {1, 9},
            {3, 9}});
  ASSERT_EQ(game.Game().ClearedBands(), 20);
  ASSERT_TRUE(game.Cell(1, 1));  // "Game-Clear"
  ASSERT_TRUE(game.Click("Form3", "Command1"));
}

// A running count carries from game to game while no ATTACK scores; the
// 1,639th game of 20 bands of its colour brings it to its limit, and the
// next game leaves it there.
void PlayUntilTheLimit(bool blue) {
  GameDriver game;
  auto count = [&game, blue] { return blue ? game.Game().BlueBands() : game.Game().RedBands(); };
  auto other = [&game, blue] { return blue ? game.Game().RedBands() : game.Game().BlueBands(); };
  ASSERT_NO_FATAL_FAILURE(PlayOneColourGame(game, blue));
  ASSERT_EQ(count(), 20);
  ASSERT_EQ(other(), 0);
  game.front.Take();
  for (int played = 1; played < 1640; ++played) {
    ASSERT_NO_FATAL_FAILURE(PlayOneColourGame(game, blue));
    for (const std::string& event : game.front.Take()) ASSERT_NE(event, "msgbox Point Get!");
  }
  EXPECT_EQ(count(), kLimit);
  EXPECT_EQ(other(), 0);
  EXPECT_TRUE(game.app.Existing("Form1")->IsShown());
}

TEST(SaturationTest, RedBandsStopsAtTheLimitOverManyGames) { PlayUntilTheLimit(false); }
TEST(SaturationTest, BlueBandsStopsAtTheLimitOverManyGames) { PlayUntilTheLimit(true); }

}  // namespace
}  // namespace game_test
