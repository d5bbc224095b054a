#pragma once
// Vector shapes of a sprite as coloured triangles in the sprite's unit box.

#include <vector>

#include "platform/ui/sprite.hpp"

namespace platform {

struct ShapeVertex {
  Vec2 position;  // in the unit box
  Color color;
};

// Three vertices per triangle. box is the unit box's width and height where it
// is drawn (in any one unit): rounded corners are circular there, whatever the
// box's proportions.
std::vector<ShapeVertex> tessellate(const Shape& shape, Vec2 box = {1, 1});

// Each shape of a sprite as tessellate gives it, less what later shapes of the
// sprite hide for certain: an unturned rectangle is cut by each later opaque,
// unturned rectangle over it, and any shape inside one is left out. Layered art
// (a base under stripes, a border under a fill) is then drawn about once a pixel
// and looks the same.
std::vector<std::vector<ShapeVertex>> tessellate_visible(const std::vector<Shape>& shapes, Vec2 box = {1, 1});

// Whether the tessellation changes with the box's proportions.
bool depends_on_box(const std::vector<Shape>& shapes);

}  // namespace platform
