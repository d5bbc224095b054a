/*
 * Applies Euler steps and height changes to joints, ignoring null ones. The free turn starts from
 * the angles read back from the transform, while JointAngles prefers those it remembers.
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

void JointAngles::turn(Transform* joint, const EulerStep& step) {
  if (!joint) return;
  Given* given = nullptr;
  for (Given& g : given_)
    if (g.joint == joint) given = &g;
  // If anything else has rotated the joint since, the remembered angles are stale and the
  // transform's own are used.
  const bool as_set = given && joint->local_rotation() == given->rotation;
  const Vec3 euler = apply(step, as_set ? given->euler : joint->local_euler_angles());
  joint->set_local_euler_angles(euler);
  if (!given) given = &given_.emplace_back(Given{joint, {}, {}});
  given->euler = euler;
  // Read back rather than computed, so the next equality test compares like with like.
  given->rotation = joint->local_rotation();
}

}  // namespace games::figures
