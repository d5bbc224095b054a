#pragma once
// On the jump-golf slope: counter slots 0 and 1 read 0 while a ball touches
// it and 1 once it has left, for the slope shadow. Before the start menu's
// choice it makes the counters two zeros.

#include "platform/core/component.hpp"

namespace games::golf {

class BallColEnter : public platform::Component {
  COMPONENT_CLASS(BallColEnter)
 public:
  void start() override;
  void on_collision_enter(const platform::Collision& collision) override;
  void on_collision_exit(const platform::Collision& collision) override;
};

}  // namespace games::golf
