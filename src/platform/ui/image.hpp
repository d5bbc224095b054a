#pragma once
// A sprite tinted by the colour; without a sprite, a plain rectangle of it.

#include "platform/ui/graphic.hpp"
#include "platform/ui/sprite.hpp"

namespace platform {

class Image : public Graphic {
  COMPONENT_CLASS(Image)
 public:
  SpriteRef sprite;
};

}  // namespace platform
