#pragma once
// The trigger sensor of a jump-golf ball, under "Cube1" (player 1) or
// "Cube2", named like its ball: it follows the ball and tells whether the
// ball is on the ground ("Eath"), opens the high-jump window for 0.3 s at
// each landing, marks the practice goal ("TutoGoal") and sends a ball that
// went out ("OUT") back to its start.

#include "platform/core/component.hpp"

namespace platform {
class Transform;
}

namespace games::golf {

class BallColiderJumpGolf : public platform::Component {
  COMPONENT_CLASS(BallColiderJumpGolf)
 public:
  bool EathTach = false;
  platform::Transform* A = nullptr;
  bool HiJup = false;

  void update() override;
  void on_trigger_enter(platform::Collider& other) override;
  void on_trigger_exit(platform::Collider& other) override;

  platform::Routine HIJUMPTIME();

 private:
  // Ground pieces overlap at their joins: the ball is on the ground while it touches any.
  int grounds_ = 0;
};

}  // namespace games::golf
