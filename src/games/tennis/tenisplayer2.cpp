/*
 * Moves a player along z from its pad's x direction and tracks which of its own balls are within
 * its triggers. The trigger callbacks keep ball pointing at the latest one still inside, and swing
 * depends on it, while the computer's swing is handed its ball instead. Every swing goes through
 * turn, which times the racket and stops for TIMESTOP.
 */
#include "games/tennis/tenisplayer2.hpp"

#include <algorithm>

#include "games/tennis/basket_phase.hpp"
#include "games/tennis/court_rules.hpp"
#include "games/tennis/joystick_tenis2.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "shell/variable.hpp"

namespace games::tennis {

using namespace platform;
using shell::variable;

namespace {
constexpr float kStillDrag = 10000;
constexpr float kMovingDrag = 22.5f;
constexpr float kMostPush = 20;
}  // namespace

void tenisplayer2::start() {
  engine().time().target_frame_rate = 60;
  rid = object().get_component<Rigidbody>();
}

void tenisplayer2::update() {
  if (!rid || !joystickSceipt) return;
  Vec2 houkou = joystickSceipt->houkou;
  if (houkou == Vec2{}) {
    rid->set_drag(kStillDrag);
    return;
  }
  rid->set_drag(kMovingDrag);
  // The clamp comes before the slowdown: a direction of 50 gives 20, or 8 while B is set.
  float push = std::clamp(houkou.x, -kMostPush, kMostPush) * (B ? 0.4f : 1.0f);
  rid->add_force(court::bounded_push({0, 0, push}, rid->motion().push.at_once, kMostPush), ForceMode::velocity_change);
}

bool tenisplayer2::is_play1() const { return object().name() == "play1"; }

bool tenisplayer2::plays(const Collider& ball_collider) const {
  return ball_collider.object().name() == (is_play1() ? "Sphere1" : "Sphere");
}

// A ball touching two of the player's colliders is listed twice, so leaving one of them keeps it
// in reach.
void tenisplayer2::on_trigger_enter(Collider& other) {
  if (!plays(other)) return;
  inside_.push_back(&other.object().transform());
  ball = inside_.back();
}

void tenisplayer2::on_trigger_exit(Collider& other) {
  if (!plays(other)) return;
  auto it = std::find(inside_.begin(), inside_.end(), &other.object().transform());
  if (it != inside_.end()) inside_.erase(it);
  ball = inside_.empty() ? nullptr : inside_.back();
}

void tenisplayer2::set_racket(bool on) {
  if (col) col->set_enabled(on);
}

// At equal depth neither test holds and LR keeps the side of the previous swing.
void tenisplayer2::choose_side(const Transform& sphere) {
  float own = transform().position().z, theirs = sphere.position().z;
  if (own < theirs) LR = "left";
  if (own > theirs) LR = "light";
}

Routine tenisplayer2::turn(float sign) {
  for (int i = 0; i <= 360; i += 20) {
    // Waiting before the rotation is applied freezes the player at its last angle until TIMESTOP
    // clears.
    if (variable::TIMESTOP) co_await wait_while([] { return variable::TIMESTOP; });
    transform().set_local_euler_angles({0, sign * static_cast<float>(i), 0});
    if (i == 20) set_racket(true);
    if (i == 180) {
      B = false;
      set_racket(false);
    }
    co_await wait_frames(1);
  }
}

void tenisplayer2::swing() {
  // _swing dereferences ball, so no swing starts without one in reach.
  if (ball) start_routine("_swing", _swing());
}

void tenisplayer2::swingCPU(Transform* sphere) { start_routine("_swingCPU", _swingCPU(sphere)); }

void tenisplayer2::tutorialSwing() { start_routine("_tutorialswing", _tutorialswing()); }

Routine tenisplayer2::_swing() {
  A = B = true;
  float sign = 0;
  if (is_play1()) {
    choose_side(*ball);
    sign = LR == "light" ? -1.0f : 1.0f;
  } else {
    float own = transform().position().z, theirs = ball->position().z;
    // "play2" turns the opposite way to "play1" for the same depths and leaves LR alone. At equal
    // depth the sign is 0: all 19 steps still run and the racket still goes on and off, but the
    // player faces straight ahead.
    sign = own < theirs ? -1.0f : own > theirs ? 1.0f : 0.0f;
  }
  co_await turn(sign);
  co_await wait_seconds(0.5);
  A = false;
}

Routine tenisplayer2::_swingCPU(Transform* sphere) {
  if (is_play1() && sphere) {
    // The racket is live from the first step here, not from 20 degrees.
    set_racket(true);
    choose_side(*sphere);
    co_await turn(LR == "light" ? -1.0f : 1.0f);
  }
  co_await wait_seconds(0.5);
  A = false;
}

Routine tenisplayer2::_tutorialswing() {
  if (is_play1()) set_racket(true);
  // Outside the tutorial phase the side of the last swing is used again.
  if (variable::GameStart == basket_phase::tutorial) LR = "light";
  co_await turn(LR == "light" ? -1.0f : 1.0f);
  co_await wait_seconds(0.5);
  A = false;
}

}  // namespace games::tennis
