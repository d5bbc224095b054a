#pragma once
// A 2D rigid body in the plane of its object's world x and y. Velocity changes and
// forces take effect at the next physics step, with the same drag rule as in 3D.
// Turned kinematic, or hidden, it comes to rest: no velocity or push survives to
// its next flight.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/physics3d/force_mode.hpp"

class b2Body;

namespace platform {

class PhysicsWorld2D;

class Rigidbody2D : public Component {
  COMPONENT_CLASS(Rigidbody2D)
 public:
  ~Rigidbody2D() override;

  float mass() const { return mass_; }
  void set_mass(float m);
  float drag() const { return drag_; }
  void set_drag(float d) { drag_ = d; }
  float angular_drag() const { return angular_drag_; }
  void set_angular_drag(float d) { angular_drag_ = d; }
  float gravity_scale() const { return gravity_scale_; }
  void set_gravity_scale(float g) { gravity_scale_ = g; }
  bool is_kinematic() const { return kinematic_; }
  void set_kinematic(bool on);
  bool freeze_rotation() const { return freeze_rotation_; }
  void set_freeze_rotation(bool on);

  Vec2 velocity() const { return velocity_; }
  void set_velocity(Vec2 v) { velocity_ = v; }
  // Degrees per second, counter-clockwise.
  float angular_velocity() const { return angular_velocity_; }
  void set_angular_velocity(float w) { angular_velocity_ = w; }

  void add_force(Vec2 force, ForceMode mode = ForceMode::force);
  // In the body's own axes.
  void add_relative_force(Vec2 force, ForceMode mode = ForceMode::force);
  void add_torque(float torque, ForceMode mode = ForceMode::force);

  void on_enable() override;
  void on_disable() override;

 private:
  friend class PhysicsWorld2D;
  friend class Collider2D;
  void rebuild_later();
  void come_to_rest();

  float mass_ = 1;
  float drag_ = 0;
  float angular_drag_ = 0.05f;
  float gravity_scale_ = 1;
  bool kinematic_ = false;
  bool freeze_rotation_ = false;
  Vec2 velocity_;
  float angular_velocity_ = 0;
  PendingPush<Vec2> push_;
  PendingPush<float> turn_;    // angular accelerations and velocity changes, radians
  PendingPush<float> torque_;  // torques and angular impulses, before the inertia

  // The world's records.
  PhysicsWorld2D* world_ = nullptr;
  bool registered_ = false;
  bool dirty_ = true;
  b2Body* body_ = nullptr;
  int layer_ = 0;
  Vec2 last_position_;
  float last_angle_ = 0;  // radians
};

}  // namespace platform
