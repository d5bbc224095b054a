/*
 * Replaces the ball's velocity on each contact with a random one, toward positive x and y and with
 * z of either sign.
 */
#include "games/tennis/test_wall.hpp"

#include "platform/core/engine.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::tennis {

using namespace platform;

void testWall::on_collision_enter(const Collision&) {
  if (!ballRidBody) return;
  Random& random = engine().random();
  float x = random.range(70.0f, 80.0f);
  float y = random.range(55.0f, 65.0f);
  float z = random.range(-30.0f, 30.0f);
  ballRidBody->set_velocity({x, y, z});
}

}  // namespace games::tennis
