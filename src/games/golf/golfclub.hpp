#pragma once
// A mini-golf ball's setting: its body falls asleep sooner, and the game runs
// at normal speed.

#include "platform/core/component.hpp"

namespace platform {
class Rigidbody;
}

namespace games::golf {

class Golfclub : public platform::Component {
  COMPONENT_CLASS(Golfclub)
 public:
  platform::Rigidbody* rid = nullptr;

  void start() override;
};

}  // namespace games::golf
