/*
 * Turns a drag on a knob into a pitch or a swing. The start-up routine keeps touches off until the
 * menu's background stops taking them, then records the rest position that later offsets are
 * measured from. Pointer events move the knob, and the shared phase decides whether its offset
 * sets the pitch type or the bat offset. Letting go hands the stored choice to the player
 * component.
 */
#include "games/baseball/joy_stick_baseball.hpp"

#include "games/baseball/baseball_player.hpp"
#include "games/baseball/baseball_sphere.hpp"
#include "games/baseball/counters.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/variable.hpp"

namespace games::baseball {

using namespace platform;

void joyStickBaseball::start() {
  rect = object().get_component<RectTransform>();
  // Sizes are set for a screen 1920 high: at 960 the scale is 0.5 and the radius 15.
  ScaleMagnification = static_cast<float>(engine().screen().height) / 1920.0f;
  radius = 30 * ScaleMagnification;
  MAXradius = radius * 0.95f;
  start_routine("StratEnable", StratEnable());
}

// The object's name alone decides the side; with another name the stick acts as the second one.
bool joyStickBaseball::is_joystick1() const { return object().name() == "joystick1"; }

void joyStickBaseball::set_hits(bool on) {
  if (auto* image = object().get_component<Image>()) image->raycast_target = on;
}

Vec2 joyStickBaseball::place_knob(Vec2 pointer) {
  TochPosition = pointer;
  Vec2 offset = pointer - StartPosition.xy();
  // Keeps the direction but caps the length: with radius 30, an offset of (60, 80) becomes (18,
  // 24).
  if (offset.length() > radius) offset = offset.normalized() * radius;
  transform().set_position({StartPosition.x + offset.x, StartPosition.y + offset.y, StartPosition.z});
  return (transform().position() - StartPosition).xy();
}

void joyStickBaseball::choose(Vec2 offset, bool release) {
  uint8_t p = game_phase();
  // An empty result keeps the previous choice.
  if (is_pitching_stick(is_joystick1(), p))
    if (auto type = pitch_choice(is_joystick1(), offset, radius, engine().random())) BallType = *type;
  if (is_batting_stick(is_joystick1(), p)) {
    bool before_live = release && (p == phase::play1_holds || p == phase::play2_holds);
    if (auto bat = bat_offset(offset, before_live)) BatControl = *bat;
  }
}

void joyStickBaseball::on_pointer_down(const PointerEvent& event) { place_knob(event.position); }

void joyStickBaseball::on_drag(const PointerEvent& event) {
  Vec2 offset = place_knob(event.position);
  choose(offset, false);
  houkou = offset;
}

void joyStickBaseball::on_pointer_up(const PointerEvent& event) {
  // Choosing comes first, so the throw or swing below uses the final knob offset.
  choose(place_knob(event.position), true);
  Release action = release_action(is_joystick1(), game_phase());
  if (action == Release::none || !scriptPlayer) return;
  transform().set_position(StartPosition);
  if (action == Release::throw_ball) scriptPlayer->throwball(BallType);
  else scriptPlayer->swing(BatControl);
}

void joyStickBaseball::on_end_drag(const PointerEvent&) {
  transform().set_position(StartPosition);
  houkou = {};
}

void joyStickBaseball::on_pointer_cancel(const PointerEvent& event) { on_end_drag(event); }

void joyStickBaseball::on_application_quit() { prefs().save(); }

Routine joyStickBaseball::StratEnable() {
  set_hits(false);
  co_await wait_until([this] { return !BackGroundImage || !BackGroundImage->raycast_target; });
  // Read only after the wait, as the knob's offsets and its return both depend on it.
  StartPosition = transform().position();
  // The tutorial keeps its own phase: no draw then.
  if (is_joystick1() && game_phase() != phase::tutorial) {
    // Only one stick draws, so the two cannot overwrite each other's result.
    int first = engine().random().range(1, 3);
    shell::variable::CouseNo = first;
    game_phase() = first == 2 ? phase::play2_holds : phase::play1_holds;
    if (first == 2) {
      co_await wait_seconds(0.3);
      // The phase is checked again because it may have changed during the wait.
      if (game_phase() != phase::tutorial && scrpt && scrpt->is_active_and_enabled())
        scrpt->start_routine("AtttackDiffenceChange", scrpt->AtttackDiffenceChange(1));
    }
  }
  co_await wait_seconds(3);
  if (game_phase() != phase::tutorial) set_hits(true);
}

}  // namespace games::baseball
