/*
 * Steers and drives a vehicle from the drag events its grip forwards. Each drag derives one angle
 * from the stored centre to the finger, turns the handle by it and the car by its negative, and
 * sets the engine force; ending the drag cuts that force but keeps the heading.
 */
#include "games/racing/joystick_snaiper.hpp"

#include "games/racing/rules.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/constant_force.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/rect_transform.hpp"

namespace games::racing {

using namespace platform;

namespace {
constexpr float kEngine = -140;
}

void joystickSnaiper::start() {
  rect = object().get_component<RectTransform>();
  if (rect) StartPosition = rect->transform().position();
}

void joystickSnaiper::Draging(const PointerEvent& data) {
  degree = wheel_degree(StartPosition.xy(), data.position);
  transform().set_local_euler_angles({transform().local_euler_angles().x, 0, degree});
  const std::string& name = object().name();
  if ((name == "joystick" || name == "joystick1") && control) control->set_local_euler_angles({0, -degree, 0});
  if (!car) return;
  if (auto* engine = car->get_component<ConstantForce>()) engine->relative_force = {engine->relative_force.x, 0, kEngine};
  car->transform().set_local_euler_angles({0, -degree, 0});
}

void joystickSnaiper::EndDraging(const PointerEvent&) {
  // Measures the next drag from where the handle stands now, in case it has moved since start().
  if (rect) StartPosition = rect->transform().position();
  if (auto* engine = car ? car->get_component<ConstantForce>() : nullptr)
    engine->relative_force = {engine->relative_force.x, 0, 0};
}

}  // namespace games::racing
