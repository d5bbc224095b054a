#pragma once
// The paddle-ball ball: at most 1 a second on each axis, pushed off the side
// walls and down at "wallD"; once it rests (it stopped, or it left the view
// and was stopped there) it is back at its start 3 s later with a small push
// down.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {
class Rigidbody2D;
}

namespace games::sticks {

class targetBall : public platform::Component {
  COMPONENT_CLASS(targetBall)
 public:
  platform::Vec3 startPos;
  platform::Rigidbody2D* Rid = nullptr;

  void start() override;
  void update() override;
  void on_collision_enter_2d(const platform::Collision2D& collision) override;
  void on_became_invisible() override;

  platform::Routine R();

 private:
  void serve();
};

}  // namespace games::sticks
