#pragma once
// On the duels' controls canvas: asks for 30 frames a second and scales the
// sticks from their layout for a screen 1280 pixels tall to this screen.

#include "platform/core/component.hpp"

namespace games::sticks {

class canvas_ini : public platform::Component {
  COMPONENT_CLASS(canvas_ini)
 public:
  void awake() override;
};

}  // namespace games::sticks
