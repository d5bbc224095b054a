#pragma once
// A window's close control: hides the window (its parent) on a press.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace shell {

class closeWindow : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(closeWindow)
 public:
  void on_pointer_down(const platform::PointerEvent& event) override;
};

}  // namespace shell
