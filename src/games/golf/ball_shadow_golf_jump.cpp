/*
 * Follows the ball in x and z and plays a growth once per showing. `shadowHide` links the two
 * methods: a hidden sprite resets it to 0, and the finished growth sets it to 1.
 */
#include "games/golf/ball_shadow_golf_jump.hpp"

#include "platform/core/object.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace games::golf {

using namespace platform;

void Ball_ShadowGolfJump::start() { Sprite = object().get_component<SpriteRenderer>(); }

void Ball_ShadowGolfJump::update() {
  if (!Sprite || !Sprite->enabled()) {
    shadowHide = 0;
    return;
  }
  // `shadowHide` stays 0 throughout the growth, so the running check prevents a second start.
  if (shadowHide == 0 && !routine_running("shadowOn")) start_routine("shadowOn", shadowOn());
  if (!A || !A->active_in_hierarchy()) {
    object().set_active(false);
    return;
  }
  const Vec3 ball = A->transform().position();
  transform().set_position({ball.x, transform().position().y, ball.z});
}

Routine Ball_ShadowGolfJump::shadowOn() {
  float size = 7;
  transform().set_local_scale({size, size, size});
  for (int i = 0; i < 10; ++i) {
    co_await wait_frames(1);
    size += 1;
    transform().set_local_scale({size, size, size});
  }
  transform().set_local_scale({17, 17, 17});
  shadowHide = 1;
}

}  // namespace games::golf
