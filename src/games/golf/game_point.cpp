/*
 * Gives bounds-checked access to the shared GamePoint array, so callers may use a slot that its
 * present length does not cover.
 */
#include "games/golf/game_point.hpp"

#include "shell/variable.hpp"

namespace games::golf {

using shell::variable;

namespace {
// The length is read on each call because the array can be resized between calls.
bool inside(int slot) { return slot >= 0 && static_cast<size_t>(slot) < variable::GamePoint.size(); }
}  // namespace

int game_point(int slot) { return inside(slot) ? variable::GamePoint[static_cast<size_t>(slot)] : 0; }

void set_game_point(int slot, int value) {
  if (inside(slot)) variable::GamePoint[static_cast<size_t>(slot)] = value;
}

void add_game_point(int slot, int by) {
  if (inside(slot)) variable::GamePoint[static_cast<size_t>(slot)] += by;
}

}  // namespace games::golf
