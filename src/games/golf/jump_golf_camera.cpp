/*
 * Holds the camera at a fixed world offset from its ball, 30 units higher in one-player play,
 * until the ball drops to -20.
 */
#include "games/golf/jump_golf_camera.hpp"

#include "platform/core/object.hpp"
#include "shell/variable.hpp"

namespace games::golf {

using namespace platform;

void JumpGolfCamera::update() {
  if (!Ball) return;
  const Vec3 ball = Ball->position();
  if (ball.y <= -20) return;
  const Vec3 offset = shell::variable::VSCOM ? Vec3{-320, 320, 0} : Vec3{-320, 290, 0};
  transform().set_position(ball + offset);
}

}  // namespace games::golf
