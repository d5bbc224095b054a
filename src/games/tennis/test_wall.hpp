#pragma once
// A practice wall: every contact sends its ball back at random.

#include "platform/core/component.hpp"

namespace platform {
class Rigidbody;
}

namespace games::tennis {

class testWall : public platform::Component {
  COMPONENT_CLASS(testWall)
 public:
  platform::Rigidbody* ballRidBody = nullptr;

  void on_collision_enter(const platform::Collision& collision) override;
};

}  // namespace games::tennis
