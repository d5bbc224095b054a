/*
 * One component serves all three buttons and tells them apart by object name. A press first shuts
 * off further presses, then either starts a set or heads back to the main menu. Starting a set
 * resets the static state in GameMaster, shows the first hole and leaves a routine to bring up the
 * camera and controls in stages.
 */
#include "games/golf/golf__menu1.hpp"

#include "games/golf/game_master.hpp"
#include "games/golf/mini_golf_rules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/image.hpp"
#include "shell/ui_kit.hpp"

namespace games::golf {

using namespace platform;

namespace {
constexpr const char* kButtons[] = {"button1", "button2", "button3"};
}

void golf__menu1::on_enable() { shell::slide_in(&object(), false); }

Object* golf__menu1::sibling(const char* name) const {
  Object* parent = transform().parent() ? &transform().parent()->object() : nullptr;
  return parent ? parent->find_child(name) : nullptr;
}

void golf__menu1::on_pointer_down(const PointerEvent&) {
  // Stops all three buttons from taking another press while they slide out, which could start a
  // second set or scene change.
  for (const char* name : kButtons)
    if (Object* b = sibling(name))
      if (auto* image = b->get_component<Image>()) image->raycast_target = false;
  const std::string& name = object().name();
  if (name == "button1") {
    start_set(0, startCouse[0]);
  } else if (name == "button2") {
    start_set(5, startCouse[1]);
  } else if (name == "button3") {
    for (const char* other : {"button1", "button2"})
      if (Object* b = sibling(other))
        if (auto* anim = b->get_component<UiAnimation>()) {
          // Set before slide_out() is called below, so that the exit can use the changed flags.
          anim->move_out_enabled = false;
          anim->scale_out_enabled = true;
        }
    if (auto* anim = object().get_component<UiAnimation>()) anim->scale_out_enabled = true;
    for (const char* b : kButtons) shell::slide_out(sibling(b), false);
    start_routine("backMain", backMain());
  }
}

void golf__menu1::start_set(int first_hole, Object* course) {
  for (const char* b : kButtons) shell::slide_out(sibling(b), false);
  // Clears what an earlier set left in the static fields; it does not touch cousNo, which is set
  // next.
  GameMaster::NewSet();
  GameMaster::cousNo = first_hole;
  if (course) course->set_active(true);
  if (bol[0]) {
    bol[0]->set_use_gravity(true);
    bol[0]->transform().set_position(kTee);
  }
  if (bol[1]) bol[1]->set_use_gravity(true);
  start_routine("waitTime", waitTime());
}

Routine golf__menu1::waitTime() {
  // The camera comes on after 3 seconds and the controls after 4, so play cannot begin before the
  // view is there.
  co_await wait_seconds(3);
  if (mainCamera) mainCamera->set_active(true);
  co_await wait_seconds(1);
  if (gameContlor) gameContlor->set_active(true);
}

Routine golf__menu1::backMain() {
  // Leaves the buttons time to slide out before the scene is replaced.
  co_await wait_seconds(0.6);
  engine().load_scene("mainMenu");
}

}  // namespace games::golf
