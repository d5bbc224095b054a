/*
 * Pointer events move the knob and set DragSW and degree; update() turns these once a frame into
 * the barrel's angle or the bullet's flight. The end of a drag starts the flight, on_drag() is
 * ignored until it is over, and the bullet's local x passing 3 leads back to idle.
 */
#include "games/sticks/stick1.hpp"

#include "games/sticks/duel_pause.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

namespace games::sticks {

using namespace platform;

void stick1::start() {
  take_home();
  radius = 30;
}

void stick1::on_pointer_down(const PointerEvent& event) {
  touch(event.position);
  follow_touch();
}

void stick1::on_drag(const PointerEvent& event) {
  if (DragSW == kFlying) return;
  if (pulled()) DragSW = kAiming;
  touch(event.position);
  follow_touch();
  degree = aim();
}

void stick1::on_pointer_up(const PointerEvent&) { return_home(); }

// A release fires even when the knob never got past 29.
void stick1::on_end_drag(const PointerEvent&) {
  DragSW = kFlying;
  if (bullet) bullet->object().set_active(true);
}

// The pause drops the aim: nothing fires, the barrel goes back to rest.
void stick1::on_pointer_cancel(const PointerEvent&) {
  if (DragSW == kAiming) DragSW = kIdle;
  return_home();
}

void stick1::update() {
  if (!stick || !bullet || duel_paused()) return;
  if (DragSW == kIdle) {
    stick->set_local_euler_angles({0, 0, idle_degree});
  } else if (DragSW == kAiming) {
    stick->set_local_euler_angles({0, 0, degree});
  } else if (DragSW == kFlying) {
    // The step runs along the barrel's own x, so the angle last set before the release gives the
    // direction. It goes on after a hit has hidden the bullet, so a shot holds the stick for about
    // 30 frames.
    Vec3 at = bullet->local_position();
    bullet->set_local_position({at.x + 0.1f, 0, 0});
    if (bullet->local_position().x > 3) {
      DragSW = kIdle;
      bullet->object().set_active(false);
      bullet->set_local_position({0, 0, 0});
    }
  }
}

}  // namespace games::sticks
