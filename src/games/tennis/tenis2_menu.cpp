/*
 * Turns one tap into the start of a mode or a return to the main menu. Each button has its own
 * copy of the component, and a flag shared by the copies lets only the first tap through. The
 * tapped copy looks up its choice by scene, button name and player mode, then applies it to the
 * global phase and counters and to scene objects found by name.
 */
#include "games/tennis/tenis2_menu.hpp"

#include <algorithm>

#include "games/baseball/ancestor.hpp"
#include "games/tennis/couse_pointer.hpp"
#include "games/tennis/tenis2_menu_table.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::tennis {

using namespace platform;
using games::baseball::ancestor;
using shell::variable;

namespace {
constexpr const char* kButtons[] = {"button0", "button1", "button3"};
}

// The flag is static and outlives the scene, so enabling a menu has to clear it or its buttons
// would ignore taps.
void tenis2Menu::on_enable() { chosen_ = false; }

void tenis2Menu::start() {
  variable::GameStart = 0;
  const std::string& name = object().name();
  // A button with nothing to start in this scene is not offered.
  if (name != "button3" && !tenis2_menu_choice(scene().name(), name, variable::VSCOM)) object().set_active(false);
}

Object* tenis2Menu::sibling(std::string_view name) const {
  Object* panel = object().parent();
  return panel ? panel->find_child(name) : nullptr;
}

void tenis2Menu::setOFF() {
  // Three levels up leads from button through panel and menu to the canvas, where the fingers sit.
  if (Object* root = ancestor(object(), 3))
    for (const char* name : {"fingar1", "fingar2"})
      if (Object* o = root->find_child(name)) o->set_active(false);
}

Routine tenis2Menu::waitTime() {
  co_await wait_seconds(4);
  stop_routine("waitTime");
}

void tenis2Menu::apply(const Tenis2MenuChoice& choice) {
  if (choice.fingers_off) setOFF();
  if (!choice.hidden_text.empty())
    if (Object* text = sibling(choice.hidden_text)) text->set_active(false);
  // The test is for presence, not value: a phase of 0 is still written, and an unset field keeps
  // the current one.
  if (choice.game_start) variable::GameStart = *choice.game_start;
  if (choice.game_point) variable::GamePoint = *choice.game_point;
  if (choice.first_course_off) {
    Object* holder = sibling("cousePointer");
    auto* courses = holder ? holder->get_component<cousePointer>() : nullptr;
    if (courses && !courses->couse.empty() && courses->couse[0])
      courses->couse[0]->set_active(false);
    else
      log_warning("tenis2Menu: no first course to hide under \"cousePointer\"");
  }
  if (!choice.cameras_off.empty())
    for (Object* camera : scene().find_all_with_tag("1Pcamera"))
      if (std::ranges::find(choice.cameras_off, camera->name()) != choice.cameras_off.end())
        camera->set_active(false);
}

void tenis2Menu::on_pointer_down(const PointerEvent&) {
  if (chosen_) return;
  chosen_ = true;
  // Sliding takes time, so the images stop catching taps at once.
  for (const char* b : kButtons)
    if (Object* o = sibling(b))
      if (auto* image = o->get_component<Image>()) image->raycast_target = false;
  const std::string& name = object().name();
  if (name == "button3") {
    engine().load_scene("mainMenu");
  } else {
    // start() may have hidden a button, and only those still active slide out.
    for (const char* b : kButtons)
      if (Object* o = sibling(b); o && o->active_self()) shell::slide_out(o);
    start_routine("waitTime", waitTime());
    if (const Tenis2MenuChoice* choice = tenis2_menu_choice(scene().name(), name, variable::VSCOM)) apply(*choice);
  }
  shell::slide_out(ancestor(object(), 2));
}

}  // namespace games::tennis
