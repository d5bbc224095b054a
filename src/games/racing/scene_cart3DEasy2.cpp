// "cart3DEasy2", the second course of the first chain: a plain loop with four
// square corners.

#include "games/racing/kart_scene.hpp"
#include "platform/core/scene_registry.hpp"

namespace games::racing {
namespace {

void build(platform::Scene& scene) {
  CourseData course;
  course.path = {{-26, -16}, {26, -16}, {26, 16}, {-26, 16}};
  course.start_at = 0.4f;
  course.checkpoints = {1, 2};
  course.overview = {0, 10, 0};
  course.overview_size = 36;
  build_kart_scene(scene, course, Chain::middle);
}

}  // namespace

REGISTER_SCENE("cart3DEasy2", build);

}  // namespace games::racing
