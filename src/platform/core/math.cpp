#include "platform/core/math.hpp"

#include <algorithm>

namespace platform {

Vec3 Quat::euler_angles() const {
  // For R = Ry * Rx * Rz: m12 = -sin(x), m02/m22 give y, m10/m11 give z.
  float m12 = 2 * (y * z - w * x);
  float m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
  float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx), ey, ez;
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {  // gimbal lock: put the whole turn on y
    float m00 = 1 - 2 * (y * y + z * z), m20 = 2 * (x * z - w * y);
    ey = std::atan2(-m20, m00);
    ez = 0;
  }
  return {wrap_degrees(ex * kRad2Deg), wrap_degrees(ey * kRad2Deg), wrap_degrees(ez * kRad2Deg)};
}

}  // namespace platform
