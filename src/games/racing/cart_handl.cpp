/*
 * Pointer events move the knob and turn the car; update then measures how far the knob travelled
 * since the last frame and feeds that to the thrust ramp, whose result drives the car.
 */
#include "games/racing/cart_handl.hpp"

#include "games/racing/top_down_rules.hpp"
#include "games/sticks/rules.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/physics2d/constant_force_2d.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"

namespace games::racing {

using namespace platform;

void cart_handl::start() {
  // Starting pos at the knob's rest place keeps the first frame from counting as a fast move.
  StartPosition = pos = transform().local_position();
  radius = 30;
}

void cart_handl::follow_finger() {
  transform().set_local_position(sticks::follow_touch(StartPosition, TochPosition, radius));
}

// A press moves the knob but does not turn the car; only a drag does.
void cart_handl::on_pointer_down(const PointerEvent& event) {
  Accel = true;
  take_touch(event.position, false);
  follow_finger();
}

void cart_handl::on_drag(const PointerEvent& event) {
  take_touch(event.position, true);
  follow_finger();
  turn_car();
}

void cart_handl::update() {
  Vec3 here = transform().local_position();
  distance = (here - pos).length();
  const bool fast = distance > kFastMove;
  if (fast) log_info("AAAA");
  RampFrame frame = thrust_ramp_step(cnt, fast, Accel);
  // Stored before the car check, so the next distance covers one frame even without a car.
  pos = here;
  if (!car) return;
  if (auto* body = car->get_component<Rigidbody2D>(); body && frame.drag) body->set_drag(*frame.drag);
  if (auto* engine = car->get_component<ConstantForce2D>()) engine->relative_force = {0, frame.thrust};
}

}  // namespace games::racing
