#pragma once
// A slow zone for the variant stick, a 2D trigger that marks only "car1":
// it sets its stick's SpeedDown while the car is inside, which the variant
// stick does not read.

#include "platform/core/component.hpp"

namespace games::racing {

class cart_handl;

class cart_collider : public platform::Component {
  COMPONENT_CLASS(cart_collider)
 public:
  cart_handl* script1 = nullptr;

  void on_trigger_stay_2d(platform::Collider2D& other) override;
  void on_trigger_exit_2d(platform::Collider2D& other) override;
};

}  // namespace games::racing
