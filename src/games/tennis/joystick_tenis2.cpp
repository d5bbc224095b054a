/*
 * Turns sideways drags into houkou and the end of a drag into a swing. StratEnable records the
 * rest place one frame after start, and offsets are measured from it.
 */
#include "games/tennis/joystick_tenis2.hpp"

#include "games/tennis/basket_phase.hpp"
#include "games/tennis/tenisplayer2.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/variable.hpp"

namespace games::tennis {

using namespace platform;

void joystickTenis2::start() {
  rect = object().get_component<RectTransform>();
  // The canvas itself scales by the screen height against 1920, and keeps doing so as the window changes.
  ScaleMagnification = static_cast<float>(engine().screen().height) / 1920.0f;
  radius = 100 * ScaleMagnification;
  start_routine("StratEnable", StratEnable());
}

Routine joystickTenis2::StratEnable() {
  co_await wait_frames(1);
  StartPosition = transform().position();
}

Vec2 joystickTenis2::place_knob(Vec2 at) {
  TochPosition = at;
  Vec2 offset = at - StartPosition.xy();
  // Beyond the radius only the direction counts: at scale 0.5 the radius is 50, so a drag 80 to
  // the right gives 50.
  if (offset.length() > radius) offset = offset.normalized() * radius;
  transform().set_position({StartPosition.x + offset.x, StartPosition.y + offset.y, StartPosition.z});
  return offset;
}

void joystickTenis2::rest() { transform().set_position(StartPosition); }

void joystickTenis2::on_pointer_down(const PointerEvent& event) {
  // A press moves the knob but leaves houkou alone, so the player starts sliding only with a drag.
  if (shell::variable::GameStart == basket_phase::play) place_knob(event.position);
}

void joystickTenis2::on_drag(const PointerEvent& event) {
  // Using the rest y makes offset.y zero, so vertical finger movement neither shows nor uses up
  // the radius.
  houkou = place_knob({event.position.x, StartPosition.y});
}

void joystickTenis2::on_pointer_up(const PointerEvent&) {
  rest();
  houkou = {};
}

void joystickTenis2::on_end_drag(const PointerEvent&) {
  houkou = {};
  rest();
  if (scriptTenisPlayer) scriptTenisPlayer->swing();
}

void joystickTenis2::on_pointer_cancel(const PointerEvent&) {
  houkou = {};
  rest();
}

}  // namespace games::tennis
