/*
 * Turns a ball's entry into the cup into changes to the shared game_point slots, by ball name and
 * game mode.
 */
#include "games/golf/golf_goal.hpp"

#include "games/golf/game_point.hpp"
#include "games/golf/jump_golf_rules.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "shell/variable.hpp"

namespace games::golf {

using namespace platform;
using namespace jump;
using shell::variable;

namespace {

// The new count is stored each time, but the start slot is written only when hole() reports the
// finish.
void count_hole(int holed_slot, int start_slot) {
  const Holed h = hole(game_point(holed_slot));
  set_game_point(holed_slot, h.holed);
  if (h.finished) set_game_point(start_slot, kFinished);
}

}  // namespace

void GolfGoal::on_trigger_enter(Collider& other) {
  if (other.is_trigger()) return;
  const std::string& name = other.object().name();
  const bool in_match = variable::GameStart == phase::match;
  if (name == "Sphere1") {
    // With VSCOM set the phase is not looked at for Sphere1; otherwise a ball counts only during
    // the match.
    if (variable::VSCOM)
      set_game_point(slot::start1, kFinished);
    else if (in_match)
      count_hole(slot::holed1, slot::start1);
  } else if (name == "Sphere2" && in_match) {
    count_hole(slot::holed2, slot::start2);
  }
}

}  // namespace games::golf
