#pragma once
// A jump-golf camera following its ball from behind and above; it stays
// where it is once the ball has fallen below the course.

#include "platform/core/component.hpp"

namespace platform {
class Transform;
}

namespace games::golf {

class JumpGolfCamera : public platform::Component {
  COMPONENT_CLASS(JumpGolfCamera)
 public:
  platform::Transform* Ball = nullptr;

  void update() override;
};

}  // namespace games::golf
