#pragma once
// The stick duels' rules as plain numbers: the sticks' scaling to the screen,
// the knob rule, the paddle stick's eight-way glyphs and steps, the flipper's
// charge and strike timeline, and the per-axis speed limit of targets and balls.

#include <array>
#include <optional>
#include <string_view>

#include "platform/core/math.hpp"

namespace games::sticks {

// The duels' controls are laid out for a screen this many pixels tall.
inline constexpr float kReferenceHeight = 1280;
// A knob further than this from home counts as pulled (the knob travels 30).
inline constexpr float kPullThreshold = 29;

// What the canvas does to a stick on a screen of this height: scale times
// height / 1280, position divided by 1280 / height.
float stick_scale_factor(float screen_height);
platform::Vec2 scaled_stick_position(platform::Vec2 position, float screen_height);

// The pointer in screen-centred pixels, the knob's parent space.
platform::Vec3 touch_point(platform::Vec2 pointer, float screen_width, float screen_height);
// Home plus the way to the touch point, shortened to radius when longer.
platform::Vec3 follow_touch(platform::Vec3 home, platform::Vec3 touch, float radius);
// Degrees from the touch point back to home: the opposite of the pull.
float aim_degree(platform::Vec3 home, platform::Vec3 touch);

// The paddle stick's glyph for an aim angle (the pull's direction); on a band's
// bound exactly the previous glyph stays.
std::string_view eight_way_glyph(float degree, std::string_view previous);

// A player's paddle rows: player 1 between -0.8 and -0.3, player 2 between 0.3 and 0.8.
struct PaddleRows {
  float upper, lower;
};
PaddleRows paddle_rows(int player);
struct PaddleStep {
  platform::Vec2 position;
  std::optional<float> diagonal;  // the diagonal step s, for the four diagonal glyphs
};
// One frame's fixed step of a paddle pulled toward the glyph; every limit is
// tested on the position before the step.
PaddleStep paddle_step(std::string_view glyph, platform::Vec2 position, PaddleRows rows);

// One frame of a flipper's charge: flipper 1 draws its striking part down to
// -0.1, flipper 2 up to 0.1, 0.005 a frame, raising the power on the way.
// Returns false once the part is fully drawn.
bool charge_step(int flipper, float& part_y, float& power);

// A strike, step by step, for flipper 1; flipper 2 reverses the signs of the
// push and of the part's place.
struct StrikeStep {
  std::optional<float> push;    // the striking part's push is push x power
  std::optional<float> part_y;  // the striking part's local y
  bool shift_collider;          // the part's collider centre moves to (0, 0.005)
  double wait;                  // game seconds before the next step
};
inline constexpr std::array<StrikeStep, 6> kStrike{{
    {-10, 0.01f, false, 0.05},
    {std::nullopt, 0.015f, false, 0.05},
    {-10, 0.02f, true, 0.1},
    {-5, 0.0f, false, 0.1},
    {-3, std::nullopt, false, 0.1},
    {0, std::nullopt, false, 0},
}};

// Each axis held within -limit..limit.
platform::Vec2 limit_axes(platform::Vec2 velocity, float limit);
// A tug push fading by 0.5 a frame: 3, 2.5, ... 0.5, then nothing.
float fade_push(float push);

}  // namespace games::sticks
