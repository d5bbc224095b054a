#pragma once
// Pose steps on a joint's transform; a missing joint is skipped.

#include <vector>

#include "games/figures/rules.hpp"
#include "platform/core/math.hpp"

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

// The local Euler angles a figure last gave each of its joints. Read back from
// the rotation, a joint turned past 90 degrees of x comes back as another triple
// (97.5 reads 82.5, with y and z turned half round), so a step that goes on
// from there would jump; a joint that still stands as it was set turns on from
// the angles it was given.
class JointAngles {
 public:
  void turn(platform::Transform* joint, const EulerStep& step);

 private:
  struct Given {
    platform::Transform* joint;
    platform::Vec3 euler;
    platform::Quat rotation;
  };
  std::vector<Given> given_;
};

}  // namespace games::figures
