#pragma once
// On a press, the menu, settings and mode buttons held by the
// ButtonImageVariable on this object's grandparent stop taking taps.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace shell {

class buttonpatch : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(buttonpatch)
 public:
  void on_pointer_down(const platform::PointerEvent& event) override;
};

}  // namespace shell
