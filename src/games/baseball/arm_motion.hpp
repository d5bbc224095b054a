#pragma once
// The pitcher's arm turning over, shared by the game's pitch and the tutorial's.

#include <functional>

#include "platform/core/routine.hpp"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace games::baseball {

// One frame, then more for as long as the game is paused.
platform::Routine wait_unpaused_frame();

// The arm `rote` turns 20 degrees a frame from 0 to 360. Below 80 degrees the ball
// is held at the hand; at 80 it is let go (gravity on, drag 0, angular drag 20) and
// release() gives it its flight. A pausable turn stands still while the game is paused.
platform::Routine arm_over(platform::Transform& rote, platform::Rigidbody& body, platform::Transform& ball,
                           platform::Transform& hand, std::function<void()> release, bool pausable);

}  // namespace games::baseball
