/*
 * Replaces the whole velocity of a rigidbody named "Sphere" or "Sphere1", however fast it arrived;
 * a touch by another object changes nothing.
 */
#include "games/tennis/adfoce.hpp"

#include "platform/core/object.hpp"
#include "platform/physics3d/collision.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::tennis {

void adfoce::on_collision_enter(const platform::Collision& collision) {
  const std::string& name = collision.object->name();
  if ((name == "Sphere" || name == "Sphere1") && collision.rigidbody) collision.rigidbody->set_velocity(add);
}

}  // namespace games::tennis
