/*
 * Finds points along a ray by their distance from its origin.
 */
#pragma once

#include "platform/core/math.hpp"

namespace platform {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 point_at(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
