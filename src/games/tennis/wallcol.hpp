#pragma once
// A racket's hit trigger ("player1" under "play1", "player2" under "play2"):
// sends the ball back by the player's turn angle, the ball's height against
// the racket and the player's depth, or along the serve's aim; returns the
// tutorial's balls with fixed velocities.

#include "platform/core/component.hpp"

namespace platform {
class AudioSource;
class Collider;
class Rigidbody;
}  // namespace platform

namespace games::tennis {

class ballcollider;
class tenisPlayer;

class wallcol : public platform::Component {
  COMPONENT_CLASS(wallcol)
 public:
  platform::Rigidbody* ballRidBody = nullptr;
  platform::Collider* coll = nullptr;
  tenisPlayer* script_tenisPlayer = nullptr;
  float kakudo = 0;
  platform::AudioSource* Audio = nullptr;
  ballcollider* ballscrpt = nullptr;

  void on_trigger_enter(platform::Collider& other) override;
  platform::Routine wait();
};

}  // namespace games::tennis
