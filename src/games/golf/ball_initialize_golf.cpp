/*
 * Places the ball by waiting on the shared game phase and then setting its position. `start`
 * launches a routine that lasts through the practice and match placements, while `Initialize`
 * launches a short one for a ball that went out. Under `VSCOM` both pass through a second routine
 * that lets only "Sphere1" be placed.
 */
#include "games/golf/ball_initialize_golf.hpp"

#include "games/golf/game_point.hpp"
#include "games/golf/jump_golf_rules.hpp"
#include "platform/core/object.hpp"
#include "shell/variable.hpp"

namespace games::golf {

using namespace platform;
using namespace jump;
using shell::variable;

void BallInitializeGolf::start() { start_routine("startwait", startwait()); }

int BallInitializeGolf::match_slot() const {
  return game_point(object().name() == "Sphere2" ? slot::start2 : slot::start1);
}

// An index outside `pos` leaves the ball where it is.
void BallInitializeGolf::put(int index) {
  if (index >= 0 && static_cast<size_t>(index) < pos.size()) transform().set_position(pos[static_cast<size_t>(index)]);
}

Routine BallInitializeGolf::place_at_start() {
  while (variable::GameStart != phase::practice_roll) co_await wait_seconds(0.5);
  put(kPracticeStart);
  while (variable::GameStart != phase::match) co_await wait_seconds(0.5);
  // The slot is read only after the wait, so it may still be filled during practice.
  put(match_slot());
}

Routine BallInitializeGolf::startwait() {
  if (variable::VSCOM) {
    start_routine("Vscon", Vscon());
    co_return;
  }
  co_await place_at_start();
}

Routine BallInitializeGolf::Vscon() {
  if (object().name() != "Sphere1") co_return;
  co_await place_at_start();
  co_await wait_frames(1);
}

void BallInitializeGolf::Initialize() { start_routine("wait", wait()); }

Routine BallInitializeGolf::place_back() {
  co_await wait_seconds(0.1);
  // Phase and slot are read after the delay, so a change within it counts. An empty result means
  // no move.
  if (auto index = return_point(variable::GameStart, match_slot(), static_cast<int>(pos.size()))) put(*index);
}

Routine BallInitializeGolf::wait() {
  if (variable::VSCOM) {
    start_routine("waitVscon", waitVscon());
    co_return;
  }
  co_await place_back();
}

Routine BallInitializeGolf::waitVscon() {
  if (object().name() != "Sphere1") co_return;
  co_await place_back();
}

}  // namespace games::golf
