/*
 * Takes 3 off the vertical velocity of a ball named Sphere1 or Sphere2 at each trigger-stay call,
 * so the pull builds up during a longer stay.
 */
#include "games/golf/downvelocity.hpp"

#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::golf {

using namespace platform;

void downvelocity::on_trigger_stay(Collider& other) {
  const std::string& name = other.object().name();
  if (name != "Sphere1" && name != "Sphere2") return;
  if (Rigidbody* body = other.attached_rigidbody()) body->set_velocity(body->velocity() - Vec3{0, 3, 0});
}

}  // namespace games::golf
