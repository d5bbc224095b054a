/*
 * Copies the ball's position at each fixed step while the given body sleeps, and otherwise stays
 * put.
 */
#include "shell/cube_radius.hpp"

#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace shell {

void cubeRadius::fixed_update() {
  if (rid && Sphere && rid->is_sleeping()) transform().set_position(Sphere->transform().position());
}

}  // namespace shell
