#pragma once
// On the ball: a bounce on the ground moves the pitch to the other swing side,
// so a ball that bounced before the bat is taken only by the matching swing.

#include "platform/core/component.hpp"

namespace games::baseball {

class CollEnter : public platform::Component {
  COMPONENT_CLASS(CollEnter)
 public:
  void on_collision_enter(const platform::Collision& collision) override;
};

}  // namespace games::baseball
