#pragma once
// On each basket-tennis ball: parks it beside the basket, still and out of
// play, after it scored or left the court; its pair's next serve brings it back.

#include "platform/core/component.hpp"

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

  void start() override;
  void Initialize();
};

}  // namespace games::tennis
