#pragma once
// A basket-tennis racket's hit trigger ("player1" of "play1", "player2" of
// "play2"): sends a ball it meets back toward the basket, aimed by the turn
// angle of its player and, for "player1", by where on the racket it meets.
// In one-player mode the computer's racket aims by where the ball is across
// the court instead.

#include "platform/core/component.hpp"

namespace platform {
class AudioSource;
class Collider;
}  // namespace platform

namespace games::tennis {

class WallcolTenis2 : public platform::Component {
  COMPONENT_CLASS(WallcolTenis2)
 public:
  platform::Collider* coll = nullptr;
  float kakudo = 0;  // the lateral angle of the last hit
  platform::AudioSource* Audio = nullptr;

  void on_trigger_enter(platform::Collider& other) override;

  platform::Routine wait();

 private:
  void play_sound();
};

}  // namespace games::tennis
