#pragma once
// The next-race button: from the first course to the second of its chain,
// and from there to the third.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace games::racing {

class button_nextRace : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(button_nextRace)
 public:
  void on_pointer_down(const platform::PointerEvent& event) override;
};

}  // namespace games::racing
