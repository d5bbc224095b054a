#pragma once
// On each basket-tennis ball: its bounce sound on the pipe and the basket's
// openings (after a short quiet start), and the out-of-court rule.

#include "platform/core/component.hpp"

namespace platform {
class AudioSource;
class Rigidbody;
}  // namespace platform

namespace games::tennis {

class ballcolliderTenis2 : public platform::Component {
  COMPONENT_CLASS(ballcolliderTenis2)
 public:
  platform::AudioSource* Audio = nullptr;
  platform::Rigidbody* rid = nullptr;
  // Set three frames after each racket hit; read by nothing.
  bool balltachwait = false;

  void start() override;
  void on_trigger_enter(platform::Collider& other) override;
  void on_collision_enter(const platform::Collision& collision) override;

  platform::Routine Start_Corutin();
  platform::Routine BallTachWait();
};

}  // namespace games::tennis
