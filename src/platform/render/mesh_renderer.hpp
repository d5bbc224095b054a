#pragma once
// A built-in shape in one colour, lit by a fixed sun and some ambient light.

#include "platform/ui/color.hpp"
#include "platform/render/drawable.hpp"
#include "platform/render/primitive_mesh.hpp"

namespace platform {

class MeshRenderer : public Drawable {
  COMPONENT_CLASS(MeshRenderer)

 public:
  MeshShape shape = MeshShape::box;
  Color color;
  bool lit = true;  // off: the flat colour, for markers and shadows

  MeshRenderer() = default;
  MeshRenderer(MeshShape s, Color c) : shape(s), color(c) {}
  Bounds bounds() const override { return primitive_bounds(shape); }
};

}  // namespace platform
