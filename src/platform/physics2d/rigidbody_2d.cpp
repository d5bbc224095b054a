/*
 * Setters and force calls only store values or queue pushes here; the world, a friend class, reads
 * them when it steps. Enabling joins the current engine's world, if there is one, and changes to
 * mass, kinematic state or rotation freeze mark the body dirty there.
 */
#include "platform/physics2d/rigidbody_2d.hpp"

#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics2d/physics_world_2d.hpp"

namespace platform {

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->remove_body(*this);
}

void Rigidbody2D::rebuild_later() {
  if (world_) world_->mark_dirty(*this);
}

void Rigidbody2D::set_mass(float m) {
  // Zero, negative and NaN masses become 1e-7, so 1 / mass_ in add_force stays finite.
  mass_ = m > 0 ? m : 1e-7f;
  rebuild_later();
}

void Rigidbody2D::set_kinematic(bool on) {
  if (on == kinematic_) return;
  kinematic_ = on;
  if (on) come_to_rest();
  rebuild_later();
}

void Rigidbody2D::come_to_rest() {
  velocity_ = {};
  angular_velocity_ = 0;
  push_ = {};
  turn_ = {};
  torque_ = {};
}

void Rigidbody2D::set_freeze_rotation(bool on) {
  freeze_rotation_ = on;
  rebuild_later();
}

void Rigidbody2D::add_force(Vec2 force, ForceMode mode) { push_.add(force, mode, 1 / mass_); }

void Rigidbody2D::add_relative_force(Vec2 force, ForceMode mode) {
  // Rotates by the world z angle: at 90 degrees, (1, 0) is pushed as (0, 1).
  float a = transform().euler_angles().z * kDeg2Rad, c = std::cos(a), s = std::sin(a);
  add_force({c * force.x - s * force.y, s * force.x + c * force.y}, mode);
}

void Rigidbody2D::add_torque(float torque, ForceMode mode) {
  // Mass-based modes wait in torque_ because the inertia is not applied here.
  if (mode_uses_mass(mode))
    torque_.add(torque, mode, 1);
  else
    turn_.add(torque, mode, 1);
}

void Rigidbody2D::on_enable() {
  Engine* engine = Engine::current();
  if (auto* w = engine ? engine->module<PhysicsWorld2D>() : nullptr) w->add_body(*this);
}

void Rigidbody2D::on_disable() {
  if (world_) world_->remove_body(*this);
  come_to_rest();
}

}  // namespace platform
