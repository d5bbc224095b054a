/*
 * Turns the slope's contact events into two shared counters that get the same value.
 */
#include "games/golf/ball_col_enter.hpp"

#include "games/golf/game_point.hpp"
#include "games/golf/jump_golf_rules.hpp"
#include "shell/variable.hpp"

namespace games::golf {

using namespace platform;
using namespace jump;

// Overwrites the counters as a whole, so values from an earlier scene do not carry over.
void BallColEnter::start() { shell::variable::GamePoint = {0, 0}; }

void BallColEnter::on_collision_enter(const Collision&) {
  set_game_point(slot::slope1, 0);
  set_game_point(slot::slope2, 0);
}

void BallColEnter::on_collision_exit(const Collision&) {
  set_game_point(slot::slope1, 1);
  set_game_point(slot::slope2, 1);
}

}  // namespace games::golf
