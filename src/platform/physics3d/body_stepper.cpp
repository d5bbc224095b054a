/*
 * Carries body velocities into Bullet before a step and back out after it. The first pass folds
 * the pending pushes into each body's motion record and hands Bullet the result; the second reads
 * what the solver made of it and decides who sleeps. The motion record is the state both share, so
 * they must run in that order around one solver step, with the same dt.
 */
#include "platform/physics3d/body_stepper.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/physics3d/bullet_convert.hpp"
#include "platform/physics3d/constant_force.hpp"

namespace platform {

namespace {

// The three flags are consecutive bits, x first, so one function serves both the position and the
// rotation freezes.
Vec3 hold_axes(Vec3 v, uint32_t constraints, uint32_t first_flag) {
  if (constraints & first_flag) v.x = 0;
  if (constraints & (first_flag << 1)) v.y = 0;
  if (constraints & (first_flag << 2)) v.z = 0;
  return v;
}

Vec3 inverse_inertia_times(const btRigidBody& body, Vec3 torque) {
  return from_bt(body.getInvInertiaTensorWorld() * to_bt(torque));
}

void add_constant_force(Mover& m, const ConstantForce& c) {
  Quat rotation = from_bt(m.body->getOrientation());
  // The torque below is added with factor 1 instead, since the inertia is only applied when the
  // torque is taken.
  float inverse_mass = m.settings->mass > 0 ? 1 / m.settings->mass : 0;
  m.motion->push.add(c.force + rotation * c.relative_force, ForceMode::force, inverse_mass);
  m.motion->torque.add(c.torque + rotation * c.relative_torque, ForceMode::force, 1);
}

}  // namespace

// The rotational part is worked out in the body's own axes, where the inertia is a plain vector.
// With mass 2, speed 3 and a spin of 2 about an axis of inertia 4, the result is 4.5 + 4 = 8.5. A
// body with no inverse mass counts its linear part only.
float energy_per_mass(const btRigidBody& body, Vec3 velocity, Vec3 angular_velocity) {
  float mass = body.getInvMass() > 0 ? 1 / body.getInvMass() : 0;
  Vec3 local_w = from_bt(body.getOrientation()).inverse() * angular_velocity;
  Vec3 inertia = from_bt(body.getLocalInertia());
  float rotational = mass > 0 ? 0.5f * local_w.dot(inertia.scaled(local_w)) / mass : 0;
  return 0.5f * velocity.sqr_length() + rotational;
}

void integrate_movers(std::vector<Mover>& movers, Vec3 gravity, float dt) {
  for (Mover& m : movers) {
    BodyMotion& motion = *m.motion;
    const BodySettings& s = *m.settings;
    // Pushes are dropped here, not kept, or they would all land at once when the body next moves.
    if (s.kinematic || motion.sleeping) {
      motion.push = {};
      motion.turn = {};
      motion.torque = {};
      if (!s.kinematic) {
        m.body->setLinearVelocity(btVector3(0, 0, 0));
        m.body->setAngularVelocity(btVector3(0, 0, 0));
      }
      continue;
    }
    if (m.constant) add_constant_force(m, *m.constant);
    // Drag scales the whole step's change, so v' = (v + kick + a dt) k. The steady part
    // goes to Bullet as a force, so that its bounce sees the velocity before the step.
    float k = drag_factor(s.drag, dt);
    Vec3 accel = motion.push.per_second + (s.use_gravity ? gravity : Vec3{});
    // With velocity 10, acceleration -10, k 0.5 and dt 0.1, v is 5, accel becomes -5 and
    // motion.velocity ends at 4.5, which is (10 - 1) * 0.5.
    Vec3 v = hold_axes((motion.velocity + motion.push.at_once) * k, s.constraints, freeze_position_x);
    accel = hold_axes(accel * k, s.constraints, freeze_position_x);
    motion.push = {};
    Vec3 w = motion.angular_velocity + motion.turn.take(dt) + inverse_inertia_times(*m.body, motion.torque.take(dt));
    w = hold_axes(w * drag_factor(s.angular_drag, dt), s.constraints, freeze_rotation_x);
    motion.velocity = v + accel * dt;
    motion.angular_velocity = w;
    m.body->setLinearVelocity(to_bt(v));
    // Dividing by the inverse mass turns the acceleration into the force Bullet expects.
    m.body->applyCentralForce(to_bt(accel / m.body->getInvMass()));
    m.body->setAngularVelocity(to_bt(w));
  }
}

void settle_movers(std::vector<Mover>& movers, float dt) {
  for (Mover& m : movers) {
    BodyMotion& motion = *m.motion;
    const BodySettings& s = *m.settings;
    if (s.kinematic) continue;
    Vec3 v = hold_axes(from_bt(m.body->getLinearVelocity()), s.constraints, freeze_position_x);
    Vec3 w = hold_axes(from_bt(m.body->getAngularVelocity()), s.constraints, freeze_rotation_x);
    float energy = energy_per_mass(*m.body, v, w);
    if (motion.sleeping) {
      // Only a real knock wakes a sleeping body; otherwise it stays exactly put.
      if (energy > s.sleep_threshold) {
        motion.sleeping = false;
        motion.still_time = 0;
        motion.velocity = v;
        motion.angular_velocity = w;
      } else {
        // The solver may have nudged the body, so its pose is put back too; the caller must have
        // filled in the rest pose.
        m.body->setWorldTransform(btTransform(to_bt(m.rest_rotation), to_bt(m.rest_position)));
        m.body->setLinearVelocity(btVector3(0, 0, 0));
        m.body->setAngularVelocity(btVector3(0, 0, 0));
      }
      continue;
    }
    motion.velocity = v;
    motion.angular_velocity = w;
    motion.still_time = energy < s.sleep_threshold ? motion.still_time + dt : 0;
    // The small slack absorbs rounding in the sum: at dt 0.02 the body sleeps on the 20th quiet
    // step, not the 21st.
    if (motion.still_time + 1e-5f >= kTimeToSleep) {
      motion.sleeping = true;
      motion.velocity = {};
      motion.angular_velocity = {};
      m.body->setLinearVelocity(btVector3(0, 0, 0));
      m.body->setAngularVelocity(btVector3(0, 0, 0));
    }
  }
}

}  // namespace platform
