// "cart3DEasy3", the end of the first chain: a loop with one corner turning
// the other way.

#include "games/racing/kart_scene.hpp"
#include "platform/core/scene_registry.hpp"

namespace games::racing {
namespace {

void build(platform::Scene& scene) {
  CourseData course;
  course.path = {{-24, -18}, {24, -18}, {24, 2}, {2, 2}, {2, 18}, {-24, 18}};
  course.start_at = 0.4f;
  course.checkpoints = {2, 4};
  course.overview = {0, 10, 0};
  course.overview_size = 36;
  build_kart_scene(scene, course, Chain::last);
}

}  // namespace

REGISTER_SCENE("cart3DEasy3", build);

}  // namespace games::racing
