/*
 * Holds the home and touch positions that the sticks' drag code works from. take_home() must run
 * first; touch() then stores the point that follow_touch() and aim() read, so it comes before
 * them.
 */
#include "games/sticks/stick_knob.hpp"

#include "games/sticks/rules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"

namespace games::sticks {

using namespace platform;

void stick_knob::take_home() {
  ScrWidth = static_cast<float>(engine().screen().width);
  ScrHeight = static_cast<float>(engine().screen().height);
  StartPosition = transform().local_position();
}

void stick_knob::touch(Vec2 pointer) { TochPosition = touch_point(pointer, ScrWidth, ScrHeight); }

void stick_knob::follow_touch() {
  transform().set_local_position(sticks::follow_touch(StartPosition, TochPosition, radius));
}

void stick_knob::return_home() { transform().set_local_position(StartPosition); }

float stick_knob::aim() const { return aim_degree(StartPosition, TochPosition); }

// Measures the knob, not the touch, so a new touch counts only once follow_touch() has run.
bool stick_knob::pulled() const { return distance(transform().local_position(), StartPosition) > kPullThreshold; }

}  // namespace games::sticks
