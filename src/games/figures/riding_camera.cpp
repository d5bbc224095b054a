#include "games/figures/riding_camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/math.hpp"
#include "platform/core/transform.hpp"

namespace games::figures {

using namespace platform;

void riding_camera::late_update() {
  if (!rider || distance <= 0) return;
  const Vec3 at = rider->position();
  // The camera looks along its heading at the rider, so it stands the other way.
  const float h = heading * kDeg2Rad;
  const float side = std::sin(h) >= 0 ? 1.0f : -1.0f;
  const float along = std::clamp(-std::cos(h) * distance, -track_end - at.z, track_end - at.z);
  const float turned = std::acos(std::clamp(-along / distance, -1.0f, 1.0f)) * side;
  transform().set_position({at.x - std::sin(turned) * distance, at.y + height, at.z - std::cos(turned) * distance});
  transform().set_euler_angles({pitch, turned * kRad2Deg, 0});
}

}  // namespace games::figures
