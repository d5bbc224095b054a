#pragma once
// An axis-aligned rectangle by its lower-left corner and size.

#include "platform/core/math.hpp"

namespace platform {

struct Rect {
  Vec2 min;
  Vec2 size;
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  // Edges count as inside.
  bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace platform
