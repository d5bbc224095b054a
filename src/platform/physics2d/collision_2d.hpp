#pragma once
// What a 2D collision hook learns about the other side of a contact.

#include <vector>

#include "platform/core/math.hpp"

namespace platform {

class Collider2D;
class Object;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;  // from the other collider toward this one
};

struct Collision2D {
  Collider2D* collider = nullptr;    // the other collider
  Object* object = nullptr;          // its object
  Rigidbody2D* rigidbody = nullptr;  // its body, if it has one
  std::vector<ContactPoint2D> contacts;
  Vec2 relative_velocity;  // the other's velocity minus this one's
};

}  // namespace platform
