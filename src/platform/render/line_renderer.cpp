/*
 * Finds the box around a line's points, grown by half its width on every axis so it holds the
 * ribbon whichever way that turns.
 */
#include "platform/render/line_renderer.hpp"

#include <algorithm>

namespace platform {

Bounds LineRenderer::bounds() const {
  if (points.empty()) return {};
  Bounds b{points.front(), points.front()};
  for (Vec3 p : points) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
  }
  Vec3 pad{width / 2, width / 2, width / 2};
  return {b.min - pad, b.max + pad};
}

}  // namespace platform
