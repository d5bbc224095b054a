#pragma once
// The ring drawn under a stick's knob: it takes the knob's home and size
// before the first frame, after the canvas scaled the knob to the screen.

#include "platform/core/component.hpp"

namespace platform {
class Object;
}

namespace games::sticks {

class knob_ring : public platform::Component {
  COMPONENT_CLASS(knob_ring)
 public:
  platform::Object* knob = nullptr;

  void start() override;
};

}  // namespace games::sticks
