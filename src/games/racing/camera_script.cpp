#include "games/racing/camera_script.hpp"

#include <algorithm>

#include "games/racing/rules.hpp"
#include "platform/core/object.hpp"
#include "platform/render/camera.hpp"

namespace games::racing {

using namespace platform;

void camera_script::update() {
  if (!car || (car->name() != "car1" && car->name() != "car2")) return;
  Transform& followed = car->transform();
  step_follow_offset(followed.local_euler_angles().z, X, Y, kTopDownFollow);
  Vec3 at = followed.position();
  // The camera keeps its own distance in front of the plane, at least past its near plane.
  const Camera* cam = object().get_component<Camera>();
  float nearest = at.z - (cam ? cam->near_clip : 0) - 1;
  transform().set_position({at.x - X, at.y + Y, std::min(transform().position().z, nearest)});
}

}  // namespace games::racing
