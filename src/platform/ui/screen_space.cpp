/*
 * Converts points between screen pixels and an element's local space. Both conversions first look
 * up the element's canvas and refresh its root, so the transforms they then use match the current
 * screen; without a canvas they return empty.
 */
#include "platform/ui/screen_space.hpp"

#include "platform/core/object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {
namespace {

// The element's canvas, brought up to date with the screen.
bool on_canvas(const Object& object) {
  Canvas* canvas = canvas_of(object);
  if (!canvas) return false;
  if (Canvas* root = canvas->root_canvas()) root->refresh();
  return true;
}

}  // namespace

std::optional<Vec2> screen_to_local(const RectTransform& rect, Vec2 screen) {
  if (!on_canvas(rect.object())) return std::nullopt;
  return rect.screen_to_local_point(screen);
}

std::optional<Vec2> local_to_screen(const RectTransform& rect, Vec2 local) {
  if (!on_canvas(rect.object())) return std::nullopt;
  return rect.transform().transform_point({local.x, local.y, 0}).xy();
}

std::optional<Vec2> screen_center(const Object& object) {
  const RectTransform* rect = object.get_component<RectTransform>();
  if (!rect) return std::nullopt;
  // The centre is measured from the pivot: a 100-wide element with pivot x 0 spans 0 to 100, so
  // its centre is at 50, not 0.
  return local_to_screen(*rect, rect->rect().center());
}

}  // namespace platform
