/*
 * Checks how canvas layout maps to screen points and back, and how anchors, pivot, scale and
 * rotation place a rectangle. Elements are placed relative to the canvas, whose scale factor comes
 * from the screen size, so a test that changes the screen must refresh the canvas or run a frame
 * before it measures. The conversions return an empty result where no point exists, and the tests
 * check for that too. One scene is registered and loaded by name to cover layout done inside a
 * builder.
 */
#include "platform/ui/screen_space.hpp"

#include "platform/core/scene_registry.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui_fixture.hpp"

namespace platform::testing {
namespace {

using Layout = UiTest;

void expect_near(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST_F(Layout, ScreenToLocalAtHalfScale) {
  engine.screen().width = 540;
  engine.screen().height = 960;
  Object& slot = element("slot", {100, -200}, {80, 120});
  // Takes up the new screen size at once, without running a frame.
  canvas->refresh();
  EXPECT_FLOAT_EQ(canvas->scale_factor(), 0.5f);
  auto& rect = *slot.get_component<RectTransform>();
  // Screen centre (270, 480) + canvas-local (100, -200) * 0.5.
  expect_near(*screen_center(slot), {320, 380});
  // 20 pixels right of the element's centre at scale 0.5 are 40 canvas units.
  expect_near(*screen_to_local(rect, {340, 380}), {40, 0});
  expect_near(*local_to_screen(rect, {40, 0}), {340, 380});
  auto& canvas_rect = *canvas_object->get_component<RectTransform>();
  // The canvas has its origin at the screen centre, so the lower-left pixel is 270 / 0.5 = 540
  // units left and 480 / 0.5 = 960 units down.
  expect_near(*screen_to_local(canvas_rect, {0, 0}), {-540, -960});
  // A component may fix its own factor.
  canvas->set_scale_factor(1);
  // At factor 1 the offset counts in full: 270 + 100 and 480 - 200.
  expect_near(*screen_center(slot), {370, 280});
}

TEST_F(Layout, ObjectsOffCanvasHaveNoScreenPoint) {
  Object& loose = engine.scene().create("loose");
  EXPECT_FALSE(screen_center(loose));
  auto& rect = loose.add_component<RectTransform>();
  // A rectangle alone isn't enough: with no canvas above it there is no mapping to the screen.
  EXPECT_FALSE(screen_to_local(rect, {0, 0}));
  EXPECT_FALSE(screen_center(loose));
}

TEST_F(Layout, CollapsedOrEdgeOnElementsHaveNoLocalPoint) {
  Object& flat = element("flat", {0, 0}, {100, 100});
  auto& rect = *flat.get_component<RectTransform>();
  // A zero scale squeezes the x axis to nothing, so it can't be inverted.
  flat.transform().set_local_scale({0, 1, 1});
  EXPECT_FALSE(screen_to_local(rect, {540, 960}));
  flat.transform().set_local_scale({1, 1, 1});
  flat.transform().set_local_euler_angles({0, 90, 0});
  EXPECT_FALSE(screen_to_local(rect, {540, 960}));
}

TEST_F(Layout, AnchorsKeepElementsInPlaceWhenTheScreenChanges) {
  Object& banner = element("banner", {0, -50}, {0, 100});
  auto& rect = *banner.get_component<RectTransform>();
  rect.set_anchors({0, 1}, {1, 1});  // along the top edge, full width
  // The position is measured from the anchors, so it is set again once they have moved to the top
  // edge: 1920 - 50 gives the 1870 below.
  rect.set_anchored_position({0, -50});
  Object& fill = element("fill", {0, 0}, {0, 0});
  fill.get_component<RectTransform>()->stretch_to_parent();
  canvas->refresh();
  expect_near(rect.size(), {1080, 100});
  expect_near(*screen_center(banner), {540, 1870});
  // A wider screen of the same height: the canvas widens, the banner follows.
  engine.screen().width = 1440;
  frame();
  expect_near(rect.size(), {1440, 100});
  expect_near(*screen_center(banner), {720, 1870});
  expect_near(rect.anchored_position(), {0, -50});
  expect_near(fill.get_component<RectTransform>()->size(), {1440, 1920});
}

// A builder lays its elements out before the canvas has measured the screen.
void build_top_bar(Scene& scene) {
  Object& root = scene.create("Canvas");
  root.add_component<Canvas>();
  Object& bar = scene.create("bar", &root);
  auto& rect = bar.add_component<RectTransform>();
  rect.set_anchors({0.5f, 1}, {0.5f, 1});
  rect.set_size_delta({300, 100});
  rect.set_anchored_position({0, -50});
}
REGISTER_SCENE("layoutTopBar", build_top_bar);

TEST(LayoutScene, ElementsLaidOutInABuilderKeepTheirAnchors) {
  Engine engine;
  // Set before the load, so that the canvas measures this screen and gets scale 0.5.
  engine.screen() = {540, 960, 160};
  ASSERT_TRUE(engine.load_scene_now("layoutTopBar"));
  Object* bar = engine.scene().find("bar");
  ASSERT_TRUE(bar);
  expect_near(*screen_center(*bar), {270, 935});  // (0, 1920 / 2 - 50) canvas units at scale 0.5
}

TEST_F(Layout, WorldCornersFollowPivotTurnAndScale) {
  Object& e = element("e", {0, 0}, {100, 50});
  auto& rect = *e.get_component<RectTransform>();
  // Makes the lower-left corner the point that stays put under scaling and turning; the next line
  // puts it at the screen centre.
  rect.set_pivot({0, 0});
  rect.set_anchored_position({0, 0});
  e.transform().set_local_scale({2, 2, 1});
  e.transform().set_local_euler_angles({0, 0, 90});
  auto corners = rect.world_corners();
  // Lower-left, upper-left, upper-right, lower-right; x turned onto +y, doubled.
  expect_near(corners[0].xy(), {540, 960});
  expect_near(corners[1].xy(), {440, 960});
  // The corner (100, 50) doubles to (200, 100), turns to (-100, 200), and is added to (540, 960).
  expect_near(corners[2].xy(), {440, 1160});
  expect_near(corners[3].xy(), {540, 1160});
  Rect bounds = rect.world_bounds();
  expect_near(bounds.min, {440, 960});
  expect_near(bounds.size, {100, 200});
}

}  // namespace
}  // namespace platform::testing
