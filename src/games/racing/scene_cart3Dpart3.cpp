// "cart3Dpart3", the end of the second chain: a loop with a hairpin dip in
// the middle of its far side.

#include "games/racing/kart_scene.hpp"
#include "platform/core/scene_registry.hpp"

namespace games::racing {
namespace {

void build(platform::Scene& scene) {
  CourseData course;
  course.path = {{-30, -22}, {30, -22}, {30, 22}, {11, 22}, {5, -3}, {-5, -3}, {-11, 22}, {-30, 22}};
  course.start_at = 0.35f;
  course.checkpoints = {1, 2, 3, 4, 5, 6, 7};
  course.overview = {0, 10, 0};
  course.overview_size = 45;
  build_kart_scene(scene, course, Chain::last);
}

}  // namespace

REGISTER_SCENE("cart3Dpart3", build);

}  // namespace games::racing
