/*
 * Turns a collision into a brief sideways force on the parent's ConstantForce, with the wheel's
 * name choosing the direction.
 */
#include "games/racing/wheel_col.hpp"

#include "platform/core/object.hpp"
#include "platform/physics3d/constant_force.hpp"

namespace games::racing {

using namespace platform;

void wheelCol::start() {
  if (Object* kart = object().parent()) rid = kart->get_component<ConstantForce>();
}

void wheelCol::on_collision_enter(const Collision&) { start_routine("force", force()); }

Routine wheelCol::force() {
  const std::string& name = object().name();
  float x;
  if (name == "wheelBackLeft" || name == "wheelFrontLeft") x = -200;
  else if (name == "wheelBackRight" || name == "wheelFrontRight") x = 200;
  else co_return;
  if (!rid) co_return;
  rid->relative_force = {x, 0, rid->relative_force.z};
  co_await wait_seconds(0.2);
  // z is read again, not saved before the wait, so a forward force changed during the push
  // survives.
  rid->relative_force = {0, 0, rid->relative_force.z};
  stop_routine("force");
}

}  // namespace games::racing
