#pragma once
// What one Bullet object stands for: one collider of its own (a static or a trigger
// collider), or the compound of a body's solid colliders. Read by the pair filter
// and by the contact report.

namespace platform {

class Collider;
class Rigidbody;

struct PhysicsTag {
  Collider* collider = nullptr;  // set for a collider's own object
  Rigidbody* body = nullptr;     // the body it moves with, if any
  int layer = 0;
  bool trigger = false;
  bool dynamic = false;  // moved by the solver (a body that is not kinematic)
};

}  // namespace platform
