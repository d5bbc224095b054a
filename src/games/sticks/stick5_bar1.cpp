#include "games/sticks/stick5_bar1.hpp"

#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics2d/collision_2d.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"

namespace games::sticks {

using namespace platform;

// A contact with something that has no body is skipped.
void stick5_bar1::on_collision_enter_2d(const Collision2D& collision) {
  if (!collision.rigidbody) return;
  const float turn = transform().local_rotation().z;
  collision.rigidbody->add_force({-5 * turn, -10 * collision.rigidbody->velocity().y});
}

}  // namespace games::sticks
