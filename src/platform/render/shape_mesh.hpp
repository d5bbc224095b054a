#pragma once
// Vector shapes of a sprite as coloured triangles in the sprite's unit box.

#include <vector>

#include "platform/ui/sprite.hpp"

namespace platform {

struct ShapeVertex {
  Vec2 position;  // in the unit box
  Color color;
};

// Three vertices per triangle, in the order the shapes are listed.
std::vector<ShapeVertex> tessellate(const std::vector<Shape>& shapes);
std::vector<ShapeVertex> tessellate(const Shape& shape);

}  // namespace platform
