/*
 * Moves a jump-golf ball by setting its body's velocity from the knob's offset to its rest
 * position: on_drag() rolls it along the ground, on_end_drag() makes it jump. Both need scrpt to
 * report ground contact through EathTach, and start() must have set the rest position and screen
 * scale first.
 */
#include "games/golf/joystck_jump_golf.hpp"

#include <cmath>

#include "games/golf/ball_colider_jump_golf.hpp"
#include "games/golf/game_point.hpp"
#include "games/golf/jump_golf_rules.hpp"
#include "games/tennis/court_rules.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/variable.hpp"

namespace games::golf {

using namespace platform;
using namespace jump;

void joystckJumpGolf::start() {
  if (Object* parent = object().parent()) Aud = parent->get_component<AudioSource>();
  rect = object().get_component<RectTransform>();
  // Shifted before StartPosition is taken, because that point is both the knob's home and the
  // centre each pull is measured from.
  if (shell::variable::VSCOM) transform().set_position(transform().position() + Vec3{-50, 50, 0});
  StartPosition = transform().position();
  const float height = static_cast<float>(engine().screen().height);
  // Keeps play equal across screens: at height 960 the knob travels 50 pixels instead of 100,
  // while ScalePower is 2, so a full pull gives the same speed.
  ScaleMagnification = height / 1920;
  ScalePower = 1920 / height;
  radius = 100 * ScaleMagnification;
  radius2 = 50 * ScaleMagnification;
  radius4 = 25 * ScaleMagnification;
}

bool joystckJumpGolf::pad1() const { return object().name() == "joystick1"; }

Vec2 joystckJumpGolf::knob() const { return transform().position().xy(); }

void joystckJumpGolf::knob_home() { transform().set_position(StartPosition); }

void joystckJumpGolf::on_drag(const PointerEvent& event) {
  TochPosition = {event.position.x, event.position.y, 0};
  const Vec2 rest = StartPosition.xy();
  if (distance(rest, event.position) <= radius4) {
    // A knob at home also means that letting go here measures a pull of 0 and gives no jump.
    knob_home();
    return;
  }
  if (meshYAJIRUSI) meshYAJIRUSI->set_enabled(true);
  const Vec2 offset = tennis::court::knob_offset(event.position, rest, radius);
  transform().set_position({rest.x + offset.x, rest.y + offset.y, StartPosition.z});
  const Vec2 v = -offset;
  degree = std::atan2(v.y, v.x) * kRad2Deg;
  if (houko) houko->set_local_euler_angles({0, -degree, 0});
  const Vec2 roll = rolling_vector(pad1(), v);
  const int goal = game_point(pad1() ? slot::goal1 : slot::goal2);
  auto* body = Ball ? Ball->object().get_component<Rigidbody>() : nullptr;
  // The vertical speed is kept, so rolling does not disturb a rise or fall.
  if (body && scrpt && scrpt->EathTach && goal != 1)
    body->set_velocity({roll.x * ScalePower, body->velocity().y, roll.y * ScalePower});
}

void joystckJumpGolf::on_end_drag(const PointerEvent&) {
  if (meshYAJIRUSI) meshYAJIRUSI->set_enabled(false);
  const Vec2 rest = StartPosition.xy();
  // Measured from the knob, not the finger, so the pull stays within the knob's travel; it must be
  // read before knob_home() clears it.
  const float d = distance(rest, knob());
  auto* body = Ball ? Ball->object().get_component<Rigidbody>() : nullptr;
  if (d > radius4 && body && scrpt && scrpt->EathTach) {
    const Vec2 jump = jump_vector(pad1(), rest - knob());
    if (Aud && AudClip) Aud->play_one_shot(*AudClip);
    const float up = upward_speed(scrpt->HiJup, d, radius2);
    body->set_velocity({jump.x * ScalePower, up, jump.y * ScalePower});
  }
  knob_home();
}

void joystckJumpGolf::on_pointer_cancel(const PointerEvent&) {
  if (meshYAJIRUSI) meshYAJIRUSI->set_enabled(false);
  knob_home();
}

}  // namespace games::golf
