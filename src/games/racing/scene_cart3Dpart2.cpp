// "cart3Dpart2", the second course of the second chain: a longer loop with a
// chicane on each long side.

#include "games/racing/kart_scene.hpp"
#include "platform/core/scene_registry.hpp"

namespace games::racing {
namespace {

void build(platform::Scene& scene) {
  CourseData course;
  course.path = {{-36, -26}, {10, -26}, {18, -14}, {36, -14}, {36, 26}, {-10, 26}, {-18, 14}, {-36, 14}};
  course.start_at = 0.35f;
  course.checkpoints = {1, 3, 4, 5, 7};
  course.overview = {0, 10, 0};
  course.overview_size = 45;
  build_kart_scene(scene, course, Chain::middle);
}

}  // namespace

REGISTER_SCENE("cart3Dpart2", build);

}  // namespace games::racing
