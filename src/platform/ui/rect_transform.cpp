/*
 * Computes an element's rectangle from its parent's and moves positions so that layout edits keep
 * anchored offsets. Sizes are worked out on demand up the chain of parents, while the position is
 * stored in the Transform. Setters that alter the rectangle therefore take the old one before
 * changing a field, and the change then runs down through children_follow and parent_rect_changed,
 * which call each other until a rectangle stays the same.
 */
#include "platform/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/object.hpp"

namespace platform {

RectTransform* RectTransform::parent_rect_transform() const {
  Object* parent = object().parent();
  return parent ? parent->get_component<RectTransform>() : nullptr;
}

Rect RectTransform::parent_rect() const {
  const RectTransform* parent = parent_rect_transform();
  return parent ? parent->rect() : Rect{};
}

Vec2 RectTransform::anchor_reference(const Rect& parent) const {
  Vec2 span = anchor_max_ - anchor_min_;
  // The pivot's fraction of the anchored span: a parent from x -100 with width 200, anchors 0 to 1
  // and pivot 0.5 give -100 + 200 * 0.5 = 0.
  return {parent.min.x + parent.size.x * (anchor_min_.x + span.x * pivot_.x),
          parent.min.y + parent.size.y * (anchor_min_.y + span.y * pivot_.y)};
}

Vec2 RectTransform::size_in(const Rect& parent) const {
  Vec2 span = anchor_max_ - anchor_min_;
  return {parent.size.x * span.x + size_delta_.x, parent.size.y * span.y + size_delta_.y};
}

Rect RectTransform::rect_in(const Rect& parent) const {
  Vec2 s = size_in(parent);
  return {{-pivot_.x * s.x, -pivot_.y * s.y}, s};
}

Vec2 RectTransform::size() const { return size_in(parent_rect()); }
Rect RectTransform::rect() const { return rect_in(parent_rect()); }

Vec2 RectTransform::anchored_position() const {
  return transform().local_position().xy() - anchor_reference(parent_rect());
}

void RectTransform::set_anchored_position(Vec2 p) {
  Vec3 local = transform().local_position();
  Vec2 at = anchor_reference(parent_rect()) + p;
  transform().set_local_position({at.x, at.y, local.z});
}

void RectTransform::set_anchors(Vec2 min, Vec2 max) {
  Rect old = rect();
  // Has to be read before the anchors change, since the reference point it is measured from moves
  // with them.
  Vec2 anchored = anchored_position();
  anchor_min_ = min;
  anchor_max_ = max;
  set_anchored_position(anchored);
  children_follow(old);
}

void RectTransform::set_pivot(Vec2 p) {
  Rect old = rect();
  Vec2 anchored = anchored_position();
  pivot_ = p;
  set_anchored_position(anchored);
  children_follow(old);
}

void RectTransform::set_size_delta(Vec2 d) {
  Rect old = rect();
  size_delta_ = d;
  children_follow(old);
}

void RectTransform::set_size(Vec2 s) {
  Vec2 current = size();
  // Size and delta differ by the anchored span, so they change by the same amount: size 180 with
  // delta -20 becomes 150 with delta -50.
  set_size_delta(size_delta_ + (s - current));
}

void RectTransform::stretch_to_parent() {
  set_anchors({0, 0}, {1, 1});
  set_size_delta({0, 0});
  set_anchored_position({0, 0});
}

void RectTransform::parent_rect_changed(const Rect& old_parent, const Rect& new_parent) {
  // The parent already has its new size, so the old offset can only be found from old_parent.
  Vec2 anchored = transform().local_position().xy() - anchor_reference(old_parent);
  Vec3 local = transform().local_position();
  Vec2 at = anchor_reference(new_parent) + anchored;
  transform().set_local_position({at.x, at.y, local.z});
  Rect old_own = rect_in(old_parent);
  // With equal anchors the size ignores the parent, so the rectangle is unchanged and the walk
  // ends here.
  if (!(old_own == rect_in(new_parent))) children_follow(old_own);
}

void RectTransform::children_follow(const Rect& old_rect) {
  Rect now = rect();
  if (old_rect == now) return;
  // A child without a RectTransform ends the walk on its branch, as parent_rect_transform looks no
  // further than the direct parent.
  for (Transform* child : transform().children())
    if (auto* r = child->object().get_component<RectTransform>()) r->parent_rect_changed(old_rect, now);
}

std::array<Vec3, 4> RectTransform::world_corners() const {
  Rect r = rect();
  Vec2 a = r.min, b = r.max();
  const Transform& t = transform();
  return {t.transform_point({a.x, a.y, 0}), t.transform_point({a.x, b.y, 0}),
          t.transform_point({b.x, b.y, 0}), t.transform_point({b.x, a.y, 0})};
}

Rect RectTransform::world_bounds() const {
  auto corners = world_corners();
  // Starting from a corner instead of zero keeps the origin out of the bounds.
  Vec2 lo = corners[0].xy(), hi = corners[0].xy();
  for (const Vec3& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo, hi - lo};
}

std::optional<Vec2> RectTransform::screen_to_local_point(Vec2 screen) const {
  const Transform& t = transform();
  // A collapsed axis anywhere up the chain leaves no plane to meet.
  Vec3 scale = t.lossy_scale();
  if (std::fabs(scale.x) < 1e-12f || std::fabs(scale.y) < 1e-12f) return std::nullopt;
  // The ray runs along +z from the screen point into the element's plane.
  Vec3 origin = t.position();
  Vec3 normal = t.rotation() * Vec3::forward();
  if (std::fabs(normal.z) < 1e-6f) return std::nullopt;
  Vec3 start{screen.x, screen.y, 0};
  // Solves for the point of the ray whose offset from origin is at right angles to the normal; an
  // unrotated element at depth 5 gives along = 5.
  float along = normal.dot(origin - start) / normal.z;
  Vec3 hit = start + Vec3{0, 0, along};
  return t.inverse_transform_point(hit).xy();
}

bool RectTransform::contains_screen_point(Vec2 screen) const {
  auto local = screen_to_local_point(screen);
  return local && rect().contains(*local);
}

}  // namespace platform
