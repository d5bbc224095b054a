#pragma once
// The name entry's enter button: ends the entry.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace games::baseball {

class inputFieldScrpt;

class buttonEnter : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(buttonEnter)
 public:
  inputFieldScrpt* scrp = nullptr;

  void on_pointer_down(const platform::PointerEvent&) override;
};

}  // namespace games::baseball
