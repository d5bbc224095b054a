#pragma once
// The ten mini-golf holes, built in code: floors, walls, slopes, bumpers and
// the cup of each, all from the shared tee, laid out in the frame of the
// hole's mini-map view so the mini-map shows the whole hole; and the pond
// below the course with its out-of-bounds trigger.

#include <array>

#include "games/golf/mini_golf_rules.hpp"

namespace platform {
class Object;
class Scene;
}  // namespace platform

namespace games::golf {

// Floor height under the tee: the balls rest on it.
inline constexpr float kTeeFloor = kTee.y - 2;

// The par of each hole, as its cup holds it.
int hole_par(int hole);

// Hidden holes "Hole0" to "Hole9", each with its cup "Cup" (HoleIn).
std::array<platform::Object*, kHoles> build_course(platform::Scene& scene);

// The pond under the course and the out-of-bounds trigger "OB" above it.
platform::Object& build_pond(platform::Scene& scene);

}  // namespace games::golf
