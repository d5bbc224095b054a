#pragma once
// A 3D collider: a shape on an object, solid or a trigger, with a surface material.
// Solid colliders on a body's object or below it move with that body; the others
// stand where their object stands.

#include <cstdint>
#include <memory>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/physics3d/physic_material.hpp"
#include "platform/physics3d/physics_tag.hpp"

class btCollisionShape;
class btCollisionObject;
class btStridingMeshInterface;

namespace platform {

class Rigidbody;
class PhysicsWorld3D;

// A built Bullet shape with the mesh data it refers to; shared with previews.
struct ColliderShape {
  ColliderShape();
  ~ColliderShape();
  std::unique_ptr<btStridingMeshInterface> mesh;
  std::unique_ptr<btCollisionShape> shape;
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool is_trigger() const { return trigger_; }
  void set_trigger(bool on);
  // Offset of the shape in the object's own axes, before scaling.
  Vec3 center() const { return center_; }
  void set_center(Vec3 c);
  const PhysicMaterial& material() const { return material_; }
  void set_material(const PhysicMaterial& m) { material_ = m; }

  // The registered body this collider moves with, if any (on its object or a parent).
  Rigidbody* attached_rigidbody() const;

  void on_enable() override;
  void on_disable() override;

 protected:
  // The shape at the object's world scale, without the center offset.
  virtual std::shared_ptr<ColliderShape> make_shape(Vec3 scale, bool on_moving_body) const = 0;
  // The shape changes at the next step.
  void shape_changed();

 private:
  friend class PhysicsWorld3D;

  bool trigger_ = false;
  Vec3 center_{};
  PhysicMaterial material_;

  // The world's records.
  PhysicsWorld3D* world_ = nullptr;  // set while registered
  uint64_t id_ = 0;
  bool registered_ = false;
  bool dirty_ = true;
  std::shared_ptr<ColliderShape> shape_;
  bool shape_stale_ = true;
  Vec3 shape_scale_{};
  bool shape_for_body_ = false;
  std::unique_ptr<btCollisionObject> own_;  // when not part of a body's compound
  PhysicsTag tag_;
  Rigidbody* host_ = nullptr;  // the body whose compound holds it
  int child_index_ = -1;
};

}  // namespace platform
