/*
 * Reads a joint's local value, changes it and writes it back, so relative steps add to the angles
 * the transform reports.
 */
#include "games/figures/pose.hpp"

#include "platform/core/transform.hpp"

namespace games::figures {

using namespace platform;

void turn(Transform* joint, const EulerStep& step) {
  if (joint) joint->set_local_euler_angles(apply(step, joint->local_euler_angles()));
}

void raise(Transform* joint, float dy) {
  if (joint) joint->set_local_position(joint->local_position() + Vec3{0, dy, 0});
}

}  // namespace games::figures
