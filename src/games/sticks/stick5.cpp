/*
 * Pointer events hold or let go of the knob, and update() moves the paddle's transform one step a
 * frame while MoveOn is set and the knob is pulled. The body is kinematic except during a touch,
 * so contacts don't push a paddle nobody holds.
 */
#include "games/sticks/stick5.hpp"

#include "games/sticks/rules.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"

namespace games::sticks {

using namespace platform;

void stick5::start() {
  take_home();
  radius = 30;
  if (charSelf) charSelf->set_kinematic(true);
  const std::string& name = object().name();
  Con = name == "stick5" ? 1 : name == "stick5 (1)" ? 2 : 0;
}

void stick5::hold(const PointerEvent& event) {
  MoveOn = true;
  if (charSelf) charSelf->set_kinematic(false);
  touch(event.position);
  follow_touch();
  degree = aim();
}

void stick5::let_go() {
  if (charSelf) charSelf->set_kinematic(true);
  MoveOn = false;
  return_home();
}

void stick5::on_pointer_down(const PointerEvent& event) { hold(event); }
void stick5::on_drag(const PointerEvent& event) { hold(event); }
void stick5::on_pointer_up(const PointerEvent&) { let_go(); }
void stick5::on_end_drag(const PointerEvent&) { let_go(); }
void stick5::on_pointer_cancel(const PointerEvent&) { let_go(); }

void stick5::update() {
  HOUKOU = std::string(eight_way_glyph(degree, HOUKOU));
  if (!MoveOn || !charSelf) return;
  // A touch near the knob's home stops the paddle; without this, speed picked up from a contact
  // would carry it on.
  if (!pulled()) {
    charSelf->set_velocity({});
    return;
  }
  Transform& paddle = charSelf->transform();
  PaddleStep step = paddle_step(HOUKOU, paddle.position().xy(), paddle_rows(Con));
  paddle.set_position({step.position.x, step.position.y, 0});
  // A step without a diagonal value leaves force at its last one.
  if (step.diagonal) force = *step.diagonal;
}

}  // namespace games::sticks
