/*
 * Turns a touch on a button of the pause window into an action picked by the button's object name;
 * other names do nothing. Two branches hand over to a PauseButton beside the window, while
 * resuming and going home end the pause here through the time scale and the statics of variable.
 */
#include "shell/sytem_menu.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/platform_info.hpp"
#include "platform/ui/event_system.hpp"
#include "shell/main_menu.hpp"
#include "shell/pause_button.hpp"
#include "shell/variable.hpp"
#include "shell/variable_get.hpp"

namespace shell {

using namespace platform;

void SytemMenu::on_pointer_down(const PointerEvent&) {
  const std::string& name = object().name();
  // The button must be a direct child of the window, since this parent is what the resume hides.
  Object* window = object().parent();
  if (name == "return Start") {
    cancel_through("Image");
  } else if (name == "Cancel") {
    cancel_through("Setting");
  } else if (name == "return Game") {
    // JumpGolf resumes at 0.8 and other scenes at 1, so a game with its own speed needs a case
    // here.
    engine().time().time_scale = scene().name() == "JumpGolf" ? 0.8f : 1.0f;
    variable::TIMESTOP = false;
    if (window) window->set_active(false);
    // What the pause blinded takes touches again before the fingers still down are pressed afresh.
    for (variable_get* held : scene().find_components<variable_get>()) held->restore();
    if (auto* events = engine().module<EventSystem>()) events->thaw();
  } else if (name == "Quit App") {
    // On other platforms the touch ends here, with nothing stored.
    if (!platform_info().is_android()) return;
    store_ad_pause();
    engine().quit();
  } else if (name == "HOME") {
    engine().time().time_scale = 1;
    // These statics outlive the scene load, so they are cleared by hand.
    variable::tutorialOn = false;
    variable::TIMESTOP = false;
    engine().load_scene("mainMenu");
  }
}

void SytemMenu::cancel_through(const char* pause_button_name) {
  Object* window = object().parent();
  Object* holder = window && window->parent() ? window->parent()->find_child(pause_button_name) : nullptr;
  PauseButton* pause = holder ? holder->get_component<PauseButton>() : nullptr;
  if (!pause) {
    log_warning("SytemMenu ", object().name(), ": no pause button on \"", pause_button_name, "\" beside the window");
    return;
  }
  pause->cancel();
}

void SytemMenu::on_application_quit() { store_ad_pause(); }

}  // namespace shell
