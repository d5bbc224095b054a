#pragma once
// The primitive collider shapes. Sizes are in the object's own units and scale
// with the object.

#include "platform/physics3d/collider.hpp"

namespace platform {

enum class Axis { x = 0, y = 1, z = 2 };

class BoxCollider : public Collider {
  COMPONENT_CLASS(BoxCollider)
 public:
  Vec3 size() const { return size_; }
  void set_size(Vec3 s);

 protected:
  std::shared_ptr<ColliderShape> make_shape(Vec3 scale, bool on_moving_body) const override;

 private:
  Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
  COMPONENT_CLASS(SphereCollider)
 public:
  float radius() const { return radius_; }
  void set_radius(float r);

 protected:
  std::shared_ptr<ColliderShape> make_shape(Vec3 scale, bool on_moving_body) const override;

 private:
  float radius_ = 0.5f;
};

// A round shape along one axis: radius, height and direction.
class AxialCollider : public Collider {
 public:
  float radius() const { return radius_; }
  float height() const { return height_; }
  Axis direction() const { return direction_; }
  void set_radius(float r);
  void set_height(float h);
  void set_direction(Axis a);

 protected:
  float radius_ = 0.5f;
  float height_ = 2;
  Axis direction_ = Axis::y;
};

// Height includes both caps.
class CapsuleCollider : public AxialCollider {
  COMPONENT_CLASS(CapsuleCollider)
 protected:
  std::shared_ptr<ColliderShape> make_shape(Vec3 scale, bool on_moving_body) const override;
};

class CylinderCollider : public AxialCollider {
  COMPONENT_CLASS(CylinderCollider)
 protected:
  std::shared_ptr<ColliderShape> make_shape(Vec3 scale, bool on_moving_body) const override;
};

}  // namespace platform
