#pragma once
// The velocity rules of one step for a set of bodies, shared by the game world and
// its previews: gravity, constant forces and pending pushes, then drag, then the
// freezes; after the solver, the sleep rule.

#include <vector>

#include "platform/core/math.hpp"
#include "platform/physics3d/rigidbody.hpp"

class btRigidBody;

namespace platform {

class ConstantForce;

struct Mover {
  const BodySettings* settings;
  BodyMotion* motion;
  btRigidBody* body;
  const ConstantForce* constant = nullptr;  // on the body's object, if enabled
  Vec3 rest_position;                       // where a sleeping body stays
  Quat rest_rotation;
};

// A body falls asleep once its energy per mass has stayed below its threshold this long.
constexpr float kTimeToSleep = 0.4f;

// Before the solver: sets each body's velocities for the step.
void integrate_movers(std::vector<Mover>& movers, Vec3 gravity, float dt);
// After the solver: takes the velocities back and applies the sleep rule.
void settle_movers(std::vector<Mover>& movers, float dt);

// Kinetic energy per mass of a body moving so.
float energy_per_mass(const btRigidBody& body, Vec3 velocity, Vec3 angular_velocity);

}  // namespace platform
