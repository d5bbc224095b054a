#pragma once
// Pose steps on a joint's transform; a missing joint is skipped.

#include "games/figures/rules.hpp"

namespace platform {
class Transform;
}

namespace games::figures {

// New local Euler angles from the joint's current ones.
void turn(platform::Transform* joint, const EulerStep& step);
// The local Euler x set, y and z kept.
inline void set_x(platform::Transform* joint, float x) { turn(joint, {to(x), same, same}); }
// The local position's y moved by dy.
void raise(platform::Transform* joint, float dy);

}  // namespace games::figures
