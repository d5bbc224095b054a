/*
 * Turns pad input into pushes on the player's body, frame by frame, and runs swings as routines
 * beside that movement. A swing picks a side from the ball's z or the tutorial's phase, then hands
 * over to the shared turn, which switches the racket and ends the slowdown. The two meet in B,
 * which update reads and the routines write.
 */
#include "games/tennis/tenis_player.hpp"

#include "games/tennis/court_state.hpp"
#include "games/tennis/joystick.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::tennis {

using namespace platform;
using namespace court;

void tenisPlayer::start() {
  scle = 480.0f / static_cast<float>(engine().screen().width);
  ServPos = transform().position();
  engine().time().target_frame_rate = 60;
  rid = object().get_component<Rigidbody>();
}

bool tenisPlayer::is_play1() const { return object().name() == "play1"; }

void tenisPlayer::racket(bool on) {
  if (col) col->set_enabled(on);
}

void tenisPlayer::update() {
  if (!rid) return;
  uint8_t p = game_phase();
  if (p == phase::point_over) rid->set_velocity({});
  if (p == phase::serve_ready) transform().set_position(ServPos);
  Vec2 houkou = joystickSceipt ? joystickSceipt->houkou : Vec2{};
  if (houkou == Vec2{}) {
    // With the pad at rest, this huge drag holds the player where it stands.
    rid->set_drag(10000);
    return;
  }
  rid->set_drag(22.5f);
  Vec2 push = pad_push(houkou);
  X = push.x;
  Y = push.y;
  Vec3 local = transform().local_position();
  // Past its half's limit the player is put back on it and loses only the X push, so it can still
  // run along Y.
  if (auto limit = half_limit(is_play1() ? Side::play1 : Side::play2, local.x)) {
    transform().set_local_position({*limit, local.y, local.z});
    X = 0;
  }
  Vec3 step = Vec3{X, 0, Y} * (B ? 0.4f : 1.0f);
  rid->add_force(bounded_push(step, rid->motion().push.at_once, kMostPadPush), ForceMode::velocity_change);
}

void tenisPlayer::swing() { start_routine("_swing", _swing()); }
void tenisPlayer::swingCPU() { start_routine("_swingCPU", _swingCPU()); }
void tenisPlayer::tutorialSwing() { start_routine("_tutorialswing", _tutorialswing()); }

Routine tenisPlayer::turn(int sign, int hold_angle, uint8_t phase_when_done) {
  if (sign == 0) {
    // No side to turn to: the swing ends here as a turn would, racket off and pace back.
    B = false;
    racket(false);
    co_return;
  }
  // The angle grows only after an unpaused frame, so a pause resumes at the same step. Tests
  // against i work only for multiples of 20; a hold_angle of -1 therefore never holds.
  for (int i = 0; i <= 360;) {
    if (paused()) {
      co_await wait_frames(1);
      continue;
    }
    transform().set_local_euler_angles({0, static_cast<float>(sign * i), 0});
    if (i == 20) racket(true);
    if (i == 180) {
      B = false;
      racket(false);
    }
    if (i == hold_angle) {
      Counters& c = counters();
      // Equality lets the phase change once, on the twelfth count, before the 8-second hold
      // begins.
      if (!c.empty() && ++c[0] == 12) game_phase() = phase_when_done;
      co_await wait_seconds(8);
    }
    co_await wait_frames(1);
    i += 20;
  }
}

Routine tenisPlayer::normal_swing() {
  A = B = true;
  float player_z = transform().position().z;
  // Without a ball the two depths are equal, and swing_side also gets the last side.
  float ball_z = ball ? ball->position().z : player_z;
  if (is_play1()) racket(true);
  LR = swing_side(is_play1() ? Side::play1 : Side::play2, player_z, ball_z, LR);
  co_await turn(turn_sign(LR), -1, 0);
  co_await wait_seconds(0.5);
  A = false;
}

Routine tenisPlayer::_swing() { co_await normal_swing(); }

Routine tenisPlayer::_swingCPU() {
  if (is_play1()) {
    co_await normal_swing();
    co_return;
  }
  // "play2" makes no turn here; it only clears A after the wait.
  co_await wait_seconds(0.5);
  A = false;
}

Routine tenisPlayer::_tutorialswing() {
  A = B = true;
  if (is_play1()) racket(true);
  uint8_t p = game_phase();
  LR = tutorial_swing_side(p, LR);
  int sign = turn_sign(LR);
  // The two demonstrations hold the turn; the phase is the one the swing started in.
  if (sign < 0 && p == phase::tutorial_high) co_await turn(sign, 40, phase::tutorial_high_done);
  else if (sign > 0 && p == phase::tutorial_angle) co_await turn(sign, 140, phase::tutorial_angle_done);
  else co_await turn(sign, -1, 0);
  co_await wait_seconds(0.5);
  A = false;
}

}  // namespace games::tennis
