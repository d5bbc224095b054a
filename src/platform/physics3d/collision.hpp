#pragma once
// What a collision hook learns about the other side of a contact.

#include <vector>

#include "platform/core/math.hpp"

namespace platform {

class Collider;
class Object;
class Rigidbody;

struct ContactPoint {
  Vec3 point;
  Vec3 normal;           // from the other collider toward this one
  float separation = 0;  // negative while the two overlap
};

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Object* object = nullptr;        // its object
  Rigidbody* rigidbody = nullptr;  // its body, if it has one
  std::vector<ContactPoint> contacts;
  Vec3 relative_velocity;  // the other's velocity minus this one's, before the step
};

}  // namespace platform
