#pragma once
// The duels rest while the pause window is open: their per-frame steps would
// otherwise fly bullets and move paddles while the physics stands still.

#include "shell/variable.hpp"

namespace games::sticks {

inline bool duel_paused() { return shell::variable::TIMESTOP; }

}  // namespace games::sticks
