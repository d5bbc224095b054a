#pragma once
// A one-shot-golf explanation skip button: a press, or the controller at the
// explanation's end, sets `skip` and hides the button.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace games::golf {

class Skip : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(Skip)
 public:
  bool skip = false;

  void on_pointer_down(const platform::PointerEvent& event) override;
  void SetActiveFalse();
};

}  // namespace games::golf
