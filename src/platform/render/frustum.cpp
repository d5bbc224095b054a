#include "platform/render/frustum.hpp"

namespace platform {

bool box_in_frustum(const Mat4& view_projection, const Mat4& model, const Bounds& box) {
  Mat4 m = view_projection * model;
  // Outside when all eight corners lie beyond one and the same clip plane.
  int outside[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    Vec3 p{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
    Vec4 c = m * Vec4{p.x, p.y, p.z, 1};
    outside[0] += c.x < -c.w;
    outside[1] += c.x > c.w;
    outside[2] += c.y < -c.w;
    outside[3] += c.y > c.w;
    outside[4] += c.z < -c.w;
    outside[5] += c.z > c.w;
  }
  for (int n : outside)
    if (n == 8) return false;
  return true;
}

}  // namespace platform
