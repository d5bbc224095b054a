/*
 * Stateless arithmetic: results depend on the arguments alone, and charge_step also writes its two
 * references. For a stick the functions form a chain: touch_point brings the pointer into the
 * knob's space, follow_touch places the knob and aim_degree gives the angle. For a paddle,
 * eight_way_glyph and paddle_step then turn that angle into a move.
 */
#include "games/sticks/rules.hpp"

#include <algorithm>
#include <cmath>

namespace games::sticks {

using platform::Vec2;
using platform::Vec3;

float stick_scale_factor(float screen_height) { return screen_height / kReferenceHeight; }

Vec2 scaled_stick_position(Vec2 position, float screen_height) {
  return position / (kReferenceHeight / screen_height);
}

Vec3 touch_point(Vec2 pointer, float screen_width, float screen_height) {
  return {pointer.x - screen_width / 2, pointer.y - screen_height / 2, 0};
}

// With home (0, 0), touch (30, 40) and radius 30 the way is 50 long and the knob lands on (18,
// 24). A zero way is never normalized, as long as radius is not negative.
Vec3 follow_touch(Vec3 home, Vec3 touch, float radius) {
  Vec3 way = touch - home;
  if (way.length() > radius) way = way.normalized() * radius;
  return home + way;
}

// A pull straight up gives -90, which the bands below read as "↑". A touch exactly at home gives
// 0.
float aim_degree(Vec3 home, Vec3 touch) {
  return std::atan2(home.y - touch.y, home.x - touch.x) * platform::kRad2Deg;
}

std::string_view eight_way_glyph(float degree, std::string_view previous) {
  struct Band {
    float from, to;
    std::string_view glyph;
  };
  // "→" needs two bands because the angle jumps from 180 to -180 there. The two "←" bands meet at
  // 0, which is itself a bound.
  static constexpr Band kBands[] = {
      {-112.5f, -67.5f, "↑"}, {-157.5f, -112.5f, "↗"}, {-180, -157.5f, "→"}, {157.5f, 180, "→"},
      {112.5f, 157.5f, "↘"},  {67.5f, 112.5f, "↓"},    {22.5f, 67.5f, "↙"},  {-22.5f, 0, "←"},
      {0, 22.5f, "←"},        {-67.5f, -22.5f, "↖"},
  };
  for (const Band& band : kBands)
    if (degree > band.from && degree < band.to) return band.glyph;
  return previous;
}

PaddleRows paddle_rows(int player) { return player == 2 ? PaddleRows{0.8f, 0.3f} : PaddleRows{-0.3f, -0.8f}; }

// Since limits are tested before the step, a paddle can pass one by a single step: from x 0.6 "→"
// still leads to 0.615.
PaddleStep paddle_step(std::string_view glyph, Vec2 p, PaddleRows rows) {
  const bool high = p.y > rows.upper, low = p.y < rows.lower;
  const bool right = p.x > 0.6f, left = p.x < -0.6f;
  if (glyph == "↑") return {{p.x, high ? p.y : p.y + 0.02f}, std::nullopt};
  if (glyph == "↓") return {{p.x, low ? p.y : p.y - 0.015f}, std::nullopt};
  if (glyph == "←") return {{left ? p.x : p.x - 0.015f, p.y}, std::nullopt};
  if (glyph == "→") return {{right ? p.x : p.x + 0.015f, p.y}, std::nullopt};
  // A blocked sideways move blocks the diagonal's other half too.
  if (glyph == "↗") {
    float s = right ? 0 : 0.01f;
    // The row limit, by contrast, stops just the vertical half, and the paddle slides on sideways.
    return {{p.x + s, high ? p.y : p.y + s}, s};
  }
  if (glyph == "↖") {
    float s = left ? 0 : 0.01f;
    return {{p.x - s, high ? p.y : p.y + s}, s};
  }
  if (glyph == "↘") {
    float s = right ? 0 : 0.01f;
    return {{p.x + s, low ? p.y : p.y - s}, s};
  }
  if (glyph == "↙") {
    float s = left ? 0 : 0.015f;
    return {{p.x - s, low ? p.y : p.y - s}, s};
  }
  // An unknown glyph leaves the paddle where it is.
  return {p, std::nullopt};
}

// Flipper 2's place is mirrored, so one set of bounds serves both. The power follows from the
// place before this frame's step, and keeps its incoming value until the part has passed 0.01.
bool charge_step(int flipper, float& part_y, float& power) {
  // The bounds are compared in double, as the part's float place is: so the
  // power reaches 1 in the 19th frame, where y is -0.09 in float.
  const double y = flipper == 2 ? -double(part_y) : double(part_y);
  if (!(y > -0.1)) return false;
  if (y < -0.09)
    power = 1;
  else if (y < -0.05)
    power = 0.5f;
  else if (y < -0.01)
    power = 0.3f;
  part_y = flipper == 2 ? part_y + 0.005f : part_y - 0.005f;
  return true;
}

// Axes are cut separately, so the direction can change: (3, 0.5) with limit 1 becomes (1, 0.5).
// The limit must not be negative, as std::clamp needs ordered bounds.
Vec2 limit_axes(Vec2 v, float limit) {
  return {std::clamp(v.x, -limit, limit), std::clamp(v.y, -limit, limit)};
}

float fade_push(float push) {
  if (push > 0.5f) return push - 0.5f;
  if (push < -0.5f) return push + 0.5f;
  return 0;
}

}  // namespace games::sticks
