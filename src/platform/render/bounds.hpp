#pragma once

#include "platform/core/math.hpp"

namespace platform {

// An axis-aligned box.
struct Bounds {
  Vec3 min, max;
};

}  // namespace platform
