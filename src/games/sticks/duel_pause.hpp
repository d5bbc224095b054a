#pragma once
// The duels rest while the pause window is open: their per-frame steps would
// otherwise fly bullets and serve balls while the physics stands still. The
// sticks themselves take no touches then (the event system's freeze).

#include "shell/variable.hpp"

namespace games::sticks {

inline bool duel_paused() { return shell::variable::TIMESTOP; }

}  // namespace games::sticks
