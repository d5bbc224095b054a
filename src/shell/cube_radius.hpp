#pragma once
// A marker that jumps to a ball once the ball's body sleeps.

#include "platform/core/component.hpp"

namespace platform {
class Rigidbody;
}

namespace shell {

class cubeRadius : public platform::Component {
  COMPONENT_CLASS(cubeRadius)
 public:
  platform::Rigidbody* rid = nullptr;
  platform::Object* Sphere = nullptr;

  void fixed_update() override;
};

}  // namespace shell
