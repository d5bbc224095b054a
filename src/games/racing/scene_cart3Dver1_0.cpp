// The first course "cart3Dver1.0": the one the main menu loads, with the mode
// and course menu. Its start sequence frames the overview from (45, 10, -65)
// at size 35 and sets the start marker 150 pixels left of and 17 above the
// lower half's centre, so the line lies there: at (34.06, -63.76).

#include "games/racing/kart_scene.hpp"
#include "platform/core/scene_registry.hpp"

namespace games::racing {
namespace {

void build(platform::Scene& scene) {
  CourseData course;
  course.path = {{18, -63.76f}, {48, -63.76f}, {56, -84}, {70, -84}, {70, -46}, {20, -46}};
  course.start_segment = 0;
  course.start_at = (34.06f - 18) / 30;
  course.checkpoints = {2, 4};
  course.overview = {45, 10, -65};
  course.overview_size = 35;
  build_kart_scene(scene, course, Chain::first);
}

}  // namespace

REGISTER_SCENE("cart3Dver1.0", build);

}  // namespace games::racing
