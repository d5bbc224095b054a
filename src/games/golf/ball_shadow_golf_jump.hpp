#pragma once
// One ground piece's shadow of a jump-golf ball: follows the ball at the
// piece's height while its sprite is on, popping in from small each time it
// is shown; it hides itself once its ball is gone.

#include <cstdint>

#include "platform/core/component.hpp"

namespace platform {
class SpriteRenderer;
}

namespace games::golf {

class Ball_ShadowGolfJump : public platform::Component {
  COMPONENT_CLASS(Ball_ShadowGolfJump)
 public:
  platform::Object* A = nullptr;
  platform::SpriteRenderer* Sprite = nullptr;
  uint8_t shadowHide = 0;  // 1 once the pop-in has run for this showing

  void start() override;
  void update() override;

  platform::Routine shadowOn();
};

}  // namespace games::golf
