#pragma once
// The main menu's language button: opens the language window.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace shell {

class lunguageButton : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(lunguageButton)
 public:
  platform::Object* window = nullptr;

  void on_pointer_down(const platform::PointerEvent& event) override;
};

}  // namespace shell
