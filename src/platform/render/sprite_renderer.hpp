#pragma once
// A sprite in the 3D world: its unit box becomes a 1x1 square on the object's
// x-y plane, centred on the object, tinted by the colour.

#include "platform/render/drawable.hpp"
#include "platform/ui/sprite.hpp"

namespace platform {

class SpriteRenderer : public Drawable {
  COMPONENT_CLASS(SpriteRenderer)

 public:
  SpriteRef sprite;
  Color color;

  Bounds bounds() const override { return {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}; }
};

}  // namespace platform
