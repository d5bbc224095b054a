#pragma once
// A button of the system menu window; acts by its object name: "return Game",
// "HOME", "Quit App", "Cancel", "return Start".

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace shell {

class SytemMenu : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(SytemMenu)
 public:
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_application_quit() override;

 private:
  // Calls cancel of the pause button on the named sibling of the window.
  void cancel_through(const char* pause_button_name);
};

}  // namespace shell
