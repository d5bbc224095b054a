/*
 * Each update steps the offset from the kart's heading, then subtracts it from the kart's
 * position.
 */
#include "games/racing/camera3d.hpp"

#include "games/racing/rules.hpp"
#include "platform/core/object.hpp"
#include "shell/variable.hpp"

namespace games::racing {

using namespace platform;

void camera3D::update() {
  // Returning before the step also freezes X and Y, so the swing resumes where it stopped.
  if (shell::variable::MatchPoint == kTutorialSpin || !car) return;
  Transform& kart = car->transform();
  step_follow_offset(kart.local_euler_angles().y, X, Y, kKartFollow);
  Vec3 at = kart.position();
  transform().set_position({at.x - X, transform().position().y, at.z - Y});
}

}  // namespace games::racing
