#pragma once
// The top-down race's rules as plain numbers: the stick's push and the car's
// heading from the stick's angle, and the variant stick's thrust ramp.

#include <cstdint>
#include <optional>

#include "platform/core/math.hpp"

namespace games::racing {

inline constexpr float kPushFactor = 35;
inline constexpr float kSlowZoneSpeedDown = 10;  // the push falls from 35 to 25 in a slow zone
inline constexpr float kStickReach = 6;          // the stick vector is held to this length

// The force of a stick pulled by `stick` (touch less rest): held to length
// 6, times 35 less speed_down; the upper half's stick pushes the other way.
platform::Vec2 stick_push(platform::Vec2 stick, float speed_down, bool upper_half);
// The car's z angle for a stick angle: its nose (+y) along the push.
float car_heading(float degree, bool upper_half);

// The variant stick: a movement of more than this many units in a frame restarts the ramp.
inline constexpr float kFastMove = 10;
struct RampFrame {
  float thrust;                // along the car's nose while the stick is held, else 0
  std::optional<float> drag;   // the car's new drag, on the frames that change it
};
// One frame of the ramp; cnt counts down from 40 after a fast movement.
RampFrame thrust_ramp_step(uint8_t& cnt, bool fast_move, bool held);

}  // namespace games::racing
