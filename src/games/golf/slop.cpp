/*
 * Adds up fixed steps of contact and, past one second, accelerates the touching body; leaving
 * clears the clock and starts a one-second wait that sets mass and angular drag.
 */
#include "games/golf/slop.hpp"

#include "platform/core/time.hpp"
#include "platform/physics3d/collision.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::golf {

using namespace platform;

void Slop::on_collision_stay(const Collision& collision) {
  time += static_cast<float>(Time::kFixedDelta);
  if (time > 1 && collision.rigidbody) {
    // The push grows with speed: a body at speed 10 gets an acceleration of 11.
    collision.rigidbody->add_force(collision.rigidbody->velocity() * 1.1f, ForceMode::acceleration);
    collision.rigidbody->set_angular_drag(0);
  }
  // Renewed contact cancels the pending wait, so a shorter bounce leaves mass and drag as they
  // are.
  stop_routine("wait");
}

void Slop::on_collision_exit(const Collision& collision) {
  time = 0;
  rid = collision.rigidbody;
  start_routine("wait", wait());
}

Routine Slop::wait() {
  co_await wait_seconds(1);
  if (!rid) co_return;
  rid->set_mass(kBallMass);
  rid->set_angular_drag(2);
}

}  // namespace games::golf
