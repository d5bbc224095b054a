#pragma once
// A basket-tennis ball's shadow (a flat mesh): keeps its own height, follows
// the ball's x and z, and shows only over the court, judged by where it stood
// the frame before.

#include "platform/core/component.hpp"

namespace platform {
class MeshRenderer;
}

namespace games::tennis {

class ballPosition : public platform::Component {
  COMPONENT_CLASS(ballPosition)
 public:
  platform::Object* A = nullptr;  // the ball
  float B = 0;                    // the starting height, kept
  platform::MeshRenderer* Mr = nullptr;
  bool shadowOff = false;

  void start() override;
  void update() override;
};

}  // namespace games::tennis
