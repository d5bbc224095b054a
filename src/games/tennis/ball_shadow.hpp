#pragma once
// A court-tennis ball's shadow: follows the ball over the ground at its own
// height, shown while the ball is in play above the court.

#include "platform/core/component.hpp"

namespace platform {
class SpriteRenderer;
}

namespace games::tennis {

class Ball_Shadow : public platform::Component {
  COMPONENT_CLASS(Ball_Shadow)
 public:
  platform::Object* A = nullptr;
  platform::SpriteRenderer* render = nullptr;
  // Below this height the ball has fallen off the floor and casts no shadow.
  float lowest = -94;

  void start() override;
  void update() override;
};

}  // namespace games::tennis
