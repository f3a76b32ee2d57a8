#pragma once

namespace screens {

// The name the credits give: the team that makes this game.
inline constexpr const char* kTeam = "ZORVANTE開発チーム";

}  // namespace screens
