#pragma once
// The parkour runner, on the object with its rigid body: pushed by its stick
// along the ground, jumping while Space is held, posed by code: an idle pose
// with a breathing bob while the stick is released, and a walk cycle
// (`FootMove`) while it pushes. `EarthOFF` comes from the foot sensor.

#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace games::figures {

class RPGJOYSTICK;
struct WalkQuarter;

class RPGPLAYER : public platform::Component {
  COMPONENT_CLASS(RPGPLAYER)
 public:
  static constexpr uint8_t kReady = 0, kJumpStarted = 1, kAirborne = 2, kSecondJump = 3;
  // A jump that has not left the ground after this many game seconds counts as over.
  static constexpr float kJumpLeaveLimit = 0.5f;

  bool EarthOFF = false;
  platform::Rigidbody* rid = nullptr;
  RPGJOYSTICK* joystickSceipt = nullptr;
  bool FootMoveBool = false;
  bool FastMove = false;
  bool stop = false;
  // Legs, legs' carrier, body, arms and knees; see the walk table.
  std::vector<platform::Transform*> parts;
  uint8_t jump = kReady;
  bool jumpwait = false;
  float Idling = 0;
  uint8_t IdlingSteto = 0;

  void start() override;
  void update() override;

  platform::Routine MOVE();
  platform::Routine FootMove();
  // A second jump with a front flip; nothing in the scene starts it.
  platform::Routine wait();

 private:
  float stick_degree() const;
  float roll() const;
  void face(float lean);
  void idle();
  void breathe();
  void start_pose();
  void walk_step(const WalkQuarter& quarter, int step);
  void jump_pose();

  bool posable_ = false;
  float jump_unleft_ = 0;  // game seconds since a jump began without leaving the ground
};

}  // namespace games::figures
