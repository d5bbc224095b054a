#pragma once
// On each basket-tennis ball: parks it out of view, still and out of play,
// after it scored or left the court; its pair's next serve brings it back.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {
class Rigidbody;
class SphereCollider;
}  // namespace platform

namespace games::tennis {

class BallInitialize : public platform::Component {
  COMPONENT_CLASS(BallInitialize)
 public:
  platform::Rigidbody* rid = nullptr;
  platform::SphereCollider* spcol = nullptr;
  // Where a parked ball rests (set in the scene): out of view, so that none hangs
  // over the court once the basket has swept away from it.
  platform::Vec3 parking{200, 0, -225};

  void start() override;
  void Initialize();
};

}  // namespace games::tennis
