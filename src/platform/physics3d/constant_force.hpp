#pragma once
// A force and torque that push the object's body at every physics step, as forces
// (scaled by the body's mass). The relative ones are in the body's own axes.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {

class ConstantForce : public Component {
  COMPONENT_CLASS(ConstantForce)
 public:
  Vec3 force;
  Vec3 relative_force;
  Vec3 torque;
  Vec3 relative_torque;
};

}  // namespace platform
