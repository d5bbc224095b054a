/*
 * Each update puts the camera at x -300, 80 below the ball, at the ball's z.
 */
#include "shell/camera5.hpp"

#include "platform/core/object.hpp"

namespace shell {

void Camera5::update() {
  if (!Ball) return;
  platform::Vec3 ball = Ball->transform().position();
  transform().set_position({-300, ball.y - 80, ball.z});
}

}  // namespace shell
