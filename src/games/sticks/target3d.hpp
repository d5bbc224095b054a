#pragma once
// The tug's target: a bottom player's hit pushes it up for six frames, a top
// player's down; the side walls push it back toward the middle. Once it left
// the view it stands still, invisible, and 3 s plus 1 s later it is back at
// its start.

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {
class ConstantForce2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace platform

namespace games::sticks {

class target3D : public platform::Component {
  COMPONENT_CLASS(target3D)
 public:
  float GainSpeed = 1;
  platform::ConstantForce2D* ConsForce = nullptr;
  float pos = 0;
  float time = 0;
  uint8_t StartON = 0;
  platform::Vec3 startPos;

  void start() override;
  void update() override;
  void on_collision_enter_2d(const platform::Collision2D& collision) override;
  void on_became_invisible() override;

  platform::Routine ReStart();

 private:
  void stand_still();
  platform::Rigidbody2D* body_ = nullptr;
  platform::SpriteRenderer* picture_ = nullptr;
};

}  // namespace games::sticks
