#pragma once
// Something a canvas draws: a colour with alpha, and whether it takes pointer
// hits. The component's enabled flag gates both drawing and hits.

#include "platform/core/component.hpp"
#include "platform/ui/color.hpp"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color;
  bool raycast_target = true;

  float alpha() const { return color.a; }
  void set_alpha(float a) { color.a = a; }

  RectTransform* rect_transform() const;
  // The canvas it draws on, or null when it is on none.
  const Canvas* canvas() const;
  // Drawn this frame: enabled, its object active and under an enabled canvas.
  bool drawn() const;
};

}  // namespace platform
