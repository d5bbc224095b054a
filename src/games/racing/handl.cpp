/*
 * Drags store a touch, turn the stick and the car, and set Accel; update then applies the push
 * every frame from the stored touch, so the handlers add no force themselves.
 */
#include "games/racing/handl.hpp"

#include "games/racing/race_sin.hpp"
#include "games/racing/top_down_rules.hpp"
#include "platform/core/object.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"

namespace games::racing {

using namespace platform;

void handl::start() { StartPosition = transform().local_position(); }

void handl::on_pointer_down(const PointerEvent& event) { take_touch(event.position, false); }

void handl::on_drag(const PointerEvent& event) {
  Accel = true;
  take_touch(event.position, true);
  transform().set_local_euler_angles({0, 0, degree});
  turn_car();
}

void handl::update() {
  // A drag before raceStart still turns the car but adds no force.
  if (!race_sin::raceStart || !Accel || !car) return;
  if (auto* body = car->get_component<Rigidbody2D>())
    body->add_force(stick_push(TochPosition.xy() - StartPosition.xy(), SpeedDown, on_upper_half()));
}

}  // namespace games::racing
