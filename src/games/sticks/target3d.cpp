/*
 * Turns named collisions into pushes, while update() fades the push, caps the speed and times how
 * long the height stays unchanged. A bullet or wall hit sets StartON, which starts that timing,
 * and leaving the view switches the picture off. Only when both have happened can the timer start
 * ReStart(), which clears StartON again so that timing waits for the next hit.
 */
#include "games/sticks/target3d.hpp"

#include <string>

#include "games/sticks/duel_pause.hpp"
#include "games/sticks/rules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics2d/collision_2d.hpp"
#include "platform/physics2d/constant_force_2d.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace games::sticks {

using namespace platform;

namespace {
constexpr float kHitPush = 3;
constexpr float kWallPush = 3;
constexpr double kStillBeforeReturn = 3;
}  // namespace

void target3D::start() {
  startPos = transform().position();
  ConsForce = object().get_component<ConstantForce2D>();
  body_ = object().get_component<Rigidbody2D>();
  picture_ = object().get_component<SpriteRenderer>();
}

void target3D::on_collision_enter_2d(const Collision2D& collision) {
  const std::string& name = collision.object->name();
  if (name == "bullet3" || name == "bullet4") {
    // Assigned, not added: a second hit replaces what is left of the first push.
    if (ConsForce) ConsForce->force = {0, name == "bullet3" ? kHitPush : -kHitPush};
  } else if (name == "wallL" || name == "wallR") {
    if (body_) body_->add_force({name == "wallL" ? kWallPush : -kWallPush, 0});
  } else {
    return;
  }
  StartON = 1;
}

void target3D::update() {
  if (duel_paused()) return;
  const float y = transform().position().y;
  if (StartON == 1) {
    // An exact comparison of height alone, so sideways motion does not restart the count.
    if (y != pos) {
      time = 0;
    } else {
      time += static_cast<float>(game_time().frame_delta);
      // A target still in view is left where it rests, however long the count runs.
      if (time > kStillBeforeReturn && picture_ && !picture_->enabled()) start_routine("ReStart", ReStart());
    }
    pos = y;
  }
  if (ConsForce) ConsForce->force = {0, fade_push(ConsForce->force.y)};
  // Out of view it stands still, even when a late bullet still reaches it.
  if (picture_ && !picture_->enabled()) stand_still();
  if (body_) {
    const Vec2 v = body_->velocity();
    const Vec2 held = limit_axes(v, GainSpeed);
    // Written back only when the cap changed something.
    if (!(held == v)) body_->set_velocity(held);
  }
}

void target3D::on_became_invisible() {
  stand_still();
  if (picture_) picture_->set_enabled(false);
}

void target3D::stand_still() {
  if (ConsForce) ConsForce->force = {};
  if (body_) body_->set_velocity({});
}

Routine target3D::ReStart() {
  co_await wait_seconds(1);
  if (picture_) picture_->set_enabled(true);
  transform().set_position(startPos);
  // Zeroed, so the returned target does not carry its last push.
  stand_still();
  if (body_) body_->set_angular_velocity(0);
  StartON = 0;
  stop_routine("ReStart");
}

}  // namespace games::sticks
