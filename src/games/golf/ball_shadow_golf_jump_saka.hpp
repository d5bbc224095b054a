#pragma once
// The slope shadow of a jump-golf ball: just under the ball while it rolls
// on the slope (counter slot 0 is 0), drifting down out of sight off it.

#include "platform/core/component.hpp"

namespace platform {
class Transform;
}

namespace games::golf {

class Ball_ShadowGolfJumpSAKA : public platform::Component {
  COMPONENT_CLASS(Ball_ShadowGolfJumpSAKA)
 public:
  platform::Object* A = nullptr;
  platform::Transform* B = nullptr;  // the slope's reference

  void update() override;
};

}  // namespace games::golf
