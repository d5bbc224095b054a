#pragma once
// The start button "1" of the start panel: fades the panel out, then starts
// the table's countdown and hides the panel.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace games::speed {

class card52;

class speedGameStart : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(speedGameStart)
 public:
  card52* scrpt = nullptr;

  void on_pointer_down(const platform::PointerEvent& event) override;
  platform::Routine GameStart();
  platform::Routine fadeanim();
};

}  // namespace games::speed
