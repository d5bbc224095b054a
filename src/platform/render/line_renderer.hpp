#pragma once
// A polyline through points, width world units wide, turned to face the camera.

#include <vector>

#include "platform/ui/color.hpp"
#include "platform/render/drawable.hpp"

namespace platform {

class LineRenderer : public Drawable {
  COMPONENT_CLASS(LineRenderer)

 public:
  std::vector<Vec3> points;
  float width = 0.1f;
  Color color;
  bool use_world_space = true;  // off: the points are in the object's own space

  Bounds bounds() const override;
  bool bounds_in_world() const override { return use_world_space; }
};

}  // namespace platform
