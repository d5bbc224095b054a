#include "platform/core/math.hpp"

namespace platform {

Vec3 Quat::euler_angles() const {
  // For R = Ry * Rx * Rz: m12 = -sin(x), m02/m22 give y, m10/m11 give z. The matrix
  // terms are taken in their homogeneous form and in double, so a quaternion a little
  // off unit length and pitches near +-90 degrees still read back exactly.
  double qx = x, qy = y, qz = z, qw = w;
  double m12 = 2 * (qy * qz - qw * qx);
  double m02 = 2 * (qx * qz + qw * qy), m22 = qw * qw - qx * qx - qy * qy + qz * qz;
  double m10 = 2 * (qx * qy + qw * qz), m11 = qw * qw - qx * qx + qy * qy - qz * qz;
  double norm2 = qx * qx + qy * qy + qz * qz + qw * qw;
  double cos_x = std::hypot(m02, m22);
  double ex = std::atan2(-m12, cos_x), ey, ez;
  if (cos_x > 1e-6 * norm2) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {  // straight up or down: put the whole turn on y
    double m00 = qw * qw + qx * qx - qy * qy - qz * qz, m20 = 2 * (qx * qz - qw * qy);
    ey = std::atan2(-m20, m00);
    ez = 0;
  }
  auto degrees = [](double radians) { return wrap_degrees(static_cast<float>(radians * 180.0 / 3.14159265358979323846)); };
  return {degrees(ex), degrees(ey), degrees(ez)};
}

}  // namespace platform
