#include "games/sticks/target_ball.hpp"

#include <string>

#include "games/sticks/duel_pause.hpp"
#include "games/sticks/rules.hpp"
#include "platform/core/object.hpp"
#include "platform/physics2d/collision_2d.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"

namespace games::sticks {

using namespace platform;

namespace {
constexpr float kTopSpeed = 1;
constexpr double kRestBeforeReturn = 3;
}  // namespace

void targetBall::serve() {
  if (Rid) Rid->add_force({0, -0.5f});
}

// The push reaches the body in the physics step that runs before the first
// frame, so the ball is already moving when its first frame looks.
void targetBall::start() {
  startPos = transform().position();
  Rid = object().get_component<Rigidbody2D>();
  serve();
}

void targetBall::update() {
  if (!Rid || duel_paused()) return;
  const Vec2 v = Rid->velocity();
  const Vec2 held = limit_axes(v, kTopSpeed);
  if (!(held == v)) Rid->set_velocity(held);
  if (held.dot(held) < 1e-10f) start_routine("R", R());
}

void targetBall::on_collision_enter_2d(const Collision2D& collision) {
  if (!Rid) return;
  const std::string& name = collision.object->name();
  if (name == "wallL") Rid->add_force({3, 0});
  else if (name == "wallR") Rid->add_force({-3, 0});
  else if (name == "wallD") Rid->add_force({0, -5});
}

void targetBall::on_became_invisible() {
  if (Rid) Rid->set_velocity({});
}

Routine targetBall::R() {
  co_await wait_seconds(kRestBeforeReturn);
  transform().set_position(startPos);
  serve();
  stop_routine("R");
}

}  // namespace games::sticks
