#pragma once
// The shared counters and phase as the baseball components use them.

#include "games/baseball/rules.hpp"
#include "shell/variable.hpp"

namespace games::baseball {

// The shared counters, grown to baseball's ten slots if a start menu left them shorter.
inline Counters& counters() {
  auto& c = shell::variable::GamePoint;
  if (c.size() < item::count) c.resize(item::count, 0);
  return c;
}
inline uint8_t& game_phase() { return shell::variable::GameStart; }
// The scene names the components branch on.
inline constexpr const char* kTwoPlayerScene = "Baseball";
// The same two-player scene under the name the tutorial loads at its end.
inline constexpr const char* kTwoPlayerSceneAfterTutorial = "BaseBall";
inline constexpr const char* kComputerScene = "baseballPC";
bool in_computer_scene();

}  // namespace games::baseball
