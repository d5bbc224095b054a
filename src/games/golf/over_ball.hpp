#pragma once
// An out-of-bounds trigger: the ball of the player to play entering it sends
// his shot pad to put it back.

#include "platform/core/component.hpp"

namespace games::golf {

class houkou;

class OverBall : public platform::Component {
  COMPONENT_CLASS(OverBall)
 public:
  houkou* script1 = nullptr;
  houkou* script2 = nullptr;

  void on_trigger_enter(platform::Collider& other) override;
};

}  // namespace games::golf
