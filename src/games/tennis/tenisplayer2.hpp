#pragma once
// A basket-tennis player ("play1" or "play2"): slides along its baseline by
// its pad and turns a full circle to swing, the racket's hit trigger live for
// the first half of the turn. "play1" plays the balls named "Sphere1", "play2"
// those named "Sphere"; the one in its triggers is the ball in reach.

#include <string>
#include <vector>

#include "platform/core/component.hpp"

namespace platform {
class Collider;
class Rigidbody;
class Transform;
}  // namespace platform

namespace games::tennis {

class joystickTenis2;

class tenisplayer2 : public platform::Component {
  COMPONENT_CLASS(tenisplayer2)
 public:
  platform::Transform* ball = nullptr;
  platform::Rigidbody* rid = nullptr;
  bool A = false;  // swinging, until 0.5 s after the turn
  bool B = false;  // slowed, until the turn passes 180 degrees
  std::string LR = "left";
  joystickTenis2* joystickSceipt = nullptr;
  platform::Collider* col = nullptr;  // the racket's hit trigger

  void start() override;
  void update() override;
  void on_trigger_enter(platform::Collider& other) override;
  void on_trigger_exit(platform::Collider& other) override;

  void swing();
  void swingCPU(platform::Transform* sphere);
  void tutorialSwing();

  platform::Routine _swing();
  platform::Routine _swingCPU(platform::Transform* sphere);
  platform::Routine _tutorialswing();

 private:
  bool is_play1() const;
  bool plays(const platform::Collider& ball_collider) const;
  // "left" or "light" by the player's z against the ball's.
  void choose_side(const platform::Transform& sphere);
  // A full turn, one 20-degree step a frame, the positive way for sign 1.
  platform::Routine turn(float sign);
  void set_racket(bool on);

  // Every collider of this player that a ball of its own occupies, once per overlap.
  std::vector<platform::Transform*> inside_;
};

}  // namespace games::tennis
