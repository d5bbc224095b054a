#pragma once
// The rectangle of a UI element inside its parent's rectangle. The position
// lives in the object's Transform: the local position is the pivot's place
// relative to the parent rectangle's pivot. Rotation and scale come from the
// Transform too (a z turn of 180 degrees gives the far player's half).
//
// Anchors are fractions of the parent rectangle; when anchor_min and
// anchor_max differ the element stretches with its parent, size_delta being
// what it adds to the anchored span. Every setter keeps the anchored position,
// and a change of this rectangle keeps the anchored positions of its children.

#include <array>
#include <optional>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/rect.hpp"

namespace platform {

class RectTransform : public Component {
  COMPONENT_CLASS(RectTransform)
 public:
  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  void set_anchors(Vec2 min, Vec2 max);
  void set_anchor_min(Vec2 a) { set_anchors(a, anchor_max_); }
  void set_anchor_max(Vec2 a) { set_anchors(anchor_min_, a); }
  Vec2 pivot() const { return pivot_; }
  void set_pivot(Vec2 p);
  Vec2 size_delta() const { return size_delta_; }
  void set_size_delta(Vec2 d);

  // The pivot relative to the anchors' reference point, in parent units.
  Vec2 anchored_position() const;
  void set_anchored_position(Vec2 p);

  // The actual width and height; set_size changes size_delta to reach it.
  Vec2 size() const;
  void set_size(Vec2 s);
  // Anchors 0..1, no size delta, centred: fills the parent.
  void stretch_to_parent();

  // The rectangle in local units, relative to the pivot.
  Rect rect() const;
  // Corners in world space (screen pixels under a screen-space canvas):
  // lower-left, upper-left, upper-right, lower-right.
  std::array<Vec3, 4> world_corners() const;
  // The smallest upright rectangle around the world corners.
  Rect world_bounds() const;
  // Whether a screen point falls on the rectangle, through the rotations and
  // scales of this element and every parent.
  bool contains_screen_point(Vec2 screen) const;
  // The local point under a screen point: the screen ray meets the
  // element's plane. Empty when the plane is edge-on or collapsed.
  std::optional<Vec2> screen_to_local_point(Vec2 screen) const;

  RectTransform* parent_rect_transform() const;

 private:
  friend class Canvas;
  Rect parent_rect() const;
  Vec2 anchor_reference(const Rect& parent) const;
  Vec2 size_in(const Rect& parent) const;
  Rect rect_in(const Rect& parent) const;
  // Keeps the anchored position of this element and its children when the
  // parent's rectangle changes from old_parent to new_parent.
  void parent_rect_changed(const Rect& old_parent, const Rect& new_parent);
  void children_follow(const Rect& old_rect);

  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_delta_{100, 100};
};

}  // namespace platform
