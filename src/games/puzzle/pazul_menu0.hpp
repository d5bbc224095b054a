#pragma once
// The puzzle's difficulty menu: each button ("button0" tutorial, "button1"
// normal, "button2" hard, "button3" back) chooses and leaves the menu.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace games::puzzle {

class pazulMenu0 : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(pazulMenu0)
 public:
  void on_enable() override;
  void on_pointer_down(const platform::PointerEvent& event) override;

  platform::Routine TutorialStart();
  platform::Routine nextMenu();
  platform::Routine QuitGame();
};

}  // namespace games::puzzle
