#pragma once
// One court-tennis player ("play1" or "play2"): runs by its pad's direction
// inside its half, stands on its serve spot while a serve is ready, and
// swings: a full turn about the vertical axis with the racket's trigger on
// for part of it. The computer and the tutorial have swings of their own.

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace games::tennis {

class joystick;

class tenisPlayer : public platform::Component {
  COMPONENT_CLASS(tenisPlayer)
 public:
  platform::Transform* ball = nullptr;
  platform::Rigidbody* rid = nullptr;
  bool A = false;  // from a swing's start until 0.5 s after its turn
  bool B = false;  // until the turn reaches 180 degrees: running slowed to 40 %
  std::string LR;  // the last swing's side: "left" or "light"
  joystick* joystickSceipt = nullptr;
  platform::Collider* col = nullptr;
  platform::Vec3 ServPos;
  float scle = 0;
  float X = 0, Y = 0;

  void start() override;
  void update() override;

  void swing();
  void swingCPU();
  void tutorialSwing();

  platform::Routine _swing();
  platform::Routine _swingCPU();
  platform::Routine _tutorialswing();

 private:
  bool is_play1() const;
  // The turn of a swing, 20 degrees a frame; the tutorial's holds once at hold_angle.
  platform::Routine turn(int sign, int hold_angle, uint8_t phase_when_done);
  platform::Routine normal_swing();
  void racket(bool on);
};

}  // namespace games::tennis
