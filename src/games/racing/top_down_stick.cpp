/*
 * Turns a touch into a stick angle and that angle into the car's heading: take_touch stores the
 * degree that turn_car reads, so it has to run first, while release, drag end and cancel put the
 * stick back at StartPosition.
 */
#include "games/racing/top_down_stick.hpp"

#include "games/racing/rules.hpp"
#include "games/racing/split_screen.hpp"
#include "games/racing/top_down_names.hpp"
#include "games/racing/top_down_rules.hpp"
#include "platform/core/object.hpp"

namespace games::racing {

using namespace platform;

// Without a canvas the stick counts as the lower half's.
bool top_down_stick::on_upper_half() const { return canvs && canvs->name() == kCanvasUpper; }

void top_down_stick::take_touch(Vec2 pointer, bool drag) {
  TochPosition = half_canvas_touch(canvs, pointer, drag && on_upper_half());
  degree = wheel_degree(StartPosition.xy(), TochPosition.xy());
}

void top_down_stick::turn_car() const {
  if (car) car->transform().set_local_euler_angles({0, 0, car_heading(degree, on_upper_half())});
}

void top_down_stick::return_home() { transform().set_local_position(StartPosition); }

void top_down_stick::on_pointer_up(const PointerEvent&) {
  Accel = false;
  return_home();
}

// Accel stays as it is here; only the pointer's release or cancel clears it.
void top_down_stick::on_end_drag(const PointerEvent&) { return_home(); }

// The call is virtual, so a derived stick's own release handling runs on a cancel too.
void top_down_stick::on_pointer_cancel(const PointerEvent& event) { on_pointer_up(event); }

}  // namespace games::racing
