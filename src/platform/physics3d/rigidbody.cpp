/*
 * Records what a body is asked to do, in settings_ and motion_, and leaves the moving to the
 * physics world's step. Changes of mass, kinematic state, constraints and detection also mark the
 * body dirty through rebuild_later. Relative and positioned pushes are reduced to add_force and
 * add_torque in world axes. The body joins the world in on_enable and leaves it in on_disable or
 * the destructor.
 */
#include "platform/physics3d/rigidbody.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/core/engine.hpp"
#include "platform/physics3d/physics_world_3d.hpp"

namespace platform {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (world_) world_->remove_body(*this);
}

void Rigidbody::rebuild_later() {
  if (world_) world_->mark_dirty(*this);
}

void Rigidbody::set_mass(float m) {
  // Zero, negative and NaN masses become 1e-7, which keeps the 1 / mass in add_force finite.
  settings_.mass = m > 0 ? m : 1e-7f;
  rebuild_later();
}

void Rigidbody::set_use_gravity(bool on) {
  if (on && !settings_.use_gravity) wake_up();
  settings_.use_gravity = on;
}

void Rigidbody::set_kinematic(bool on) {
  if (on == settings_.kinematic) return;
  settings_.kinematic = on;
  if (on) come_to_rest();
  motion_.sleeping = false;
  motion_.still_time = 0;
  rebuild_later();
}

void Rigidbody::come_to_rest() {
  motion_ = BodyMotion{};
}

void Rigidbody::set_constraints(uint32_t c) {
  settings_.constraints = c;
  rebuild_later();
}

void Rigidbody::set_collision_detection(CollisionDetection d) {
  settings_.detection = d;
  rebuild_later();
}

void Rigidbody::set_velocity(Vec3 v) {
  motion_.velocity = v;
  wake_up();
}

void Rigidbody::set_angular_velocity(Vec3 w) {
  motion_.angular_velocity = w;
  wake_up();
}

void Rigidbody::sleep() {
  motion_.sleeping = true;
  motion_.velocity = {};
  motion_.angular_velocity = {};
}

void Rigidbody::wake_up() {
  motion_.sleeping = false;
  motion_.still_time = 0;
}

void Rigidbody::add_force(Vec3 force, ForceMode mode) {
  // Returning before wake_up lets a sleeping body stay asleep when a caller adds a zero force each
  // step.
  if (force == Vec3{}) return;
  // With mass 2, a force of 10 adds 5 to per_second and an impulse of 10 adds 5 to at_once. A
  // later set_mass does not rescale what is already pending.
  motion_.push.add(force, mode, 1 / settings_.mass);
  wake_up();
}

void Rigidbody::add_relative_force(Vec3 force, ForceMode mode) { add_force(transform().rotation() * force, mode); }

void Rigidbody::add_torque(Vec3 torque, ForceMode mode) {
  if (torque == Vec3{}) return;
  // Torques and angular impulses wait for the inertia; the other modes are plain changes.
  if (mode_uses_mass(mode))
    motion_.torque.add(torque, mode, 1);
  else
    motion_.turn.add(torque, mode, 1);
  wake_up();
}

void Rigidbody::add_relative_torque(Vec3 torque, ForceMode mode) { add_torque(transform().rotation() * torque, mode); }

void Rigidbody::add_force_at_position(Vec3 force, Vec3 position, ForceMode mode) {
  add_force(force, mode);
  // The lever arm starts at the object's position: a push (0, 0, 1) applied 2 units along x gives
  // the torque (0, -2, 0).
  add_torque((position - transform().position()).cross(force), mode);
}

void Rigidbody::on_enable() {
  Engine* engine = Engine::current();
  if (auto* w = engine ? engine->module<PhysicsWorld3D>() : nullptr) w->add_body(*this);
}

void Rigidbody::on_disable() {
  if (world_) world_->remove_body(*this);
  come_to_rest();
}

}  // namespace platform
