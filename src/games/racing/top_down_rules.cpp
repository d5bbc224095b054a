/*
 * Pure arithmetic for stick force, car angle and thrust ramp; the only state is the caller's cnt.
 */
#include "games/racing/top_down_rules.hpp"

namespace games::racing {

using platform::Vec2;

Vec2 stick_push(Vec2 stick, float speed_down, bool upper_half) {
  if (stick.length() > kStickReach) stick = stick.normalized() * kStickReach;
  return stick * (upper_half ? speed_down - kPushFactor : kPushFactor - speed_down);
}

// Both halves start at 270: the lower dial at 180 plus 90, the upper at 0 plus 270.
float car_heading(float degree, bool upper_half) { return degree + (upper_half ? 270.0f : 90.0f); }

RampFrame thrust_ramp_step(uint8_t& cnt, bool fast_move, bool held) {
  RampFrame frame{0, std::nullopt};
  if (fast_move) {
    cnt = 40;
    frame.drag = 0;
  }
  // Drag tests cnt before the decrement, thrust after it.
  if (cnt == 20) frame.drag = 1;
  if (cnt == 30) frame.drag = 2;
  if (cnt == 0) {
    frame.drag = 2.5f;
  } else if (--cnt == 0) {
    frame.drag = 2.5f;
  }
  if (held) frame.thrust = cnt > 30 ? 30 : cnt > 20 ? 50 : cnt > 10 ? 100 : 150;
  return frame;
}

}  // namespace games::racing
