#pragma once
// A tug bullet: its picture goes off when it hits something or leaves the
// view, which tells its stick that the flight is over.

#include "platform/core/component.hpp"

namespace games::sticks {

class bullet3 : public platform::Component {
  COMPONENT_CLASS(bullet3)
 public:
  void on_collision_enter_2d(const platform::Collision2D& collision) override;
  void on_became_invisible() override;

 private:
  void picture_off();
};

}  // namespace games::sticks
