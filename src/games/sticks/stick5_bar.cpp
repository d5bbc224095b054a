#include "games/sticks/stick5_bar.hpp"

#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics2d/collision_2d.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"

namespace games::sticks {

using namespace platform;

// A contact with something that has no body is skipped.
void stick5_bar::on_collision_enter_2d(const Collision2D& collision) {
  if (!collision.rigidbody) return;
  const Transform* parent = transform().parent();
  const float turn = parent ? parent->local_rotation().z : 0;
  collision.rigidbody->add_force({-5 * turn, verocity}, ForceMode::force);
}

}  // namespace games::sticks
