#pragma once
// What the settings button hides in the main menu: while its object is
// hidden, the canvas over the menu's buttons is switched off, so the buttons
// vanish and take no taps but stay active. A launch or the stop-ads countdown
// under way goes on, and the start-up checks do not run again on closing.

#include "platform/core/component.hpp"

namespace platform {
class Canvas;
}

namespace shell {

class menuView : public platform::Component {
  COMPONENT_CLASS(menuView)
 public:
  platform::Canvas* canvas = nullptr;  // a nested canvas over the buttons

  void on_enable() override;
  void on_disable() override;
};

}  // namespace shell
