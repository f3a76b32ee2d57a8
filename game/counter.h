#pragma once

#include <cstdint>
#include <limits>

namespace game {

// Adds 1 to a 16-bit counter of the game screen; it stops at 32767 rather
// than overflow, however long a turn or a run of games goes on.
inline void Increment(std::int16_t& counter) {
  if (counter < std::numeric_limits<std::int16_t>::max()) ++counter;
}

}  // namespace game
