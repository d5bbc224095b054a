/*
 * Converts pointer events on the knob into houkou, which only a drag sets and which the end of a
 * drag or a cancel clears. The travel, dead zone and rest position all come from start, so the
 * handlers depend on it having run.
 */
#include "games/figures/rpgjoystick.hpp"

#include "games/figures/rules.hpp"
#include "games/sticks/rules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace games::figures {

using namespace platform;

void RPGJOYSTICK::start() {
  rect = object().get_component<RectTransform>();
  const float width = static_cast<float>(engine().screen().width);
  ScaleMagnification = width / kStickReferenceWidth;
  ScaleBairitu = kStickReferenceWidth / width;
  if (Object* parent = object().parent())
    if (auto* canvas = parent->get_component<Canvas>()) canvas->set_scale_factor(ScaleMagnification);
  // On a 960-pixel-wide screen the factor is 0.5, so the travel is 35 pixels and the dead zone
  // 32.5.
  radius = kStickTravel * ScaleMagnification;
  dedZone = kStickDeadZone * ScaleMagnification;
  // Taken after the canvas is rescaled, so that rest is measured under the new scale.
  StartPosition = transform().position();
}

void RPGJOYSTICK::place_knob(Vec2 pointer) {
  TochPosition = {pointer.x, pointer.y, 0};
  transform().set_position(sticks::follow_touch(StartPosition, {pointer.x, pointer.y, StartPosition.z}, radius));
}

void RPGJOYSTICK::knob_home() { transform().set_position(StartPosition); }

void RPGJOYSTICK::on_pointer_down(const PointerEvent& event) {
  Drag = true;
  place_knob(event.position);
}

void RPGJOYSTICK::on_drag(const PointerEvent& event) {
  place_knob(event.position);
  // The angle uses the raw pointer, the output the knob, whose travel is limited.
  degree = stick_degree(StartPosition.xy(), event.position);
  houkou = stick_output(StartPosition.xy(), transform().position().xy(), dedZone, ScaleBairitu);
}

void RPGJOYSTICK::on_end_drag(const PointerEvent&) {
  houkou = {};
  knob_home();
}

void RPGJOYSTICK::on_pointer_up(const PointerEvent&) {
  Drag = false;
  knob_home();
}

void RPGJOYSTICK::on_pointer_cancel(const PointerEvent&) {
  houkou = {};
  Drag = false;
  knob_home();
}

}  // namespace games::figures
