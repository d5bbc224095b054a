#pragma once
// A 2D collider in the plane of its object's world x and y (canvas units for UI
// elements), solid or a trigger. Colliders on a body's object or below it move with
// the body; the others stand where their object stands, and triggers report every
// overlap, with or without bodies on either side. A surface material gives
// solid contacts their bounce and friction, combined as in 3D.

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/physics3d/physic_material.hpp"

class b2Fixture;
class b2Body;

namespace platform {

class Rigidbody2D;
class PhysicsWorld2D;

// A collider's shape, already scaled: a circle, or a convex polygon.
struct Outline2D {
  bool circle = false;
  Vec2 center;                // circle
  float radius = 0;           // circle
  std::vector<Vec2> points;   // polygon
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool is_trigger() const { return trigger_; }
  void set_trigger(bool on);
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 o);
  const PhysicMaterial& material() const { return material_; }
  void set_material(const PhysicMaterial& m);

  // The registered body this collider moves with, if any (on its object or a parent).
  Rigidbody2D* attached_rigidbody() const;

  void on_enable() override;
  void on_disable() override;

 protected:
  // The shape in the object's own plane, offset included, at the object's world scale.
  virtual Outline2D outline(Vec2 scale) const = 0;
  void shape_changed();

 private:
  friend class PhysicsWorld2D;
  bool trigger_ = false;
  Vec2 offset_{};
  PhysicMaterial material_{.bounciness = 0, .dynamic_friction = 0.4f, .static_friction = 0.4f};

  // The world's records.
  PhysicsWorld2D* world_ = nullptr;
  uint64_t id_ = 0;
  bool registered_ = false;
  b2Body* own_ = nullptr;  // a static body of its own, when no body carries it
  Rigidbody2D* host_ = nullptr;
  int layer_ = 0;
  std::vector<b2Fixture*> fixtures_;
};

class BoxCollider2D : public Collider2D {
  COMPONENT_CLASS(BoxCollider2D)
 public:
  Vec2 size() const { return size_; }
  void set_size(Vec2 s);

 protected:
  Outline2D outline(Vec2 scale) const override;

 private:
  Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
  COMPONENT_CLASS(CircleCollider2D)
 public:
  float radius() const { return radius_; }
  void set_radius(float r);

 protected:
  Outline2D outline(Vec2 scale) const override;

 private:
  float radius_ = 0.5f;
};

// A convex outline of 3 to 8 points; more points, or a concave outline, give their hull.
class PolygonCollider2D : public Collider2D {
  COMPONENT_CLASS(PolygonCollider2D)
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void set_points(std::vector<Vec2> p);

 protected:
  Outline2D outline(Vec2 scale) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace platform
