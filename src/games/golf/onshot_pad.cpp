/*
 * Turns a drag on the knob into a single putt. start() records the rest place and screen scale
 * that the handlers measure against; dragging moves the knob and dots, and release launches the
 * ball, clears the player's ready slot and starts the timeout. That slot gates both handlers, so
 * no further putt goes out until it is 1 again.
 */
#include "games/golf/onshot_pad.hpp"

#include "games/golf/game_point.hpp"
#include "games/golf/one_shot_golf_rules.hpp"
#include "games/golf/onshotgolf_col.hpp"
#include "games/tennis/court_rules.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace games::golf {

using namespace platform;
using namespace one_shot;

void OnshotPad::start() {
  Pad = object().get_component<Image>();
  Aud = object().get_component<AudioSource>();
  rect = object().get_component<RectTransform>();
  StartPosition = transform().position();
  const float height = static_cast<float>(engine().screen().height);
  // On a screen 960 high this is 0.5, so the travel is 50 pixels and the dead zone 12.5, while
  // ScalePower becomes 2 to make up for the shorter pull.
  ScaleMagnification = height / 1920;
  ScalePower = 1920 / height;
  radius = 100 * ScaleMagnification;
  radius4 = 25 * ScaleMagnification;
}

bool OnshotPad::ready() const { return game_point(player_ == 1 ? slot::ready1 : slot::ready2) == 1; }

void OnshotPad::dots(bool shown) {
  for (Transform* dot : point)
    if (dot) dot->object().set_active(shown);
}

void OnshotPad::knob_home() { transform().set_position(StartPosition); }

void OnshotPad::on_drag(const PointerEvent& event) {
  TochPosition = {event.position.x, event.position.y, 0};
  const Vec2 rest = StartPosition.xy();
  if (distance(rest, event.position) <= radius4 || !ready()) {
    dots(false);
    knob_home();
    return;
  }
  dots(true);
  const Vec2 offset = tennis::court::knob_offset(event.position, rest, radius);
  transform().set_position({rest.x + offset.x, rest.y + offset.y, StartPosition.z});
  // The dots follow the pointer itself, whereas the release measures its pull from where the knob
  // stands.
  const Vec2 v = rest - event.position;
  for (int i = 0; i < 3; ++i)
    if (Transform* dot = point[static_cast<size_t>(i)]) dot->set_local_position(aim_dot(player_ == 1, v, i));
}

void OnshotPad::on_end_drag(const PointerEvent&) {
  const Vec2 rest = StartPosition.xy();
  const Vec2 knob = transform().position().xy();
  if (distance(rest, knob) > radius4 && ready() && Ball) {
    if (Pad) Pad->set_enabled(false);
    const int layer = player_ == 1 ? kShotLayer1 : kShotLayer2;
    // Ball and shadow change layer together; the player's own camera draws both the tee and the
    // shot layer.
    Ball->object().set_layer(layer);
    if (shadow) shadow->set_layer(layer);
    if (auto* col = Ball->object().get_component<OnshotgolfCol>()) col->EathTach = false;
    set_game_point(player_ == 1 ? slot::ready1 : slot::ready2, 0);
    dots(false);
    if (auto* body = Ball->object().get_component<Rigidbody>()) body->set_velocity(putt_velocity(player_ == 1, rest - knob, ScalePower));
    if (Aud) Aud->play();
    start_routine(timeout_name_, timeout());
  }
  knob_home();
}

void OnshotPad::on_pointer_cancel(const PointerEvent&) {
  dots(false);
  // With the knob back at rest, an end of drag arriving afterwards measures no distance and putts
  // nothing.
  knob_home();
}

Routine OnshotPad::timeout() {
  auto* col = Ball ? Ball->object().get_component<OnshotgolfCol>() : nullptr;
  if (!col) co_return;
  double timer = 0;
  while (!col->OutBall) {
    co_await wait_frames(1);
    timer += game_time().frame_delta;
    // Setting the flag also ends the loop, and marks a putt that ran too long just like a ball
    // that went out.
    if (timer > timeout_seconds_) col->OutBall = true;
  }
  co_await wait_frames(1);
}

}  // namespace games::golf
