#pragma once
// On the ball: each bounce on the ground raises the pitch's side by one, so a
// bounced ball misses the swing it was pitched for (side 1 becomes 2; a side
// of 3 or more matches no swing).

#include "platform/core/component.hpp"

namespace games::baseball {

class CollEnter : public platform::Component {
  COMPONENT_CLASS(CollEnter)
 public:
  void on_collision_enter(const platform::Collision& collision) override;
};

}  // namespace games::baseball
