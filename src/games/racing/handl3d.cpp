/*
 * Steers a kart from wheel touches: a drag sets its yaw directly, while thrust is a constant force
 * along its local z that lasts until pointer-up or cancel zeroes it. Angles and knob offsets are
 * measured from the position start records, and Acsel gates thrust.
 */
#include "games/racing/handl3d.hpp"

#include "games/racing/couse1.hpp"
#include "games/racing/race_names.hpp"
#include "games/racing/rules.hpp"
#include "games/racing/split_screen.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/constant_force.hpp"
#include "shell/variable.hpp"

namespace games::racing {

using namespace platform;

void handl3D::start() {
  Acsel = false;
  StartPosition = transform().local_position();
  radius = 30;
}

void handl3D::posini() { StartPosition = transform().local_position(); }

bool handl3D::on_second_canvas() const { return canvs && canvs->name() == kCanvas1; }

void handl3D::take_touch(const PointerEvent& event, bool drag) {
  // Only a drag corrects for the upper half; a press does not.
  TochPosition = half_canvas_touch(canvs, event.position, drag && on_second_canvas());
}

void handl3D::set_engine(Vec3 force) {
  if (auto* engine = car ? car->get_component<ConstantForce>() : nullptr) engine->relative_force = force;
}

// Speeds are read only on a press or drag, so a changed catch-up force reaches the engine at the
// next such event.
void handl3D::apply_engine() {
  if (!scrpt || !car) return;
  auto* engine = car->get_component<ConstantForce>();
  if (!engine) return;
  engine->relative_force = {engine->relative_force.x, 0, on_second_canvas() ? scrpt->Speed1 : scrpt->Speed2};
}

void handl3D::on_pointer_down(const PointerEvent& event) {
  if (!Acsel) return;
  apply_engine();
  take_touch(event, false);
  Vec2 offset = TochPosition.xy() - StartPosition.xy();
  // With radius 30, an offset of (60, 80) has length 100 and becomes (18, 24).
  if (offset.length() > radius) offset = offset.normalized() * radius;
  transform().set_local_position({StartPosition.x + offset.x, StartPosition.y + offset.y, StartPosition.z});
  degree = wheel_degree(StartPosition.xy(), TochPosition.xy());
}

void handl3D::on_drag(const PointerEvent& event) {
  if (Acsel) apply_engine();
  if (shell::variable::MatchPoint == kTutorial) return;
  take_touch(event, true);
  degree = wheel_degree(StartPosition.xy(), TochPosition.xy());
  transform().set_local_euler_angles({0, 0, degree});
  // The kart's yaw runs opposite to the wheel's z angle: degree 40 with bbb 270 gives yaw 230.
  degree = -degree;
  if (car) car->transform().set_local_euler_angles({0, degree + bbb, 0});
}

void handl3D::on_pointer_up(const PointerEvent&) {
  set_engine({0, 0, 0});
  transform().set_local_position(StartPosition);
}

// Only the knob returns here; the engine force stays until on_pointer_up.
void handl3D::on_end_drag(const PointerEvent&) { transform().set_local_position(StartPosition); }

void handl3D::on_pointer_cancel(const PointerEvent& event) { on_pointer_up(event); }

}  // namespace games::racing
