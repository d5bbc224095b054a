/*
 * Turns the arm in 19 fixed steps, one per frame, with the ball pinned to the hand for the first
 * four and handed to physics on the fifth. The turn's speed therefore follows the frame rate,
 * while a pause holds a pausable turn at its current step.
 */
#include "games/baseball/arm_motion.hpp"

#include "platform/core/transform.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "shell/variable.hpp"

namespace games::baseball {

using namespace platform;

Routine wait_unpaused_frame() {
  do co_await wait_frames(1);
  while (shell::variable::TIMESTOP);
}

Routine arm_over(Transform& rote, Rigidbody& body, Transform& ball, Transform& hand, std::function<void()> release,
                 bool pausable) {
  for (int i = 0; i <= 360; i += 20) {
    rote.set_local_euler_angles({0, 0, static_cast<float>(-i)});
    if (i < 80) {
      // Cleared on each held step, so no motion gathered between frames is left in the body.
      body.set_velocity({});
      ball.set_position(hand.position());
    } else if (i == 80) {
      body.set_use_gravity(true);
      body.set_drag(0);
      body.set_angular_drag(20);
      release();
    }
    // wait_unpaused_frame() spelled out: GCC 12 crashes on a routine awaited in a branch here.
    co_await wait_frames(1);
    while (pausable && shell::variable::TIMESTOP) co_await wait_frames(1);
  }
}

}  // namespace games::baseball
