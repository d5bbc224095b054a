#pragma once
// The pause button of a game scene, or the settings button of the main menu:
// opens the system menu window. In a game it freezes time and sets
// variable::TIMESTOP first.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Image;
}

namespace shell {

class PauseButton : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(PauseButton)
 public:
  // Hidden while the window is open in the main menu; may be null in game scenes.
  platform::Object* menu = nullptr;
  platform::Object* menuWindow = nullptr;
  // The button's own image, taken before the first frame.
  platform::Image* thisImage = nullptr;
  // Game seconds before the button takes taps again after opening or closing.
  static constexpr double wiat = 0.5;

  void start() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_application_quit() override;

  // Closes the window with its move-out; leaves time and the pause flag alone.
  void cancel();

 private:
  void open_window();
  void set_taps(bool on);
  platform::Routine wait0();
  platform::Routine wait();
};

}  // namespace shell
