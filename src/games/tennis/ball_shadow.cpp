/*
 * Hides the sprite without an active ball; otherwise shows it from `lowest` upward, that height
 * included, and moves it even while the ball is too low.
 */
#include "games/tennis/ball_shadow.hpp"

#include "platform/core/object.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace games::tennis {

using namespace platform;

void Ball_Shadow::start() { render = object().get_component<SpriteRenderer>(); }

void Ball_Shadow::update() {
  if (!render) return;
  if (!A || !A->active_in_hierarchy()) {
    render->set_enabled(false);
    return;
  }
  Vec3 ball = A->transform().position();
  render->set_enabled(ball.y >= lowest);
  transform().set_position({ball.x, transform().position().y, ball.z});
}

}  // namespace games::tennis
