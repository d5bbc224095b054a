// The runner's walk cycle: quarters A to D of the walk table, two frames a
// step. A cycle from the idle pose begins at the start pose and skips A; a
// jump ends it at its next step with the jump pose; a released stick ends it
// one frame after its next step.

#include "games/figures/pose.hpp"
#include "games/figures/rpgplayer.hpp"
#include "games/figures/rules.hpp"
#include "platform/core/object.hpp"

namespace games::figures {

using namespace platform;

void RPGPLAYER::start_pose() {
  parts[2]->set_local_position(kLegsRest);
  parts[3]->set_local_position(kBodyRest);
  for (int leg : {0, 1}) {
    Vec3 p = parts[leg]->local_position();
    parts[leg]->set_local_position({p.x, p.y, 0});
  }
  set_x(parts[6], 60);
  set_x(parts[7], 0);
  parts[5]->set_local_euler_angles({0, 0, 4});
  parts[4]->set_local_euler_angles({0, 0, -4});
}

void RPGPLAYER::walk_step(const WalkQuarter& quarter, int step) {
  const bool last = step == kWalkStepsPerQuarter - 1;
  for (int i = 0; i < kRunnerParts; ++i) {
    if (last) {
      if (quarter.last[i]) set_x(parts[i], *quarter.last[i]);
    } else if (quarter.step[i] != 0) {
      turn(parts[i], {by(quarter.step[i]), same, same});
    }
  }
  if (last)
    for (int bob : {2, 3}) raise(parts[bob], quarter.height);
}

void RPGPLAYER::jump_pose() {
  parts[2]->set_local_position(kLegsRest);
  parts[3]->set_local_position(kBodyRest);
  set_x(parts[0], 40);
  set_x(parts[1], -40);
  set_x(parts[4], 80);
  set_x(parts[5], -80);
}

Routine RPGPLAYER::FootMove() {
  size_t first = 0;
  if (FastMove) {
    FastMove = false;
    start_pose();
    first = 1;
  }
  for (size_t q = first; q < kWalkQuarters.size(); ++q) {
    const bool quarter_d = q + 1 == kWalkQuarters.size();
    for (int step = 0; step < kWalkStepsPerQuarter; ++step) {
      if (jumpwait) {
        if (quarter_d) jump_pose();
        break;
      }
      walk_step(kWalkQuarters[q], step);
      if (stop) {
        co_await wait_frames(1);
        stop_routine("FootMove");
        co_return;
      }
      co_await wait_frames(kFramesPerWalkStep);
    }
  }
  co_await wait_frames(1);
}

}  // namespace games::figures
