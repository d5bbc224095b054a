/*
 * Places the shadow under the ball each frame, with its height chosen by the slope counter.
 */
#include "games/golf/ball_shadow_golf_jump_saka.hpp"

#include "games/golf/game_point.hpp"
#include "games/golf/jump_golf_rules.hpp"
#include "platform/core/object.hpp"

namespace games::golf {

using namespace platform;

void Ball_ShadowGolfJumpSAKA::update() {
  if (!A || !B) return;
  const Vec3 ball = A->transform().position();
  if (game_point(jump::slot::slope1) != 0) {
    const float z = B->inverse_transform_point(ball).z;
    // The drop builds on the shadow's own height: at z 100 it sinks 0.1 a frame.
    transform().set_position({ball.x, transform().position().y - 0.001f * z, ball.z});
  } else {
    transform().set_position({ball.x, ball.y - 5.5f, ball.z});
  }
}

}  // namespace games::golf
