#pragma once
// A kart's wheel ("wheelBackLeft", "wheelBackRight", "wheelFrontLeft",
// "wheelFrontRight"): a contact pushes the kart sideways, away from the
// wheel's side, for 0.2 s; overlapping contacts end together.

#include "platform/core/component.hpp"

namespace platform {
class ConstantForce;
}

namespace games::racing {

class wheelCol : public platform::Component {
  COMPONENT_CLASS(wheelCol)
 public:
  platform::ConstantForce* rid = nullptr;  // the kart's, taken before the first frame

  void start() override;
  void on_collision_enter(const platform::Collision& collision) override;

  platform::Routine force();
};

}  // namespace games::racing
