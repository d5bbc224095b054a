#pragma once
// A force and torque that push the object's 2D body at every physics step, as forces.
// The relative force is in the body's own axes.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {

class ConstantForce2D : public Component {
  COMPONENT_CLASS(ConstantForce2D)
 public:
  Vec2 force;
  Vec2 relative_force;
  float torque = 0;
};

}  // namespace platform
