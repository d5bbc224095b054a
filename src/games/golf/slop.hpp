#pragma once
// A slope that speeds balls up: a body rolling on it for more than a second
// is pushed along its velocity. The contact clock is the slope's own, shared
// by every body that touches it.

#include "platform/core/component.hpp"

namespace platform {
class Rigidbody;
}

namespace games::golf {

class Slop : public platform::Component {
  COMPONENT_CLASS(Slop)
 public:
  static constexpr float kBallMass = 103;

  platform::Rigidbody* rid = nullptr;  // the body that last left it
  float time = 0;                      // seconds of contact

  void on_collision_stay(const platform::Collision& collision) override;
  void on_collision_exit(const platform::Collision& collision) override;

 private:
  platform::Routine wait();
};

}  // namespace games::golf
