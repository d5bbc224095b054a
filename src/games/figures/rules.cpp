/*
 * Plain calculations that keep no state: positions, angles and steps come in as arguments and the
 * result goes back to the caller. The walk table is constant data beside them.
 */
#include "games/figures/rules.hpp"

#include <cmath>

namespace games::figures {

using platform::Vec2;
using platform::Vec3;

namespace {
float apply_axis(AxisStep step, float value) {
  switch (step.kind) {
    case AxisStep::keep: return value;
    case AxisStep::add: return value + step.value;
    case AxisStep::set: return step.value;
  }
  return value;
}
}  // namespace

Vec3 apply(const EulerStep& step, Vec3 euler) {
  return {apply_axis(step.x, euler.x), apply_axis(step.y, euler.y), apply_axis(step.z, euler.z)};
}

// With the pointer exactly on the rest, atan2(0, 0) gives 0, the same as straight left.
float stick_degree(Vec2 rest, Vec2 pointer) {
  return std::atan2(rest.y - pointer.y, rest.x - pointer.x) * platform::kRad2Deg;
}

Vec2 stick_output(Vec2 rest, Vec2 knob, float dead_zone, float to_reference) {
  // The length is tested before scaling, so `dead_zone` must be in the units of `rest` and `knob`.
  // Past it the full offset counts, with no ramp up from zero.
  Vec2 offset = knob - rest;
  return offset.length() > dead_zone ? offset * to_reference : Vec2{};
}

Vec3 runner_push(Vec2 houkou) { return {houkou.y * 100, 0, -houkou.x * 100}; }

// Parts: 0 and 1 the legs, 2 the legs' carrier, 3 the body, 4 and 5 the arms, 6 and 7 the knees.
const std::array<WalkQuarter, 4> kWalkQuarters{{
    {{-10, 10, 0, 0, -20, 20, 0, 7}, {0.0f, 0.0f, {}, {}, 0.0f, 0.0f, {}, 30.0f}, -1},
    {{-10, 10, 0, 0, -20, 20, -15, 7}, {-40.0f, 40.0f, {}, {}, -80.0f, 80.0f, 0.0f, 60.0f}, 1},
    {{10, -10, 0, 0, 20, -20, 7, 0}, {0.0f, 0.0f, {}, {}, 0.0f, 0.0f, 30.0f, {}}, -1},
    {{10, -10, 0, 0, 20, -20, 7, -15}, {40.0f, -40.0f, {}, {}, 80.0f, -80.0f, 60.0f, 0.0f}, 1},
}};

// Signed: 50 reference pixels left gives 30, 50 right gives -30.
float pad_speed(Vec2 rest, Vec2 knob, float to_reference) { return (rest.x - knob.x) * to_reference * 0.6f; }

}  // namespace games::figures
