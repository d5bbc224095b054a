#pragma once
// The jointed figures' rules as plain numbers: a pose step on one joint's
// Euler angles, the runner's stick and push, its walk cycle's quarters, and
// the figure pad's speed.

#include <array>
#include <cstdint>
#include <optional>

#include "platform/core/math.hpp"

namespace games::figures {

// One axis of a pose step: kept, moved by an amount, or set.
struct AxisStep {
  enum Kind : uint8_t { keep, add, set };
  Kind kind = keep;
  float value = 0;
};
inline constexpr AxisStep same{};
constexpr AxisStep by(float amount) { return {AxisStep::add, amount}; }
constexpr AxisStep to(float value) { return {AxisStep::set, value}; }

// A joint's new local Euler angles from its current ones: (x, 0, z - 2) is {same, to(0), by(-2)}.
struct EulerStep {
  AxisStep x, y, z;
};
platform::Vec3 apply(const EulerStep& step, platform::Vec3 euler);

// The runner's stick, laid out for a screen 1920 pixels wide.
inline constexpr float kStickReferenceWidth = 1920;
inline constexpr float kStickTravel = 70;    // reference pixels
inline constexpr float kStickDeadZone = 65;  // reference pixels

// Degrees from the pointer to the stick's rest: left 0, up -90, right 180, down 90.
float stick_degree(platform::Vec2 rest, platform::Vec2 pointer);
// The stick's output in reference pixels: the knob's offset, or nothing within the dead zone.
platform::Vec2 stick_output(platform::Vec2 rest, platform::Vec2 knob, float dead_zone, float to_reference);
// The runner's push in force mode: stick up along +x, stick left along +z.
platform::Vec3 runner_push(platform::Vec2 houkou);

// The walk cycle: four quarters (A, B, C, D) of four steps on the eight parts.
inline constexpr int kRunnerParts = 8;
struct WalkQuarter {
  std::array<float, kRunnerParts> step;                 // added to local Euler x at steps 0, 1 and 2
  std::array<std::optional<float>, kRunnerParts> last;  // local Euler x set at step 3
  float height;                                         // parts 2 and 3 move this much in local y at step 3
};
extern const std::array<WalkQuarter, 4> kWalkQuarters;
inline constexpr int kWalkStepsPerQuarter = 4;
inline constexpr int kFramesPerWalkStep = 2;

// Rest local positions of the two parts that bob.
inline constexpr platform::Vec3 kLegsRest{0, -10.5f, 0};  // part 2
inline constexpr platform::Vec3 kBodyRest{0, -1, 0};      // part 3

// The figure pad: the knob's travel is 100 reference pixels of a 1920-pixel-high screen,
// and the figure's speed along world z is 0.6 per reference pixel left of rest.
inline constexpr float kPadReferenceHeight = 1920;
inline constexpr float kPadTravel = 100;
float pad_speed(platform::Vec2 rest, platform::Vec2 knob, float to_reference);

}  // namespace games::figures
