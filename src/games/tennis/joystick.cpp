/*
 * Turns touches on one pad into a toss, a serve aim, a run direction or a swing, chosen by the
 * shared game phase that the handlers read afresh. Results stay in houkou, sarvHoukou and Y, while
 * swings go straight to scriptTenisPlayer.
 */
#include "games/tennis/joystick.hpp"

#include <algorithm>

#include "games/tennis/ballcollider.hpp"
#include "games/tennis/court_state.hpp"
#include "games/tennis/tenis_player.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace games::tennis {

using namespace platform;
using namespace court;

void joystick::start() {
  rect = object().get_component<RectTransform>();
  ScaleMagnification = static_cast<float>(engine().screen().height) / 1920.0f;
  if (Object* parent = object().parent())
    if (auto* canvas = parent->get_component_in_parent<Canvas>()) canvas->set_scale_factor(ScaleMagnification);
  // On a screen 960 pixels high the scale is 0.5 and the knob travels at most 30 pixels.
  radius = 60 * ScaleMagnification;
  start_routine("StratEnable", StratEnable());
}

Routine joystick::StratEnable() {
  co_await wait_frames(1);
  StartPosition = transform().position();
  ready_ = true;
}

Vec2 joystick::place_knob(Vec2 touch) {
  TochPosition = {touch.x, touch.y, StartPosition.z};
  Vec2 offset = knob_offset(touch, StartPosition.xy(), radius);
  transform().set_position({StartPosition.x + offset.x, StartPosition.y + offset.y, StartPosition.z});
  return offset;
}

void joystick::knob_home() { transform().set_position(StartPosition); }

void joystick::on_pointer_down(const PointerEvent& event) {
  if (!ready_) return;
  uint8_t p = game_phase();
  if (p == phase::serve_ready && ballScript && tosses(object().name(), p, ballScript->ballStatus)) {
    if (auto* sound = object().get_component<AudioSource>()) sound->play();
    if (ballVerocity) ballVerocity->set_velocity({0, 80, 0});
    // The phase changes on the press, so lifting the same finger while it is still tossed makes
    // on_pointer_up swing.
    game_phase() = phase::tossed;
  } else if (p == phase::rally) {
    place_knob(event.position);
  }
}

void joystick::on_drag(const PointerEvent& event) {
  if (!ready_) return;
  Vec2 offset = place_knob(event.position);
  uint8_t p = game_phase();
  if (p == phase::tossed) {
    sarvHoukou = offset;
    // An offset.x of 40 gives 18, and -10 stays -10. Later phases clear sarvHoukou but leave Y at
    // its last value.
    Y = std::clamp(offset.x, -18.0f, 18.0f);
  } else {
    sarvHoukou = {};
  }
  if (p == phase::rally || p == phase::point_over) {
    houkou = offset;
    // The knob still follows the finger after a point, but the player gets no direction.
    if (p == phase::point_over) houkou = {};
  }
}

void joystick::on_pointer_up(const PointerEvent&) {
  if (!ready_) return;
  knob_home();
  uint8_t p = game_phase();
  if (p == phase::rally) houkou = {};
  // Only the serve swings here; the rally's swing comes from on_end_drag, so a plain tap in the
  // rally swings nothing.
  if (p == phase::tossed && scriptTenisPlayer) scriptTenisPlayer->swing();
}

void joystick::on_end_drag(const PointerEvent&) {
  if (!ready_) return;
  uint8_t p = game_phase();
  if (p == phase::serve_ready || p == phase::rally || p == phase::point_over) {
    houkou = {};
    knob_home();
  }
  if ((p == phase::rally || p == phase::point_over) && scriptTenisPlayer) scriptTenisPlayer->swing();
}

void joystick::on_pointer_cancel(const PointerEvent&) {
  houkou = sarvHoukou = {};
  // Until ready_ is set StartPosition is still zero, and homing would send the knob to the origin.
  if (ready_) knob_home();
}

}  // namespace games::tennis
