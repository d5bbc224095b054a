/*
 * Anchors two canvases to halves of a shared parent and converts a screen pointer into coordinates
 * about a half's centre.
 */
#include "games/racing/split_screen.hpp"

#include "platform/core/object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace games::racing {

using namespace platform;

Object& half_canvas(Object& pixels, const char* name, float bottom) {
  Object& half = pixels.create_child(name);
  auto& rect = half.add_component<RectTransform>();
  rect.set_anchors({0, bottom}, {1, bottom + 0.5f});
  rect.set_size_delta({0, 0});
  rect.set_anchored_position({0, 0});
  half.add_component<Canvas>();
  return half;
}

Vec3 half_canvas_touch(const Object* canvas, Vec2 pointer, bool upper_correction) {
  Vec2 size;
  if (auto* rect = canvas ? canvas->get_component<RectTransform>() : nullptr) size = rect->size();
  Vec2 p = pointer - size * 0.5f;
  // With halves of 1080 by 960, a drag at (540, 1440) gives (0, 960) above, and this brings it to
  // (0, 0).
  if (upper_correction) p.y -= size.y;
  return {p.x, p.y, 0};
}

}  // namespace games::racing
