#pragma once
// The shared phase and counters as the court-tennis components use them,
// and the one bound on waits for a ball that may never come.

#include <cstdint>

#include "games/tennis/court_rules.hpp"
#include "shell/variable.hpp"

namespace games::tennis::court {

inline uint8_t& game_phase() { return shell::variable::GameStart; }
inline Counters& counters() { return shell::variable::GamePoint; }
inline bool paused() { return shell::variable::TIMESTOP; }

// Game seconds a point waits for a ball that rests in play, or a toss never hit,
// before it is judged as a ball leaving the court; the computer's runs give up after as long.
inline constexpr double kDeadBallSeconds = 5;

inline constexpr const char* kScene = "3dBallGame";

}  // namespace games::tennis::court
