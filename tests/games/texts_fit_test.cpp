// A scene fixture fails the test in which a frame shows a text cut short by its box.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "games/scene_test.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace games::testing {
namespace {

using namespace platform;

// A banner whose box is lower than its font's line (131 px at 90 px).
void build_cut_banner(Scene& scene) {
  Object& canvas = scene.create("Canvas");
  canvas.add_component<Canvas>();
  Object& banner = scene.create("banner", &canvas);
  banner.add_component<RectTransform>().set_size_delta({1000, 120});
  Text& text = banner.add_component<Text>();
  text.text = "CHANGE";
  text.font_size = 90;
}
REGISTER_SCENE("cutBannerFixture", build_cut_banner);

class CutText : public SceneTest {
 protected:
  CutText() : SceneTest("cut-text-") {}
};

TEST_F(CutText, FailsTheTestOnTheFrameThatShowsIt) {
  load_scene("cutBannerFixture", 0);
  EXPECT_NONFATAL_FAILURE(frames(1), "Canvas/banner in cutBannerFixture: \"CHANGE\" is cut");
  // Once for the text, not every frame.
  frames(10);
  // Shown again in a new engine, it is caught again; a box that holds it is not.
  load_scene("cutBannerFixture", 0);
  find("banner").get_component<RectTransform>()->set_size_delta({1000, 140});
  frames(2);
}

}  // namespace
}  // namespace games::testing
