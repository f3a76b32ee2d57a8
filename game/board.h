#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

// The marks a cell's caption can hold; the empty caption is no mark.
inline constexpr std::string_view kCircle = "○";
inline constexpr std::string_view kCross = "×";

// Band colours: red for a line of "○", blue for a line of "×", white at rest.
inline constexpr std::uint32_t kRed = 0x000000FF;
inline constexpr std::uint32_t kBlue = 0x00FF8080;
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;

// One judged line of a table: three cell indices and the band that marks it.
struct Line {
  std::array<std::int16_t, 3> cells;
  std::int16_t band;
};

// What tells the three tables apart: their cells, the lines their judge
// tests, the tables whose cells the floor rule looks at, and the points a
// removed band is worth.
struct Table {
  std::string_view buttons;  // the cells' button array
  std::string_view bands;    // the bands' label array
  std::span<const Line> lines;
  std::span<const std::string_view> floors_below;
  std::int16_t points_per_band;
};

extern const Table k1F;
extern const Table k2F;
extern const Table k3F;

// The three tables, lowest first; their band arrays in this order are the
// order in which an ATTACK visits the bands of one index.
inline constexpr std::array<const Table*, 3> kTables = {&k1F, &k2F, &k3F};

inline constexpr int kCellsPerTable = 9;
inline constexpr int kBandsPerTable = 8;
inline constexpr int kAllBands = 20;
inline constexpr int kClicksPerTurn = 26;

}  // namespace game
