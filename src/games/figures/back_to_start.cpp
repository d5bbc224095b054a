/*
 * start records the spot that update restores; a height equal to the limit still counts as on the
 * course.
 */
#include "games/figures/back_to_start.hpp"

#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::figures {

using namespace platform;

void back_to_start::start() { startPos = transform().position(); }

void back_to_start::update() {
  if (transform().position().y >= below) return;
  transform().set_position(startPos);
  // Without this the body would go on falling at the speed it had gathered.
  if (auto* body = object().get_component<Rigidbody>()) {
    body->set_velocity({});
    body->set_angular_velocity({});
  }
}

}  // namespace games::figures
