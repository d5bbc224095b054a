/*
 * Turns knob drags into velocity on the Rigidbody of Human. start fixes the rest position and the
 * pixel scales that every later handler relies on, so a later change of screen height is not
 * picked up. With no Human or no Rigidbody the knob still moves, but nothing is driven.
 */
#include "games/figures/contror.hpp"

#include <cmath>

#include "games/figures/rules.hpp"
#include "games/sticks/rules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/rect_transform.hpp"

namespace games::figures {

using namespace platform;

namespace {
Rigidbody* body_of(Transform* figure) { return figure ? figure->object().get_component<Rigidbody>() : nullptr; }
}  // namespace

void Contror::start() {
  rect = object().get_component<RectTransform>();
  StartPosition = transform().position();
  const float height = static_cast<float>(engine().screen().height);
  ScaleMagnification = height / kPadReferenceHeight;
  radius = kPadTravel * ScaleMagnification;
  // Four fifths of the travel: a radius of 100 gives a dead zone of 80.
  radius4 = radius + radius / -5;
  ScalePower = kPadReferenceHeight / height;
}

void Contror::on_drag(const PointerEvent& event) {
  const float d = distance(StartPosition.xy(), event.position);
  TochPosition = {event.position.x, event.position.y, 0};
  const Vec3 pointer{event.position.x, event.position.y, StartPosition.z};
  transform().set_position(sticks::follow_touch(StartPosition, pointer, radius));
  // The dead zone is on the pointer's distance, not on the knob's.
  if (d <= radius4) return;
  const Vec3 knob = transform().position();
  const Vec2 v = StartPosition.xy() - knob.xy();
  // A knob straight right of rest gives 180, straight left 0.
  degree = std::atan2(v.y, v.x) * kRad2Deg;
  if (Rigidbody* body = body_of(Human)) {
    const Vec3 now = body->velocity();
    // Replaces z alone, so falling and sideways motion carry on through a drag.
    body->set_velocity({now.x, now.y, pad_speed(StartPosition.xy(), knob.xy(), ScalePower)});
  }
}

void Contror::on_end_drag(const PointerEvent&) { start_routine("wait", wait()); }

void Contror::on_pointer_cancel(const PointerEvent&) {
  stop_routine("wait");
  transform().set_position(StartPosition);
}

Routine Contror::wait() {
  co_await wait_frames(1);
  transform().set_position(StartPosition);
}

Routine Contror::drive(float speed) {
  Move = true;
  while (Move) {
    // Unlike a drag, this also zeroes x and y, every frame until Move is cleared.
    if (Rigidbody* body = body_of(Human)) body->set_velocity({0, 0, speed * ScalePower});
    co_await wait_frames(1);
  }
}

Routine Contror::L() { return drive(-5); }
Routine Contror::R() { return drive(5); }

}  // namespace games::figures
