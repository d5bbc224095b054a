#pragma once
// What the cameras draw in the 3D scene (meshes, lines, sprites). Its enabled flag
// switches the drawing; visibility follows a frustum test against every camera.

#include "platform/core/component.hpp"
#include "platform/render/bounds.hpp"

namespace platform {

class Drawable : public Component {
 public:
  // The box the drawing fills, in the object's own space (or the world's).
  virtual Bounds bounds() const = 0;
  virtual bool bounds_in_world() const { return false; }
  // Some camera saw it in the last frame.
  bool is_visible() const { return visible_; }

 private:
  friend class VisibilityTracker;
  bool visible_ = false;
};

}  // namespace platform
