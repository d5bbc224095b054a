#pragma once
// One Bullet dynamics world set up for this engine: no gravity or damping of its own
// (the step integrates velocities), pairs filtered by the layer matrix and by what
// the two objects are, surfaces combined by their materials. The game world and
// every preview each own one.

#include <memory>

#include "platform/physics3d/layer_matrix.hpp"

class btDiscreteDynamicsWorld;
class btCollisionObject;
class btRigidBody;

namespace platform {

struct PhysicsTag;

class BulletSpace {
 public:
  explicit BulletSpace(const LayerMatrix& layers);
  ~BulletSpace();
  BulletSpace(const BulletSpace&) = delete;
  BulletSpace& operator=(const BulletSpace&) = delete;

  btDiscreteDynamicsWorld& world() { return *world_; }
  void add(btCollisionObject& object);
  void add(btRigidBody& body);
  void remove(btCollisionObject& object);
  // One step of exactly dt seconds.
  void step(float dt);

  // Whether two tagged objects may touch at all.
  static bool may_touch(const PhysicsTag& a, const PhysicsTag& b, const LayerMatrix& layers);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  btDiscreteDynamicsWorld* world_ = nullptr;
};

}  // namespace platform
