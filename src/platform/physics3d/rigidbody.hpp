#pragma once
// A 3D rigid body on its object: moved by gravity, forces and contacts, or by code
// when kinematic. Velocity changes and forces take effect at the next physics step.
// Turned kinematic, or hidden, it comes to rest: no velocity or push survives to
// its next flight.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/physics3d/force_mode.hpp"
#include "platform/physics3d/physics_tag.hpp"

class btRigidBody;
class btCompoundShape;

namespace platform {

class Collider;
class PhysicsWorld3D;

// Axes held still, in world axes; combine with |.
enum RigidbodyConstraints : uint32_t {
  freeze_none = 0,
  freeze_position_x = 1u << 0,
  freeze_position_y = 1u << 1,
  freeze_position_z = 1u << 2,
  freeze_rotation_x = 1u << 3,
  freeze_rotation_y = 1u << 4,
  freeze_rotation_z = 1u << 5,
  freeze_position = freeze_position_x | freeze_position_y | freeze_position_z,
  freeze_rotation = freeze_rotation_x | freeze_rotation_y | freeze_rotation_z,
  freeze_all = freeze_position | freeze_rotation,
};

// Continuous detection keeps fast bodies from passing through thin colliders and triggers.
enum class CollisionDetection { discrete, continuous };

// The settings of a body that the step reads.
struct BodySettings {
  float mass = 1;
  float drag = 0;
  float angular_drag = 0.05f;
  bool use_gravity = true;
  bool kinematic = false;
  uint32_t constraints = freeze_none;
  float sleep_threshold = 0.005f;
  CollisionDetection detection = CollisionDetection::discrete;
};

// The moving state of a body, copied whole into previews.
struct BodyMotion {
  Vec3 velocity;
  Vec3 angular_velocity;  // radians per second, world axes
  PendingPush<Vec3> push;
  PendingPush<Vec3> turn;         // angular accelerations and velocity changes
  PendingPush<Vec3> torque;       // torques and angular impulses, before the inertia
  float still_time = 0;
  bool sleeping = false;
};

class Rigidbody : public Component {
  COMPONENT_CLASS(Rigidbody)
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return settings_.mass; }
  void set_mass(float m);
  float drag() const { return settings_.drag; }
  void set_drag(float d) { settings_.drag = d; }
  float angular_drag() const { return settings_.angular_drag; }
  void set_angular_drag(float d) { settings_.angular_drag = d; }
  bool use_gravity() const { return settings_.use_gravity; }
  void set_use_gravity(bool on);
  bool is_kinematic() const { return settings_.kinematic; }
  void set_kinematic(bool on);
  uint32_t constraints() const { return settings_.constraints; }
  void set_constraints(uint32_t c);
  float sleep_threshold() const { return settings_.sleep_threshold; }
  void set_sleep_threshold(float t) { settings_.sleep_threshold = t; }
  CollisionDetection collision_detection() const { return settings_.detection; }
  void set_collision_detection(CollisionDetection d);

  Vec3 velocity() const { return motion_.velocity; }
  void set_velocity(Vec3 v);
  Vec3 angular_velocity() const { return motion_.angular_velocity; }
  void set_angular_velocity(Vec3 w);

  bool is_sleeping() const { return motion_.sleeping; }
  void sleep();
  void wake_up();

  // World-space forces and torques; the relative ones are in the body's own axes.
  void add_force(Vec3 force, ForceMode mode = ForceMode::force);
  void add_relative_force(Vec3 force, ForceMode mode = ForceMode::force);
  void add_torque(Vec3 torque, ForceMode mode = ForceMode::force);
  void add_relative_torque(Vec3 torque, ForceMode mode = ForceMode::force);
  void add_force_at_position(Vec3 force, Vec3 position, ForceMode mode = ForceMode::force);

  const BodySettings& settings() const { return settings_; }
  // The solid colliders that move with this body, as of the last step.
  const std::vector<Collider*>& colliders() const { return parts_; }
  const BodyMotion& motion() const { return motion_; }

  void on_enable() override;
  void on_disable() override;

 private:
  friend class PhysicsWorld3D;
  friend class Collider;
  void rebuild_later();
  void come_to_rest();

  BodySettings settings_;
  BodyMotion motion_;

  // The world's records.
  PhysicsWorld3D* world_ = nullptr;  // set while registered
  bool registered_ = false;
  bool dirty_ = true;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> parts_;
  PhysicsTag tag_;
  Vec3 last_position_;  // the pose last written to or read from the transform
  Quat last_rotation_;
  Vec3 step_velocity_;  // after the forces of the last step, before contacts
};

}  // namespace platform
