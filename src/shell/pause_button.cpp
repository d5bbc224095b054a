/*
 * Handles a press on the pause or settings button, and the closing of its window, along two paths
 * chosen by scene name. In "mainMenu" it hides the view and stops taps; elsewhere it freezes time,
 * sets the shared TIMESTOP flag and freezes the event system. Both paths meet in open_window(),
 * and cancel() undoes only the view and the window. The two routines give taps back after wiat.
 */
#include "shell/pause_button.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "shell/main_menu.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"
#include "shell/variable_get.hpp"

namespace shell {

using namespace platform;

void PauseButton::start() { thisImage = object().get_component<Image>(); }

void PauseButton::set_taps(bool on) {
  if (thisImage) thisImage->raycast_target = on;
}

void PauseButton::on_pointer_down(const PointerEvent&) {
  const std::string& scene_name = scene().name();
  if (scene_name == "mainMenu") {
    // The window stays active until wait() ends, so a press while it slides out is ignored too.
    if (menuWindow && menuWindow->active_in_hierarchy()) return;
    if (main_menu::launching(scene())) return;
    if (menu) menu->set_active(false);
    set_taps(false);
    open_window();
    return;
  }
  // "BaseBall" is the same scene, loaded under that name at the end of its tutorial.
  bool baseball = scene_name == "Baseball" || scene_name == "BaseBall";
  // With time already stopped in baseball, a press opens nothing.
  if (baseball && variable::TIMESTOP) return;
  engine().time().time_scale = 0;
  variable::TIMESTOP = true;
  // No pad, stick or wheel acts while the window is open.
  if (auto* events = engine().module<EventSystem>()) events->freeze();
  open_window();
  if (scene_name == "cart3Dver1.0") {
    auto* held = object().get_component<variable_get>();
    if (!held) {
      log_warning("PauseButton: no variable_get beside the pause button");
      return;
    }
    held->silence();
  }
}

void PauseButton::open_window() {
  if (!menuWindow) {
    log_warning("PauseButton: no system menu window to open");
    return;
  }
  menuWindow->set_active(true);
  slide_in(menuWindow);
  start_routine("wait0", wait0());
}

Routine PauseButton::wait0() {
  co_await wait_seconds(wiat);
  set_taps(true);
}

void PauseButton::cancel() {
  if (menu) menu->set_active(true);
  set_taps(false);
  slide_out(menuWindow);
  start_routine("wait", wait());
}

Routine PauseButton::wait() {
  co_await wait_seconds(wiat);
  // Switched off only after the delay, so that the slide-out can be seen.
  if (menuWindow) menuWindow->set_active(false);
  set_taps(true);
}

void PauseButton::on_application_quit() { store_ad_pause(); }

}  // namespace shell
