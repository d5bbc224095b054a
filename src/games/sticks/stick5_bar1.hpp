#pragma once
// A paddle-ball side bar: sends what touches it back the vertical way it came,
// and sideways by the bar's own turn.

#include "platform/core/component.hpp"

namespace games::sticks {

class stick5_bar1 : public platform::Component {
  COMPONENT_CLASS(stick5_bar1)
 public:
  void on_collision_enter_2d(const platform::Collision2D& collision) override;
};

}  // namespace games::sticks
