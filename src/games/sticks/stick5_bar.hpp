#pragma once
// The striking part of a flipper: what it touches gets its push, sideways by
// the bar's turn.

#include "platform/core/component.hpp"

namespace games::sticks {

class stick5_bar : public platform::Component {
  COMPONENT_CLASS(stick5_bar)
 public:
  float verocity = 0;

  void on_collision_enter_2d(const platform::Collision2D& collision) override;
};

}  // namespace games::sticks
