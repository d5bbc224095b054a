#pragma once
// The match menu of the puzzle and the reflex race ("bt1", "bt2", "bt3"),
// and the start countdown both games share.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace games::puzzle {

class pazulMenu : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(pazulMenu)
 public:
  void on_enable() override;
  void on_pointer_down(const platform::PointerEvent& event) override;

  platform::Routine QuitGame();
  platform::Routine StartGame();
};

}  // namespace games::puzzle
