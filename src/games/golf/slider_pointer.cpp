/*
 * Divides a screen position by the canvas scale factor: at scale 2, (200, 100) becomes (100, 50).
 */
#include "games/golf/slider_pointer.hpp"

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/canvas.hpp"

namespace games::golf {

platform::Vec2 pointer_in_canvas_units(const platform::Component& slider, platform::Vec2 screen) {
  platform::Canvas* canvas = platform::canvas_of(slider.object());
  float scale = canvas ? canvas->scale_factor() : 1;
  // A scale of zero or less would spoil the division, so the position is returned as it came.
  return scale > 0 ? screen / scale : screen;
}

}  // namespace games::golf
