#include "games/sticks/stick5_1.hpp"

#include <string>

#include "games/sticks/rules.hpp"
#include "games/sticks/stick5_bar.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics2d/collider_2d.hpp"

namespace games::sticks {

using namespace platform;

namespace {
constexpr float kBarOffset = 230;
}

void stick5_1::start() {
  take_home();
  radius = 50;
  Con1 = 1;
  // With no bar or another name Con is 0, which bar_angle() and the choice of strike treat as
  // flipper 1.
  if (bar) Con = bar->object().name() == "stick5_bar" ? 1 : bar->object().name() == "stick5_bar (1)" ? 2 : 0;
}

// The pointer's height is not used: the touch stays on the edge of the stick's
// own player, so a slide turns a far player's bar as far as a near player's.
void stick5_1::on_drag(const PointerEvent& event) {
  if (smash == kReleased || smash == kStriking) return;
  smash = kCharging;
  const float edge = StartPosition.y > 0 ? ScrHeight / 2 : -ScrHeight / 2;
  TochPosition = {event.position.x - ScrWidth / 2, edge, 0};
  const Vec3 along = sticks::follow_touch(StartPosition, TochPosition, radius);
  transform().set_local_position({along.x, StartPosition.y, 0});
}

void stick5_1::on_end_drag(const PointerEvent&) {
  if (smash != kStriking) smash = kReleased;
}

void stick5_1::on_pointer_cancel(const PointerEvent&) {
  if (smash != kCharging) return;
  smash = kIdle;
  if (smash_bar) smash_bar->set_local_position({0, 0, 0});
  return_home();
}

// The knob's x in the controls' own scale (as laid out for 1280 pixels), so
// the bar rests level on every screen height.
float stick5_1::bar_angle() const {
  const float x = transform().local_position().x / stick_scale_factor(ScrHeight);
  // At layout x 250 flipper 1's bar stands at 20 degrees; flipper 2 mirrors it, -250 giving -20.
  return Con == 2 ? x + kBarOffset * Con1 : x - kBarOffset;
}

void stick5_1::update() {
  if (bar) bar->set_euler_angles({0, 0, bar_angle()});
  if (smash == kCharging) {
    if (!smash_bar) return;
    float y = smash_bar->local_position().y;
    if (charge_step(Con, y, keisuu)) smash_bar->set_local_position({0, y, 0});
  } else if (smash == kReleased) {
    const int flipper = Con == 2 ? 2 : 1;
    start_routine(flipper == 2 ? "SMASH2" : "SMASH1", SMASH(flipper));
    smash = kStriking;
  } else if (smash == kIdle) {
    return_home();
  }
}

Routine stick5_1::SMASH(int flipper) {
  const float sign = flipper == 2 ? -1.0f : 1.0f;
  for (const StrikeStep& step : kStrike) {
    // The push grows with the charge and changes sign for flipper 2: 10 at a charge of 0.5 gives 5
    // or -5. on_drag() can't return to kCharging during a strike, so update() leaves keisuu as it
    // was.
    if (step.push && script) script->verocity = *step.push * keisuu * sign;
    if (step.part_y && smash_bar) smash_bar->set_local_position({0, *step.part_y * sign, 0});
    if (step.shift_collider && coll) coll->set_offset({0, 0.005f});
    if (step.wait > 0) co_await wait_seconds(step.wait);
  }
  smash = kIdle;
  return_home();
  stop_routine(flipper == 2 ? "SMASH2" : "SMASH1");
}

}  // namespace games::sticks
