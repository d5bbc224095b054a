/*
 * Turns a pull of the knob into a shot the opposite way. Pointer events take DragSW from idle
 * through pulling to released; update() turns the arrow, launches the body once in the released
 * state and then watches the flight. The bullet's picture doubles as the flight's running flag:
 * once it is off, end_flight() puts the bullet back and frees the stick. start() has to come
 * first, since pulls are measured from GainPos and the bullet's body and picture are looked up
 * there.
 */
#include "games/sticks/stick3.hpp"

#include <string>

#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/rect_transform.hpp"

namespace games::sticks {

using namespace platform;

namespace {

constexpr float kShotFactor = -3;
constexpr float kMaxClimb = 1.5f;
// Slower than this a bullet counts as at rest: a weak shot that stops on screen frees its stick.
constexpr float kRestSpeed = 0.05f;

// Where the main camera shows, in the plane z = 0, a point of the screen.
Vec3 world_under(Vec2 screen) {
  Camera* camera = Camera::main();
  if (!camera) return {screen.x, screen.y, 0};
  // The camera's z is negated to give its distance from the plane z = 0: a camera at -10 asks for
  // the point 10 ahead.
  Vec3 at = camera->screen_to_world_point({screen.x, screen.y, -camera->transform().position().z});
  return {at.x, at.y, 0};
}

}  // namespace

void stick3::start() {
  take_home();
  if (auto* rect = object().get_component<RectTransform>()) GainPos = rect->anchored_position();
  radius = 30;
  if (!stick || !bullet) return;
  picture_ = bullet->object().get_component<SpriteRenderer>();
  body_ = bullet->object().get_component<Rigidbody2D>();
  const Vec3 knob = world_under(transform().position().xy());
  stick->set_position(knob);
  bullet->set_position(knob);
}

bool stick3::arrow_rest(float& rest) const {
  const std::string& name = stick->object().name();
  if (name == "stick3_arrow" || name == "stick3_arrow (1)") rest = 90;
  else if (name == "stick4_arrow" || name == "stick4_arrow (1)") rest = -90;
  else return false;
  return true;
}

Vec2 stick3::pull() const {
  auto* rect = object().get_component<RectTransform>();
  return rect ? rect->anchored_position() - GainPos : Vec2{};
}

void stick3::on_pointer_down(const PointerEvent& event) {
  touch(event.position);
  follow_touch();
}

void stick3::on_drag(const PointerEvent& event) {
  if (DragSW == kReleased || DragSW == kFlying) return;
  DragSW = kPulling;
  touch(event.position);
  degree = aim();
  follow_touch();
}

// The pull is taken at the release itself, so a drag and release within one frame still aims.
void stick3::release() {
  // Pointer up and the end of a drag both come here. The first takes the pull; the second finds
  // the state changed and returns, so it can't overwrite pos with the pull of a knob already sent
  // home.
  if (DragSW != kPulling) return;
  pos = pull();
  DragSW = kReleased;
}

void stick3::on_pointer_up(const PointerEvent&) {
  release();
  return_home();
}

void stick3::on_end_drag(const PointerEvent& event) {
  release();
  touch(event.position);
  if (bullet) bullet->object().set_active(true);
}

// The pause drops the pull: nothing is shot, the arrow goes back to rest.
void stick3::on_pointer_cancel(const PointerEvent&) {
  if (DragSW == kPulling) DragSW = kIdle;
  return_home();
}

void stick3::end_flight() {
  if (body_) body_->set_kinematic(true);
  DragSW = kIdle;
  float rest = 0;
  if (arrow_rest(rest)) degree = rest;
  bullet->object().set_active(false);
  bullet->set_local_position({0, 0, 0});
}

void stick3::update() {
  if (!stick || !bullet) return;
  float rest = 0;
  switch (DragSW) {
    case kIdle:
      if (arrow_rest(rest)) stick->set_local_euler_angles({0, 0, rest});
      break;
    case kPulling:
      if (arrow_rest(rest)) {
        stick->set_local_euler_angles({0, 0, degree});
        pos = pull();
      }
      break;
    case kReleased:
      DragSW = kFlying;
      if (picture_) picture_->set_enabled(true);
      if (body_) {
        // Kinematic goes off first, as a kinematic body doesn't respond to forces. The factor is
        // negative, so a pull of (0, -30) pushes with (0, 90).
        body_->set_kinematic(false);
        body_->add_force(pos * kShotFactor, ForceMode::acceleration);
      }
      break;
    case kFlying:
      if (picture_ && picture_->enabled() && body_) {
        Vec2 v = body_->velocity();
        // Just the vertical part is held: (0.5, 1.8) becomes (0.5, 1.5), so a fast slanted shot
        // leans a little further sideways.
        if (v.y > kMaxClimb) body_->set_velocity({v.x, kMaxClimb});
        else if (v.y < -kMaxClimb) body_->set_velocity({v.x, -kMaxClimb});
        else if (v.length() < kRestSpeed) picture_->set_enabled(false);
      }
      if (!picture_ || !picture_->enabled()) end_flight();
      break;
  }
}

}  // namespace games::sticks
